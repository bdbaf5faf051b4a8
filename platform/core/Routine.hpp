// Routines as C++20 coroutines: a routine body co_awaits NextFrame{},
// WaitForSeconds{s} (game time) or WaitForSecondsRealtime{s}, and the
// runtime's scheduler resumes it once its wait is over, after Update.
//
//   Platform::Routine Blink(Thing& t) {
//       while (true) { t.Toggle(); co_await Platform::WaitForSeconds{0.5f}; }
//   }
//   component.StartRoutine(Blink(thing));
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <vector>

#include "platform/core/Ref.hpp"

namespace Platform {

struct Time;
class RoutineScheduler;

struct NextFrame {};
struct WaitForSeconds {
    float seconds;
};
struct WaitForSecondsRealtime {
    float seconds;
};

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    enum class Wait { None, NextFrame, GameSeconds, RealSeconds };

    struct promise_type {
        RoutineScheduler* scheduler = nullptr;
        Wait wait = Wait::None;
        double until = 0;
        std::uint64_t frame = 0;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        std::suspend_always await_transform(NextFrame);
        std::suspend_always await_transform(WaitForSeconds w);
        std::suspend_always await_transform(WaitForSecondsRealtime w);
    };

    Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

private:
    friend class RoutineScheduler;
    explicit Routine(Handle handle) : handle_(handle) {}
    Handle Release() {
        Handle h = handle_;
        handle_ = {};
        return h;
    }
    Handle handle_;
};

// Id of a running routine; 0 means none. Ids are never reused within a runtime.
using RoutineId = std::uint64_t;

class RoutineScheduler {
public:
    explicit RoutineScheduler(const Time& time) : time_(time) {}
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Runs the routine at once up to its first wait, as a call would. An owner
    // that is destroyed stops the routine. Returns 0 if it ended right away.
    RoutineId Start(Routine routine, const Object* owner = nullptr);
    // Stops at once; the routine does not run again. Safe from inside itself.
    void Stop(RoutineId id);
    void StopAllOwnedBy(const Object* owner);
    bool IsRunning(RoutineId id) const;
    std::size_t Count() const;

    // Once per frame: resumes every routine whose wait is over.
    void ResumeDue();

    const Time& GetTime() const { return time_; }

private:
    struct Entry {
        RoutineId id;
        Routine::Handle handle;
        const Object* owner;  // identity only, never dereferenced
        bool stopped;
    };
    bool IsDue(const Routine::promise_type& p) const;
    // Resumes one routine; returns false when it has finished (or failed).
    bool Step(Entry& entry);
    void Sweep();

    const Time& time_;
    std::vector<Entry> entries_;
    RoutineId nextId_ = 1;
    int resumeDepth_ = 0;
};

}  // namespace Platform

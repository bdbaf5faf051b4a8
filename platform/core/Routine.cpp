/*
 * Runs coroutines cooperatively on the calling thread. Start takes over the coroutine frame and
 * runs it to its first wait; each co_await records in the promise what to wait for, and ResumeDue
 * later compares that with the clock and steps the routines that are due. Ending and stopping only
 * set a flag on the entry. Sweep destroys flagged frames once resumeDepth_ is back to zero, so no
 * frame is freed while it or a walk over the list is still active.
 */
#include "platform/core/Routine.hpp"

#include <algorithm>
#include <string>

#include "platform/core/Log.hpp"
#include "platform/core/Time.hpp"

namespace Platform {

std::suspend_always Routine::promise_type::await_transform(NextFrame) {
    wait = Wait::NextFrame;
    // Recording the current frame makes a routine that waits in frame 10 due from frame 11, even
    // if ResumeDue still runs in frame 10.
    frame = scheduler->GetTime().frameCount;
    return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitForSeconds w) {
    wait = Wait::GameSeconds;
    // The wait counts from the time of the resume, so any overshoot adds up: a 0.5 wait begun at
    // 3.0 and resumed at 3.52 is followed by one ending at 4.02.
    until = scheduler->GetTime().time + w.seconds;
    return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitForSecondsRealtime w) {
    wait = Wait::RealSeconds;
    until = scheduler->GetTime().unscaledTime + w.seconds;
    return {};
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) {
            handle_.destroy();
        }
        handle_ = other.handle_;
        other.handle_ = {};
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) {
        handle_.destroy();
    }
}

RoutineScheduler::~RoutineScheduler() {
    // A frame's destructors may stop other routines; the raised depth keeps
    // Stop from sweeping the list while it is being walked.
    ++resumeDepth_;
    for (Entry& e : entries_) {
        e.handle.destroy();
    }
}

RoutineId RoutineScheduler::Start(Routine routine, const Object* owner) {
    Routine::Handle handle = routine.Release();
    // A Routine that was moved from has no frame to run.
    if (!handle) {
        return 0;
    }
    // Must be set before the first Step, because await_transform reads the clock through it. The
    // body has not started yet, as initial_suspend holds it.
    handle.promise().scheduler = this;
    const RoutineId id = nextId_++;
    entries_.push_back({id, handle, owner, false});
    // Index, not reference: the routine may start others and grow the list.
    const std::size_t index = entries_.size() - 1;
    ++resumeDepth_;
    const bool alive = Step(entries_[index]);
    --resumeDepth_;
    if (!alive) {
        entries_[index].stopped = true;
    }
    // When a running routine starts another, the depth is still above zero here and the outermost
    // call does the sweeping.
    if (resumeDepth_ == 0) {
        Sweep();
    }
    return alive ? id : 0;
}

void RoutineScheduler::Stop(RoutineId id) {
    for (Entry& e : entries_) {
        if (e.id == id) {
            e.stopped = true;
        }
    }
    // A routine that stops itself is inside Step at this point, so its frame stays intact until it
    // suspends and control returns.
    if (resumeDepth_ == 0) {
        Sweep();
    }
}

void RoutineScheduler::StopAllOwnedBy(const Object* owner) {
    // Routines started without an owner store null, so a null argument would otherwise stop all of
    // them.
    if (owner == nullptr) {
        return;
    }
    for (Entry& e : entries_) {
        if (e.owner == owner) {
            e.stopped = true;
        }
    }
    if (resumeDepth_ == 0) {
        Sweep();
    }
}

bool RoutineScheduler::IsRunning(RoutineId id) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [id](const Entry& e) { return e.id == id && !e.stopped; });
}

std::size_t RoutineScheduler::Count() const {
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.stopped; }));
}

bool RoutineScheduler::IsDue(const Routine::promise_type& p) const {
    switch (p.wait) {
        case Routine::Wait::None:
            return true;
        case Routine::Wait::NextFrame:
            return time_.frameCount > p.frame;
        case Routine::Wait::GameSeconds:
            return time_.time >= p.until;
        case Routine::Wait::RealSeconds:
            return time_.unscaledTime >= p.until;
    }
    return true;
}

bool RoutineScheduler::Step(Entry& entry) {
    // Copied first because the resumed body may start routines, which can reallocate the list and
    // leave entry dangling.
    Routine::Handle handle = entry.handle;
    handle.promise().wait = Routine::Wait::None;
    handle.resume();
    // The frame stays suspended at its final point after the body ends or throws, so its promise
    // and done() can still be read here.
    if (handle.promise().error) {
        try {
            std::rethrow_exception(handle.promise().error);
        } catch (const std::exception& e) {
            Log::Error(std::string("routine stopped by an exception: ") + e.what());
        } catch (...) {
            Log::Error("routine stopped by an unknown exception");
        }
        return false;
    }
    return !handle.done();
}

void RoutineScheduler::ResumeDue() {
    ++resumeDepth_;
    // Routines started during this walk already ran their first step.
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Checking the flag on each pass keeps a routine from running when an earlier one in this
        // walk has just stopped it.
        if (entries_[i].stopped || !IsDue(entries_[i].handle.promise())) {
            continue;
        }
        if (!Step(entries_[i])) {
            entries_[i].stopped = true;
        }
    }
    --resumeDepth_;
    if (resumeDepth_ == 0) {
        Sweep();
    }
}

void RoutineScheduler::Sweep() {
    // Compact in place: this runs every frame and must not allocate.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].stopped) {
            continue;
        }
        // Swapping keeps the stopped handles in the tail for destruction and the live ones in
        // order: A, stopped B, C becomes A, C, B with kept at 2.
        if (kept != i) {
            std::swap(entries_[kept], entries_[i]);
        }
        ++kept;
    }
    if (kept == entries_.size()) {
        return;
    }
    // Destroying a frame may run destructors that stop other routines; those
    // only set flags, which the next sweep picks up.
    ++resumeDepth_;
    for (std::size_t i = kept; i < entries_.size(); ++i) {
        entries_[i].handle.destroy();
    }
    --resumeDepth_;
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(kept), entries_.end());
}

}  // namespace Platform

// Puts the save's text on disk on a thread of its own, so a save while
// playing costs the main thread only the making of the text: the write with
// its flush to disk takes milliseconds. One write at a time; a newer text
// replaces one not yet started (only the latest state matters). The main
// thread collects the outcomes, and waits for the writer before it writes
// itself (on the way to the background) so an older text never lands last.
#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace Dovrak::Engine::Core {

class SaveWriter {
public:
    // Called on the writer's thread; must not reach the runtime (it is the main thread's).
    using WriteFn = std::function<bool(const std::string& text)>;

    SaveWriter() = default;
    // Finishes the write under way and the one waiting, then stops the thread.
    ~SaveWriter();
    SaveWriter(const SaveWriter&) = delete;
    SaveWriter& operator=(const SaveWriter&) = delete;

    void Post(std::string text, WriteFn write);
    // Returns once nothing waits and nothing is being written.
    void Wait();

    struct Outcome {
        int written = 0;
        int failed = 0;
    };
    // The writes finished since the last call.
    Outcome TakeOutcome();

private:
    void Run();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::optional<std::pair<std::string, WriteFn>> pending_;
    bool busy_ = false;
    bool stopping_ = false;
    Outcome outcome_;
    std::thread thread_;  // started with the first write
};

}  // namespace Dovrak::Engine::Core

/*
 * Post hands a text to the loop in Run through pending_, guarded by mutex_: wake_ tells the loop
 * there is work, idle_ tells Wait there is none left. The write itself runs unlocked, so busy_
 * stands for it once pending_ has been emptied. Results add up in outcome_ until TakeOutcome reads
 * and resets them.
 */
#include "engine/core/SaveWriter.hpp"

namespace Dovrak::Engine::Core {

SaveWriter::~SaveWriter() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    if (thread_.joinable()) {
        thread_.join();
    }
}

void SaveWriter::Post(std::string text, WriteFn write) {
    {
        std::lock_guard lock(mutex_);
        pending_.emplace(std::move(text), std::move(write));
        if (!thread_.joinable()) {
            thread_ = std::thread([this] { Run(); });
        }
    }
    wake_.notify_one();
}

void SaveWriter::Wait() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return !pending_ && !busy_; });
}

SaveWriter::Outcome SaveWriter::TakeOutcome() {
    std::lock_guard lock(mutex_);
    const Outcome outcome = outcome_;
    outcome_ = {};
    return outcome;
}

void SaveWriter::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return pending_ || stopping_; });
        // A waiting text is looked at before the stop flag, so one posted just before destruction
        // is still written.
        if (!pending_) {
            return;  // stopping, and nothing left to write
        }
        auto [text, write] = std::move(*pending_);
        pending_.reset();
        busy_ = true;
        lock.unlock();
        const bool ok = write(text);
        lock.lock();
        busy_ = false;
        ++(ok ? outcome_.written : outcome_.failed);
        if (!pending_) {
            idle_.notify_all();
        }
    }
}

}  // namespace Dovrak::Engine::Core

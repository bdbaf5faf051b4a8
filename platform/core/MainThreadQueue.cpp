/*
 * Collects tasks from any thread in one vector under the lock; Drain swaps that vector out and
 * runs the batch unlocked, so a task may itself call Post without deadlocking.
 */
#include "platform/core/MainThreadQueue.hpp"

#include <exception>
#include <string>

#include "platform/core/Log.hpp"

namespace Platform {

void MainThreadQueue::Post(std::function<void()> task) {
    std::lock_guard lock(mutex_);
    pending_.push_back(std::move(task));
    hasPending_.store(true, std::memory_order_release);
}

std::size_t MainThreadQueue::Drain() {
    if (!hasPending_.load(std::memory_order_acquire)) {
        return 0;
    }
    {
        std::lock_guard lock(mutex_);
        running_.swap(pending_);
        // Relaxed is enough, since the mutex already orders this store against the one in Post.
        hasPending_.store(false, std::memory_order_relaxed);
    }
    const std::size_t count = running_.size();
    for (auto& task : running_) {
        // One failing result must not take the others, or the frame, with it.
        try {
            task();
        } catch (const std::exception& e) {
            Log::Error(std::string("main-thread task failed: ") + e.what());
        } catch (...) {
            Log::Error("main-thread task failed with an unknown exception");
        }
    }
    // Leaves an empty vector, capacity kept, for the next swap to hand to Post.
    running_.clear();
    return count;
}

}  // namespace Platform

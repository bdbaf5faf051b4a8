// Hands results that other threads produce (HTTP answers, service callbacks)
// to the main thread, which runs them once per frame before any update.
#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <vector>

namespace Platform {

class MainThreadQueue {
public:
    // Any thread.
    void Post(std::function<void()> task);
    // Main thread only: runs every task posted before the call, in posting order.
    // Tasks posted while draining wait for the next drain. Does not allocate
    // when the queue is empty.
    std::size_t Drain();

private:
    std::mutex mutex_;
    // Set under the lock by Post, so an empty queue is drained without taking
    // it: a task posted during that look waits for the next drain, as one
    // posted just after it would.
    std::atomic<bool> hasPending_{false};
    std::vector<std::function<void()>> pending_;
    std::vector<std::function<void()>> running_;
};

}  // namespace Platform

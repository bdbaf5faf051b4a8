// Hands results that other threads produce (HTTP answers, service callbacks)
// to the main thread, which runs them once per frame before any update.
#pragma once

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
    std::vector<std::function<void()>> pending_;
    std::vector<std::function<void()>> running_;
};

}  // namespace Platform

// The main-thread queue: tasks from several threads all run on the draining
// thread in posting order per thread; a failing task is logged and skipped;
// tasks posted while draining wait for the next drain.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "TestComponents.hpp"
#include "platform/core/MainThreadQueue.hpp"

namespace {

using namespace TestSupport;
using Platform::LogLevel;
using Platform::MainThreadQueue;

// Checks the queue by posting lambdas that record themselves in local vectors, then calling Drain
// and comparing what was recorded and how many tasks it reported. Drain's return value counts the
// tasks it ran, failed ones included, so the tests use it to show that nothing is lost or run
// twice. The tasks capture locals by reference, so each test drains its queue before those locals
// go away.
TEST(MainThreadQueue, RunsTasksFromManyThreadsOnTheDrainingThreadInOrder) {
    constexpr int kThreads = 4;
    constexpr int kTasksEach = 500;
    MainThreadQueue queue;
    const std::thread::id mainThread = std::this_thread::get_id();
    // One list per posting thread, because order is promised only within a thread. The lists need
    // no lock as long as tasks run on the draining thread alone.
    std::vector<std::vector<int>> ranByThread(kThreads);
    int offMainThread = 0;
    std::vector<std::thread> posters;
    for (int t = 0; t < kThreads; ++t) {
        // t is copied because the loop changes it while earlier threads are still reading theirs.
        posters.emplace_back([&, t] {
            for (int i = 0; i < kTasksEach; ++i) {
                queue.Post([&, t, i] {
                    offMainThread += std::this_thread::get_id() == mainThread ? 0 : 1;
                    ranByThread[static_cast<std::size_t>(t)].push_back(i);
                });
            }
        });
    }
    // Drain while the posters are still busy, as the frame loop would.
    std::size_t ran = 0;
    for (int i = 0; i < 50; ++i) {
        ran += queue.Drain();
    }
    for (auto& poster : posters) {
        poster.join();
    }
    // After the joins nobody can post any more, so this drain must take all that is left and bring
    // the total to 4 * 500 = 2000.
    ran += queue.Drain();

    EXPECT_EQ(ran, static_cast<std::size_t>(kThreads * kTasksEach));
    EXPECT_EQ(offMainThread, 0);
    std::vector<int> inOrder(kTasksEach);
    for (int i = 0; i < kTasksEach; ++i) {
        inOrder[static_cast<std::size_t>(i)] = i;
    }
    for (const auto& sequence : ranByThread) {
        EXPECT_EQ(sequence, inOrder);
    }
    EXPECT_EQ(queue.Drain(), 0u);
}

TEST(MainThreadQueue, AFailingTaskIsLoggedAndTheOthersStillRunOnce) {
    const CapturedLog captured;
    MainThreadQueue queue;
    std::vector<std::string> ran;
    queue.Post([&] { ran.push_back("first"); });
    queue.Post([] { throw std::runtime_error("no answer"); });
    queue.Post([&] { ran.push_back("second"); });
    // An int is not a std::exception and has no what() text, so it needs a catch of its own in the
    // queue.
    queue.Post([] { throw 42; });
    queue.Post([&] { ran.push_back("third"); });

    EXPECT_EQ(queue.Drain(), 5u);
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second", "third"}));
    EXPECT_TRUE(captured.Contains(LogLevel::Error, "no answer"));
    // One entry for each of the two throwing tasks, and none for the three that succeeded.
    EXPECT_EQ(captured.entries.size(), 2u);
    // Nothing that already ran comes back.
    EXPECT_EQ(queue.Drain(), 0u);
    EXPECT_EQ(ran.size(), 3u);
}

TEST(MainThreadQueue, TaskPostedWhileDrainingWaitsForTheNextDrain) {
    MainThreadQueue queue;
    std::vector<std::string> ran;
    queue.Post([&] {
        ran.push_back("outer");
        // Posts to the queue that is running this very task, so Drain has to cope with the queue
        // growing under it.
        queue.Post([&] { ran.push_back("inner"); });
    });
    EXPECT_EQ(queue.Drain(), 1u);
    EXPECT_EQ(ran, (std::vector<std::string>{"outer"}));
    EXPECT_EQ(queue.Drain(), 1u);
    EXPECT_EQ(ran, (std::vector<std::string>{"outer", "inner"}));
}

}  // namespace

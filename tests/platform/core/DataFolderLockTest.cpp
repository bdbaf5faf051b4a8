// One game per data folder: a second game on the folder is refused with a
// message naming the folder and the holder; a lock whose holder has ended is taken over.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <string>

#include "TestComponents.hpp"
#include "platform/core/DataFolderLock.hpp"
#include "platform/core/Log.hpp"

namespace {

using namespace TestSupport;
using Platform::DataFolderLock;
using DataFolderLockTest = TempFolderFixture;

TEST_F(DataFolderLockTest, ASecondGameOnTheFolderIsRefusedUntilTheFirstEnds) {
    std::string error;
    auto first = DataFolderLock::Acquire(folder, error);
    ASSERT_NE(first, nullptr) << error;

    // A second open of the lock file, as a second process would make.
    EXPECT_EQ(DataFolderLock::Acquire(folder, error), nullptr);
    EXPECT_NE(error.find(folder.string()), std::string::npos) << error;
    EXPECT_NE(error.find("process " + std::to_string(::getpid())), std::string::npos) << error;

    // Another process is refused the same way.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::string childError;
        Platform::ScopedLogSink quiet([](Platform::LogLevel, std::string_view) {});
        ::_exit(DataFolderLock::Acquire(folder, childError) == nullptr ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the other process got the lock";

    first.reset();
    EXPECT_NE(DataFolderLock::Acquire(folder, error), nullptr) << error;
}

TEST_F(DataFolderLockTest, TheLockOfAProcessThatDiedIsTakenOver) {
    // The child takes the lock and dies without letting go of it.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::string childError;
        const auto lock = DataFolderLock::Acquire(folder, childError);
        ::_exit(lock != nullptr ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    std::string left;
    std::getline(std::ifstream(folder / DataFolderLock::kFileName), left);
    ASSERT_EQ(left.rfind(std::to_string(child) + " ", 0), 0u) << left;

    const CapturedLog captured;
    std::string error;
    EXPECT_NE(DataFolderLock::Acquire(folder, error), nullptr) << error;
    EXPECT_TRUE(captured.Contains(Platform::LogLevel::Info, std::to_string(child)));
}

TEST_F(DataFolderLockTest, ALinkAtTheLockFileIsNotFollowed) {
    const auto victim = folder / "victim.txt";
    std::ofstream(victim) << "victim";
    std::filesystem::create_symlink(victim, folder / DataFolderLock::kFileName);
    std::string error;
    EXPECT_EQ(DataFolderLock::Acquire(folder, error), nullptr);
    EXPECT_NE(error.find(DataFolderLock::kFileName), std::string::npos) << error;
    std::string content;
    std::getline(std::ifstream(victim), content);
    EXPECT_EQ(content, "victim");
}

}  // namespace

// The file sink of analytics events: lines stamped with the clock and the
// run, written by the sink's thread; a full queue drops and counts; the file
// rotates at its size and keeps a set number of old files; a folder it cannot
// write loses events without stopping anything.
#include <gtest/gtest.h>

#include <fstream>
#include <future>
#include <string>
#include <vector>

#include "platform/cloud/FileAnalyticsSink.hpp"
#include "platform/core/services/AnalyticsLine.hpp"
#include "support/TempFolder.hpp"

namespace {

using Platform::AnalyticsEvent;
using Platform::AnalyticsService;
using Platform::FileAnalyticsSink;

// A file that does not exist gives an empty list, because the stream fails before the first line;
// callers therefore check the number of lines.
std::vector<std::string> LinesOf(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

// Everything but the name is fixed, so a test can rebuild the same event and compare it whole.
AnalyticsEvent Event(std::string name) {
    return {AnalyticsService::Cloud, std::move(name), std::nullopt, {{"character", "M1"}}};
}

class FileSink : public ::testing::Test {
protected:
    // The sink's folder lies one level below the test folder and is not created here. That lets a
    // test leave it missing, fill it beforehand or put a plain file in its place, and leaves room
    // beside it for other files.
    void SetUp() override { folder = TestSupport::MakeTestFolder("analytics") / "analytics"; }
    // Removes the parent, so files placed beside the sink's folder go too.
    void TearDown() override { TestSupport::RemoveTestFolder(folder.parent_path()); }

    Platform::FileAnalyticsSinkOptions Options() {
        Platform::FileAnalyticsSinkOptions options;
        options.folder = folder;
        options.runId = "run1";
        return options;
    }

    std::filesystem::path folder;
    // Shared with the sink, so advancing it here changes the stamps of later events. The 250
    // milliseconds show that the fraction of a second is written.
    std::shared_ptr<Platform::FakeClock> clock =
        std::make_shared<Platform::FakeClock>(*Platform::FromCivil({2026, 12, 23, 9, 0, 0, 250}));
};

TEST_F(FileSink, WritesOneStampedLinePerEventInOrder) {
    FileAnalyticsSink sink(clock, Options());
    sink.Record(Event("first"));
    // Moved between the two events and before the flush: the first line must keep the time of its
    // own Record, even if it is written later.
    clock->Advance(std::chrono::seconds(2));
    sink.Record(Event("second"));
    // Lines are written on another thread, so the file is read only after the flush.
    sink.Flush();
    const std::vector<std::string> lines = LinesOf(folder / "events.jsonl");
    ASSERT_EQ(lines.size(), 2u);
    const auto first = Platform::ReadAnalyticsLine(lines[0]);
    const auto second = Platform::ReadAnalyticsLine(lines[1]);
    ASSERT_TRUE(first.ok() && second.ok());
    EXPECT_EQ(*first, (Platform::AnalyticsLine{"2026-12-23T09:00:00.250", "run1", Event("first")}));
    EXPECT_EQ(second->time, "2026-12-23T09:00:02.250");
    EXPECT_EQ(sink.Written(), 2u);
    EXPECT_EQ(sink.Dropped(), 0u);
}

TEST_F(FileSink, AFullQueueDropsAndCounts) {
    // Two promises form a handshake: the writer reports that it has taken its first batch, then
    // waits until the test lets it go on.
    std::promise<void> entered;
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    bool first = true;
    Platform::FileAnalyticsSinkOptions options = Options();
    options.queueCapacity = 2;
    options.beforeBatch = [&] {
        // Only the first batch stops here; a second set_value on the same promise would throw.
        if (first) {
            first = false;
            entered.set_value();
            released.wait();
        }
    };
    FileAnalyticsSink sink(clock, options);
    sink.Record(Event("held"));
    // Without this wait "held" could still occupy one of the two places, and three events would be
    // dropped instead of two.
    entered.get_future().wait();  // the writer holds "held" and waits
    for (const char* name : {"a", "b", "c", "d"}) {
        sink.Record(Event(name));
    }
    EXPECT_EQ(sink.Dropped(), 2u);  // "c" and "d": the queue held two
    // Has to come before the flush, which would otherwise wait for a writer that is itself
    // waiting.
    release.set_value();
    sink.Flush();
    std::vector<std::string> names;
    for (const std::string& line : LinesOf(folder / "events.jsonl")) {
        names.push_back(Platform::ReadAnalyticsLine(line)->event.name);
    }
    // A full queue refuses the newcomers and keeps what it already holds, in order.
    EXPECT_EQ(names, (std::vector<std::string>{"held", "a", "b"}));
}

TEST_F(FileSink, RotatesAtItsSizeAndKeepsTheNewestFiles) {
    Platform::FileAnalyticsSinkOptions options = Options();
    options.rotateBytes = 1;  // every line fills a file
    options.keepFiles = 2;
    {
        FileAnalyticsSink sink(clock, options);
        // Each line triggers a rotation. After e2, e1 is in ".2" and e2 in ".1"; e3 pushes e1 out,
        // and e4 pushes e2 out, leaving e3 in ".2" and e4 in ".1".
        for (const char* name : {"e1", "e2", "e3", "e4"}) {
            sink.Record(Event(name));
        }
    }  // the sink writes what is queued before it goes
    const std::vector<std::filesystem::path> files = FileAnalyticsSink::FilesOldestFirst(folder);
    std::vector<std::string> names;
    for (const std::filesystem::path& file : files) {
        for (const std::string& line : LinesOf(file)) {
            names.push_back(Platform::ReadAnalyticsLine(line)->event.name);
        }
    }
    // e1 and e2 went with the rotations past two kept files; the current file is empty.
    EXPECT_EQ(names, (std::vector<std::string>{"e3", "e4"}));
    ASSERT_EQ(files.size(), 2u);
    // The higher number is the older file, so it comes first in the list.
    EXPECT_EQ(files[0].filename(), "events.jsonl.2");
    EXPECT_EQ(files[1].filename(), "events.jsonl.1");
}

TEST_F(FileSink, AnOversizedFileFromAnEarlierRunIsRotatedFirst) {
    std::filesystem::create_directories(folder);
    // 200 characters and a newline make 201 bytes, already past the limit of 150 set below.
    std::ofstream(folder / "events.jsonl") << std::string(200, 'x') << "\n";
    Platform::FileAnalyticsSinkOptions options = Options();
    options.rotateBytes = 150;  // past the old file, not past one new line
    FileAnalyticsSink sink(clock, options);
    sink.Record(Event("new"));
    sink.Flush();
    // One line here means the old file was moved before "new" was written; appended first, "new"
    // would have made this two lines and gone along with it.
    EXPECT_EQ(LinesOf(folder / "events.jsonl.1").size(), 1u);
    ASSERT_EQ(LinesOf(folder / "events.jsonl").size(), 1u);
}

TEST_F(FileSink, AFolderItCannotWriteLosesEventsAndCountsThem) {
    std::filesystem::create_directories(folder.parent_path());
    // A plain file under the folder's name makes creating the folder fail for any user, whereas
    // permission bits would not stop root.
    std::ofstream(folder) << "a file where the folder should be";
    FileAnalyticsSink sink(clock, Options());
    sink.Record(Event("lost"));
    sink.Flush();
    EXPECT_EQ(sink.Written(), 0u);
    // A failed write has its own count, apart from events dropped at a full queue.
    EXPECT_EQ(sink.Failed(), 1u);
}

TEST_F(FileSink, ALinkInPlaceOfTheFileIsNotFollowed) {
    std::filesystem::create_directories(folder);
    const std::filesystem::path target = folder.parent_path() / "elsewhere";
    std::ofstream(target) << "";
    std::filesystem::create_symlink(target, folder / "events.jsonl");
    FileAnalyticsSink sink(clock, Options());
    sink.Record(Event("e"));
    sink.Flush();
    // Still empty, so the line was not written through the link; the event counts as failed
    // instead.
    EXPECT_EQ(std::filesystem::file_size(target), 0u);
    EXPECT_EQ(sink.Failed(), 1u);
}

}  // namespace

// The analytics stand-in of the desktop and the headless driver: every event
// becomes one JSON line (platform/core/services/AnalyticsLine.hpp) appended to
// "events.jsonl" in the data folder's "analytics/" folder. The main thread only
// stamps the event and queues it; a thread of the sink formats and writes.
// The queue is bounded: an event that finds it full is dropped and counted, so
// a slow disk never holds up play. At a set size the file is rotated
// (events.jsonl → events.jsonl.1 → .2 …), keeping a set number of old files.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/Clock.hpp"
#include "platform/core/services/AnalyticsSink.hpp"

namespace Platform {

struct FileAnalyticsSinkOptions {
    std::filesystem::path folder;           // where the files go: <data folder>/analytics
    std::size_t queueCapacity = 8192;       // events waiting for the writer; more are dropped
    std::uintmax_t rotateBytes = 4u << 20;  // the current file is rotated past this size
    std::size_t keepFiles = 8;              // rotated files kept; the oldest beyond goes
    std::string runId;                      // empty: a fresh random one
    // Runs on the writer before each batch it writes; tests hold the writer there.
    std::function<void()> beforeBatch;
};

class FileAnalyticsSink final : public AnalyticsSink {
public:
    static constexpr std::string_view kFolderName = "analytics";
    static constexpr std::string_view kFileName = "events.jsonl";

    // `clock` stamps the events (the game's wall clock); it must outlive the sink.
    FileAnalyticsSink(std::shared_ptr<const Clock> clock, FileAnalyticsSinkOptions options);
    // Writes what is queued, then stops the writer.
    ~FileAnalyticsSink() override;
    FileAnalyticsSink(const FileAnalyticsSink&) = delete;
    FileAnalyticsSink& operator=(const FileAnalyticsSink&) = delete;

    // Main thread: stamps and queues; never touches the disk.
    void Record(AnalyticsEvent event) override;
    // Waits until every event queued before the call is written (tools, tests).
    void Flush();

    const std::string& RunId() const { return runId_; }
    std::uint64_t Dropped() const { return dropped_.load(std::memory_order_relaxed); }
    std::uint64_t Written() const { return written_.load(std::memory_order_relaxed); }
    // Lines that could not be written (the folder or file refused).
    std::uint64_t Failed() const { return failed_.load(std::memory_order_relaxed); }

    // The event files of `folder`, oldest first: events.jsonl.N … .1, events.jsonl.
    static std::vector<std::filesystem::path> FilesOldestFirst(const std::filesystem::path& folder);

private:
    struct Queued {
        LocalTime time;
        AnalyticsEvent event;
    };

    void Run();
    void WriteBatch(std::vector<Queued>& batch);
    bool OpenFile();
    void Rotate();

    std::shared_ptr<const Clock> clock_;
    FileAnalyticsSinkOptions options_;
    std::string runId_;

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable flushed_;
    std::vector<Queued> queue_;
    std::uint64_t queuedTotal_ = 0;   // under mutex_: events ever queued
    std::uint64_t handledTotal_ = 0;  // under mutex_: events the writer has finished with
    bool flushWanted_ = false;
    bool stopping_ = false;

    std::atomic<std::uint64_t> dropped_{0};
    std::atomic<std::uint64_t> written_{0};
    std::atomic<std::uint64_t> failed_{0};

    // The writer's own.
    int fd_ = -1;
    std::uintmax_t fileBytes_ = 0;
    bool reportedFailure_ = false;

    std::thread writer_;
};

}  // namespace Platform

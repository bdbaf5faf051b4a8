/*
 * Appends analytics events as text lines to a file from a background thread, so callers of Record
 * do not wait for the disk. Record puts a timed event in a bounded queue under mutex_; Run swaps
 * the queue out, releases the lock and passes the batch to WriteBatch, which opens, writes and
 * rotates the file. While the thread runs, fd_ and fileBytes_ are used by it alone; the destructor
 * joins it before touching fd_. Flush waits on two running totals, queued and handled.
 */
#include "platform/cloud/FileAnalyticsSink.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <random>
#include <system_error>

#include "platform/core/Log.hpp"
#include "platform/core/services/AnalyticsLine.hpp"

namespace Platform {

namespace {

// How long the writer sleeps when nobody wakes it: events reach the file
// within this time even though Record does not wake the writer for each one.
constexpr auto kWriterPeriod = std::chrono::milliseconds(100);

std::string FreshRunId() {
    std::random_device device;
    const std::uint64_t id = (static_cast<std::uint64_t>(device()) << 32) ^ device();
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(id));
    return text;
}

std::filesystem::path Rotated(const std::filesystem::path& current, std::size_t n) {
    return current.string() + "." + std::to_string(n);
}

// write may take only part of the data or be interrupted by a signal, so the loop moves on by what
// was taken and repeats after EINTR. On false, errno still tells the caller why.
bool WriteAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

FileAnalyticsSink::FileAnalyticsSink(std::shared_ptr<const Clock> clock,
                                     FileAnalyticsSinkOptions options)
    : clock_(std::move(clock)),
      options_(std::move(options)),
      runId_(options_.runId.empty() ? FreshRunId() : options_.runId) {
    // With a capacity of 0 Record would drop every event.
    options_.queueCapacity = std::max<std::size_t>(options_.queueCapacity, 1);
    queue_.reserve(options_.queueCapacity);
    writer_ = std::thread([this] { Run(); });
}

FileAnalyticsSink::~FileAnalyticsSink() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    writer_.join();
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

// The time is taken here, so it is that of the call and not of the later write; without a clock it
// is a default LocalTime. A full queue drops the new event and counts it instead of blocking the
// caller.
void FileAnalyticsSink::Record(AnalyticsEvent event) {
    const LocalTime now = clock_ != nullptr ? clock_->Now() : LocalTime{};
    bool wake = false;
    {
        std::lock_guard lock(mutex_);
        if (queue_.size() >= options_.queueCapacity) {
            dropped_.fetch_add(1, std::memory_order_relaxed);
            return;
        }
        queue_.push_back({now, std::move(event)});
        ++queuedTotal_;
        // Waking the writer costs a system call; it wakes on its own soon,
        // and is called only when the queue fills up.
        wake = queue_.size() == options_.queueCapacity / 2 + 1;
    }
    // The equality above holds once per filling: with a capacity of 8, at the fifth event.
    if (wake) {
        wake_.notify_one();
    }
}

void FileAnalyticsSink::Flush() {
    std::unique_lock lock(mutex_);
    // Only events queued before this point are awaited, so other threads that keep recording
    // cannot hold the caller up for ever.
    const std::uint64_t target = queuedTotal_;
    flushWanted_ = true;
    wake_.notify_one();
    flushed_.wait(lock, [&] { return handledTotal_ >= target; });
}

void FileAnalyticsSink::Run() {
    std::vector<Queued> batch;
    batch.reserve(options_.queueCapacity);
    std::unique_lock lock(mutex_);
    while (true) {
        wake_.wait_for(lock, kWriterPeriod,
                       [&] { return stopping_ || flushWanted_ || !queue_.empty(); });
        // Without a reason to hurry, let a few events gather first.
        if (!stopping_ && !flushWanted_ && queue_.size() <= options_.queueCapacity / 2) {
            wake_.wait_for(lock, kWriterPeriod, [&] {
                return stopping_ || flushWanted_ || queue_.size() > options_.queueCapacity / 2;
            });
        }
        // The swap hands over the events and gives the queue the emptied buffer, whose reserved
        // capacity it reuses. Writing then happens unlocked, so Record can go on filling the
        // queue.
        batch.swap(queue_);
        flushWanted_ = false;
        const bool stop = stopping_;
        lock.unlock();
        const std::size_t count = batch.size();
        WriteBatch(batch);
        batch.clear();
        lock.lock();
        // Counts failed events too, or Flush would wait for ever on a disk that cannot be written.
        handledTotal_ += count;
        flushed_.notify_all();
        // Events recorded while the last batch was being written need one more round.
        if (stop && queue_.empty()) {
            return;
        }
    }
}

void FileAnalyticsSink::WriteBatch(std::vector<Queued>& batch) {
    if (batch.empty()) {
        return;
    }
    if (options_.beforeBatch) {
        options_.beforeBatch();
    }
    std::string text;
    for (Queued& queued : batch) {
        text.clear();
        text =
            WriteAnalyticsLine({AnalyticsTimeText(queued.time), runId_, std::move(queued.event)});
        text += '\n';
        // Each event tries to open again, so writing resumes by itself once the folder is usable;
        // the events in between are lost and counted in failed_.
        if (fd_ < 0 && !OpenFile()) {
            failed_.fetch_add(1, std::memory_order_relaxed);
            continue;
        }
        if (!WriteAll(fd_, text.data(), text.size())) {
            if (!reportedFailure_) {
                Log::Warning("analytics: cannot write " + (options_.folder / kFileName).string() +
                             ": " + std::strerror(errno) + "; events are lost until it can");
                reportedFailure_ = true;
            }
            failed_.fetch_add(1, std::memory_order_relaxed);
            ::close(fd_);
            fd_ = -1;
            continue;
        }
        written_.fetch_add(1, std::memory_order_relaxed);
        fileBytes_ += text.size();
        // Checked after a whole line, so rotation does not split a line between files, and a file
        // may pass the limit by part of its last line.
        if (fileBytes_ >= options_.rotateBytes) {
            Rotate();
        }
    }
}

bool FileAnalyticsSink::OpenFile() {
    std::error_code error;
    std::filesystem::create_directories(options_.folder, error);
    const std::filesystem::path path = options_.folder / kFileName;
    // Appends only, and never through a link someone put in its place.
    fd_ = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd_ < 0) {
        if (!reportedFailure_) {
            Log::Warning("analytics: cannot open " + path.string() + ": " + std::strerror(errno) +
                         "; events are lost until it can be");
            reportedFailure_ = true;
        }
        return false;
    }
    struct stat info {};
    // An existing file's size counts toward the limit, so rotation works across runs.
    fileBytes_ = ::fstat(fd_, &info) == 0 ? static_cast<std::uintmax_t>(info.st_size) : 0;
    reportedFailure_ = false;
    if (fileBytes_ >= options_.rotateBytes) {
        Rotate();
        return fd_ >= 0 || OpenFile();
    }
    return true;
}

void FileAnalyticsSink::Rotate() {
    ::close(fd_);
    fd_ = -1;
    fileBytes_ = 0;
    const std::filesystem::path current = options_.folder / kFileName;
    std::error_code error;
    if (options_.keepFiles == 0) {
        std::filesystem::remove(current, error);
        return;
    }
    std::filesystem::remove(Rotated(current, options_.keepFiles), error);
    // From the highest number down, so no rename overwrites a file still to be moved: with
    // keepFiles 3, .3 is deleted, .2 becomes .3, .1 becomes .2, and the current file then becomes
    // .1.
    for (std::size_t n = options_.keepFiles; n > 1; --n) {
        std::filesystem::rename(Rotated(current, n - 1), Rotated(current, n), error);
    }
    std::filesystem::rename(current, Rotated(current, 1), error);
    if (error) {
        Log::Warning("analytics: cannot rotate " + current.string() + ": " + error.message());
    }
}

std::vector<std::filesystem::path> FileAnalyticsSink::FilesOldestFirst(
    const std::filesystem::path& folder) {
    const std::filesystem::path current = folder / kFileName;
    const std::string prefix = std::string(kFileName) + ".";
    std::vector<std::pair<std::size_t, std::filesystem::path>> rotated;
    std::error_code error;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) {
            continue;
        }
        const std::string number = name.substr(prefix.size());
        // Six digits at most keep stoul in range; a name ending in .bak is passed over.
        if (number.size() > 6 || !std::all_of(number.begin(), number.end(),
                                              [](char c) { return c >= '0' && c <= '9'; })) {
            continue;
        }
        rotated.emplace_back(std::stoul(number), it->path());
    }
    // Higher numbers are older. Comparing them as numbers puts .10 before .9, which sorting by
    // text would not.
    std::sort(rotated.begin(), rotated.end(),
              [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<std::filesystem::path> files;
    for (auto& [n, path] : rotated) {
        files.push_back(std::move(path));
    }
    if (std::filesystem::is_regular_file(current, error)) {
        files.push_back(current);
    }
    return files;
}

}  // namespace Platform

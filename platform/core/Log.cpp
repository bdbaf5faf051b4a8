/*
 * Sends each message to the sink installed on the calling thread, or to standard error when that
 * thread has none. The sink is thread-local, so installing one leaves other threads' output
 * unchanged.
 */
#include "platform/core/Log.hpp"

#include <cstdio>
#include <utility>

namespace Platform {
namespace {

thread_local Log::Sink tSink;

const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "log";
}

}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
    if (tSink) {
        tSink(level, message);
        return;
    }
    // A string_view need not end in a zero byte, so its length bounds the print.
    std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(message.size()),
                 message.data());
}

Log::Sink Log::SetSink(Sink sink) {
    return std::exchange(tSink, std::move(sink));
}

}  // namespace Platform

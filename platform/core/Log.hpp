// The platform log: messages about bad input, failed services and the like,
// kept in every build. Goes to standard error unless a sink is installed.
#pragma once

#include <functional>
#include <string_view>

namespace Platform {

enum class LogLevel { Info, Warning, Error };

class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Info(std::string_view message) { Write(LogLevel::Info, message); }
    static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
    static void Error(std::string_view message) { Write(LogLevel::Error, message); }
    static void Write(LogLevel level, std::string_view message);

    // Replaces the sink for this thread; an empty sink restores standard error.
    // Returns the previous one so a test can put it back.
    static Sink SetSink(Sink sink);
};

// Installs a sink for the life of a scope (tests, the headless driver).
class ScopedLogSink {
public:
    explicit ScopedLogSink(Log::Sink sink) : previous_(Log::SetSink(std::move(sink))) {}
    ~ScopedLogSink() { Log::SetSink(std::move(previous_)); }
    ScopedLogSink(const ScopedLogSink&) = delete;
    ScopedLogSink& operator=(const ScopedLogSink&) = delete;

private:
    Log::Sink previous_;
};

}  // namespace Platform

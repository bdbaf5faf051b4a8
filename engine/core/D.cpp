/*
 * Delivers debug messages to the sink installed on the calling thread or, when there is none, to
 * standard error as one line with a level tag and, if there is one, the context's name.
 */
#include "engine/core/D.hpp"

#include <cstdio>
#include <utility>

#include "platform/core/Object.hpp"

namespace Dovrak::Utilities {
namespace {

thread_local D::Sink tSink;

const char* LevelName(DebugLevel level) {
    switch (level) {
        case DebugLevel::Log:
            return "D";
        case DebugLevel::Warning:
            return "D warning";
        case DebugLevel::Error:
            return "D error";
        case DebugLevel::Exception:
            return "D exception";
        case DebugLevel::Assertion:
            return "D assertion";
    }
    return "D";
}

}  // namespace

D::Sink D::SetSink(Sink sink) {
    // Moves the old sink out to the caller, who can pass it back later to restore it.
    return std::exchange(tSink, std::move(sink));
}

void D::WriteEnabled(DebugLevel level, std::string_view message, const Platform::Object* context) {
    const std::string contextName = context != nullptr ? context->DebugName() : std::string();
    if (tSink) {
        tSink(level, message, contextName);
        return;
    }
    if (contextName.empty()) {
        // A string_view need not end in a null character, so its length is passed as the
        // precision.
        std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(message.size()),
                     message.data());
    } else {
        std::fprintf(stderr, "[%s] %.*s (%s)\n", LevelName(level), static_cast<int>(message.size()),
                     message.data(), contextName.c_str());
    }
}

}  // namespace Dovrak::Utilities

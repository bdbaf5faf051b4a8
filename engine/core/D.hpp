// The debug logger. Its messages are aids for developers and carry no
// behaviour: in release builds (BRAWNEX_DEBUG_LOG off) every call compiles to
// nothing. Problems a player or operator must hear of go to Platform::Log.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Platform {
class Object;
}

namespace Dovrak::Utilities {

#if defined(BRAWNEX_DEBUG_LOG)
inline constexpr bool kDebugLogEnabled = true;
#else
inline constexpr bool kDebugLogEnabled = false;
#endif

enum class DebugLevel { Log, Warning, Error, Exception, Assertion };

class D {
public:
    using Sink =
        std::function<void(DebugLevel, std::string_view message, std::string_view context)>;

    static void Log(std::string_view message, const Platform::Object* context = nullptr) {
        Write(DebugLevel::Log, message, context);
    }
    static void LogWarning(std::string_view message, const Platform::Object* context = nullptr) {
        Write(DebugLevel::Warning, message, context);
    }
    static void LogError(std::string_view message, const Platform::Object* context = nullptr) {
        Write(DebugLevel::Error, message, context);
    }
    static void LogException(std::string_view message, const Platform::Object* context = nullptr) {
        Write(DebugLevel::Exception, message, context);
    }
    static void LogAssertion(std::string_view message, const Platform::Object* context = nullptr) {
        Write(DebugLevel::Assertion, message, context);
    }

    // Replaces this thread's sink (empty: standard error); returns the previous one.
    static Sink SetSink(Sink sink);

private:
    static void Write(DebugLevel level, std::string_view message, const Platform::Object* context) {
        if constexpr (kDebugLogEnabled) {
            WriteEnabled(level, message, context);
        }
    }
    static void WriteEnabled(DebugLevel level, std::string_view message,
                             const Platform::Object* context);
};

}  // namespace Dovrak::Utilities

#pragma once

#include <optional>
#include <string>
#include <utility>
#include <variant>

namespace Platform {

// Why one shape: loaders and parsers used to answer in five ways (a bool
// beside an error string, an optional beside one, a result struct, an empty
// string for success, a variant). Every caller had to learn each; now a
// failure always says where it happened and what was wrong, and prints the
// same way everywhere.
struct Error {
    std::string where;  // the file, with a key path when it has one ("a.json: key[2]")
    std::string what;   // the reason
    int line = 0;       // the line in `where`, 0 when the input has no lines

    // "where:line: what", "where: what", "line N: what" or just "what".
    std::string Text() const {
        std::string text = where;
        if (line > 0) {
            text += text.empty() ? "line " + std::to_string(line) : ":" + std::to_string(line);
        }
        return text.empty() ? what : text + ": " + what;
    }
};

template <typename T>
class [[nodiscard]] Result {
public:
    Result(T value) : state_(std::move(value)) {}
    Result(Error error) : state_(std::move(error)) {}

    bool ok() const { return state_.index() == 0; }
    explicit operator bool() const { return ok(); }

    T& value() & { return std::get<0>(state_); }
    const T& value() const& { return std::get<0>(state_); }
    T&& value() && { return std::get<0>(std::move(state_)); }
    const Error& error() const { return std::get<1>(state_); }

    T& operator*() & { return value(); }
    const T& operator*() const& { return value(); }
    T* operator->() { return &value(); }
    const T* operator->() const { return &value(); }

private:
    std::variant<T, Error> state_;
};

// For checks and loaders that fill something in place: success carries nothing.
template <>
class [[nodiscard]] Result<void> {
public:
    Result() = default;
    Result(Error error) : error_(std::move(error)) {}

    bool ok() const { return !error_.has_value(); }
    explicit operator bool() const { return ok(); }

    const Error& error() const { return *error_; }

private:
    std::optional<Error> error_;
};

}  // namespace Platform

// The payload of a notification: typed lists, each present only when the
// sender's mode asked for it. Reading or writing a list that is absent, or an
// index past the end, throws NotificationParamError instead of reading garbage.
#pragma once

#include <any>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "idle_engine/IdleCurrency.hpp"
#include "platform/core/Math.hpp"
#include "platform/core/Ref.hpp"

namespace Platform {
class SceneObject;
}

namespace Dovrak::Engine::Core {

// Bits of the mode that choose which lists a param carries. The integer list
// has no bit: it is always there.
enum class Mode : std::int32_t {
    intData = 0,
    floatData = 1,
    doubleData = 2,
    stringData = 4,
    sceneObjectData = 8,
    boolData = 16,
    engineObjectData = 32,
    objectData = 64,
    vector2IntData = 128,
    vector2Data = 256,
    vector3Data = 512,
    vector3IntData = 1024,
    idleCurrencyData = 2048,
};
// The sum of the twelve bits, 1 + 2 + ... + 2048. A new bit must be added here too, or the default
// constructor leaves its list absent.
inline constexpr std::int32_t kAllModes = 4095;

// The result is a plain integer, since a combination is not one of the enumerators. A longer chain
// goes on in the overload below: floatData | stringData gives 5, and 5 | boolData gives 21.
constexpr std::int32_t operator|(Mode a, Mode b) {
    return static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b);
}
constexpr std::int32_t operator|(std::int32_t a, Mode b) {
    return a | static_cast<std::int32_t>(b);
}

// Derives from std::exception through logic_error, so when a controller lets it escape,
// NotificationCenter logs it and goes on to the next controller.
class NotificationParamError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// Absent and empty are different states: an empty list has size 0, while an absent one throws even
// from size(), empty() and begin(). Ask IsPresent() first when the sender's mode is not known.
template <class T>
class ParamList {
public:
    using Items = std::vector<T>;

    ParamList(const char* name, bool present) : name_(name), present_(present) {}

    bool IsPresent() const { return present_; }

    std::size_t size() const { return Items_().size(); }
    bool empty() const { return Items_().empty(); }
    typename Items::const_reference operator[](std::size_t i) const { return At(i); }
    // The vector's own reference type is needed because std::vector<bool> hands out a proxy
    // object, not a bool&, and boolData uses this template.
    typename Items::reference operator[](std::size_t i) {
        Check(i);
        return items_[i];
    }
    typename Items::const_reference At(std::size_t i) const {
        Check(i);
        return items_[i];
    }
    void Add(T value) { Items_().push_back(std::move(value)); }
    void push_back(T value) { Add(std::move(value)); }
    void Clear() { Items_().clear(); }
    typename Items::const_iterator begin() const { return Items_().begin(); }
    typename Items::const_iterator end() const { return Items_().end(); }

private:
    [[noreturn]] void Missing() const {
        throw NotificationParamError(std::string("notification param has no ") + name_ +
                                     ": the sender's mode did not ask for it");
    }
    // Presence is tested first so that the error names the real cause; an absent list has no items
    // and would otherwise be reported as a bad index. With size 2, indexes 0 and 1 pass and 2
    // throws.
    void Check(std::size_t i) const {
        if (!present_) {
            Missing();
        }
        if (i >= items_.size()) {
            throw NotificationParamError(std::string("notification param ") + name_ +
                                         " has no element " + std::to_string(i) + " (size " +
                                         std::to_string(items_.size()) + ")");
        }
    }
    // Whole-list operations reach items_ through this accessor, so a new one that does the same
    // gets the presence check with it.
    Items& Items_() {
        if (!present_) {
            Missing();
        }
        return items_;
    }
    const Items& Items_() const {
        if (!present_) {
            Missing();
        }
        return items_;
    }

    Items items_;
    // Only the pointer is kept, so the text must outlive the list and its copies; the constructor
    // of NotificationParam passes string literals.
    const char* name_;
    bool present_;
};

class NotificationParam {
public:
    // Every list.
    NotificationParam() : NotificationParam(kAllModes) {}
    // The integer list and every list whose bit is set in `mode`.
    explicit NotificationParam(std::int32_t mode);
    explicit NotificationParam(Mode mode) : NotificationParam(static_cast<std::int32_t>(mode)) {}

    ParamList<std::int32_t> intData;
    ParamList<float> floatData;
    ParamList<double> doubleData;
    ParamList<std::string> stringData;
    ParamList<Platform::Ref<Platform::SceneObject>> sceneObjectData;
    ParamList<bool> boolData;
    ParamList<Platform::Ref<Platform::Object>> engineObjectData;
    // The receiver has to name the exact stored type in std::any_cast; a cast by value to another
    // type throws std::bad_any_cast.
    ParamList<std::any> objectData;
    ParamList<Platform::Vector2Int> vector2IntData;
    ParamList<Platform::Vector2> vector2Data;
    ParamList<Platform::Vector3> vector3Data;
    ParamList<Platform::Vector3Int> vector3IntData;
    ParamList<IdleGameEngine::IdleCurrency> idleCurrencyData;
    // Matters only while the NotificationCenter is locked: true stores a copy of the param for the
    // unlock, false drops the notification.
    bool shouldQueue = false;
};

}  // namespace Dovrak::Engine::Core

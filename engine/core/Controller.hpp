// Base of every controller on the bus. A controller declares the
// notifications it handles as rows of a table, each naming the member that
// handles it; the bus then calls it for those and no others. A controller
// that declares no rows hears every notification through
// OnNotificationReceived and picks its own.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <type_traits>

#include "engine/core/ControllerType.hpp"
#include "engine/core/GameElement.hpp"
#include "engine/core/Notification.hpp"

namespace Dovrak::Engine::Core {

class Controller;
class NotificationParam;

// One declared row: a notification and the function that hands it to the
// controller's member. `param` may be null and lives only as long as the call.
struct HandlerRow {
    using Invoker = void (*)(Controller& controller, Notification notification,
                             const NotificationParam* param);
    Notification notification;
    Invoker invoke;
};
using HandlerTable = std::span<const HandlerRow>;

template <class M>
struct HandlerClass;
template <class T>
struct HandlerClass<void (T::*)(const NotificationParam*)> {
    using type = T;
};

// The handler of a row, tied to the controller class whose member it calls.
template <class T>
struct HandlerOf {
    HandlerRow::Invoker invoke;
};

// The handler that calls `Member`, a `void (T::*)(const NotificationParam*)`.
template <auto Member>
inline constexpr HandlerOf<typename HandlerClass<decltype(Member)>::type> Handle{
    [](Controller& controller, Notification, const NotificationParam* param) {
        using T = typename HandlerClass<decltype(Member)>::type;
        // The bus calls a row only on the controller that declared it.
        (static_cast<T&>(controller).*Member)(param);
    }};

// A row as the controller writes it.
template <class T>
struct TypedHandlerRow {
    Notification notification;
    HandlerOf<T> handler;
};

// The rows of controller type T, checked when compiled: each notification
// once, every handler a member of T. Written in T's Handlers() as
//   static constexpr auto kRows = HandlerRows<T>({
//       {Notification::SecondTick, Handle<&T::OnSecondTick>},
//   });
template <class T, std::size_t N>
consteval std::array<HandlerRow, N> HandlerRows(const TypedHandlerRow<T> (&rows)[N]) {
    static_assert(std::is_base_of_v<Controller, T>, "rows belong to a controller");
    std::array<HandlerRow, N> table{};
    for (std::size_t i = 0; i < N; ++i) {
        for (std::size_t j = 0; j < i; ++j) {
            if (rows[j].notification == rows[i].notification) {
                throw "a notification has two rows";  // stops the compilation
            }
        }
        table[i] = {rows[i].notification, rows[i].handler.invoke};
    }
    return table;
}

class Controller : public GameElement {
public:
    void Init() override {}

    // The declared rows; empty (the default) to hear every notification
    // through OnNotificationReceived. The same for every call.
    virtual HandlerTable Handlers() const { return {}; }

    // Every notification, for a controller that declares no rows. `param`
    // may be null; it lives only as long as this call.
    virtual void OnNotificationReceived(Notification /*notification*/,
                                        const NotificationParam* /*param*/) {}

    // Set in the scene data; identifies the controller for lookups by type.
    ControllerType type = ControllerType::None;
};

}  // namespace Dovrak::Engine::Core

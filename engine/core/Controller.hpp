// Base of every controller on the bus. A controller declares the
// notifications it handles in Handlers(), each with the member that handles
// it; the bus then calls it for those and no others. A controller that
// declares none hears every notification through OnNotificationReceived and
// picks its own.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <type_traits>
#include <utility>
#include <vector>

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
// A member that also takes the notification, for one member handling several
// notifications the same way (those named by data).
template <class T>
struct HandlerClass<void (T::*)(Notification, const NotificationParam*)> {
    using type = T;
};

// The handler of a row, tied to the controller class whose member it calls.
template <class T>
struct HandlerOf {
    HandlerRow::Invoker invoke;
};

// The handler that calls `Member`, a `void (T::*)(const NotificationParam*)`
// or a `void (T::*)(Notification, const NotificationParam*)`.
template <auto Member>
inline constexpr HandlerOf<typename HandlerClass<decltype(Member)>::type> Handle{
    [](Controller& controller, Notification notification, const NotificationParam* param) {
        using T = typename HandlerClass<decltype(Member)>::type;
        // The bus calls a handler only on the controller that declared it.
        if constexpr (std::is_invocable_v<decltype(Member), T&, const NotificationParam*>) {
            (static_cast<T&>(controller).*Member)(param);
        } else {
            (static_cast<T&>(controller).*Member)(notification, param);
        }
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

// The handlers of T expanded from a constexpr table of `Count` entries:
// `make.template operator()<I>()` gives entry I's handlers, K of them, as a
// std::array<TypedHandlerRow<T>, K>; a handler for None (an entry without that
// notification) is left out by JoinHandlerRows. Written as
//   ExpandRows<T, kTable.size()>([]<std::size_t I>() {
//       return std::array<TypedHandlerRow<T>, 1>{{{kTable[I].shown, Handle<&T::OnShow<I>>}}};
//   });
template <class T, std::size_t Count, class Make>
consteval auto ExpandRows(Make make) {
    using Entry = decltype(make.template operator()<0>());
    constexpr std::size_t K = std::tuple_size_v<Entry>;
    std::array<TypedHandlerRow<T>, Count * K> rows{};
    [&]<std::size_t... I>(std::index_sequence<I...>) {
        std::size_t at = 0;
        auto append = [&](const Entry& entry) {
            for (const TypedHandlerRow<T>& row : entry) {
                rows[at++] = row;
            }
        };
        (append(make.template operator()<I>()), ...);
    }
    (std::make_index_sequence<Count>{});
    return rows;
}

// A written list of handlers, to join with expanded ones.
template <class T, std::size_t N>
consteval std::array<TypedHandlerRow<T>, N> HandlerList(const TypedHandlerRow<T> (&rows)[N]) {
    std::array<TypedHandlerRow<T>, N> list{};
    for (std::size_t i = 0; i < N; ++i) {
        list[i] = rows[i];
    }
    return list;
}

// Handlers joined from several lists (HandlerList and ExpandRows), checked as
// HandlerRows checks them; the handlers for None are left out. Holds room for
// all; Table() is the handlers kept.
template <std::size_t Capacity>
struct JoinedHandlerRows {
    std::array<HandlerRow, Capacity> rows{};
    std::size_t size = 0;
    constexpr HandlerTable Table() const { return {rows.data(), size}; }
};

template <class T, std::size_t... N>
consteval JoinedHandlerRows<(N + ... + 0)> JoinHandlerRows(
    const std::array<TypedHandlerRow<T>, N>&... lists) {
    static_assert(std::is_base_of_v<Controller, T>, "rows belong to a controller");
    JoinedHandlerRows<(N + ... + 0)> joined;
    auto add = [&](const TypedHandlerRow<T>& row) {
        if (row.notification == Notification::None) {
            return;
        }
        for (std::size_t j = 0; j < joined.size; ++j) {
            if (joined.rows[j].notification == row.notification) {
                throw "a notification has two rows";  // stops the compilation
            }
        }
        joined.rows[joined.size++] = {row.notification, row.handler.invoke};
    };
    (
        [&] {
            for (const TypedHandlerRow<T>& row : lists) {
                add(row);
            }
        }(),
        ...);
    return joined;
}

// Handlers made while the game runs, for a controller whose notifications are
// named by data: each notification once, in the order first added.
class BuiltHandlerRows {
public:
    // False, and nothing added, when the notification has a handler already.
    bool Add(Notification notification, HandlerRow::Invoker invoke) {
        for (const HandlerRow& row : rows_) {
            if (row.notification == notification) {
                return false;
            }
        }
        rows_.push_back({notification, invoke});
        return true;
    }
    HandlerTable Table() const { return rows_; }
    bool operator==(const BuiltHandlerRows& other) const {
        if (rows_.size() != other.rows_.size()) {
            return false;
        }
        for (std::size_t i = 0; i < rows_.size(); ++i) {
            if (rows_[i].notification != other.rows_[i].notification ||
                rows_[i].invoke != other.rows_[i].invoke) {
                return false;
            }
        }
        return true;
    }

private:
    std::vector<HandlerRow> rows_;
};

class Controller : public GameElement {
public:
    void Init() override {}

    // The declared handlers; empty (the default) to hear every notification
    // through OnNotificationReceived. The same for every call until the
    // controller's list is told otherwise (ControllerList::HandlersChanged).
    virtual HandlerTable Handlers() const { return {}; }
    // Whether the bus hands this controller every notification through
    // OnNotificationReceived: by default when it declares no handlers. A
    // controller whose handlers come from data says no, so that data naming
    // no notification makes it hear none rather than all.
    virtual bool HearsEverything() const { return Handlers().empty(); }

    // Every notification, for a controller that hears everything. `param`
    // may be null; it lives only as long as this call.
    virtual void OnNotificationReceived(Notification /*notification*/,
                                        const NotificationParam* /*param*/) {}

    // Set in the scene data; identifies the controller for lookups by type.
    ControllerType type = ControllerType::None;
};

}  // namespace Dovrak::Engine::Core

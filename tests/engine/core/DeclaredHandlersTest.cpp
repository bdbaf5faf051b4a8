// Delivery to controllers that declare their rows, alone and mixed with
// controllers that hear everything: the same order, nesting, late arrivals
// and failures as a walk of the whole list.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/TestGame.hpp"
#include "platform/core/Log.hpp"

namespace {

using namespace TestSupport;
using Strings = std::vector<std::string>;

// Declares GameLoaded, CheckVersion, PlayGame and SecondTick; writes
// "name:Notification" for each, then runs its reaction.
class RowsController final : public Controller {
public:
    std::string label;
    // Null means the controller still runs its reaction but writes nothing.
    std::vector<std::string>* log = nullptr;
    // Empty means no reaction. It gets the notification, so one function can act on a single row
    // and ignore the others.
    std::function<void(Notification)> onReceive;

    HandlerTable Handlers() const override {
        // One static table serves every instance: a row names a member function, not an object, so
        // nothing that differs between controllers can go in it.
        static constexpr auto kRows = HandlerRows<RowsController>({
            {Notification::GameLoaded, Handle<&RowsController::OnGameLoaded>},
            {Notification::CheckVersion, Handle<&RowsController::OnCheckVersion>},
            {Notification::PlayGame, Handle<&RowsController::OnPlayGame>},
            {Notification::SecondTick, Handle<&RowsController::OnSecondTick>},
        });
        return kRows;
    }

private:
    // The line is written before the reaction runs. A nested send therefore logs after its cause,
    // and a reaction that throws still leaves its own line in the log.
    void Heard(Notification n) {
        if (log != nullptr) {
            log->push_back(label + ":" + std::string(NotificationName(n)));
        }
        if (onReceive) {
            onReceive(n);
        }
    }
    void OnGameLoaded(const NotificationParam*) { Heard(Notification::GameLoaded); }
    void OnCheckVersion(const NotificationParam*) { Heard(Notification::CheckVersion); }
    void OnPlayGame(const NotificationParam*) { Heard(Notification::PlayGame); }
    void OnSecondTick(const NotificationParam*) { Heard(Notification::SecondTick); }
};

struct Scene {
    TestGame game;

    // The name goes to the object and to the label, so log lines can be matched to error texts
    // that name the controller. All controllers of a scene write into the one game log, which
    // makes the order between them comparable.
    RowsController& Rows(const std::string& name) {
        auto& c = game.Add<RowsController>(name);
        c.label = name;
        c.log = &game.log;
        return c;
    }
    RecordingController& Everything(const std::string& name) { return game.Recorder(name); }
    // A controller made now, put at `position` of the list.
    void InsertRows(const std::string& name, std::size_t position) {
        // Does by hand what Rows leaves to the game's Add, because the place in the list matters
        // here. The position must not exceed the list's size; a position equal to it appends.
        auto& c = game.controllers->CreateChild(name).AddComponent<RowsController>();
        c.label = name;
        c.log = &game.log;
        auto& list = *game.app->controllers;
        list.insert(list.begin() + static_cast<std::ptrdiff_t>(position), &c);
    }
};

struct Case {
    // Becomes the last part of the test's name, so it must be unique in the table and hold only
    // letters, digits and underscores.
    const char* name;
    // Composes the controllers and their reactions; the scene is activated after.
    std::function<void(Scene&)> compose;
    Notification sent;
    // The whole log expected from one send, in order, with the lines of nested deliveries at the
    // place where they happen.
    Strings heard;
};

// "R" controllers declare rows, "F" controllers hear everything.
const Case kCases[] = {
    {"MixedListKeepsListOrder",
     [](Scene& s) {
         // The two kinds alternate on purpose: calling all declared rows first and the other
         // controllers afterwards would give R1, R3, F2, F4 and fail.
         s.Rows("R1");
         s.Everything("F2");
         s.Rows("R3");
         s.Everything("F4");
     },
     Notification::GameLoaded,
     {"R1:GameLoaded", "F2:GameLoaded", "R3:GameLoaded", "F4:GameLoaded"}},
    {"UndeclaredNotificationReachesOnlyThoseHearingEverything",
     [](Scene& s) {
         // Update is not among the four declared rows, so R1 and R3 must leave no line at all.
         s.Rows("R1");
         s.Everything("F2");
         s.Rows("R3");
     },
     Notification::Update,
     {"F2:Update"}},
    {"NumberOutsideTheVocabularyReachesOnlyThoseHearingEverything",
     [](Scene& s) {
         s.Rows("R1");
         // The number sent has no name, so the recorder's line ends right after the colon.
         s.Everything("F2");
     },
     static_cast<Notification>(777),
     {"F2:"}},
    {"NestedDeliveryCompletesBeforeTheOuterGoesOn",
     [](Scene& s) {
         s.Rows("R1");
         auto& b = s.Rows("R2");
         s.Everything("F3");
         b.onReceive = [&s](Notification n) {
             // The nested CheckVersion comes back to R2 as well. Without this test R2 would send
             // again from inside its own reaction and never stop.
             if (n == Notification::GameLoaded) {
                 // Sent while the outer walk stands at R2. All three controllers hear CheckVersion
                 // before this call returns, and only then does F3 hear GameLoaded.
                 s.game.app->Notify(Notification::CheckVersion);
             }
         };
     },
     Notification::GameLoaded,
     {"R1:GameLoaded", "R2:GameLoaded", "R1:CheckVersion", "R2:CheckVersion", "F3:CheckVersion",
      "F3:GameLoaded"}},
    {"ControllerAddedDuringDeliveryHearsTheRestOfIt",
     [](Scene& s) {
         auto& a = s.Rows("R1");
         s.Everything("F2");
         // The new controller lands at position 2 while the walk is still at 0, so the walk
         // reaches it after F2.
         a.onReceive = [&s](Notification) { s.Rows("late"); };
     },
     Notification::PlayGame,
     {"R1:PlayGame", "F2:PlayGame", "late:PlayGame"}},
    {"ControllerAddedDuringANestedDeliveryHearsBoth",
     [](Scene& s) {
         auto& a = s.Rows("R1");
         a.onReceive = [&s](Notification n) {
             if (n == Notification::GameLoaded) {
                 // Added before the nested send, so lateF is in the list for both walks:
                 // CheckVersion reaches it first, then the outer GameLoaded.
                 s.Everything("lateF");
                 s.game.app->Notify(Notification::CheckVersion);
             }
         };
     },
     Notification::GameLoaded,
     {"R1:GameLoaded", "R1:CheckVersion", "lateF:CheckVersion", "lateF:GameLoaded"}},
    {"ControllerInsertedAheadShiftsTheWalkAsByIndex",
     // The walk moves on to the next position, which now holds the caller again.
     [](Scene& s) {
         auto& a = s.Rows("R1");
         s.Rows("R2");
         // The flag lives inside the stored lambda, hence mutable. R1 is called twice here, and
         // without the flag each call would push it one place further on, so the walk would meet
         // it again and again.
         a.onReceive = [&s, inserted = false](Notification) mutable {
             if (!inserted) {
                 inserted = true;
                 // The list goes from R1, R2 to front, R1, R2 while the walk is at 0. Position 1
                 // is then R1 a second time, position 2 is R2, and front, now behind the walk,
                 // hears nothing.
                 s.InsertRows("front", 0);
             }
         };
     },
     Notification::PlayGame,
     {"R1:PlayGame", "R1:PlayGame", "R2:PlayGame"}},
    {"ControllerRemovedBehindIsNotCalled",
     [](Scene& s) {
         auto& a = s.Rows("R1");
         s.Rows("R2");
         s.Everything("F3");
         a.onReceive = [&s](Notification) {
             auto& list = *s.game.app->controllers;
             // Position 1 is R2, by the order of composition above. F3 slides from 2 to 1, which
             // is where the walk goes next, so it is not skipped.
             list.erase(list.begin() + 1);
         };
     },
     Notification::PlayGame,
     {"R1:PlayGame", "F3:PlayGame"}},
};

class DeclaredHandlers : public ::testing::TestWithParam<Case> {};

TEST_P(DeclaredHandlers, DeliverAsAWalkOfTheWholeList) {
    Scene s;
    GetParam().compose(s);
    s.game.Activate();
    // Drops whatever activation caused to be logged, so the comparison sees the single send below
    // and nothing else.
    s.game.log.clear();
    s.game.app->Notify(GetParam().sent);
    EXPECT_EQ(s.game.log, GetParam().heard);
}

INSTANTIATE_TEST_SUITE_P(Rows, DeclaredHandlers, ::testing::ValuesIn(kCases),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(DeclaredHandlersFailure, AThrowingRowIsReportedAndTheOthersStillHear) {
    Scene s;
    auto& a = s.Rows("R1");
    s.Rows("R2");
    s.Everything("F3");
    // R1 is first in the list, so a failure that escaped the delivery would silence both
    // controllers after it.
    a.onReceive = [](Notification) { throw std::runtime_error("broken feature"); };
    s.game.Activate();
    s.game.log.clear();
    std::vector<std::string> errors;
    // Collects messages of every level, so the count of one below also rules out extra warnings.
    // It is set up after activation, to catch only what the delivery reports.
    Platform::ScopedLogSink sink(
        [&](Platform::LogLevel, std::string_view m) { errors.emplace_back(m); });

    s.game.app->Notify(Notification::SecondTick);

    EXPECT_EQ(s.game.log, (Strings{"R1:SecondTick", "R2:SecondTick", "F3:SecondTick"}));
    // Stops the test when nothing was reported, since the lines below read the first element.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("R1"), std::string::npos);
    EXPECT_NE(errors[0].find("SecondTick"), std::string::npos);
    EXPECT_NE(errors[0].find("broken feature"), std::string::npos);
}

TEST(DeclaredHandlersLifetime, ADestroyedControllerIsSkipped) {
    Scene s;
    s.Rows("R1");
    auto& gone = s.Rows("gone");
    s.Everything("F3");
    s.game.Activate();
    s.game.runtime.GetScene()->Destroy(gone.GetSceneObject());
    // A frame passes between the destruction and the send, and the log is cleared after it,
    // because a frame can announce things itself. The reference to the destroyed controller must
    // not be used from here on.
    s.game.runtime.Frame(0.01);
    s.game.log.clear();

    s.game.app->Notify(Notification::PlayGame);

    EXPECT_EQ(s.game.log, (Strings{"R1:PlayGame", "F3:PlayGame"}));
}

TEST(DeclaredHandlersQueue, QueuedWhileLockedReachesTheRowsAtTheUnlock) {
    Scene s;
    s.Rows("R1");
    s.Everything("F2");
    s.game.Activate();
    s.game.log.clear();
    NotificationParam queued(0);
    // This flag is what makes a send during the lock wait for the unlock instead of being lost.
    queued.shouldQueue = true;

    s.game.app->LockNotification();
    s.game.app->Notify(Notification::PlayGame, &queued);
    s.game.app->Notify(Notification::GameLoaded);  // no param: lost
    EXPECT_TRUE(s.game.log.empty());
    // The queued send is delivered before this call returns, so the log can be checked at once
    // without running a frame.
    s.game.app->UnlockNotification();

    EXPECT_EQ(s.game.log, (Strings{"R1:PlayGame", "F2:PlayGame"}));
}

TEST(DeclaredHandlersObserver, SeesEveryDeliveryWithItsDepth) {
    Scene s;
    auto& a = s.Rows("R1");
    a.onReceive = [&s](Notification n) {
        if (n == Notification::GameLoaded) {
            s.game.app->Notify(Notification::CheckVersion);
        }
    };
    s.game.Activate();
    Strings seen;
    // Set after activation, so only the sends below are seen. GameLoaded is expected ahead of the
    // CheckVersion it causes, so the observer must run before the handlers do.
    s.game.center->SetDeliveryObserver([&](Notification n, const NotificationParam*, int depth) {
        seen.push_back(std::string(NotificationName(n)) + "@" + std::to_string(depth));
    });
    s.game.app->Notify(Notification::GameLoaded);
    s.game.app->Notify(Notification::Update);  // heard by nobody, still seen
    EXPECT_EQ(seen, (Strings{"GameLoaded@0", "CheckVersion@1", "Update@0"}));
}

// Handlers expanded from a constexpr table and joined with written ones: an
// entry without its notification (None) gets no handler, every other entry
// reaches the member made for it.
struct Entry {
    Notification notification;
    const char* what;
};
// Must be constexpr: the rows are built from it at compile time, and an entry's position is the
// template argument of its handler.
constexpr Entry kEntries[] = {
    {Notification::PlayGame, "play"},
    {Notification::None, "never"},
    {Notification::SecondTick, "tick"},
};

class TableController final : public Controller {
public:
    Strings heard;

    HandlerTable Handlers() const override {
        using C = TableController;
        static constexpr auto kWritten = HandlerList<C>({
            {Notification::GameLoaded, Handle<&C::OnGameLoaded>},
        });
        // Calls the lambda once for each index. Each call gives an array of rows, here of one, so
        // the row for the None entry is still made at this point.
        static constexpr auto kExpanded = ExpandRows<C, std::size(kEntries)>([]<std::size_t I>() {
            return std::array<TypedHandlerRow<C>, 1>{
                {{kEntries[I].notification, Handle<&C::OnEntry<I>>}}};
        });
        // One written row and three expanded ones, less the None entry, leave three rows.
        static constexpr auto kRows = JoinHandlerRows(kWritten, kExpanded);
        return kRows.Table();
    }

private:
    void OnGameLoaded(const NotificationParam*) { heard.push_back("loaded"); }
    template <std::size_t I>
    void OnEntry(const NotificationParam*) {
        // The index is fixed at compile time, so each entry has its own instance of this member
        // and finds its text without looking at the notification.
        heard.push_back(kEntries[I].what);
    }
};

TEST(DeclaredHandlersTable, EntriesWithoutANotificationGetNoHandler) {
    TestGame game;
    auto& c = game.Add<TableController>("T");
    game.Activate();

    const HandlerTable rows = c.Handlers();
    EXPECT_EQ(rows.size(), 3u);
    EXPECT_TRUE(std::none_of(rows.begin(), rows.end(), [](const HandlerRow& row) {
        return row.notification == Notification::None;
    }));
    EXPECT_FALSE(c.HearsEverything());

    // The order differs from that of the table, so the texts must follow the sends. None is sent
    // too and must add nothing.
    for (const Notification n : {Notification::SecondTick, Notification::None,
                                 Notification::GameLoaded, Notification::PlayGame}) {
        game.app->Notify(n);
    }
    EXPECT_EQ(c.heard, (Strings{"tick", "loaded", "play"}));
}

// Handlers made from data: the notifications named, in the order first named.
// Naming one tells the list, so the bus looks the handlers up again, also in
// the middle of a delivery.
class DataController final : public Controller {
public:
    std::string label;
    // Must be set before the first delivery, as OnNamed writes through it without a check.
    std::vector<std::string>* log = nullptr;
    std::function<void(Notification)> onReceive;

    void Name(Notification n) {
        // The row is added first, whether or not there is an application yet. Naming a
        // notification twice adds nothing and makes Add return false, so the list is told only of
        // a real change.
        if (rows_.Add(n, Handle<&DataController::OnNamed>.invoke) && App() != nullptr) {
            App()->GetAllControllers().HandlersChanged();
        }
    }
    HandlerTable Handlers() const override { return rows_.Table(); }
    // Stated outright because the table can be empty: a controller that has named nothing yet must
    // not be taken for one that hears everything.
    bool HearsEverything() const override { return false; }

private:
    // One member serves every named notification, so it takes the notification as an argument,
    // unlike the handlers written for a single row.
    void OnNamed(Notification n, const NotificationParam*) {
        log->push_back(label + ":" + std::string(NotificationName(n)));
        if (onReceive) {
            onReceive(n);
        }
    }
    BuiltHandlerRows rows_;
};

TEST(DeclaredHandlersFromData, NamingNoNotificationHearsNone) {
    Scene s;
    auto& d = s.game.Add<DataController>("D1");
    d.label = "D1";
    d.log = &s.game.log;
    s.Everything("F2");
    s.game.Activate();
    s.game.log.clear();

    s.game.app->Notify(Notification::SecondTick);

    EXPECT_EQ(s.game.log, (Strings{"F2:SecondTick"}));
}

TEST(DeclaredHandlersFromData, ANotificationNamedDuringADeliveryIsHeardFromTheNext) {
    Scene s;
    auto& d = s.game.Add<DataController>("D1");
    d.label = "D1";
    d.log = &s.game.log;
    s.Rows("R2");
    d.Name(Notification::GameLoaded);
    d.onReceive = [&d](Notification n) {
        if (n == Notification::GameLoaded) {
            // Changes this controller's rows while the bus is delivering GameLoaded to it. R2,
            // next in the list, must still get that delivery.
            d.Name(Notification::SecondTick);
            d.Name(Notification::GameLoaded);  // named already: no second handler
        }
    };
    s.game.Activate();
    s.game.log.clear();

    s.game.app->Notify(Notification::SecondTick);  // not named yet
    s.game.app->Notify(Notification::GameLoaded);  // names SecondTick; R2 still hears it
    s.game.app->Notify(Notification::SecondTick);

    EXPECT_EQ(s.game.log, (Strings{"R2:SecondTick", "D1:GameLoaded", "R2:GameLoaded",
                                   "D1:SecondTick", "R2:SecondTick"}));
    // Name ran three times, but GameLoaded was repeated, so two rows remain.
    EXPECT_EQ(d.Handlers().size(), 2u);
}

}  // namespace

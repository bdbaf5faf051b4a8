// Delivery order, re-entrancy, locking and queueing of the notification bus.
#include <gtest/gtest.h>

#include "engine/core/TestGame.hpp"
#include "platform/core/Log.hpp"

namespace {

using namespace TestSupport;
using Strings = std::vector<std::string>;

// Mode 0 carries only the integer list. The queue flag is off by default, so it must be set for a
// notification to survive a lock.
NotificationParam Queued() {
    NotificationParam p(0);
    p.shouldQueue = true;
    return p;
}

TEST(NotificationCenter, NestedDeliveryReachesEveryoneBeforeTheOuterOneGoesOn) {
    TestGame game;
    game.Recorder("a");
    auto& b = game.Recorder("b");
    game.Recorder("c");
    b.onReceive = [&](Notification n, const NotificationParam*) {
        // "b" hears the nested CheckVersion too; without this check it would answer that with
        // another one and never stop.
        if (n == Notification::GameLoaded) {
            game.app->Notify(Notification::CheckVersion);
        }
    };
    game.Activate();
    game.log.clear();

    game.app->Notify(Notification::GameLoaded);

    // "a" hears the inner notification too, and "c" hears it before the outer one.
    EXPECT_EQ(game.log, (Strings{"a:GameLoaded", "b:GameLoaded", "a:CheckVersion", "b:CheckVersion",
                                 "c:CheckVersion", "c:GameLoaded"}));
}

TEST(NotificationCenter, WhileLockedOnlyQueuedParamsSurviveAndReplayInOrder) {
    TestGame game;
    game.Recorder("a");
    game.Activate();
    game.log.clear();

    game.app->LockNotification();
    // One param serves three sends, which shows that a queued entry keeps its own notification and
    // that the same param may be queued repeatedly.
    const NotificationParam q = Queued();
    NotificationParam notQueued(0);
    game.app->Notify(Notification::DataChanged, &q);
    game.app->Notify(Notification::LoadGame);              // no param: lost
    game.app->Notify(Notification::SaveGame, &notQueued);  // not asked to queue: lost
    game.app->Notify(Notification::GameLoaded, &q);
    game.app->Notify(Notification::PlayGame, &q);
    EXPECT_TRUE(game.log.empty());
    EXPECT_TRUE(game.center->isNotificationsQueued());

    // The replay happens inside the unlock: SetUi is sent afterwards and comes last in the log,
    // behind the three queued entries.
    game.app->UnlockNotification();
    game.app->Notify(Notification::SetUi);

    EXPECT_EQ(game.log, (Strings{"a:DataChanged", "a:GameLoaded", "a:PlayGame", "a:SetUi"}));
    EXPECT_FALSE(game.center->isNotificationsQueued());
}

TEST(NotificationCenter, QueuedParamIsACopyThatOutlivesTheSender) {
    TestGame game;
    auto& a = game.Recorder("a");
    std::string seen;
    // The null check lets notifications sent without a param pass; only one that carries text
    // changes seen.
    a.onReceive = [&](Notification, const NotificationParam* p) {
        if (p != nullptr) {
            seen = p->stringData[0];
        }
    };
    game.Activate();
    game.app->LockNotification();
    {
        // The block ends the sender's param before the unlock. The replay then has to read "kept"
        // from a copy, since the original no longer exists.
        NotificationParam p(Mode::stringData);
        p.stringData.Add("kept");
        p.shouldQueue = true;
        game.app->Notify(Notification::RecordPositionData, &p);
    }
    game.app->UnlockNotification();
    EXPECT_EQ(seen, "kept");
}

TEST(NotificationCenter, NullAndDestroyedEntriesAreSkipped) {
    TestGame game;
    game.Recorder("a");
    auto& gone = game.Recorder("gone");
    // The null entry sits right behind "gone", so the walk must get past a destroyed entry and a
    // null one in a row to reach "c".
    game.app->controllers->emplace_back(nullptr);
    game.Recorder("c");
    game.Activate();
    game.runtime.GetScene()->Destroy(gone.GetSceneObject());
    game.runtime.Frame(0.01);
    game.log.clear();

    game.app->Notify(Notification::PlayGame);
    EXPECT_EQ(game.log, (Strings{"a:PlayGame", "c:PlayGame"}));
}

TEST(NotificationCenter, ControllerAddedDuringDeliveryHearsTheRestOfIt) {
    TestGame game;
    auto& a = game.Recorder("a");
    a.onReceive = [&](Notification n, const NotificationParam*) {
        // The size is 1 only while "a" is alone, so a further PlayGame would not add a second
        // "late".
        if (n == Notification::PlayGame && game.app->controllers->size() == 1) {
            game.Recorder("late");
        }
    };
    game.Activate();
    game.log.clear();
    game.app->Notify(Notification::PlayGame);
    EXPECT_EQ(game.log, (Strings{"a:PlayGame", "late:PlayGame"}));
}

TEST(NotificationCenter, AFailingHandlerIsReportedAndTheOthersStillHear) {
    TestGame game;
    auto& a = game.Recorder("a");
    game.Recorder("b");
    // The param is built with mode 0 and has no float list, so this read throws
    // NotificationParamError. The log entry for "a" was written before the reaction, which is why
    // it still appears.
    a.onReceive = [](Notification, const NotificationParam* p) {
        (void)p->floatData[0];  // the sender sent only integers
    };
    game.Activate();
    game.log.clear();
    std::vector<std::string> errors;
    Platform::ScopedLogSink sink(
        [&](Platform::LogLevel, std::string_view m) { errors.emplace_back(m); });

    NotificationParam ints(0);
    game.app->Notify(Notification::SecondTick, &ints);

    EXPECT_EQ(game.log, (Strings{"a:SecondTick", "b:SecondTick"}));
    // Guards the reads of errors[0]. The single message must name both the notification and the
    // list that was missing.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("SecondTick"), std::string::npos);
    EXPECT_NE(errors[0].find("floatData"), std::string::npos);
}

TEST(NotificationCenter, AdoptsTheHubsListAtCreationAndKeepsIt) {
    TestGame game;
    game.Recorder("a");
    game.Activate();
    EXPECT_EQ(game.center->controllers, game.app->controllers);

    // Built without Recorder, because that would append "b" to the very list the center delivers
    // to, and "b" would then be heard.
    auto& b = game.controllers->CreateChild("b").AddComponent<RecordingController>();
    b.label = "b";
    b.log = &game.log;
    game.app->SetControllers({&b});
    game.log.clear();
    game.app->Notify(Notification::PlayGame);
    // The center still delivers to the list it adopted.
    EXPECT_EQ(game.log, (Strings{"a:PlayGame"}));
    // From here the two differ: the hub answers lookups from the new list, while deliveries still
    // follow the old one.
    EXPECT_EQ(game.app->GetController(ControllerType::None), &b);
}

}  // namespace

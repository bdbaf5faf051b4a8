// Named positions: recorders publish them, the registry answers questions about them.
#include <gtest/gtest.h>

#include "engine/core/PositionRecorder.hpp"
#include "engine/core/PositionRegistryController.hpp"
#include "engine/core/TestGame.hpp"

namespace {

using namespace TestSupport;

TEST(PositionRegistry, RecordsMovesAndAnswersByName) {
    TestGame game;
    auto& registry = game.Add<PositionRegistryController>("registry");
    auto& listener = game.Recorder("listener");
    std::vector<std::pair<std::string, Platform::Vector3>> answers;
    int records = 0;
    // One listener does both jobs: it keeps every answer and counts the records sent by the
    // recorder.
    listener.onReceive = [&](Notification n, const NotificationParam* p) {
        if (n == Notification::PositionData) {
            answers.emplace_back(p->stringData[0], p->vector3Data[0]);
        } else if (n == Notification::RecordPositionData) {
            ++records;
        }
    };
    Platform::SceneObject& parent = game.runtime.GetScene()->CreateObject("Parent");
    // The parent's offset makes world and local positions differ. The coin's local x of 1 becomes
    // 11, so an answer in local coordinates would fail.
    parent.localPosition = {10, 0, 0};
    Platform::SceneObject& coin = parent.CreateChild("Coin");
    coin.localPosition = {1, 2, 0};
    auto& recorder = coin.AddComponent<PositionRecorder>();
    recorder.objectName = "coin";
    game.Activate();

    game.runtime.Frame(0.01);  // start: first record
    game.runtime.Frame(0.01);  // no move: nothing sent
    EXPECT_EQ(records, 1);
    // Only y changes, from 2 to 5, and the next frame must send a second record.
    coin.localPosition = {1, 5, 0};
    game.runtime.Frame(0.01);
    EXPECT_EQ(records, 2);

    NotificationParam ask(Mode::stringData);
    ask.stringData.Add("coin");
    game.app->Notify(Notification::FetchPositionData, &ask);
    // An unknown name is answered too, with the zero vector. A caller cannot tell that answer from
    // an object that stands at the origin.
    NotificationParam unknown(Mode::stringData);
    unknown.stringData.Add("nowhere");
    game.app->Notify(Notification::FetchPositionData, &unknown);

    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[0].first, "coin");
    EXPECT_EQ(answers[0].second, (Platform::Vector3{11, 5, 0}));  // world position
    EXPECT_EQ(answers[1].first, "nowhere");
    EXPECT_EQ(answers[1].second, (Platform::Vector3{}));
    ASSERT_TRUE(registry.registry.has_value());
    // Two records of "coin" leave one name, so the later one replaced the earlier, and asking for
    // "nowhere" added nothing.
    EXPECT_EQ(registry.registry->names, (std::vector<std::string>{"coin"}));
    EXPECT_EQ(registry.registry->orderedPositions[0], (Platform::Vector3{11, 5, 0}));
}

}  // namespace

// The objectives pop-up as the player sees it: rows made from the template for
// the current client's objectives, each row's reward and state, the claim
// press, and the coming-soon note of a client without objectives.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Controller.hpp"
#include "game/PlayScreenFixture.hpp"
#include "game/data/ObjectiveData.hpp"
#include "game/data/UiElementsHolder.hpp"
#include "game/views/ObjectivesView.hpp"
#include "platform/core/Button.hpp"
#include "platform/sdl/TextCache.hpp"

namespace {

using namespace TestSupport;
using Brawnex::Scripts::Data::MissionType;
using Brawnex::Scripts::Data::ObjectiveRewardType;
using Brawnex::Scripts::Data::ObjectiveStatus;
using Brawnex::Scripts::ViewRelated::ObjectivesView;
using Brawnex::Scripts::ViewRelated::ObjectiveViewHolder;
using Dovrak::Engine::Core::Notification;
using Dovrak::Engine::Core::NotificationParam;
using PopUpType = Dovrak::Engine::Editable::DataRelated::PopUpType;

// Row and Shown extend this path, so a renamed panel is corrected here, apart from the full paths
// that the Close presses spell out.
const std::string kPanel = "PopUps/Objectives/Panel";

// Writes down the claims it hears, with their integers.
class ClaimListener : public Dovrak::Engine::Core::Controller {
public:
    // One entry for each claim in the order heard, so a test can check both how many claims were
    // sent and what each one carried.
    std::vector<std::vector<std::int32_t>> claims;
    void OnNotificationReceived(Notification n, const NotificationParam* param) override {
        // A claim sent without a parameter leaves no entry, so the size of claims counts only
        // those that carried one.
        if (n == Notification::ObjectiveClaimClicked && param != nullptr) {
            std::vector<std::int32_t> items;
            // The integers are copied out, so nothing kept here depends on param once the call has
            // returned.
            for (std::size_t i = 0; i < param->intData.size(); ++i) {
                items.push_back(param->intData[i]);
            }
            claims.push_back(items);
        }
    }
};

// Base of the tests below. It chooses the male client first, because the objectives belong to the
// current client, and the helpers then edit that client's data, refresh the view and read the
// scene.
class ObjectivesPopUp : public PlayScreenFixture {
protected:
    void SetUp() override {
        PlayScreenFixture::SetUp();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs without a
        // chosen client.
        ASSERT_TRUE(Press("PopUps/ChooseClient/Panel/ChooseMale"));
        Frames(2);
        // Several tests take objectives[0] directly, which needs at least one entry.
        ASSERT_FALSE(Current().objectives.empty()) << "the first client starts with objectives";
    }
    ObjectivesView& View() { return *scene.app->GetUiElements()->objectivesViewHandler.Get(); }
    // The live rows under the list, in order.
    std::vector<Platform::SceneObject*> Rows() {
        // The pointers are borrowed from the list's children. Collect them again after a refresh,
        // because a refresh replaces the rows.
        std::vector<Platform::SceneObject*> rows;
        for (const auto& child : Object(kPanel + "/List")->GetChildren()) {
            // A destroyed row can still be among the children while it waits to be removed.
            // Counting it would make a refreshed list look longer than it is.
            if (!child->IsPendingDestroy()) {
                rows.push_back(child.get());
            }
        }
        return rows;
    }
    // Rows are named by position: Row(0) gives PopUps/Objectives/Panel/List/Objective0.
    std::string Row(int i) { return kPanel + "/List/Objective" + std::to_string(i); }
    // Reads the object's own flag and ignores its parents, so it also works in the tests that
    // never open the pop-up. A path that finds nothing counts as not shown, so a mistyped path
    // would satisfy an EXPECT_FALSE.
    bool Shown(const std::string& path) {
        const auto* o = Object(path);
        return o != nullptr && o->IsActiveSelf();
    }
    // Call this after changing Current().objectives, as the tests write to the data directly and
    // the view has to be told.
    void Refresh() {
        scene.app->Notify(Notification::ObjectivesRefreshed);
        Frames(1);
    }
    // A failed ASSERT in here returns from Open only, and the calling test carries on. The
    // comparison wants the trainer pop-up to be the single one open, so the client choice must be
    // gone by then.
    void Open() {
        ASSERT_TRUE(Press("Gym/Trainer"));
        Frames(15);
        ASSERT_EQ(Level().popUps, std::vector<PopUpType>{PopUpType::TrainerPopUp});
    }
    // The id of the first catalogue mission of that type (or, with `other`, of another type).
    std::int32_t MissionOf(MissionType type, bool other = false) {
        for (const auto& set : scene.app->GetObjectiveData()->objectiveSets) {
            for (const auto& mission : set.missions) {
                // The second comparison flips the first when other is true. For a Tutorial mission
                // and type Tutorial, the left side is true, so the mission is taken with other
                // false and passed over with other true.
                if ((mission.missionType == type) != other) {
                    return mission.id;
                }
            }
        }
        // Zero stands for no match; the state test asserts against it before using the id.
        return 0;
    }
};

TEST_F(ObjectivesPopUp, OneRowPerObjectiveWithItsMissionAndReward) {
    Open();
    const auto& objectives = Current().objectives;
    // The sizes must agree before the loop, which looks up a row by path for each objective.
    ASSERT_EQ(Rows().size(), objectives.size());
    for (std::size_t i = 0; i < objectives.size(); ++i) {
        const std::string row = Row(static_cast<int>(i));
        // The objective's index is a mission id to look up in the catalogue, not a position in a
        // list.
        const auto* mission =
            scene.app->GetObjectiveData()->GetCorrectObjective(objectives[i].index);
        ASSERT_NE(mission, nullptr);
        EXPECT_EQ(Text(row + "/Header"), mission->missionName);
        EXPECT_EQ(Text(row + "/Reward/Amount"), std::to_string(objectives[i].rewardAmount));
        // The pop-up is open here, so the parents' flags count as well: the row must really be
        // visible, not just switched on.
        EXPECT_TRUE(Object(row)->IsActiveInHierarchy()) << row;
    }
    // Rows stack down the list without overlapping.
    EXPECT_GE(Object(Row(1))->rect.y, Object(Row(0))->rect.y + Object(Row(0))->rect.height);
    EXPECT_FALSE(Shown(kPanel + "/ComingSoon"));
    EXPECT_TRUE(Shown(kPanel + "/List"));
    EXPECT_NE(Text(kPanel + "/Clock/Value"), "") << "the time to the next draw";
    ASSERT_TRUE(Press("PopUps/Objectives/Panel/Close"));
    Frames(15);
    EXPECT_TRUE(Level().popUps.empty());
}

// One reward and what its row should show. The name ends up in the test's name, so it must be
// unique and hold only letters, digits or underscores.
struct RewardCase {
    const char* name;
    ObjectiveRewardType type;
    bool video;
    bool star, gem;
};

// Joins the pop-up fixture with the parameter, so each case runs SetUp afresh and edits its own
// client.
class ObjectiveRewards : public ObjectivesPopUp,
                         public ::testing::WithParamInterface<RewardCase> {};

TEST_P(ObjectiveRewards, ShowTheirKindAndTheVideoBadge) {
    const RewardCase& c = GetParam();
    // A reference into the live client: the writes below change the data that Refresh draws from.
    auto& objective = Current().objectives[0];
    objective.rewardType = c.type;
    objective.isRVReward = c.video;
    // Four digits show that the amount is written in full; a shortened form such as 1.23K would
    // fail.
    objective.rewardAmount = 1234;
    // The video badge hangs under Claim, the part that belongs to a complete objective.
    objective.status = ObjectiveStatus::Complete;
    Refresh();
    EXPECT_EQ(Shown(Row(0) + "/Reward/Popularity"), c.star);
    EXPECT_EQ(Shown(Row(0) + "/Reward/Diamonds"), c.gem);
    EXPECT_EQ(Shown(Row(0) + "/Claim/Video"), c.video);
    EXPECT_EQ(Text(Row(0) + "/Reward/Amount"), "1234");
}

// Crosses both reward kinds with and without a video, so that the icon must follow the kind alone
// and the badge the video flag alone.
INSTANTIATE_TEST_SUITE_P(
    Table, ObjectiveRewards,
    ::testing::Values(
        RewardCase{"Popularity", ObjectiveRewardType::Popularity, false, true, false},
        RewardCase{"PopularityForAVideo", ObjectiveRewardType::Popularity, true, true, false},
        RewardCase{"Diamonds", ObjectiveRewardType::Diamonds, false, false, true},
        RewardCase{"DiamondsForAVideo", ObjectiveRewardType::Diamonds, true, false, true}),
    [](const auto& row) { return std::string(row.param.name); });

// One objective and the parts its row should show. In the table exactly one of incomplete, claim
// and claimed is true. Pulsing goes with Complete, and the hand needs both Complete and a tutorial
// mission.
struct StatusCase {
    const char* name;
    ObjectiveStatus status;
    bool tutorial;
    bool incomplete, claim, claimed, hand, pulsing;
};

class ObjectiveStates : public ObjectivesPopUp, public ::testing::WithParamInterface<StatusCase> {};

TEST_P(ObjectiveStates, ShowWhereTheObjectiveStands) {
    const StatusCase& c = GetParam();
    auto& objective = Current().objectives[0];
    // Passing !c.tutorial as other picks a tutorial mission for a tutorial case and the first
    // mission of another type otherwise.
    objective.index = MissionOf(MissionType::Tutorial, !c.tutorial);
    ASSERT_NE(objective.index, 0) << "the catalogue has such a mission";
    objective.status = c.status;
    Refresh();
    EXPECT_EQ(Shown(Row(0) + "/Incomplete"), c.incomplete);
    EXPECT_EQ(Shown(Row(0) + "/Claim"), c.claim);
    EXPECT_EQ(Shown(Row(0) + "/Claimed"), c.claimed);
    EXPECT_EQ(Shown(Row(0) + "/Hand"), c.hand);
    // The pulse is an animation with no object of its own to look for, so the row's holder is
    // asked for its flags.
    const ObjectiveViewHolder* row = View().objectivesViews.at(0).Get();
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->isClaimAnimating, c.pulsing);
    EXPECT_EQ(row->isHandShowing, c.hand);
}

// The flags go by position: tutorial first, then incomplete, claim, claimed, hand and pulsing.
// CompleteTutorial reads true, false, true, false, true, true: the claim button out, the hand
// beside it and the pulse running.
INSTANTIATE_TEST_SUITE_P(Table, ObjectiveStates,
                         ::testing::Values(StatusCase{"Incomplete", ObjectiveStatus::Incomplete,
                                                      false, true, false, false, false, false},
                                           StatusCase{"Complete", ObjectiveStatus::Complete, false,
                                                      false, true, false, false, true},
                                           StatusCase{"CompleteTutorial", ObjectiveStatus::Complete,
                                                      true, false, true, false, true, true},
                                           StatusCase{"IncompleteTutorial",
                                                      ObjectiveStatus::Incomplete, true, true,
                                                      false, false, false, false},
                                           StatusCase{"Claimed", ObjectiveStatus::Claimed, false,
                                                      false, false, true, false, false},
                                           StatusCase{"ClaimedTutorial", ObjectiveStatus::Claimed,
                                                      true, false, false, true, false, false}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(ObjectivesPopUp, ACompletedTutorialObjectiveShowsTheHandOnceAndAClaimPutsItAway) {
    auto& listener =
        scene.app->controllerObject->CreateChild("Claims").AddComponent<ClaimListener>();
    // The listener has to be in the app's controller list to hear the claim; adding the component
    // to the scene is followed by this separate step.
    scene.app->controllers->emplace_back(&listener);
    auto& objective = Current().objectives[0];
    objective.index = MissionOf(MissionType::Tutorial);
    objective.isRVReward = false;  // paid at once, no video
    objective.status = ObjectiveStatus::Complete;
    // The refresh comes before the row is fetched below, because it replaces the rows and an
    // earlier pointer would belong to an old one.
    Refresh();
    Open();
    ObjectiveViewHolder* row = View().objectivesViews.at(0).Get();
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(row->isHandShowing);
    // Completed again (an update), the hand that shows is not shown a second time.
    scene.app->Notify(Notification::ObjectivesUpdated);
    EXPECT_TRUE(row->isHandShowing);
    EXPECT_TRUE(Shown(Row(0) + "/Hand"));

    ASSERT_TRUE(Press(Row(0) + "/Claim"));
    Frames(2);
    ASSERT_EQ(listener.claims.size(), 1u);
    // The claim carries two integers, 0 and the mission id of the objective at position 0.
    EXPECT_EQ(listener.claims[0], (std::vector<std::int32_t>{0, objective.index}));
    EXPECT_EQ(Current().objectives[0].status, ObjectiveStatus::Claimed);
    // This is still the pointer taken before the press, so the claim must update the row in place
    // and not rebuild it.
    EXPECT_FALSE(row->isHandShowing);
    EXPECT_FALSE(row->isClaimAnimating);
    EXPECT_FALSE(Shown(Row(0) + "/Hand"));
    EXPECT_TRUE(Shown(Row(0) + "/Claimed"));
    EXPECT_FLOAT_EQ(Object(Row(0) + "/Claim")->localScale.x, 1.0f) << "the pulse stops at rest";
}

TEST_F(ObjectivesPopUp, AClaimButtonWithoutARowSendsNothing) {
    Refresh();
    auto* clickable = View().objectivesViews.at(0).Get()->clickable.Get();
    ASSERT_NE(clickable, nullptr);
    // Cuts the button off from its row, leaving OnClick with no objective to name.
    clickable->viewHandler = nullptr;
    // Notifications from the set-up and the refresh are dropped, so the check below sees only what
    // the click sends.
    delivered.clear();
    // Called directly and not through Press, so the handler runs whatever the scene would let the
    // player reach.
    clickable->OnClick();
    EXPECT_FALSE(Delivered(Notification::ObjectiveClaimClicked));
}

TEST_F(ObjectivesPopUp, RefreshingReplacesTheRowsAndNoObjectivesShowsOnlyComingSoon) {
    const std::size_t count = Current().objectives.size();
    Refresh();
    // The second refresh has rows to replace. If the old ones stayed, three objectives would show
    // as six rows.
    Refresh();
    EXPECT_EQ(Rows().size(), count) << "the previous rows are gone";
    // The view's own list is checked beside the scene, since clearing one does not prove that the
    // other was cleared.
    EXPECT_EQ(View().objectivesViews.size(), count);

    Current().objectives.clear();
    Refresh();
    EXPECT_TRUE(Rows().empty());
    EXPECT_TRUE(View().objectivesViews.empty());
    EXPECT_TRUE(Shown(kPanel + "/ComingSoon"));
    EXPECT_FALSE(Shown(kPanel + "/List"));
    EXPECT_FALSE(Shown(kPanel + "/Clock"));
}

TEST_F(ObjectivesPopUp, AnObjectiveMissingFromTheCatalogueStillGetsItsRowAndALog) {
    Current().objectives[0].index = 42;  // no mission has it
    // Emptied first, so that a matching message can only come from this refresh.
    debugLog.clear();
    Refresh();
    // The unknown mission must not cost a row: the count still equals the number of objectives,
    // and only the header stays blank.
    ASSERT_EQ(Rows().size(), Current().objectives.size());
    EXPECT_EQ(Text(Row(0) + "/Header"), "");
    EXPECT_TRUE(std::any_of(debugLog.begin(), debugLog.end(), [](const std::string& m) {
        return m.find("not in the catalogue") != std::string::npos;
    }));
}

TEST_F(ObjectivesPopUp, EveryMissionNameReadsInItsRowsHeader) {
    // The header shrinks a long name to its rect; it must stay at half its size or more.
    Platform::TextCache fonts{"/usr/share/fonts/truetype/dejavu"};
    ASSERT_TRUE(fonts.HasFonts()) << "fonts-dejavu-core is needed to measure";
    // Measured on the template, which the rows are made from, so one label stands for every row.
    const Platform::SceneObject* header = Object(kPanel + "/Templates/Row/Header");
    const auto* label = header->GetComponent<Platform::TextLabel>();
    ASSERT_NE(label, nullptr);
    ASSERT_TRUE(label->shrinkToFit);
    for (const auto& set : scene.app->GetObjectiveData()->objectiveSets) {
        for (const auto& mission : set.missions) {
            const Platform::TextImage& image =
                fonts.Get(mission.missionName, static_cast<int>(label->fontSize), label->bold,
                          label->color, 0, label->align);
            // The ratio is the scale needed to fit the name. In a 300 wide rect, a name 500 wide
            // gives 0.6 and passes, while one 700 wide gives about 0.43 and fails.
            EXPECT_GE(header->rect.width / static_cast<float>(image.width), 0.5f)
                << mission.missionName;
        }
    }
}

}  // namespace

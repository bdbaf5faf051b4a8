// The music pop-up and the client panel on the play screen: the cards in
// rows, each track's status on its card, the presses reaching the music and
// client controllers, the prices of locked clients and the strip's arrows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/ApplicationGame.hpp"
#include "engine/editable/LevelCommonData.hpp"
#include "game/PlayScreenFixture.hpp"
#include "game/data/MusicData.hpp"
#include "game/data/UiElementsHolder.hpp"
#include "game/views/ClientViews.hpp"
#include "game/views/MusicViews.hpp"
#include "platform/core/view/ScrollView.hpp"

namespace {

using Brawnex::Scripts::Data::Music;
using Brawnex::Scripts::Data::MusicStatus;
using Brawnex::Scripts::Data::MusicType;
using Dovrak::Engine::Core::Notification;
using Dovrak::IdleGameEngine::IdleLevelClientType;

// Drives the play screen by presses and notifications and reads the outcome from the scene
// objects, the level's pop-up list and the notifications recorded in `delivered`. The setup first
// gets past the client choice; the helpers then turn a track's index into its card's path or
// object. Tests write straight to the shared track and client data and then notify, because the
// cards show a change only once their views read the data again. Frames are run where the screen
// needs time, such as after an opening or a new layout.
constexpr const char* kMusic = "PopUps/Music/Panel/Tracks";
constexpr const char* kStrip = "PopUps/Clients/Panel/Strip";

class MusicClientViewsTest : public TestSupport::PlayScreenFixture {
protected:
    // A fatal failure in SetUp makes gtest skip the test body, so no test runs on a screen still
    // waiting for the client choice.
    void SetUp() override {
        PlayScreenFixture::SetUp();
        ASSERT_TRUE(Press("PopUps/ChooseClient/Panel/ChooseMale"));
        Frames(2);
    }
    Brawnex::Scripts::Data::MusicData& Tracks() { return *scene.app->GetMusicData(); }
    Brawnex::Scripts::ViewRelated::MusicViewHandler& Panel() {
        return *scene.app->GetUiElements()->musicViewHandler.Get();
    }
    // Needs every ancestor active as well, so a card's part is not shown while its pop-up is
    // closed. A path with no object also reads as false.
    bool Shown(const std::string& path) const {
        const auto* o = Object(path);
        return o != nullptr && o->IsActiveInHierarchy();
    }
    // Switched on itself, whether or not the pop-up is open.
    bool On(const std::string& path) const {
        const auto* o = Object(path);
        return o != nullptr && o->IsActiveSelf();
    }
    // The card of the track at `k` in the data, as the panel lays them out.
    std::string Card(std::size_t k, std::size_t perRow = 3) const {
        // The row number is k / perRow, but the card keeps its index in the whole list: track 4 at
        // three a row is Row1/Card4, not Row1/Card1.
        return std::string(kMusic) + "/Row" + std::to_string(k / perRow) + "/Card" +
               std::to_string(k);
    }
    // Goes by position among the children, not by name: track 4 at three a row is child 1 of row
    // 1. Nothing checks the range, so the track must already be laid out.
    Platform::SceneObject& CardObject(std::size_t k, std::size_t perRow = 3) const {
        const auto* row = Object(kMusic)->GetChildren()[k / perRow].get();
        return *row->GetChildren()[k % perRow];
    }
    Platform::Vector2 Centre(const std::string& path) const {
        const Platform::Rect r = Platform::CanvasRectOf(*Object(path));
        return {r.x + r.width / 2, r.y + r.height / 2};
    }
    Platform::ScrollView& Strip() { return *Object(kStrip)->GetComponent<Platform::ScrollView>(); }
    // Returns a reference, so a test that sets isLocked or costToUnlock changes the level itself.
    Dovrak::IdleGameEngine::IdleLevel& LevelOf(IdleLevelClientType client) {
        return Idle().idleLevels[static_cast<std::size_t>(Idle().GetLevel(client))];
    }
};

TEST_F(MusicClientViewsTest, TracksFillRowsOfMaxInRowCardsInTrackOrder) {
    struct Case {
        std::size_t tracks;
        std::int32_t maxInRow;
        std::vector<std::size_t> rows;  // cards in each row
    };
    // Five tracks at three a row fill one row of 3 and leave 2 for the next. With no tracks there
    // is not even an empty row.
    const Case cases[] = {
        {5, 3, {3, 2}},    {4, 3, {3, 1}}, {4, 4, {4}},
        {3, 1, {1, 1, 1}}, {2, 0, {1, 1}},  // a layout's 0 still gives a card a row
        {0, 3, {}},
    };
    // A copy, not a reference: the loop clears the live list, refills it from this one, and the
    // end of the test puts it back.
    const std::vector<Music> authored = Tracks().musicData;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.tracks) + " tracks, " + std::to_string(c.maxInRow));
        Tracks().musicData.clear();
        for (std::size_t k = 0; k < c.tracks; ++k) {
            // The index wraps round, so a case may ask for more tracks than were authored.
            Tracks().musicData.push_back(authored[k % authored.size()]);
        }
        Panel().maxInRow = c.maxInRow;
        // Lays the panel out again from the changed list and row size; setting maxInRow alone
        // moves no card.
        Panel().SetUp();
        Frames(1);  // the old rows go at the end of the frame
        const auto& rows = Object(kMusic)->GetChildren();
        // Fatal, because the loop below uses the row number as an index into c.rows.
        ASSERT_EQ(rows.size(), c.rows.size());
        // Runs on across the rows, so reading the cards row by row must give the tracks in data
        // order.
        std::size_t k = 0;
        for (std::size_t r = 0; r < rows.size(); ++r) {
            ASSERT_EQ(rows[r]->GetChildren().size(), c.rows[r]) << "row " << r;
            for (const auto& card : rows[r]->GetChildren()) {
                const auto* view =
                    card->GetComponent<Brawnex::Scripts::ViewRelated::MusicElementViewHandler>();
                ASSERT_NE(view, nullptr);
                EXPECT_EQ(view->type, Tracks().musicData[k].musicType) << "card " << k;
                ++k;
            }
        }
        // The handlers of the previous layout must be gone too: after five tracks and then four,
        // the list holds 4, not 9.
        EXPECT_EQ(Panel().musicViewHandlers.size(), c.tracks);
    }
    // The second card of a row stands right of the first, the second row below the first.
    Tracks().musicData = authored;
    Panel().maxInRow = 3;
    Panel().SetUp();
    Frames(1);
    // One unit of slack lets the second card start just short of the first one's right edge.
    EXPECT_GT(CardObject(1).rect.x, CardObject(0).rect.x + CardObject(0).rect.width - 1);
    // The second row exists only when more than three tracks are authored, as three fit in the
    // first.
    EXPECT_GT(Object(kMusic)->GetChildren()[1]->rect.y, CardObject(0).rect.height - 1);
}

TEST_F(MusicClientViewsTest, EachStatusShowsItsPartsOfTheCard) {
    struct Case {
        MusicStatus status;
        bool selected, select, tryIt, tryClaim;
    };
    // Try lies inside TryClaim. A track on trial therefore keeps TryClaim on and switches off only
    // Try, while an acquired or selected one switches off the whole group.
    const Case cases[] = {
        {MusicStatus::NotAcquired, false, false, true, true},
        {MusicStatus::Trying, false, false, false, true},
        {MusicStatus::Acquired, false, true, false, false},
        {MusicStatus::Selected, true, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.status));
        Tracks().musicData[1].status = c.status;
        scene.app->Notify(Notification::UpdateMusicView);
        const std::string card = Card(1);
        // This test never opens the pop-up, so Shown would be false for each part; On reads the
        // part's own switch instead.
        EXPECT_EQ(On(card + "/Selected"), c.selected);
        EXPECT_EQ(On(card + "/Select"), c.select);
        EXPECT_EQ(On(card + "/TryClaim/Try"), c.tryIt);
        EXPECT_EQ(On(card + "/TryClaim"), c.tryClaim);
    }
    EXPECT_EQ(Text(Card(1) + "/Name"), "PULSE") << "the name in upper case";
}

TEST_F(MusicClientViewsTest, TheMusicButtonOpensThePopUpWhosePressesReachTheMusicController) {
    // The first tutorial's banners cover the lower gym; the music comes after them.
    Object("Tutorial")->SetActive(false);
    ASSERT_TRUE(Press("Gym/Music"));
    Frames(12);
    ASSERT_TRUE(Shown("PopUps/Music/Panel"));
    // The list holds the music pop-up alone; the last check of the test expects it empty again
    // after the close.
    ASSERT_EQ(Level().popUps.size(), 1u);

    ASSERT_TRUE(Press(Card(1) + "/TryClaim/Try"));
    EXPECT_EQ(Tracks().GetCorrectMusic(MusicType::EDM)->status, MusicStatus::Trying);
    EXPECT_FALSE(Shown(Card(1) + "/TryClaim/Try")) << "the card redraws on the trial";

    // Drops what the earlier presses sent, so the check below can be met only by the claim.
    delivered.clear();
    ASSERT_TRUE(Press(Card(2) + "/TryClaim/Claim"));
    EXPECT_TRUE(Delivered(Notification::ClaimMusic));
    // The claim notes which track is to be acquired after the video; for card 2 that is
    // PowerDrive.
    EXPECT_EQ(Level().acquireMusicAfterVideo, MusicType::PowerDrive);
    // No video network here: the no-video notice comes up over the music, and goes.
    Frames(12);
    ASSERT_TRUE(Press("PopUps/NoAds/Panel/Ok"));
    Frames(2);

    // An owned track is selected from its card.
    Tracks().GetCorrectMusic(MusicType::Tropical)->status = MusicStatus::Acquired;
    // Ownership is held in two fields, so both are set to describe an owned track.
    Tracks().GetCorrectMusic(MusicType::Tropical)->isAcquired = true;
    scene.app->Notify(Notification::UpdateMusicView);
    ASSERT_TRUE(Press(Card(3) + "/Select/Button"));
    EXPECT_EQ(Tracks().GetCorrectMusic(MusicType::Tropical)->status, MusicStatus::Selected);
    EXPECT_TRUE(Shown(Card(3) + "/Selected"));

    ASSERT_TRUE(Press("PopUps/Music/Panel/Close"));
    Frames(2);
    EXPECT_FALSE(Shown("PopUps/Music/Panel"));
    EXPECT_TRUE(Level().popUps.empty());
}

TEST_F(MusicClientViewsTest, AClickableWithoutACardOrFunctionSendsNothing) {
    auto& loose =
        Object("PopUps/Music")->AddComponent<Brawnex::Scripts::ViewRelated::MusicClickable>();
    loose.clickerFunction = Brawnex::Scripts::ViewRelated::ClickerFunctionality::Try;
    int actions = 0;
    // Captures the local counter by reference, which holds because each click happens within this
    // test.
    loose.clickAction = [&actions] { ++actions; };
    delivered.clear();
    // With no card set, even a clickable whose function is Try stops before the scene's action.
    loose.OnClick();
    EXPECT_EQ(actions, 0);
    EXPECT_FALSE(Delivered(Notification::TryMusic));
    // Now the card is there and only the function is missing. The first click added nothing, so
    // the count goes from 0 to 1.
    loose.viewHandler =
        CardObject(0).GetComponent<Brawnex::Scripts::ViewRelated::MusicElementViewHandler>();
    loose.clickerFunction = Brawnex::Scripts::ViewRelated::ClickerFunctionality::None;
    loose.OnClick();
    EXPECT_EQ(actions, 1) << "the scene's action runs, the notification is none";
    EXPECT_FALSE(Delivered(Notification::TryMusic));
}

TEST_F(MusicClientViewsTest, ALockedClientShowsItsCostInTheShortForm) {
    struct Case {
        double cost;
        const char* text;
    };
    // 1234567 keeps two decimals as 1.23M, 2500 drops the trailing zero of 2.50, and 50 takes no
    // suffix.
    const Case cases[] = {
        {2500, "COST : 2.5K"}, {50, "COST : 50"}, {1234567, "COST : 1.23M"}, {0, "COST : 0"}};
    const std::string card = std::string(kStrip) + "/Content/Female";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        LevelOf(IdleLevelClientType::Female).isLocked = true;
        LevelOf(IdleLevelClientType::Female).costToUnlock =
            Dovrak::IdleGameEngine::IdleCurrency(c.cost);
        scene.app->Notify(Notification::ClientUpdated);
        EXPECT_EQ(Text(card + "/Locked/Price"), c.text);
        EXPECT_TRUE(Object(card + "/Locked")->IsActiveSelf());
        EXPECT_FALSE(Object(card + "/Unlocked")->IsActiveSelf());
    }
    LevelOf(IdleLevelClientType::Female).isLocked = false;
    scene.app->Notify(Notification::ClientUpdated);
    EXPECT_FALSE(Object(card + "/Locked")->IsActiveSelf());
    EXPECT_TRUE(Object(card + "/Unlocked")->IsActiveSelf());
}

TEST_F(MusicClientViewsTest, AClientCardSelectsOrAsksToUnlock) {
    struct Case {
        const char* card;
        IdleLevelClientType client;
        bool locked;
        Notification sent;
    };
    // The Female card comes up both locked and unlocked, so the lock alone decides which
    // notification the same card sends.
    const Case cases[] = {
        {"Female", IdleLevelClientType::Female, true, Notification::ClientLockedPressed},
        {"Female", IdleLevelClientType::Female, false, Notification::ClientSelected},
        {"Male", IdleLevelClientType::Male, false, Notification::ClientSelected},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.card) + (c.locked ? " locked" : ""));
        LevelOf(c.client).isLocked = c.locked;
        // A price far out of reach, so the press on the locked card must bring the popularity
        // notice. The unlocked rows carry it too and still select.
        LevelOf(c.client).costToUnlock = Dovrak::IdleGameEngine::IdleCurrency(1e9);
        scene.app->Notify(Notification::OpenTrainerPopUp);
        Frames(18);  // the strip comes back, at its start, half a second after the opening
        // Cleared after the opening, so only what the press sends is counted.
        delivered.clear();
        ASSERT_TRUE(Press(std::string(kStrip) + "/Content/" + c.card));
        EXPECT_TRUE(Delivered(c.sent));
        if (c.sent == Notification::ClientSelected) {
            EXPECT_EQ(Current().playerClientType, c.client);
            EXPECT_FALSE(Shown("PopUps/Clients/Panel")) << "a chosen client closes the panel";
        } else {
            EXPECT_TRUE(Delivered(Notification::NotEnoughPopularityShow));
        }
        // A locked press leaves its pop-ups open; closing them lets the next case start from an
        // empty list.
        scene.app->Notify(Notification::CloseAllPopUp);
        Frames(2);
    }
    EXPECT_TRUE(Level().popUps.empty());
}

TEST_F(MusicClientViewsTest, TheArrowsShowWhereTheStripLeadsAndJumpToItsEnds) {
    scene.app->Notify(Notification::OpenTrainerPopUp);
    Frames(12);
    const std::string left = "PopUps/Clients/Panel/LeftArrow";
    const std::string right = "PopUps/Clients/Panel/RightArrow";
    struct Case {
        float x;
        bool left, right;
    };
    // The pairs 0.3 and 0.31, 0.5 and 0.51 stand on either side of the two limits: the left arrow
    // is on up to and including 0.3, the right one only beyond 0.5, and between them both are off.
    const Case cases[] = {{0, true, false},     {0.3f, true, false},  {0.31f, false, false},
                          {0.5f, false, false}, {0.51f, false, true}, {1, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        Strip().SetNormalizedPosition({c.x, 0});
        // No frame runs after the move, so the arrows must answer the change of position at once.
        EXPECT_EQ(Object(left)->IsActiveSelf(), c.left);
        EXPECT_EQ(Object(right)->IsActiveSelf(), c.right);
    }
    Strip().SetNormalizedPosition({0, 0});
    // The left arrow is on at the strip's start and leads to its far end, so x goes from 0 to 1.
    // There the right arrow is on and brings it back to 0.
    ASSERT_TRUE(Press(left));
    EXPECT_FLOAT_EQ(Strip().GetNormalizedPosition().x, 1);
    EXPECT_FALSE(Object(left)->IsActiveSelf());
    ASSERT_TRUE(Press(right));
    EXPECT_FLOAT_EQ(Strip().GetNormalizedPosition().x, 0);
    EXPECT_TRUE(Object(left)->IsActiveSelf());
}

}  // namespace

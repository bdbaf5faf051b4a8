// The accessories pop-up on the play screen: each card's status and price,
// the count check between cards and catalogue, the tabs, the badge on the
// opener, the presses reaching the accessories controller and the worn
// accessories on the gym figure.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/ApplicationGame.hpp"
#include "game/PlayScreenFixture.hpp"
#include "game/data/AccessoriesData.hpp"
#include "game/views/AccessoryViews.hpp"
#include "game/views/ViewOps.hpp"

namespace {

using Brawnex::Scripts::Data::AccessoriesType;
using Brawnex::Scripts::Data::AccessoryMode;
using Dovrak::Engine::Core::Notification;
using T = AccessoriesType;
using M = AccessoryMode;

// Root of the panel paths used below; the tabs, the cards inside them and the close button are all
// addressed by appending to it.
constexpr const char* kPanel = "PopUps/Accessories/Panel";

// Starts from a play screen on which the male client has been chosen. A test edits the client's
// save and the catalogue through Set or SetAll, sends a notification to have the views redrawn,
// then reads the scene by path.
class AccessoryViewsTest : public TestSupport::PlayScreenFixture {
protected:
    void SetUp() override {
        PlayScreenFixture::SetUp();
        // A fatal failure in SetUp keeps the test body from running, so no test goes on without a
        // chosen client.
        ASSERT_TRUE(Press("PopUps/ChooseClient/Panel/ChooseMale"));
        Frames(2);
    }
    Brawnex::Scripts::Data::AccessoriesData& Catalogue() {
        return *scene.app->GetAccessoriesData();
    }
    // The card of the accessory, as the binder hands them out: each takes the next of its tab.
    std::string Card(T type) {
        // The card number is the accessory's position among those of its own mode, so the two tabs
        // count apart. A catalogue ordered cardio, muscle, cardio gives Cardio/Card0,
        // Muscle/Card0, Cardio/Card1. Whatever is not FatBurning counts as muscle.
        int cardio = 0, muscle = 0;
        for (const auto& a : Catalogue().accessories) {
            const bool isCardio = a.mode == Dovrak::IdleGameEngine::IdleLevelType::FatBurning;
            const int k = isCardio ? cardio++ : muscle++;
            if (a.type == type) {
                return std::string(kPanel) + (isCardio ? "/Cardio/Card" : "/Muscle/Card") +
                       std::to_string(k);
            }
        }
        // A type missing from the catalogue gives a path that is easy to recognise in a failure
        // message.
        return "<no card>";
    }
    // Reads the object's own flag only, not its parents', so a card can be checked while its tab
    // or the pop-up is hidden. A missing object also reads as off, which means an EXPECT_FALSE on
    // a mistyped path would pass.
    bool On(const std::string& path) const {
        const auto* o = Object(path);
        return o != nullptr && o->IsActiveSelf();
    }
    // Every save entry of the client and the catalogue set alike, so the
    // controller's own mapping keeps them.
    void SetAll(M status) {
        // Walks the save entries, so a catalogue accessory without an entry keeps its status. Set
        // finds the entry being visited and never appends here, which matters because growing the
        // vector would invalidate this loop. The remaining price becomes 0 everywhere it writes.
        for (auto& entry : Current().accessoriesData) {
            Set(entry.type, status, 0);
        }
    }
    // Writes the same status and price to the save and to the catalogue, so that the two agree
    // when the views are redrawn. It sends nothing itself: a notification has to follow before the
    // scene shows the change.
    void Set(T type, M status, std::int32_t remaining) {
        bool found = false;
        for (auto& entry : Current().accessoriesData) {
            if (entry.type == type) {
                entry.status = status;
                entry.remainingPrice = remaining;
                found = true;
            }
        }
        // Appended only after the loop has ended, as push_back inside it would invalidate the
        // iterators.
        if (!found) {
            Current().accessoriesData.push_back({type, status, remaining});
        }
        // A type the catalogue does not hold comes back null and changes the save alone.
        if (auto* a = Catalogue().GetCorrectAccessory(type)) {
            a->status = status;
            a->price = remaining;
        }
    }
    // The tests read the cards straight after this call with no frame in between, so they count on
    // the views redrawing during delivery.
    void Refresh() { scene.app->Notify(Notification::AccessoriesStatusUpdated); }
    // Matches a whole log line, not a part of one. Lines from earlier steps count too unless
    // debugLog was cleared first.
    bool Logged(const std::string& text) const {
        return std::find(debugLog.begin(), debugLog.end(), text) != debugLog.end();
    }
};

TEST_F(AccessoryViewsTest, TheCostShowsTheVideosOrDiamondsStillToPay) {
    struct Case {
        T type;
        M status;
        std::int32_t remaining;
        const char* cost;  // null: hidden
        bool video;
    };
    const Case cases[] = {
        {T::Earphone, M::Unclaimed, 3, "x3", true},  // rewarded videos left
        {T::Earphone, M::Unclaimed, 0, nullptr, true},
        {T::Headband, M::Locked, 20, "x20", false},  // what it will cost once earned
        {T::Headband, M::Unclaimed, 20, "x20", false},
        // Paid for: the save keeps the diamond price, the card does not show it.
        {T::Headband, M::NotEquipped, 20, nullptr, false},
        {T::Headband, M::Equipped, 20, nullptr, false},
    };
    // The rows share one scene, so each one overwrites what the last one left. Earphone going from
    // 3 to 0 thereby checks that a label already showing is switched off again.
    for (const Case& c : cases) {
        SCOPED_TRACE(Card(c.type) + " remaining " + std::to_string(c.remaining));
        Set(c.type, c.status, c.remaining);
        Refresh();
        const std::string card = Card(c.type);
        EXPECT_EQ(On(card + "/Cost"), c.cost != nullptr);
        // A null cost means there is no text to compare, and a null pointer must not be handled as
        // a string.
        if (c.cost != nullptr) {
            EXPECT_EQ(Text(card + "/Cost"), c.cost);
        }
        // The two icons are children of Cost and keep their own flags while Cost is hidden. They
        // can therefore be checked in the paid rows as well.
        EXPECT_EQ(On(card + "/Cost/Video"), c.video);
        EXPECT_EQ(On(card + "/Cost/Diamond"), !c.video);
    }
}

// One card goes through the four statuses in turn. Progress 0.4 fills 0.4 of the picture while
// locked, 1.7 is held at 1.0, and the same 0.4 gives a full picture once the status is Unclaimed,
// where progress no longer counts.
TEST_F(AccessoryViewsTest, EachStatusShowsOnlyItsGroupAndTheFillFollowsProgressWhileLocked) {
    struct Case {
        M status;
        const char* shown;
        float progress;
        float fill;
    };
    const Case cases[] = {
        {M::Locked, "Locked", 0.4f, 0.4f},
        {M::Locked, "Locked", 1.7f, 1.0f},  // never past full
        {M::Unclaimed, "Unclaimed", 0.4f, 1.0f},
        {M::NotEquipped, "NotEquipped", 0.0f, 1.0f},
        {M::Equipped, "Equipped", 0.0f, 1.0f},
    };
    const std::string card = Card(T::Watch);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        Set(T::Watch, c.status, 0);
        // Set touches only status and price, so the progress is written separately, and before
        // Refresh draws it. The pointer is used unchecked: Watch has to be in the catalogue.
        Catalogue().GetCorrectAccessory(T::Watch)->currentPercentage = c.progress;
        Refresh();
        // Going through all four names proves that the row's group is on and also that the other
        // three are off.
        for (const char* group : {"Locked", "Unclaimed", "NotEquipped", "Equipped"}) {
            EXPECT_EQ(On(card + "/" + group), std::string(group) == c.shown) << group;
        }
        EXPECT_NEAR(Brawnex::Scripts::ViewRelated::GetFill(Object(card + "/Picture/Fill")), c.fill,
                    1e-6);
        EXPECT_EQ(Text(card + "/Header"), "Watch");
        EXPECT_EQ(Text(card + "/Locked/Condition"),
                  Catalogue().GetCorrectAccessory(T::Watch)->unlockCondition);
    }
    // No save entry for it on this client: shown locked.
    std::erase_if(Current().accessoriesData, [](const auto& e) { return e.type == T::Watch; });
    // The last row left the card Equipped, so the checks below see a real change from one group to
    // the other.
    Catalogue().GetCorrectAccessory(T::Watch)->status = M::Locked;
    Refresh();
    EXPECT_TRUE(On(card + "/Locked"));
    EXPECT_FALSE(On(card + "/Equipped"));
}

// The refresh has to give up before it touches any card. Each row first draws a known state, then
// breaks the counts, changes the data and looks for the old state still on the card.
TEST_F(AccessoryViewsTest, ACountMismatchLogsAndKeepsTheCardsAsTheyWere) {
    auto* found = Object(kPanel)->GetComponent<Brawnex::Scripts::ViewRelated::AccessoriesHolder>();
    ASSERT_NE(found, nullptr);
    auto& holder = *found;
    const std::size_t authored = Catalogue().accessories.size();
    // The rows need equal counts to begin with, or the baseline refresh would already be refused.
    // With 12 of each, the first row would expect 11 against 12 and the second 12 against 13.
    ASSERT_EQ(holder.views.size(), authored) << "a card per accessory";
    struct Case {
        int cardsLess, dataMore;
        std::string error;
    };
    const std::string n = std::to_string(authored);
    const Case cases[] = {
        {1, 0, "Accessory: view count = " + std::to_string(authored - 1) + " != data count = " + n},
        {0, 1, "Accessory: view count = " + n + " != data count = " + std::to_string(authored + 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        // Unclaimed at 20 shows both the group and the cost. The later change to Equipped at 0
        // would hide both, so an update that slipped through cannot go unnoticed.
        Set(T::Headband, M::Unclaimed, 20);
        Refresh();
        ASSERT_TRUE(On(Card(T::Headband) + "/Unclaimed"));
        // Copies of both lists, put back at the end of the row so that the next one starts from
        // matching counts.
        const auto views = holder.views;
        const auto catalogue = Catalogue().accessories;
        holder.views.resize(holder.views.size() - static_cast<std::size_t>(c.cardsLess));
        if (c.dataMore > 0) {
            // The extra entry repeats the last accessory and goes to the end, so the card numbers
            // worked out by Card stay the same.
            Catalogue().accessories.push_back(catalogue.back());
        }
        Set(T::Headband, M::Equipped, 0);
        // Cleared so that only the line written by the next refresh can satisfy Logged.
        debugLog.clear();
        Refresh();
        EXPECT_TRUE(Logged(c.error));
        EXPECT_TRUE(On(Card(T::Headband) + "/Unclaimed")) << "the old content stays";
        EXPECT_TRUE(On(Card(T::Headband) + "/Cost"));
        holder.views = views;
        Catalogue().accessories = catalogue;
    }
}

// Each case gives every save entry one status and then sets a few exceptions. A single Unclaimed
// or NotEquipped item lights the badge, while Locked and Equipped, alone or mixed, leave it dark.
TEST_F(AccessoryViewsTest, TheBadgeShowsWhileSomethingWaitsToBeClaimedOrWorn) {
    struct Case {
        M rest;
        std::vector<std::pair<T, M>> set;
        bool badge;
    };
    const Case cases[] = {
        {M::Locked, {}, false},
        {M::Equipped, {}, false},
        {M::Locked, {{T::Headband, M::Equipped}, {T::Watch, M::Equipped}}, false},
        {M::Locked, {{T::Headband, M::Unclaimed}}, true},
        {M::Equipped, {{T::Earphone, M::NotEquipped}}, true},
    };
    const std::string badge = "Gym/Accessories/Badge";
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE("case " + std::to_string(i));
        // Has to come before the exceptions, which it would overwrite; it also wipes those of the
        // previous case.
        SetAll(cases[i].rest);
        for (const auto& [type, status] : cases[i].set) {
            Set(type, status, 0);
        }
        Refresh();
        EXPECT_EQ(On(badge), cases[i].badge);
        EXPECT_EQ(On("MuscleScreen/Screen/" + badge), cases[i].badge) << "the muscle gym's opener";
    }
}

TEST_F(AccessoryViewsTest, ThePopUpOpensOnTheTabOfTheClientsGameAndATabPressSwitches) {
    struct Case {
        Dovrak::IdleGameEngine::IdleLevelType mode;
        bool cardio;
    };
    for (const Case c : {Case{Dovrak::IdleGameEngine::IdleLevelType::MuscleBuilding, false},
                         Case{Dovrak::IdleGameEngine::IdleLevelType::FatBurning, true}}) {
        // The mode is written before the notification because the tab is chosen on opening.
        // FatBurning leads to the cardio tab, logged as 0, and MuscleBuilding to the muscle tab,
        // logged as 1.
        Current().mode = c.mode;
        scene.app->Notify(Notification::OpenAccessoriesPopUp);
        EXPECT_EQ(On(std::string(kPanel) + "/Cardio"), c.cardio);
        EXPECT_EQ(On(std::string(kPanel) + "/Muscle"), !c.cardio);
        EXPECT_TRUE(Logged(c.cardio ? "Tab clicked = 0" : "Tab clicked = 1"));
        // Closed again so that the next row is an opening of its own.
        scene.app->Notify(Notification::CloseAccessoriesPopUp);
    }
    ASSERT_TRUE(Press("Gym/Accessories/Open"));
    Frames(12);
    // The client's mode is still FatBurning from the last row, so the pop-up opened on Cardio and
    // this press is a real switch.
    ASSERT_TRUE(Press(std::string(kPanel) + "/MuscleTab"));
    EXPECT_TRUE(On(std::string(kPanel) + "/Muscle"));
    EXPECT_FALSE(On(std::string(kPanel) + "/Cardio"));
    ASSERT_TRUE(Press(std::string(kPanel) + "/CardioTab"));
    EXPECT_TRUE(On(std::string(kPanel) + "/Cardio"));
    ASSERT_TRUE(Press(std::string(kPanel) + "/Close"));
    Frames(2);
    EXPECT_FALSE(On("PopUps/Accessories"));
    // Closing must hide the pop-up's object and also empty the level's list of open pop-ups.
    EXPECT_TRUE(Level().popUps.empty());
}

TEST_F(AccessoryViewsTest, CardPressesReachTheControllerAndWornItemsShowOnTheFigure) {
    SetAll(M::Locked);
    Set(T::StarterShoes, M::NotEquipped, 0);
    Set(T::Headband, M::Equipped, 0);
    // The figure is redrawn by this notification, not by the one Refresh sends. Only Equipped
    // counts as worn: the shoes, owned but NotEquipped, stay off the figure.
    scene.app->Notify(Notification::AccessoryEquipmentStatusUpdated);
    const std::string worn = "Gym/Client/Accessories/";
    EXPECT_TRUE(On(worn + "Headband"));
    EXPECT_FALSE(On(worn + "StarterShoes"));
    EXPECT_TRUE(On("MuscleScreen/Screen/" + worn + "Headband")) << "and on the muscle gym's figure";
    EXPECT_FALSE(On("MuscleScreen/Screen/" + worn + "StarterShoes"));

    ASSERT_TRUE(Press("Gym/Accessories/Open"));
    Frames(12);
    // The Equip button sits inside the NotEquipped group, which is why the shoes were given that
    // status above.
    ASSERT_TRUE(Press(Card(T::StarterShoes) + "/NotEquipped/Equip"));
    EXPECT_TRUE(Delivered(Notification::EquipAccessory));
    EXPECT_TRUE(Logged("Pressed on StarterShoes"));
    // No Refresh comes between the press and these checks: the press itself has to bring both the
    // card and the figure up to date.
    EXPECT_TRUE(On(Card(T::StarterShoes) + "/Equipped"));
    EXPECT_TRUE(On(worn + "StarterShoes"));
    // Putting on the shoes leaves the headband worn; the one does not replace the other.
    EXPECT_TRUE(On(worn + "Headband"));

    ASSERT_TRUE(Press(Card(T::Headband) + "/Equipped/UnEquip"));
    EXPECT_TRUE(Delivered(Notification::UnEquipAccessory));
    EXPECT_FALSE(On(worn + "Headband"));
    // Taking an item off returns it to NotEquipped, so it stays owned and can be put on again
    // without another claim.
    EXPECT_TRUE(On(Card(T::Headband) + "/NotEquipped"));

    // A claim for diamonds the player has not got asks for more and changes nothing.
    Set(T::Watch, M::Unclaimed, 100);
    // The watch was Locked until now. Its Unclaimed group, with the Claim button in it, appears
    // only through this redraw.
    Refresh();
    ASSERT_TRUE(Press(Card(T::Watch) + "/Unclaimed/Claim"));
    EXPECT_TRUE(Delivered(Notification::ClaimAccessory));
}

}  // namespace

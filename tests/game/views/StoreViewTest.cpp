// The store pop-up on the play screen, bought through the sandbox store:
// opening and closing, the offers' texts, owned items leaving the list
// without a gap, the notes of what a purchase ended in and the list's hint.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/ApplicationGame.hpp"
#include "game/PlayScreenFixture.hpp"
#include "platform/core/services/SandboxStore.hpp"
#include "platform/core/view/ScrollView.hpp"

namespace {

using Dovrak::Engine::Core::Notification;

// Buys and browses in the store pop-up on the real play screen, with a sandbox store in place of a
// platform one. The set-up supplies the factory for that store before the screen is built, then
// chooses a client so that the rest can be pressed. Purchase tests open the store, wait for its
// entrance, scroll to a row, press it and let frames run before looking at the level flags, the
// list and the note. The owned-item tests skip the purchase: they set the flags and send the
// notification that refreshes the list.
class StoreViewTest : public TestSupport::PlayScreenFixture {
protected:
    void SetUp() override {
        // Must be set before the base SetUp, which puts the screen and its services together. The
        // function reads dataDir when it is called, not here. It also keeps a reference to the
        // runtime for the store's clock, so the runtime must outlive the store.
        makePurchases = [this](Platform::Runtime& on) {
            Platform::SandboxStoreOptions options;
            options.catalogFile =
                std::filesystem::path(BRAWNEX_TEST_ASSETS) / "store_products.json";
            // The ledger is written to the fixture's data directory, apart from the catalogue,
            // which is only test input.
            options.ledgerFile = dataDir / "sandbox_ledger.json";
            return std::make_shared<Platform::SandboxStore>(
                on.GetMainThreadQueue(), on.GetStorage(),
                [&on] { return on.GetTime().unscaledTime; }, options);
        };
        PlayScreenFixture::SetUp();
        // The first client is chosen before anything else can be pressed.
        ASSERT_TRUE(Press("PopUps/ChooseClient/Panel/ChooseMale"));
        Frames(2);
    }
    static constexpr const char* kStore = "PopUps/StoreLayout/Store";
    // An empty row gives the path of the list itself with a trailing slash, which the tests use to
    // ask whether the list shows.
    static std::string List(const std::string& row) {
        return std::string(kStore) + "/Panel/Scroll/Content/" + row;
    }
    // Scrolls the list so that the row (a child of the list) is in its window.
    void ScrollTo(const std::string& row) {
        auto* scroll =
            Object(std::string(kStore) + "/Panel/Scroll")->GetComponent<Platform::ScrollView>();
        // Uses the row's own y as the offset, which brings its top edge to the top of the window.
        // A row nested deeper would have a y relative to its own parent, so pass a direct child of
        // the list.
        scroll->SetOffset({0, Object(List(row))->rect.y});
    }
    // Counts the parents too, so a row inside a closed store is not shown. A path that finds no
    // object also counts as not shown.
    bool Shown(const std::string& path) const {
        const auto* o = Object(path);
        return o != nullptr && o->IsActiveInHierarchy();
    }
};

TEST_F(StoreViewTest, TheDiamondChipOpensTheStoreWhoseListShowsAfterItsEntrance) {
    ASSERT_TRUE(Press("Top/Diamonds"));
    EXPECT_TRUE(Shown(kStore));
    EXPECT_FALSE(Shown(List(""))) << "the list waits for the opening animation";
    // Long enough for the opening animation; the other tests wait the same time before using the
    // list.
    Seconds(0.5);
    EXPECT_TRUE(Shown(List("")));
    EXPECT_EQ(Text(List("FreeDiamonds/Value")), "+5");
    EXPECT_EQ(Text(List("Pack3/Name")), "Bag of diamonds");
    EXPECT_EQ(Text(List("Pack3/Amount")), "1.2K");
    EXPECT_EQ(Text(List("Pack3/PriceTag/Price")), "$9.99");
    ASSERT_TRUE(Press(std::string(kStore) + "/Panel/Close"));
    EXPECT_FALSE(Shown(kStore));
    // Closing leaves the panel at zero width at once; no frame has run since the press.
    EXPECT_EQ(Object(std::string(kStore) + "/Panel")->localScale.x, 0);
}

TEST_F(StoreViewTest, ARowBuysItsProductAndAnOwnedItemLeavesNoGap) {
    ASSERT_TRUE(Press("Top/Diamonds"));
    Seconds(0.5);
    // Both places are noted before the purchase, because the list is laid out anew after it.
    const float hydrationAt = Object(List("Hydration"))->rect.y;
    const float removeAdsAt = Object(List("RemoveAds"))->rect.y;
    ScrollTo("RemoveAds");
    ASSERT_TRUE(Press(List("RemoveAds")));
    // The store reports back through the main thread's queue, so the result is looked at after
    // frames have run and not straight after the press.
    Frames(2);
    EXPECT_TRUE(Level().AdsInactive());
    EXPECT_FALSE(Shown(List("RemoveAds")));
    EXPECT_EQ(Object(List("Hydration"))->rect.y, removeAdsAt) << "moved up into its place";
    // A smaller y is higher in the list. Together with the line above, this shows that the row
    // really moved and that the two places weren't equal from the start.
    EXPECT_LT(Object(List("Hydration"))->rect.y, hydrationAt);
    // The note says what happened, and its OK closes it.
    EXPECT_TRUE(Shown("PopUps/StoreLayout/StoreNotes/AdsRemoved"));
    ASSERT_TRUE(Press("PopUps/StoreLayout/StoreNotes/AdsRemoved/Panel/Ok"));
    EXPECT_FALSE(Shown("PopUps/StoreLayout/StoreNotes/AdsRemoved"));
}

TEST_F(StoreViewTest, ATapperNoteWithoutAButtonTypeClosesThroughItsView) {
    ASSERT_TRUE(Press("Top/Diamonds"));
    Seconds(0.5);
    ScrollTo("TappersCardio");
    ASSERT_TRUE(Press(List("TappersCardio/PtStamina")));
    Frames(2);
    EXPECT_TRUE(Level().IsStaminaTapperPerpetual());
    ASSERT_TRUE(Shown("PopUps/StoreLayout/StoreNotes/PerpetualStamina"));
    ASSERT_TRUE(Press("PopUps/StoreLayout/StoreNotes/PerpetualStamina/Panel/Ok"));
    EXPECT_FALSE(Shown("PopUps/StoreLayout/StoreNotes/PerpetualStamina"));
}

// An owned item as a pointer to the level's setter, so one test body can serve different flags. It
// holds a single setter; a case that needs two flags gets the second in the test.
struct OwnedRow {
    const char* name;
    void (Dovrak::Engine::Editable::LevelCommonData::*set)(bool);
    const char* hidden;   // the row the item hides
    const char* visible;  // a row that stays
};

class OwnedItems : public StoreViewTest, public ::testing::WithParamInterface<OwnedRow> {};

TEST_P(OwnedItems, HideTheirOffers) {
    // The fat-burning game never sells the muscle game's items.
    EXPECT_FALSE(Shown(List("HydrationEnergy")));
    EXPECT_FALSE(Shown(List("TappersMuscle")));
    ASSERT_TRUE(Press("Top/Diamonds"));
    Seconds(0.5);
    // The offer must be there first, so that its absence later comes from the flag and the
    // notification.
    ASSERT_TRUE(Shown(List(GetParam().hidden)));
    (Level().*GetParam().set)(true);
    // The row's name is the switch here, so renaming it in the table would silently drop the
    // second flag.
    if (std::string(GetParam().name) == "BothCardioTappers") {
        Level().SetIsStaminaTapperPerpetual(true);
    }
    // Setting a flag directly bypasses the purchase, so the list has to be told to drop what is
    // now owned.
    scene.app->Notify(Notification::RemovePurchasedNonConsumables);
    EXPECT_FALSE(Shown(List(GetParam().hidden)));
    EXPECT_TRUE(Shown(List(GetParam().visible)));
}

using L = Dovrak::Engine::Editable::LevelCommonData;
// One cardio tapper owned hides just its button and leaves the other on sale; with both owned the
// whole TappersCardio row goes. Each visible row guards against hiding too much.
INSTANTIATE_TEST_SUITE_P(
    Store, OwnedItems,
    ::testing::Values(
        OwnedRow{"RemoveAds", &L::SetAdsInactive, "RemoveAds", "Hydration"},
        OwnedRow{"Hydration", &L::SetIsDehydrationPerpetual, "Hydration", "NoWeightGain"},
        OwnedRow{"NoWeightGain", &L::SetIsWeightLossPerpetual, "NoWeightGain", "Hydration"},
        OwnedRow{"OneCardioTapper", &L::SetIsSpeedTapperPerpetual, "TappersCardio/PtSpeed",
                 "TappersCardio/PtStamina"},
        OwnedRow{"BothCardioTappers", &L::SetIsSpeedTapperPerpetual, "TappersCardio", "Restore"}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(StoreViewTest, TheHintHidesAtTheBottomOfTheList) {
    ASSERT_TRUE(Press("Top/Diamonds"));
    Seconds(0.5);
    auto* scroll =
        Object(std::string(kStore) + "/Panel/Scroll")->GetComponent<Platform::ScrollView>();
    ASSERT_NE(scroll, nullptr);
    // With nothing to scroll, top and bottom would be the same place and the hint could not be
    // tested.
    ASSERT_GT(scroll->GetScrollRange().y, 0) << "the list is longer than its window";
    // A normalised y of 0 is the bottom and 1 the top. Going back up afterwards shows that the
    // hint returns and isn't hidden for good.
    scroll->SetNormalizedPosition({0, 0});
    EXPECT_FALSE(Shown(std::string(kStore) + "/Panel/Hint"));
    scroll->SetNormalizedPosition({0, 1});
    EXPECT_TRUE(Shown(std::string(kStore) + "/Panel/Hint"));
}

}  // namespace

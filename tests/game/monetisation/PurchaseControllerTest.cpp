// Purchases on the booted main scene, bought from the sandbox store: what
// each product grants and shows, restores, failures, late answers, the save
// written at once and a broken ledger.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "engine/core/SaveLoadController.hpp"
#include "game/GameFixture.hpp"
#include "game/data/SaveGame.hpp"
#include "platform/core/Storage.hpp"
#include "platform/core/services/SandboxStore.hpp"

namespace {

using Dovrak::Engine::Core::Notification;
using Dovrak::Engine::Editable::LevelCommonData;
using Dovrak::IdleGameEngine::IdleCurrency;
using Answer = Platform::SandboxStoreOptions::Answer;
using RestoreAnswer = Platform::SandboxStoreOptions::RestoreAnswer;

// Buys and restores products through bus notifications against a sandbox store, then compares the
// level data, the notifications, the save file and the store's ledger. SetUp installs a factory
// that copies storeOptions when it runs, so a test sets them before Boot and makes later changes
// through store->Options(). The store answers on a later frame, so frames must be stepped between
// a request and its checks. Save and ledger are separate files, which lets a test remove or damage
// one and see what the other still provides.
class Purchases : public TestSupport::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        makePurchases = [this](Platform::Runtime& on) {
            Platform::SandboxStoreOptions options = storeOptions;
            options.catalogFile =
                std::filesystem::path(BRAWNEX_TEST_ASSETS) / "store_products.json";
            options.ledgerFile = LedgerPath();
            // Each run of the factory makes a new store over the same ledger path, so purchases
            // made before a second Boot are still known after it. The clock lambda holds the
            // runtime by reference and must not be called once that runtime is gone.
            store = std::make_shared<Platform::SandboxStore>(
                on.GetMainThreadQueue(), on.GetStorage(),
                [&on] { return on.GetTime().unscaledTime; }, options);
            return store;
        };
    }
    void TearDown() override {
        // Let go before the base fixture cleans up, because the store's clock reads from the
        // runtime.
        store.reset();
        GameFixture::TearDown();
    }

    std::filesystem::path LedgerPath() const { return dataDir / "sandbox_ledger.json"; }
    std::size_t Count(Notification n) const {
        return static_cast<std::size_t>(std::count(delivered.begin(), delivered.end(), n));
    }
    // Real seconds of frames.
    void Play(double seconds) { Frames(static_cast<int>(seconds * 30 + 0.5)); }
    void Send(Notification n) { scene.app->Notify(n); }
    // The record on disk now, as a new process would load it.
    Brawnex::Scripts::Data::SaveGame SavedRecord() const {
        const auto text = Platform::Storage::ReadAllText(SavePath());
        EXPECT_TRUE(text.has_value());
        auto record = Dovrak::Engine::Core::SaveLoadController::Parse(text.value_or(""));
        EXPECT_TRUE(record.ok()) << (record ? "" : record.error().Text());
        // EXPECT reports a failed parse but does not stop the test, so a default record is
        // returned here instead of dereferencing a result that holds an error.
        return record ? *record : Brawnex::Scripts::Data::SaveGame{};
    }
    // A new save: the record and its backup gone, the store's ledger kept.
    void RemoveSave() const {
        // Removing a file that does not exist is no error for this call, so the helper works
        // whether or not a backup has been written yet.
        std::filesystem::remove(SavePath());
        std::filesystem::remove(SavePath().string() + ".bak");
    }
    static std::string Read(const std::filesystem::path& path) {
        return Platform::Storage::ReadAllText(path).value_or("");
    }

    Platform::SandboxStoreOptions storeOptions;
    std::shared_ptr<Platform::SandboxStore> store;
};

// ---------- what each product grants ----------

struct ProductRow {
    const char* id;
    Notification buy;
    // This and owned are pointers to members, so a row can name an amount or a getter before any
    // level data exists. A row sets exactly one of the two: the test branches on diamonds and
    // calls owned without a check when diamonds is null.
    IdleCurrency LevelCommonData::*diamonds;  // null: a permanent item
    Notification popUp;
    bool (LevelCommonData::*owned)() const = nullptr;  // null: a diamond pack
};

class EveryProduct : public Purchases, public ::testing::WithParamInterface<ProductRow> {};

TEST_P(EveryProduct, PaysWhatItSellsShowsItsPopUpAndHidesTheLoading) {
    const ProductRow& row = GetParam();
    Boot();
    // Read after Boot and before the request, so the checks below measure only what this purchase
    // changes.
    const IdleCurrency before = Level().Diamonds();
    delivered.clear();
    Send(row.buy);
    EXPECT_EQ(Count(Notification::ShowLoading), 1u);
    EXPECT_FALSE(Delivered(row.popUp)) << "the store answers at a later frame";
    Frames(1);
    EXPECT_EQ(Count(row.popUp), 1u);
    EXPECT_EQ(Count(Notification::HideLoading), 1u);
    EXPECT_EQ(Count(Notification::IAPAnalyticsYes), 1u);
    EXPECT_EQ(Level().currentProduct.iapId, row.id);
    EXPECT_EQ(Level().args.productId, row.id);
    EXPECT_FALSE(Level().args.transactionId.empty());
    if (row.diamonds != nullptr) {
        // The expected balance is built from the level's own amount for the pack, so retuning a
        // pack's size does not break the test.
        IdleCurrency expected = before;
        expected += Level().*row.diamonds;
        EXPECT_EQ(Level().Diamonds(), expected);
        EXPECT_EQ(Level().diamondsToBeAdded, Level().*row.diamonds);
        // A pack shows one pop-up, never the other.
        EXPECT_FALSE(Delivered(row.popUp == Notification::DiamondsAddedShow
                                   ? Notification::DealPurchasedShow
                                   : Notification::DiamondsAddedShow));
    } else {
        EXPECT_TRUE((Level().*row.owned)());
        // A permanent item must leave the balance alone; the flag is all it grants.
        EXPECT_EQ(Level().Diamonds(), before);
        EXPECT_EQ(Count(Notification::RemovePurchasedNonConsumables), 1u);
    }
}

using L = LevelCommonData;
// The product id doubles as the test name, so a new row needs an id that is unique and made of
// letters, digits or underscores. The diamondpack row is the one pack announced by
// DealPurchasedShow, which is why the test takes the pop-up from the row.
INSTANTIATE_TEST_SUITE_P(
    Store, EveryProduct,
    ::testing::Values(
        ProductRow{"d1", Notification::Diamonds1, &L::diamond1, Notification::DiamondsAddedShow},
        ProductRow{"d2", Notification::Diamonds2, &L::diamond2, Notification::DiamondsAddedShow},
        ProductRow{"d3", Notification::Diamonds3, &L::diamond3, Notification::DiamondsAddedShow},
        ProductRow{"d4", Notification::Diamonds4, &L::diamond4, Notification::DiamondsAddedShow},
        ProductRow{"d5", Notification::Diamonds5, &L::diamond5, Notification::DiamondsAddedShow},
        ProductRow{"d6", Notification::Diamonds6, &L::diamond6, Notification::DiamondsAddedShow},
        ProductRow{"diamondpack", Notification::DiamondsPack, &L::diamondPack,
                   Notification::DealPurchasedShow},
        ProductRow{"hydration", Notification::PermanentHydration, nullptr,
                   Notification::PerpetualHydrationShow, &L::IsDehydrationPerpetual},
        ProductRow{"removeads", Notification::RemoveAds, nullptr, Notification::AdsRemovedShow,
                   &L::AdsInactive},
        ProductRow{"noweightgain", Notification::NoWeightGainedOffline, nullptr,
                   Notification::NoWeightGainedShow, &L::IsWeightLossPerpetual},
        ProductRow{"ptstamina", Notification::PerpetualBuyStamina, nullptr,
                   Notification::PerpetualStaminaShow, &L::IsStaminaTapperPerpetual},
        ProductRow{"ptspeed", Notification::PerpetualBuySpeed, nullptr,
                   Notification::PerpetualSpeedShow, &L::IsSpeedTapperPerpetual},
        ProductRow{"ptenergy", Notification::PerpetualBuyEnergy, nullptr,
                   Notification::PerpetualEnergyShow, &L::IsEnergyTapperPerpetual},
        ProductRow{"ptpower", Notification::PerpetualBuyPower, nullptr,
                   Notification::PerpetualPowerShow, &L::IsPowerTapperPerpetual}),
    [](const auto& p) { return std::string(p.param.id); });

// ---------- failures ----------

class FailedBuy : public Purchases, public ::testing::WithParamInterface<Answer> {};

// Two purchases are sent with no frame between them, so each row ends with two failures: the first
// from the store's answer, the second because the store is busy. That is why the pop-up, the
// analytics and the hidden loading are each counted twice.
TEST_P(FailedBuy, GrantsNothingAndShowsThePurchaseFailed) {
    storeOptions.answer = GetParam();
    Boot();
    const IdleCurrency before = Level().Diamonds();
    delivered.clear();
    Send(Notification::Diamonds3);
    Send(Notification::RemoveAds);  // refused too: the first still holds the store
    Frames(2);
    if (GetParam() == Answer::Wait) {
        // In the Wait row the first purchase is still open after two frames. The assertion
        // protects the dereference below, and the name d3 shows that the refused second request
        // did not take its place.
        ASSERT_NE(store->Awaiting(), nullptr);
        EXPECT_EQ(store->Awaiting()->productName, "d3");
        ASSERT_TRUE(store->Answer(Answer::Cancel));
        Frames(1);
    }
    EXPECT_EQ(Level().Diamonds(), before);
    EXPECT_FALSE(Level().AdsInactive());
    EXPECT_EQ(Count(Notification::PurchaseFailedShow), 2u);
    EXPECT_EQ(Count(Notification::IAPAnalyticsNo), 2u);
    EXPECT_FALSE(Delivered(Notification::IAPAnalyticsYes));
    EXPECT_FALSE(Delivered(Notification::DiamondsAddedShow));
    EXPECT_EQ(Count(Notification::HideLoading), 2u);
    EXPECT_FALSE(std::filesystem::exists(LedgerPath())) << "nothing is booked";
}

// The Wait row is named for what the test does with it: the purchase is left open, then cancelled
// by hand.
std::string AnswerName(const ::testing::TestParamInfo<Answer>& p) {
    switch (p.param) {
        case Answer::Cancel:
            return "Cancel";
        case Answer::Fail:
            return "Fail";
        case Answer::Wait:
            return "WaitThenCancel";
        case Answer::Buy:
            break;
    }
    return "Buy";
}

INSTANTIATE_TEST_SUITE_P(Store, FailedBuy,
                         ::testing::Values(Answer::Cancel, Answer::Fail, Answer::Wait), AnswerName);

TEST_F(Purchases, AStartFailureIsOnlyLogged) {
    storeOptions.failInitialise = true;
    Boot();
    EXPECT_TRUE(std::any_of(debugLog.begin(), debugLog.end(),
                            [](const std::string& m) { return m.starts_with("Error occured "); }));
    // What Boot itself delivered is still in the list, and that is where an item already owned
    // would have been announced.
    EXPECT_FALSE(Delivered(Notification::PurchaseNonConsumable));
}

// ---------- late answers ----------

TEST_F(Purchases, ASuccessAfterTheTimeOutStillPays) {
    // Ten seconds longer than the loading indicator lasts, so the answer arrives when the player
    // no longer sees anything pending.
    storeOptions.latencySeconds = 70;
    Boot();
    const IdleCurrency before = Level().Diamonds();
    delivered.clear();
    Send(Notification::Diamonds3);
    Play(61);
    EXPECT_EQ(Count(Notification::HideLoading), 1u) << "the indicator gives up after 60 s";
    EXPECT_EQ(Level().Diamonds(), before);
    // Now 71 s after the request, one second past the latency. The purchase must still pay, show
    // its pop-up and reach the save, even though the indicator gave up at 60 s.
    Play(10);
    IdleCurrency expected = before;
    expected += Level().diamond3;
    EXPECT_EQ(Level().Diamonds(), expected);
    EXPECT_EQ(Count(Notification::DiamondsAddedShow), 1u);
    EXPECT_EQ(SavedRecord().diamonds, expected);
}

// ---------- the save ----------

TEST_F(Purchases, AProcessKilledRightAfterAPurchaseKeepsTheDiamonds) {
    Boot();
    IdleCurrency expected = Level().Diamonds();
    expected += Level().diamond3;
    // What is on disk when the purchase's answer has run, before the frame
    // goes on: a kill there must not lose what was paid for.
    std::optional<IdleCurrency> onDisk;
    scene.notificationCenter->SetDeliveryObserver(
        [this, &onDisk](Notification n, const Dovrak::Engine::Core::NotificationParam*, int) {
            // HideLoading marks the moment to look at the disk, in the middle of the frame. If the
            // save were put off to a later step, the file would still hold the old balance here.
            // Only the first delivery is recorded, so a later write cannot hide a late one.
            if (n == Notification::HideLoading && !onDisk) {
                onDisk = SavedRecord().diamonds;
            }
        });
    Send(Notification::Diamonds3);
    Frames(1);
    ASSERT_EQ(Level().Diamonds(), expected);
    // Fails if HideLoading never came, and keeps the dereference below from reading an empty
    // optional.
    ASSERT_TRUE(onDisk.has_value());
    EXPECT_EQ(*onDisk, expected);
    // No trip to the background: the runtime ends as a killed process does.
    scene = {};
    // The scene was dropped first because it was built on this runtime. The next Boot then has
    // only the files on disk to start from.
    runtime.reset();
    Boot();
    EXPECT_EQ(Level().Diamonds(), expected);
}

// ---------- start-up and restore ----------

TEST_F(Purchases, AnItemOwnedAtStartSetsItsFlagWithoutAPopUp) {
    Boot();
    Send(Notification::PerpetualBuySpeed);
    Frames(1);
    RemoveSave();  // the store still knows
    Boot();
    // With the save deleted, the flag can only have come from the store's ledger. The item is
    // announced at start-up by PurchaseNonConsumable, and the pop-up shown for a fresh purchase
    // must not appear.
    EXPECT_TRUE(Level().IsSpeedTapperPerpetual());
    EXPECT_TRUE(Delivered(Notification::PurchaseNonConsumable));
    EXPECT_TRUE(Delivered(Notification::RemovePurchasedNonConsumables));
    EXPECT_FALSE(Delivered(Notification::PerpetualSpeedShow));
}

TEST_F(Purchases, RestoringRemoveAdsSetsItSilentlyAndSavesAtOnce) {
    Boot();
    Send(Notification::RemoveAds);
    Frames(1);
    RemoveSave();
    Boot();
    // Start-up acknowledged it already; a restore on a fresh save does again.
    Level().SetAdsInactive(false);
    // Start-up has already reported the owned item, so the list is emptied to leave only what the
    // restore causes.
    delivered.clear();
    Send(Notification::RestorePurchase);
    Frames(1);
    EXPECT_TRUE(Level().AdsInactive());
    EXPECT_EQ(Count(Notification::RestorePurchaseSuccessful), 1u);
    EXPECT_FALSE(Delivered(Notification::AdsRemovedShow));
    EXPECT_FALSE(Delivered(Notification::RestorePurchaseFailed));
    EXPECT_EQ(Count(Notification::HideLoading), 1u);
    EXPECT_TRUE(SavedRecord().adsInactive);
    // Runs past the check made five seconds after a restore, which must find this one answered and
    // stay silent.
    Play(6);
    EXPECT_FALSE(Delivered(Notification::RestorePurchaseFailed)) << "it was answered in time";
}

TEST_F(Purchases, AnUnansweredRestoreFailsOnce) {
    storeOptions.restore = RestoreAnswer::Unanswered;
    Boot();
    delivered.clear();
    Send(Notification::RestorePurchase);
    // Just short of the five-second check, so a failure reported too early is caught.
    Play(4.9);
    EXPECT_FALSE(Delivered(Notification::RestorePurchaseFailed));
    // Almost 15 s in all, time enough for a check that repeats itself to report a second failure.
    Play(10);
    EXPECT_EQ(Count(Notification::RestorePurchaseFailed), 1u);
    EXPECT_EQ(Count(Notification::HideLoading), 1u);
}

TEST_F(Purchases, ALateAnswerToAnEarlierRestoreCannotHideTheNextOnesFailure) {
    Boot();
    Send(Notification::RemoveAds);
    Frames(1);
    // Changed on the running store once the purchase is complete, so the delay applies to the
    // restores and not to the purchase.
    store->Options().latencySeconds = 7;
    delivered.clear();
    Send(Notification::RestorePurchase);  // answered at 7 s, after its check at 5 s
    Play(6);
    EXPECT_EQ(Count(Notification::RestorePurchaseFailed), 1u);
    // Affects only the restore sent next: the first one was already taken and still gets its
    // answer at 7 s.
    store->Options().restore = RestoreAnswer::Unanswered;
    Send(Notification::RestorePurchase);  // at 6 s: never answered
    // Now at 8 s, so the first restore's answer has arrived while the second is still waiting.
    Play(2);
    EXPECT_EQ(Count(Notification::RestorePurchaseSuccessful), 1u) << "the late answer still grants";
    Play(5);
    // At 13 s the second restore's check, due at 11 s, has run. If both restores shared one
    // answered mark, the answer at 7 s would have satisfied that check and the count would have
    // stayed at 1.
    EXPECT_EQ(Count(Notification::RestorePurchaseFailed), 2u)
        << "the second restore fails although an answer (to the first) came during its wait";
}

// ---------- a broken ledger ----------

TEST_F(Purchases, ABrokenLedgerIsSetAsideAndTheSavedEntitlementsStay) {
    Boot();
    Send(Notification::RemoveAds);
    Frames(1);
    // The entitlement has to be in the save before the ledger is damaged, or the check after the
    // next Boot would have nothing to find.
    ASSERT_TRUE(SavedRecord().adsInactive);
    const std::string broken = "{\"owned\": [\"removeads\"";  // cut short
    // The temporary stream replaces the old content and closes at the end of the statement, so the
    // damaged text is on disk before Boot reads it.
    std::ofstream(LedgerPath()) << broken;
    Boot();
    EXPECT_TRUE(Level().AdsInactive()) << "the save still holds it";
    EXPECT_TRUE(std::any_of(debugLog.begin(), debugLog.end(), [](const std::string& m) {
        return m.starts_with("Error occured ") && m.find("set aside") != std::string::npos;
    }));
    EXPECT_EQ(Read(dataDir / "sandbox_ledger.json.broken-1"), broken) << "never overwritten";
    // The store goes on with a fresh book; the old one stays aside.
    Send(Notification::Diamonds1);
    Frames(1);
    // Read again after a purchase, since that is when the store writes its book: the write must go
    // to the new ledger and leave the one set aside as it was.
    EXPECT_EQ(Read(dataDir / "sandbox_ledger.json.broken-1"), broken);
    EXPECT_NE(Read(LedgerPath()).find("\"d1\""), std::string::npos);
}

}  // namespace

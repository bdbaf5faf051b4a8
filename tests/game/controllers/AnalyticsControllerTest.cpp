// The analytics controller on the booted main scene, with a recording sink:
// one row per notification of the event catalogue (payload → the events,
// their services and parameters in the order sent), the client's
// `character`, the purchase receipt's validation, payloads that lack what
// their event needs, and services whose keys are missing.
#include <gtest/gtest.h>

#include <charconv>
#include <functional>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/NotificationParam.hpp"
#include "game/GameFixture.hpp"
#include "game/data/DailyRewardData.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/services/AnalyticsSink.hpp"
#include "platform/core/services/ServiceCredentials.hpp"

namespace {

using namespace TestSupport;
using Dovrak::Engine::Core::Mode;
using Dovrak::Engine::Core::Notification;
using Dovrak::Engine::Core::NotificationParam;
namespace Data = Brawnex::Scripts::Data;
using Dovrak::IdleGameEngine::IdleLevelClientType;
using N = Notification;

const std::string kDevKey = "abcdefghij0123456789XY";
// 390 characters and two padding signs make 392, a multiple of four as padded Base64 requires.
// Both keys are constants so that the tests can search logs and events for them.
const std::string kStoreKey = std::string(390, 'Q') + "==";

// An event in one line: "<service> <name>[ (0)] key:type=value ...".
std::string Render(const Platform::AnalyticsEvent& event) {
    // The letter keeps the services apart in the expected lines: C is Cloud and A is Attribution.
    std::string text =
        std::string(Platform::AnalyticsServiceLetter(event.service)) + " " + event.name;
    // The value is optional, and an absent one differs from zero: a value of 0 renders as "(0)",
    // none adds nothing. That is why the S lines of the catalogue carry "(0)" and the C lines do
    // not.
    if (event.value) {
        // to_chars writes the shortest text that reads back as the same double, so 1.99 stays
        // "1.99". It adds no terminating zero, hence the string is built from the start and end
        // pointers.
        char number[32];
        text +=
            " (" + std::string(number, std::to_chars(number, number + 32, *event.value).ptr) + ")";
    }
    // Parameters are rendered in the order they are stored, so comparing two lines also compares
    // their order.
    for (const Platform::AnalyticsParam& param : event.params) {
        text += " " + param.key;
        if (const auto* s = std::get_if<std::string>(&param.value)) {
            text += ":text=" + *s;
        } else if (const auto* d = std::get_if<double>(&param.value)) {
            char number[32];
            text += ":float=" + std::string(number, std::to_chars(number, number + 32, *d).ptr);
        } else {
            // Anything that is neither text nor double must be a 64-bit integer; std::get throws
            // for another alternative.
            text += ":int=" + std::to_string(std::get<std::int64_t>(param.value));
        }
    }
    return text;
}

std::string GoodReceipt() {
    // The receipt is JSON nested in strings: the outer object holds Payload as text, and Payload
    // holds the purchase as text again. The innermost text has to come out unchanged, since the
    // catalogue expects it character for character as purchase_data.
    const nlohmann::json payload{{"json", R"({"orderId":"GPA.1","productId":"d3"})"},
                                 {"signature", "c2lnbmVk"}};
    return nlohmann::json{
        {"Store", "GooglePlay"}, {"TransactionID", "GPA.1"}, {"Payload", payload.dump()}}
        .dump();
}

// Boots the scene with a recording sink and keeps the platform log beside it. A test sets the key
// switches first, then calls BootWith, prepares the level, notifies, and reads sink->events or
// platformLog.
class Analytics : public GameFixture {
public:
    void SetUp() override {
        GameFixture::SetUp();
        // One object under two pointers: the game gets it through analytics, while sink keeps the
        // recording type so that tests can read the events back. It must be in place before the
        // boot.
        sink = std::make_shared<Platform::RecordingAnalyticsSink>();
        analytics = sink;
    }
    // Boots with the keys the test asked for.
    void BootWith(IdleLevelClientType client = IdleLevelClientType::Male) {
        // The lookup reads withDevKey and withStoreKey, so a test has to change them before it
        // calls BootWith.
        credentials = std::make_shared<const Platform::ServiceCredentials>(
            Platform::ServiceCredentials::FromValues(
                [this](std::string_view setting) -> std::optional<std::string> {
                    if (setting == "attributionDevKey" && withDevKey) {
                        return kDevKey;
                    }
                    if (setting == "storePublicKey" && withStoreKey) {
                        return kStoreKey;
                    }
                    // A setting without a value counts as missing, which is how a test switches
                    // one key off.
                    return std::nullopt;
                }));
        Boot();
        // The level is reached through the booted scene, so the client can only be set after Boot.
        Idle().GetCurrentLevel()->playerClientType = client;
        // Drops whatever the boot itself reported, so that the event counts in the tests start
        // from zero.
        sink->events.clear();
    }
    std::vector<std::string> Rendered() const {
        std::vector<std::string> lines;
        for (const Platform::AnalyticsEvent& event : sink->events) {
            lines.push_back(Render(event));
        }
        return lines;
    }
    // Looks for a fragment in all lines kept since the log was last cleared, including those
    // written during a boot.
    bool Logged(const std::string& part) const {
        for (const std::string& line : platformLog) {
            if (line.find(part) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    std::shared_ptr<Platform::RecordingAnalyticsSink> sink;
    bool withDevKey = true;
    bool withStoreKey = true;
    std::vector<std::string> platformLog;
    // Declared after platformLog on purpose: members are destroyed in reverse order, so the sink
    // goes before the vector its lambda writes to. The message is copied into a string because a
    // view need not outlive the call.
    Platform::ScopedLogSink logSink{[this](Platform::LogLevel, std::string_view message) {
        platformLog.emplace_back(message);
    }};
};

// Fills only the integer list and marks the mode to match. Wrapping a number with the wrong
// helper, such as Ints where floats are expected, is how the malformed payloads further down are
// made.
NotificationParam Ints(std::vector<std::int32_t> ints) {
    NotificationParam param(Mode::intData);
    for (std::int32_t i : ints) {
        param.intData.Add(i);
    }
    return param;
}
NotificationParam Floats(std::vector<float> floats) {
    NotificationParam param(Mode::floatData);
    for (float f : floats) {
        param.floatData.Add(f);
    }
    return param;
}
// The mode stays stringData even when integers are added. The daily claims need both lists in one
// payload: the reward id as text and the day as an integer.
NotificationParam Texts(std::vector<std::string> texts, std::vector<std::int32_t> ints = {}) {
    NotificationParam param(Mode::stringData);
    for (std::string& t : texts) {
        param.stringData.Add(std::move(t));
    }
    for (std::int32_t i : ints) {
        param.intData.Add(i);
    }
    return param;
}

// One notification with its payload, the level state it needs and the event lines expected first
// from it. The payload is a function, so each run builds its own copy.
struct CatalogueRow {
    const char* name;
    Notification notification;
    std::function<std::optional<NotificationParam>()> payload;  // nothing: no param
    // Runs after the boot, on the level the notification will read.
    std::function<void(Dovrak::Engine::Editable::LevelCommonData&)> before;
    std::vector<std::string> events;
};

// An empty optional becomes a null parameter pointer when the notification is sent, which is not
// the same as a payload with empty lists.
const auto kNone = [] { return std::optional<NotificationParam>(); };
const auto kNoSetUp = [](Dovrak::Engine::Editable::LevelCommonData&) {};

// Sets up a purchase in the two places it is kept: the product with its display name, and the
// arguments with the receipt. A float 1.99 widened to double would render as 1.9900000095367432,
// so the expected "price:float=1.99" also checks that no such digits reach the event.
void BuyD3(Dovrak::Engine::Editable::LevelCommonData& level) {
    level.currentProduct = {"d3", "Bag of diamonds", 1.99f, "USD"};
    level.args = {"d3", "GPA.1", 1.99, "USD", GoodReceipt()};
}

const std::vector<CatalogueRow>& CatalogueRows() {
    // Built once, on the first call. Some rows hold more than a name: the interstitial starts with
    // a leftover ClaimRRV placement and must still report GameplayScreen, 3.9 must become exercise
    // 3, and a right or wrong trivia answer must send a plain event to both services before the
    // one with the question, whose quotation marks stay unescaped.
    static const std::vector<CatalogueRow> rows = {
        {"paid video for the offline earnings",
         N::RewardVideoSeenAnalytics,
         kNone,
         [](auto& level) { level.rvPlacementType = Data::RewardPlacementType::OfflineEarning; },
         {"S RewardVideoSeen", "C RewardVideoSeen",
          "S ad_rewarded_shown (0) character:text=M1 placement:text=OfflineEarning",
          "C ad_rewarded_shown character:text=M1 placement:text=OfflineEarning",
          "A ad_rewarded_shown"}},
        {"paid floating-reward video",
         N::RRVSeenAnalytics,
         [] { return std::optional(Ints({7})); },
         [](auto& level) { level.rvPlacementType = Data::RewardPlacementType::ClaimRRV; },
         {"S RewardVideoSeen", "C RewardVideoSeen",
          "S ad_rewarded_shown (0) character:text=M1 placement:text=ClaimRRV "
          "rrvType:text=Diamonds",
          "C ad_rewarded_shown character:text=M1 placement:text=ClaimRRV rrvType:text=Diamonds",
          "A ad_rewarded_shown"}},
        {"interstitial closed",
         N::InterstitialSeenAnalytics,
         kNone,
         [](auto& level) { level.rvPlacementType = Data::RewardPlacementType::ClaimRRV; },
         {"S ad_interstitial_shown (0) character:text=M1 placement:text=GameplayScreen",
          "C ad_interstitial_shown character:text=M1 placement:text=GameplayScreen",
          "A ad_interstitial_shown"}},
        {"tutorial completed",
         N::TutorialCompletedAnalytics,
         kNone,
         kNoSetUp,
         {"S tutorial_completed", "C tutorial_completed"}},
        {"exercise unlocked: the integer part",
         N::ExerciseUnlockedAnalytics,
         [] { return std::optional(Floats({3.9f})); },
         kNoSetUp,
         {"S exercise_unlocked (0) character:text=M1 exerciseNumber:text=3",
          "C exercise_unlocked character:text=M1 exerciseNumber:text=3"}},
        {"weight milestone",
         N::WeightMilestoneAnalytics,
         [] { return std::optional(Floats({82.5f})); },
         kNoSetUp,
         {"S weight_milestone (0) character:text=M1 weight:text=82.5",
          "C weight_milestone character:text=M1 weight:text=82.5"}},
        {"dehydrated",
         N::DehydratedAnalytics,
         kNone,
         kNoSetUp,
         {"S dehydrated (0) character:text=M1", "C dehydrated character:text=M1"}},
        {"offline weight",
         N::OfflineWeightAnalytics,
         [] {
             // Start, end and gain, in that order. All three are exact in binary, so their text is
             // short and free of rounding: 80.25 less 80 is 0.25.
             return std::optional(Floats({80.0f, 80.25f, 0.25f}));
         },
         kNoSetUp,
         {"S offline_weight (0) character:text=M1 baseAmount:text=80 returnAmount:text=80.25 "
          "weightGained:text=0.25",
          "C offline_weight character:text=M1 baseAmount:text=80 returnAmount:text=80.25 "
          "weightGained:text=0.25"}},
        {"diamonds spent",
         N::HardCurrencyAnalytics,
         [] {
             // Here the amount travels as text ahead of the placement, unlike time travel, which
             // sends its amount as a float.
             return std::optional(Texts({"20", "Rehydration by Diamonds"}));
         },
         kNoSetUp,
         {"S hc_used (0) character:text=M1 amount:text=20 placement:text=Rehydration by Diamonds",
          "C hc_used character:text=M1 amount:text=20 placement:text=Rehydration by Diamonds"}},
        {"time travel",
         N::TimeTravelAnalytics,
         [] { return std::optional(Floats({3600.0f})); },
         kNoSetUp,
         {"S time_travel_used (0) character:text=M1 amount:text=3600 seconds of time travel",
          "C time_travel_used character:text=M1 amount:text=3600 seconds of time travel"}},
        {"female client opened",
         N::FemaleAccessedAnalytics,
         kNone,
         kNoSetUp,
         {"S female_accessed", "C female_accessed"}},
        {"black male client opened",
         N::BlackMaleAccessedAnalytics,
         kNone,
         kNoSetUp,
         {"S black_male_accessed", "C black_male_accessed"}},
        {"black female client opened",
         N::BlackFemaleAccessedAnalytics,
         kNone,
         kNoSetUp,
         {"S black_female_accessed", "C black_female_accessed"}},
        {"20th paid video", N::RV20Analytics, kNone, kNoSetUp, {"A 20th_rewarded"}},
        {"30th paid video", N::RV30Analytics, kNone, kNoSetUp, {"A 30th_rewarded"}},
        {"purchase succeeded: reported, then its receipt validated",
         N::IAPAnalyticsYes,
         kNone,
         BuyD3,
         {"S in_app_purchase (0) product_id:text=d3 product_name:text=Bag of diamonds "
          "currency:text=USD price:float=1.99 value:float=1.99 validated:text=Yes",
          "C in_app_purchase product_id:text=d3 product_name:text=Bag of diamonds "
          "currency:text=USD price:float=1.99 value:float=1.99 validated:text=Yes",
          R"(A validate_in_app_purchase price:text=1.99 currency:text=USD )"
          R"(purchase_data:text={"orderId":"GPA.1","productId":"d3"} signed:text=yes)"}},
        {"purchase failed: no validation",
         N::IAPAnalyticsNo,
         kNone,
         BuyD3,
         {"S in_app_purchase (0) product_id:text=d3 product_name:text=Bag of diamonds "
          "currency:text=USD price:float=1.99 value:float=1.99 validated:text=No",
          "C in_app_purchase product_id:text=d3 product_name:text=Bag of diamonds "
          "currency:text=USD price:float=1.99 value:float=1.99 validated:text=No"}},
        {"free daily claim",
         N::ClaimDailyRewardAnalytics,
         [] { return std::optional(Texts({"diamonds_50"}, {3})); },
         kNoSetUp,
         {"S daily_reward (0) reward_day:int=3 reward_id:text=diamonds_50 "
          "reward_type:text=normal_claim",
          "C daily_reward reward_day:int=3 reward_id:text=diamonds_50 "
          "reward_type:text=normal_claim"}},
        {"daily claim by diamonds",
         N::ClaimDailyRewardDiamondAnalytics,
         [] { return std::optional(Texts({"diamonds_50"}, {3})); },
         kNoSetUp,
         {"S daily_reward (0) reward_day:int=3 reward_id:text=diamonds_50 "
          "reward_type:text=diamond_claim",
          "C daily_reward reward_day:int=3 reward_id:text=diamonds_50 "
          "reward_type:text=diamond_claim"}},
        {"daily claim by video",
         N::ClaimDailyRewardVideoAnalytics,
         [] { return std::optional(Texts({"diamonds_50"}, {3})); },
         kNoSetUp,
         {"S daily_reward (0) reward_day:int=3 reward_id:text=diamonds_50 "
          "reward_type:text=video_claim",
          "C daily_reward reward_day:int=3 reward_id:text=diamonds_50 "
          "reward_type:text=video_claim"}},
        {"first join of a test group",
         N::ABPanelFirstJoin,
         [] { return std::optional(Texts({"B"})); },
         kNoSetUp,
         {"S join_panel_first (0) panel:text=B", "C join_panel_first panel:text=B"}},
        {"join of a test group",
         N::ABPanelJoin,
         [] { return std::optional(Texts({"B"})); },
         kNoSetUp,
         {"S join_panel (0) panel:text=B", "C join_panel panel:text=B"}},
        {"accessory unlocked",
         N::AccessoriesUnlocked,
         [] { return std::optional(Ints({2})); },
         kNoSetUp,
         {"S accessory_unlocked (0) character:text=M1 accessory:text=Headband",
          "C accessory_unlocked character:text=M1 accessory:text=Headband"}},
        {"accessory equipped",
         N::AccessoriesEquip,
         [] { return std::optional(Ints({2})); },
         kNoSetUp,
         {"S accessory_equipped (0) character:text=M1 accessory:text=Headband",
          "C accessory_equipped character:text=M1 accessory:text=Headband"}},
        {"accessory taken off",
         N::AccessoriesUnequip,
         [] { return std::optional(Ints({2})); },
         kNoSetUp,
         {"S accessory_unequipped (0) character:text=M1 accessory:text=Headband",
          "C accessory_unequipped character:text=M1 accessory:text=Headband"}},
        {"first launch",
         N::IsFirstAppLaunch,
         kNone,
         kNoSetUp,
         {"S first_app_launch", "C first_app_launch"}},
        {"trivia answered right",
         N::TriviaAnsweredCorrect,
         [] { return std::optional(Texts({R"(Is "HIIT" cardio?)"})); },
         kNoSetUp,
         {"S trivia_answered", "C trivia_answered",
          R"(S trivia_answered_correct (0) question:text=Is "HIIT" cardio?)",
          R"(C trivia_answered_correct question:text=Is "HIIT" cardio?)"}},
        {"trivia answered wrong",
         N::TriviaAnsweredWrong,
         [] { return std::optional(Texts({"How far is a marathon?"})); },
         kNoSetUp,
         {"S trivia_answered", "C trivia_answered",
          "S trivia_answered_wrong (0) question:text=How far is a marathon?",
          "C trivia_answered_wrong question:text=How far is a marathon?"}},
        {"objective completed",
         N::ObjectiveCompleted,
         [] { return std::optional(Texts({"Run 5 km"})); },
         kNoSetUp,
         {"S objective_completed (0) character:text=M1 objective:text=Run 5 km",
          "C objective_completed character:text=M1 objective:text=Run 5 km"}},
        {"trivia question opened",
         N::ShowTriviaQuestion,
         kNone,
         kNoSetUp,
         {"S trivia_quiz_clicked", "C trivia_quiz_clicked"}},
        {"trivia prize turned down",
         N::RewardTriviaRejected,
         kNone,
         kNoSetUp,
         {"S trivia_no_thanks_clicked", "C trivia_no_thanks_clicked"}},
    };
    return rows;
}

// Each row gets a fresh boot, so a placement or purchase set by one row cannot leak into the next.
TEST_F(Analytics, EveryCatalogueEntrySendsItsEventsInOrder) {
    for (const CatalogueRow& row : CatalogueRows()) {
        SCOPED_TRACE(row.name);
        BootWith();
        // Must follow BootWith, which boots anew and would leave the preparation on the previous
        // level.
        row.before(Level());
        std::optional<NotificationParam> param = row.payload();
        // The optional is a local that lives past the call, so the pointer handed over stays valid
        // while the notification is delivered.
        scene.app->Notify(row.notification, param ? &*param : nullptr);
        // Other controllers may answer an ordinary notification with events
        // of their own; the row's come first, from its notification alone.
        std::vector<std::string> got = Rendered();
        // Checked before the cut, because resize would pad a short list with empty lines and blur
        // the failure. With three lines expected and five received, the first three are compared.
        ASSERT_GE(got.size(), row.events.size());
        got.resize(row.events.size());
        EXPECT_EQ(got, row.events);
    }
}

// Each client has its own code, except that None shares F2 with the black female client.
TEST_F(Analytics, CharacterNamesTheCurrentClient) {
    const std::pair<IdleLevelClientType, const char*> rows[] = {
        {IdleLevelClientType::Male, "M1"},   {IdleLevelClientType::BlackMale, "M2"},
        {IdleLevelClientType::Female, "F1"}, {IdleLevelClientType::BlackFemale, "F2"},
        {IdleLevelClientType::None, "F2"},
    };
    for (const auto& [client, character] : rows) {
        SCOPED_TRACE(character);
        BootWith(client);
        scene.app->Notify(N::DehydratedAnalytics);
        // The dehydrated event goes to two services and nothing else may be sent, so index 1 is
        // surely the second copy.
        ASSERT_EQ(sink->events.size(), 2u);
        EXPECT_EQ(Render(sink->events[1]), std::string("C dehydrated character:text=") + character);
    }
}

// The whole claim, from the press: the spend is reported with its
// placement, then the claim as a diamond claim.
TEST_F(Analytics, ADailyClaimByDiamondsReportsTheSpendAndTheClaim) {
    BootWith();
    // Enough diamonds for the claim to be paid; the test is about a claim that goes through.
    Level().SetDiamonds(Dovrak::IdleGameEngine::IdleCurrency(1000));
    NotificationParam day(Mode::intData);
    // Days count from 0 here, and the same number must come back as reward_day.
    day.intData.Add(0);
    scene.app->Notify(N::ClaimRewardDiamond, &day);
    std::vector<std::string> names;
    for (const Platform::AnalyticsEvent& event : sink->events) {
        // Events go to more than one service, so keeping a single service leaves one line for each
        // report and makes the positions below meaningful.
        if (event.service == Platform::AnalyticsService::Cloud) {
            names.push_back(Render(event));
        }
    }
    ASSERT_GE(names.size(), 2u);
    // The amount is read from the level instead of being written out, so a change of the claim's
    // price does not break the test.
    EXPECT_EQ(names[0], "C hc_used character:text=M1 amount:text=" +
                            std::to_string(Level().rewardClaimDiamondValue) +
                            " placement:text=Reward Claimed Diamonds");
    // Only fragments are compared, because the reward id between them depends on the reward data.
    EXPECT_NE(names[1].find("C daily_reward reward_day:int=0"), std::string::npos) << names[1];
    EXPECT_NE(names[1].find("reward_type:text=diamond_claim"), std::string::npos) << names[1];
}

// The purchase report and the receipt's validation are independent: a bad receipt stops the second
// and leaves the first untouched.
TEST_F(Analytics, AReceiptThatCannotBeDecodedSkipsOnlyTheValidation) {
    struct Row {
        const char* name;
        std::string receipt;
        // A fragment of the log line that must explain the failure.
        const char* why;
    };
    // Each receipt gets one step further than the one before: the outer text fails to parse, then
    // Payload is absent, then Payload fails to parse, and finally only the signature is absent.
    const Row rows[] = {
        {"not JSON", "{\"Store\":", "not JSON"},
        {"no Payload", R"({"Store":"GooglePlay","TransactionID":"GPA.1"})", "no \"Payload\""},
        {"Payload not JSON", R"({"Payload":"{not json"})", "\"Payload\" is not JSON"},
        {"no signature", R"({"Payload":"{\"json\":\"{}\"}"})", "no \"signature\""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        BootWith();
        BuyD3(Level());
        // Replaces the good receipt that BuyD3 has just stored, so the order of these two lines
        // matters.
        Level().args.receipt = row.receipt;
        // Removes the messages of the boot and of earlier rows, so the reason found below belongs
        // to this receipt.
        platformLog.clear();
        scene.app->Notify(N::IAPAnalyticsYes);
        // The purchase is still reported to both services; nothing reaches attribution.
        ASSERT_EQ(sink->events.size(), 2u);
        EXPECT_EQ(sink->events[1].name, "in_app_purchase");
        EXPECT_TRUE(Logged(row.why));
        // The log must also name the product, so that a skipped validation can be traced to its
        // purchase.
        EXPECT_TRUE(Logged("d3 not validated"));
    }
}

// Takes away one key at a time. Without the first, the attribution service gets nothing at all;
// without the second, only the receipt's validation is dropped. The log must name the missing
// setting and must not contain a key's value.
TEST_F(Analytics, AMissingKeyTurnsItsServiceOffAndIsNamedNeverShown) {
    withDevKey = false;
    BootWith();
    // Written during the boot, before any event is asked for.
    EXPECT_TRUE(Logged("attributionDevKey"));
    BuyD3(Level());
    scene.app->Notify(N::InterstitialSeenAnalytics);
    // This one goes to attribution alone, so here it must add no event. The count below is
    // therefore 2 for the interstitial, 0 for this and 2 for the purchase.
    scene.app->Notify(N::RV20Analytics);
    scene.app->Notify(N::IAPAnalyticsYes);
    for (const Platform::AnalyticsEvent& event : sink->events) {
        EXPECT_NE(event.service, Platform::AnalyticsService::Attribution) << Render(event);
    }
    EXPECT_EQ(sink->events.size(), 4u);  // the interstitial and the purchase, to S and C

    withDevKey = true;
    withStoreKey = false;
    // A second boot in the same test: BootWith empties the sink, so the next count starts from
    // zero, while the log keeps growing.
    BootWith();
    BuyD3(Level());
    scene.app->Notify(N::IAPAnalyticsYes);
    // Attribution is on again, yet the validation that would have been the third event is left
    // out.
    EXPECT_EQ(sink->events.size(), 2u);
    EXPECT_TRUE(Logged("not validated: no usable storePublicKey"));
    // The log was not cleared in this test, so the search covers both boots and both purchases.
    for (const std::string& line : platformLog) {
        EXPECT_EQ(line.find(kStoreKey), std::string::npos);
        EXPECT_EQ(line.find(kDevKey), std::string::npos);
    }
}

// Uses the case in which both keys are present and a validation is sent, as that is where a key or
// the signature could slip into an event.
TEST_F(Analytics, KeysNeverReachTheEvents) {
    BootWith();
    BuyD3(Level());
    scene.app->Notify(N::IAPAnalyticsYes);
    // Two purchase reports and one validation; fewer would mean the event of most interest here
    // was not examined.
    ASSERT_EQ(sink->events.size(), 3u);
    for (const Platform::AnalyticsEvent& event : sink->events) {
        const std::string text = Render(event);
        // Searching for the first 40 characters also catches a key that was shortened before it
        // was sent.
        EXPECT_EQ(text.find(kStoreKey.substr(0, 40)), std::string::npos);
        EXPECT_EQ(text.find(kDevKey), std::string::npos);
        EXPECT_EQ(text.find("c2lnbmVk"), std::string::npos);  // nor the signature
    }
}

TEST_F(Analytics, APayloadWithoutWhatItsEventNeedsSendsNothingAndSaysWhy) {
    // Covers the ways a payload can fall short: the wrong list filled, too few entries, no
    // entries, and a number without an integer part. Offline weight needs three floats and gets
    // two; spent diamonds need an amount and a placement and get only the amount.
    const std::pair<Notification, NotificationParam> rows[] = {
        {N::RRVSeenAnalytics, NotificationParam(Mode::floatData)},
        {N::ExerciseUnlockedAnalytics, Ints({3})},
        {N::ExerciseUnlockedAnalytics, Floats({std::numeric_limits<float>::infinity()})},
        {N::WeightMilestoneAnalytics, NotificationParam(0)},
        {N::OfflineWeightAnalytics, Floats({80.0f, 81.0f})},
        {N::HardCurrencyAnalytics, Texts({"20"})},
        {N::TimeTravelAnalytics, Texts({"3600"})},
        {N::ClaimDailyRewardAnalytics, Ints({3})},
        {N::ABPanelJoin, Ints({1})},
        {N::AccessoriesEquip, Texts({"Headband"})},
        {N::TriviaAnsweredCorrect, NotificationParam(0)},
        {N::ObjectiveCompleted, NotificationParam(0)},
    };
    // One boot serves all rows, since a rejected payload needs no level state; the sink and log
    // are emptied for each row instead.
    BootWith();
    for (const auto& [notification, param] : rows) {
        SCOPED_TRACE(std::string(NotificationName(notification)));
        sink->events.clear();
        platformLog.clear();
        scene.app->Notify(notification, &param);
        // The same notification without any parameter must be turned down as well, not
        // dereferenced.
        scene.app->Notify(notification, nullptr);
        // The streamed part is evaluated only when the check fails, so front() is not called on an
        // empty list.
        EXPECT_TRUE(sink->events.empty()) << Render(sink->events.front());
        EXPECT_TRUE(Logged("no event sent"));
    }
}

TEST_F(Analytics, WithoutASinkPlayGoesOn) {
    // Set before the boot, so the whole scene starts without a sink. Boot is called directly
    // because there are no recorded events to clear.
    analytics = nullptr;
    Boot();
    BuyD3(Level());
    scene.app->Notify(N::IAPAnalyticsYes);
    scene.app->Notify(N::RewardVideoSeenAnalytics);
    // Lets the game run on after both notifications; PlayGame must have been delivered by the end
    // of these 40 frames.
    Frames(40);
    EXPECT_TRUE(Delivered(N::PlayGame));
}

}  // namespace

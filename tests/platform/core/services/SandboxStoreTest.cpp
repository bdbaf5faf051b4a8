// The sandbox store on its own: a product list that names what is wrong,
// receipts in the layout analytics decodes, answers posted to the main
// thread and a ledger replaced, read back and set aside when broken.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "platform/core/FaultInjectingFileSystem.hpp"
#include "platform/core/MainThreadQueue.hpp"
#include "platform/core/Storage.hpp"
#include "platform/core/services/SandboxStore.hpp"
#include "support/TempFolder.hpp"

namespace {

using Platform::PurchaseResult;

// Takes the sandbox store from its input files to its bookkeeping: the product list is parsed and
// its faults named, a receipt is unwrapped layer by layer, and then a live store sells products.
// The store answers through a MainThreadQueue, so a test calls Initialise or Buy, moves its own
// clock if there is a latency, and sees the answer only after Drain. Purchases are kept in a
// ledger file, which is how a later store knows what is owned. The last tests cover a failing disk
// and the options file.
struct CatalogRow {
    const char* name;
    const char* text;
    const char* error;  // the key path and reason the error must hold
};

class BadCatalog : public ::testing::TestWithParam<CatalogRow> {};

TEST_P(BadCatalog, IsRefusedNamingTheFileAndTheKey) {
    const auto parsed = Platform::ParseSandboxCatalog(GetParam().text, "store_products.json");
    ASSERT_FALSE(parsed.ok());
    const std::string text = parsed.error().Text();
    // rfind with position 0 can match only at the start, so the message must begin with the file's
    // name.
    EXPECT_EQ(text.rfind("store_products.json: ", 0), 0u) << text;
    EXPECT_NE(text.find(GetParam().error), std::string::npos) << text;
}

constexpr const char* kOne =
    R"({"store": "S", "products": [{"id": "d1", "kind": "consumable", "price": 0.99,
        "priceText": "$0.99", "currency": "USD"}]})";

// Each product list has a single fault, and the error must hold the path of the key at fault, with
// products counted from 0. A repeated id is reported at the second product, products[1], not at
// the first. Unknown keys are refused rather than ignored, so a misspelt name is noticed.
INSTANTIATE_TEST_SUITE_P(
    Sandbox, BadCatalog,
    ::testing::Values(CatalogRow{"NotJson", "{", ""},
                      CatalogRow{"NoProducts", R"({"store": "S", "products": []})", "products"},
                      CatalogRow{"Twice",
                                 R"({"store": "S", "products": [
                     {"id": "d1", "kind": "consumable", "price": 1, "priceText": "$1", "currency": "USD"},
                     {"id": "d1", "kind": "consumable", "price": 1, "priceText": "$1", "currency": "USD"}]})",
                                 "products[1].id"},
                      CatalogRow{"Kind",
                                 R"({"store": "S", "products": [
                     {"id": "d1", "kind": "gift", "price": 1, "priceText": "$1", "currency": "USD"}]})",
                                 "products[0].kind"},
                      CatalogRow{"NegativePrice",
                                 R"({"store": "S", "products": [
                     {"id": "d1", "kind": "consumable", "price": -1, "priceText": "$1", "currency": "USD"}]})",
                                 "products[0].price"},
                      CatalogRow{"Currency",
                                 R"({"store": "S", "products": [
                     {"id": "d1", "kind": "consumable", "price": 1, "priceText": "$1", "currency": "Dollars"}]})",
                                 "products[0].currency"},
                      CatalogRow{"MissingPriceText",
                                 R"({"store": "S", "products": [
                     {"id": "d1", "kind": "consumable", "price": 1, "currency": "USD"}]})",
                                 "products[0].priceText"},
                      CatalogRow{"UnknownKey",
                                 R"({"store": "S", "products": [
                     {"id": "d1", "kind": "consumable", "price": 1, "priceText": "$1", "currency": "USD",
                      "colour": "red"}]})",
                                 "products[0].colour"},
                      CatalogRow{"TitleNotText",
                                 R"({"store": "S", "products": [
                     {"id": "d1", "kind": "consumable", "price": 1, "priceText": "$1", "currency": "USD",
                      "title": 7}]})",
                                 "products[0].title"}),
    [](const auto& p) { return std::string(p.param.name); });

// Reads the real list from the test assets. Products are bought by position, so the order is
// checked along with the count: removeads must stay at 7, which the failing-disk test below relies
// on.
TEST(SandboxCatalog, TheAuthoredListHoldsTheFourteenProducts) {
    const auto catalog = Platform::LoadSandboxCatalog(std::filesystem::path(BRAWNEX_TEST_ASSETS) /
                                                      "store_products.json");
    ASSERT_TRUE(catalog.ok()) << catalog.error().Text();
    // Must hold before the fixed positions below are read.
    ASSERT_EQ(catalog->products.size(), 14u);
    EXPECT_EQ(catalog->products[2].productName, "d3");
    EXPECT_EQ(catalog->products[7].productName, "removeads");
    EXPECT_EQ(catalog->products[7].kind, Platform::ProductKind::NonConsumable);
    EXPECT_EQ(catalog->products[13].productName, "d6");
    // Every product says what it is, for the purchase dialog.
    for (const Platform::StoreProduct& product : catalog->products) {
        EXPECT_FALSE(product.title.empty()) << product.productName;
    }
    EXPECT_EQ(catalog->products[2].title, "Bag of diamonds");
}

TEST(SandboxReceipt, HasThePayloadWithJsonAndSignature) {
    const auto receipt = nlohmann::json::parse(
        Platform::SandboxStore::Receipt("SandboxStore", "sandbox-000007", "d3"));
    EXPECT_EQ(receipt["Store"], "SandboxStore");
    EXPECT_EQ(receipt["TransactionID"], "sandbox-000007");
    // Payload is a text holding JSON, and its json member is such a text again, hence three parses
    // in all. These are the members that DecodeReceipt looks for.
    const auto payload = nlohmann::json::parse(receipt["Payload"].get<std::string>());
    const auto data = nlohmann::json::parse(payload["json"].get<std::string>());
    EXPECT_EQ(data["productId"], "d3");
    EXPECT_EQ(data["orderId"], "sandbox-000007");
    const std::string signature = payload["signature"];
    // Base64 turns each started group of 3 bytes into 4 characters: 16 bytes make 6 groups, so 24.
    EXPECT_EQ(signature.size(), 24u);  // 16 bytes of Base64
    EXPECT_EQ(signature.find_first_not_of(
                  "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/="),
              std::string::npos);
}

// Gives each test a folder of its own with two products, d1 at position 0 and removeads at 1, and
// a clock that moves only when the test sets now. The callbacks write their answers into the
// members, where the test reads them after a Drain.
class SandboxStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = TestSupport::MakeTestFolder("sandbox-store");
        storage = std::make_unique<Platform::Storage>(folder);
        std::ofstream(folder / "products.json") << R"({"store": "S", "products": [
            {"id": "d1", "kind": "consumable", "price": 0.99, "priceText": "$0.99", "currency": "USD"},
            {"id": "removeads", "kind": "non-consumable", "price": 2.99, "priceText": "$2.99",
             "currency": "USD"}]})";
        // The store is not built here, so that a test can change the options or put a ledger in
        // place before it calls Make.
        options.catalogFile = folder / "products.json";
        options.ledgerFile = folder / "ledger.json";
    }
    void TearDown() override { TestSupport::RemoveTestFolder(folder); }

    // Builds a store with the current options, replacing an earlier one, and drains once. With no
    // latency the start is answered by the time this returns; with a latency the test must move
    // now and drain again. Calling it a second time acts as a restart, as the new store learns of
    // earlier purchases from the ledger.
    Platform::SandboxStore& Make() {
        store = std::make_unique<Platform::SandboxStore>(
            queue, *storage, [this] { return now; }, options);
        store->Initialise([this](PurchaseResult r, const std::string& m, const auto& products) {
            started = r;
            message = m;
            // Counted afresh for each start, or a second Make would add to the first one's number.
            owned = 0;
            for (const auto& p : products) {
                owned += p.active ? 1 : 0;
            }
        });
        queue.Drain();
        return *store;
    }
    // Only places the order. The members bought and transaction keep their old values until the
    // queue is drained.
    void Buy(std::size_t position) {
        store->Buy(position,
                   [this](PurchaseResult r, const std::string&, const Platform::StoreProduct&,
                          const Platform::PurchaseRecord& record) {
                       bought = r;
                       transaction = record.transactionId;
                   });
    }

    std::filesystem::path folder;
    std::unique_ptr<Platform::Storage> storage;
    Platform::MainThreadQueue queue;
    // Seconds, read by the store through the function given to it in Make.
    double now = 0;
    Platform::SandboxStoreOptions options;
    std::unique_ptr<Platform::SandboxStore> store;
    // Both begin as Failure, so a Success can only come from an answer. A Failure alone proves
    // little, which is why tests also look at the transaction or the message.
    PurchaseResult started = PurchaseResult::Failure, bought = PurchaseResult::Failure;
    std::string message, transaction;
    int owned = 0;
};

TEST_F(SandboxStoreTest, AnswersOnTheQueueAfterTheLatencyAndBooksTheLedger) {
    // Set before Make, which passes the options to the store.
    options.latencySeconds = 2;
    Make();
    // Make has drained once at time 0, when the answer was not due yet.
    EXPECT_EQ(started, PurchaseResult::Failure) << "the start is answered 2 s later too";
    now = 2;
    queue.Drain();
    ASSERT_EQ(started, PurchaseResult::Success) << message;
    // Ordered at 2 with a latency of 2, so the answer is due at 4: the drain at 3.9 must bring
    // nothing, the one at 4 must bring it.
    Buy(1);
    EXPECT_TRUE(transaction.empty());
    EXPECT_NE(storage->ReadAllText(options.ledgerFile), std::nullopt) << "booked when decided";
    now = 3.9;
    queue.Drain();
    EXPECT_TRUE(transaction.empty());
    now = 4;
    queue.Drain();
    EXPECT_EQ(bought, PurchaseResult::Success);
    EXPECT_EQ(transaction, "sandbox-000001");
    // A new process reads the ledger: the item is owned, and cannot be bought twice.
    options.latencySeconds = 0;
    Make();
    // Only removeads was bought, and the new store reports it as active.
    EXPECT_EQ(owned, 1);
    Buy(1);
    queue.Drain();
    // The last answer was Success, so Failure here shows that the second order was answered and
    // refused.
    EXPECT_EQ(bought, PurchaseResult::Failure);
    Buy(0);
    queue.Drain();
    // The refused order used up no number: the first purchase was 000001 and this one is 000002,
    // though another store made it.
    EXPECT_EQ(transaction, "sandbox-000002") << "ids are unique over the ledger";
}

TEST_F(SandboxStoreTest, AnAnswerToAGoneStoreIsDropped) {
    Make();
    Buy(0);
    // The answer is still waiting in the queue when the store goes. Draining must neither touch
    // the destroyed store nor call the buyer's callback, which would have filled in transaction.
    store.reset();
    EXPECT_NO_FATAL_FAILURE(queue.Drain());
    EXPECT_TRUE(transaction.empty());
}

TEST_F(SandboxStoreTest, AnUnreadableLedgerIsSetAsideAndTheStartFails) {
    // This is well-formed JSON, so it is the content that gets refused, not the syntax.
    std::ofstream(options.ledgerFile) << R"({"nextTransaction": 0, "owned": [], "purchases": []})";
    Make();
    EXPECT_EQ(started, PurchaseResult::Failure);
    EXPECT_NE(message.find("set aside"), std::string::npos) << message;
    // The old ledger is kept under a new name, and the check below shows it was moved, not copied.
    // A person can still look into it.
    EXPECT_TRUE(std::filesystem::exists(options.ledgerFile.string() + ".broken-1"));
    EXPECT_FALSE(std::filesystem::exists(options.ledgerFile));
}

TEST(SandboxStoreOnAFailingDisk, APurchaseThatCannotBeBookedFailsAndChargesNothing) {
    auto disk = std::make_shared<Platform::FaultInjectingFileSystem>();
    // The ledger goes to the fault-injecting file system, while the product list is read from the
    // real assets.
    Platform::Storage storage("/data", disk);
    Platform::MainThreadQueue queue;
    Platform::SandboxStoreOptions options;
    options.catalogFile = std::filesystem::path(BRAWNEX_TEST_ASSETS) / "store_products.json";
    options.ledgerFile = "/data/ledger.json";
    Platform::SandboxStore store(
        queue, storage, [] { return 0.0; }, options);
    store.Initialise([](PurchaseResult, const std::string&, const auto&) {});
    queue.Drain();
    // Armed only after the start has been answered, so the fault falls on booking the purchase and
    // not on setting up the store.
    disk->Arm({Platform::FaultKind::Fail, 1});  // the disk is full
    std::optional<PurchaseResult> answer;
    // Position 7 is removeads, a product that would stay owned, so a wrongly granted purchase
    // would show in its active flag.
    store.Buy(7, [&answer](PurchaseResult r, const std::string&, const Platform::StoreProduct&,
                           const Platform::PurchaseRecord&) { answer = r; });
    queue.Drain();
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(*answer, PurchaseResult::Failure);
    EXPECT_FALSE(store.Products()[7].active) << "removeads is not owned";
    // The failed write must leave no trace in memory either; otherwise the store and its file
    // would disagree until the next start.
    EXPECT_TRUE(store.Ledger().purchases.empty());
    EXPECT_FALSE(disk->Text("/data/ledger.json").has_value());
}

// Applies a good options text and then a refused one to the same options. The refusal must give
// the file, the key and the allowed range.
TEST(SandboxConfig, NamesTheKeyAndChangesNothingOnAnError) {
    Platform::SandboxStoreOptions options;
    ASSERT_TRUE(Platform::ApplySandboxStoreConfig(
        R"({"answer": "wait", "restore": "unanswered", "latencySeconds": 3})", "s.json", options));
    EXPECT_EQ(options.answer, Platform::SandboxStoreOptions::Answer::Wait);
    EXPECT_EQ(options.latencySeconds, 3);
    const auto refused = Platform::ApplySandboxStoreConfig(
        R"({"answer": "buy", "latencySeconds": -1})", "s.json", options);
    ASSERT_FALSE(refused.ok());
    EXPECT_EQ(refused.error().Text(), "s.json: latencySeconds: not a number from 0 to 86400");
    // The refused text also sets answer, and ahead of the faulty key, yet the earlier Wait
    // remains: a text is applied as a whole or not at all.
    EXPECT_EQ(options.answer, Platform::SandboxStoreOptions::Answer::Wait);
}

}  // namespace

// Our own store behind the purchase interface, for the desktop, the headless
// driver and the tests: products and prices from the assets, what the player
// bought in a ledger file of the data folder, and answers that a dialog, the
// driver or the configuration gives, with failures to inject.
//
// Every answer is posted through the main-thread queue and arrives at a
// later drain, `latencySeconds` of real time after it was decided (0: the
// next frame). A purchase is booked in the ledger when it is decided, so a
// late answer still reports what was charged.
//
// A ledger that cannot be read is moved aside (never overwritten) and the
// store answers its start with a failure; it then books on a fresh ledger.
// When even that move fails the store refuses every purchase and restore
// until the next start, so nothing is written over the old file.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Result.hpp"
#include "platform/core/services/PurchaseService.hpp"
#include "platform/core/services/SandboxStoreCatalog.hpp"
#include "platform/core/services/SandboxStoreLedger.hpp"

namespace Platform {

class MainThreadQueue;
class Runtime;
class Storage;

struct SandboxStoreOptions {
    static constexpr std::string_view kConfigFileName = "sandbox_store.json";

    // How a purchase is answered: bought, cancelled by the player, declined by
    // the store, or held until Answer() is called (the dialog, the driver).
    enum class Answer { Buy, Cancel, Fail, Wait };
    // How a restore is answered: with the owned items, with a failure, or never.
    enum class RestoreAnswer { Answer, Fail, Unanswered };

    std::filesystem::path catalogFile;  // the product list (assets)
    std::filesystem::path ledgerFile;   // in the data folder
    Answer answer = Answer::Buy;
    RestoreAnswer restore = RestoreAnswer::Answer;
    bool failInitialise = false;
    double latencySeconds = 0;  // real seconds from decision to answer; 0 to one day
};

// Applies the keys of a configuration text ("answer": "buy" | "cancel" |
// "fail" | "wait", "restore": "answer" | "fail" | "unanswered",
// "initialise": "answer" | "fail", "latencySeconds": number) onto `options`;
// on an error (naming `where` and the key) nothing is changed.
Result<void> ApplySandboxStoreConfig(std::string_view text, const std::string& where,
                                     SandboxStoreOptions& options);
// The names above, for the driver's actions.
std::optional<SandboxStoreOptions::Answer> SandboxAnswerFromName(std::string_view name);
std::optional<SandboxStoreOptions::RestoreAnswer> SandboxRestoreAnswerFromName(
    std::string_view name);

class SandboxStore : public PurchaseService {
public:
    // `now`: real seconds (the runtime's unscaled time), for the latency.
    // `queue` and `storage` must outlive the store.
    SandboxStore(MainThreadQueue& queue, const Storage& storage, std::function<double()> now,
                 SandboxStoreOptions options);
    ~SandboxStore() override;

    void Initialise(InitialiseDone done) override;
    void Buy(std::size_t position, ProductDone done) override;
    void Restore(ProductDone perProduct, RestoreFailed failed) override;

    SandboxStoreOptions& Options() { return options_; }
    // The product whose purchase waits for Answer(), or null.
    const StoreProduct* Awaiting() const;
    // Answers the waiting purchase (Wait is refused). False, logged, when none waits.
    bool Answer(SandboxStoreOptions::Answer answer);
    // Told when a purchase starts to wait (the window opens its dialog).
    std::function<void(const StoreProduct&)> onAwaiting;

    const SandboxLedger& Ledger() const { return ledger_; }
    const std::vector<StoreProduct>& Products() const { return catalog_.products; }

    // The receipt of a purchase, in the layout PurchaseRecord describes.
    static std::string Receipt(const std::string& store, const std::string& transactionId,
                               const std::string& productId);

private:
    struct Pending {
        std::size_t position = 0;
        ProductDone done;
    };

    // Runs `task` at the first drain at least `latencySeconds` from now.
    void Post(std::function<void()> task);
    void PostAt(double due, std::function<void()> task);
    void Decide(Pending pending, SandboxStoreOptions::Answer answer);
    void Fail(ProductDone done, StoreProduct product, std::string message);
    // The ledger on disk, or why not; a broken one is moved aside.
    Result<SandboxLedger> ReadLedger();

    MainThreadQueue& queue_;
    const Storage& storage_;
    std::function<double()> now_;
    SandboxStoreOptions options_;
    SandboxCatalog catalog_;
    SandboxLedger ledger_;
    bool ready_ = false;        // started with a product list
    bool ledgerStuck_ = false;  // a broken ledger could not be moved aside
    std::optional<Pending> awaiting_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);  // posted tasks check it
};

// The store of the game on `runtime`: products from `catalogFile`, the ledger
// in the data folder, answering `answer` unless the data folder's
// "sandbox_store.json" says otherwise (a bad one is logged and ignored).
std::shared_ptr<SandboxStore> MakeSandboxStore(
    Runtime& runtime, const std::filesystem::path& catalogFile,
    SandboxStoreOptions::Answer answer = SandboxStoreOptions::Answer::Buy);

}  // namespace Platform

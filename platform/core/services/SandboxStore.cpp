/*
 * Plays a store on the local machine: Initialise loads the catalog and the ledger, Buy and Restore
 * check that state, and their outcomes go back as delayed tasks on the main-thread queue. A
 * purchase runs from Buy to Decide, either directly or by way of the awaiting_ slot and Answer.
 * Decide writes the changed ledger to disk before it touches the one in memory, so the two agree
 * when a write fails. Until Initialise has loaded a catalog, Buy and Restore answer with a
 * failure.
 */
#include "platform/core/services/SandboxStore.hpp"

#include <array>
#include <cmath>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <utility>

#include "platform/core/JsonText.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/MainThreadQueue.hpp"
#include "platform/core/Runtime.hpp"
#include "platform/core/Storage.hpp"

namespace Platform {

namespace {

// One day in seconds, 24 * 3600; the configuration accepts this value itself but nothing above it.
constexpr double kLongestLatency = 86400;

// Packs three bytes into 24 bits and writes them as four 6-bit digits. Missing bytes at the end
// count as zero and their digits become '=': the single byte 0x4D gives the indexes 19 and 16, so
// "TQ==". Empty input gives empty text.
std::string Base64(const std::uint8_t* bytes, std::size_t size) {
    static constexpr char kDigits[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    for (std::size_t i = 0; i < size; i += 3) {
        const std::uint32_t n = (std::uint32_t{bytes[i]} << 16) |
                                (i + 1 < size ? std::uint32_t{bytes[i + 1]} << 8 : 0) |
                                (i + 2 < size ? std::uint32_t{bytes[i + 2]} : 0);
        out += kDigits[(n >> 18) & 63];
        out += kDigits[(n >> 12) & 63];
        out += i + 1 < size ? kDigits[(n >> 6) & 63] : '=';
        out += i + 2 < size ? kDigits[n & 63] : '=';
    }
    return out;
}

// The sandbox's stand-in for a store signature: a digest of the purchase
// data, so a receipt has the shape of a real one. It proves nothing.
std::string SandboxSignature(const std::string& data) {
    std::array<std::uint8_t, 16> digest{};
    std::uint64_t a = 1469598103934665603ull, b = 1099511628211ull ^ data.size();
    for (const char c : data) {
        // The cast to an unsigned byte keeps characters from 0x80 up from being sign-extended
        // where char is signed, so the digest is the same on each platform. The multiplications
        // wrap around at 64 bits, which is well defined for unsigned values.
        a = (a ^ static_cast<std::uint8_t>(c)) * 1099511628211ull;
        b = (b + static_cast<std::uint8_t>(c)) * 0x9E3779B97F4A7C15ull;
    }
    // Shifts take the low byte first whatever the machine's byte order: a fills bytes 0 to 7 and b
    // bytes 8 to 15. The 16 bytes become 24 Base64 characters, ending in "==".
    for (int i = 0; i < 8; ++i) {
        digest[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(a >> (8 * i));
        digest[static_cast<std::size_t>(8 + i)] = static_cast<std::uint8_t>(b >> (8 * i));
    }
    return Base64(digest.data(), digest.size());
}

template <class E>
struct Named {
    std::string_view name;
    E value;
};
constexpr Named<SandboxStoreOptions::Answer> kAnswers[] = {
    {"buy", SandboxStoreOptions::Answer::Buy},
    {"cancel", SandboxStoreOptions::Answer::Cancel},
    {"fail", SandboxStoreOptions::Answer::Fail},
    {"wait", SandboxStoreOptions::Answer::Wait},
};
constexpr Named<SandboxStoreOptions::RestoreAnswer> kRestoreAnswers[] = {
    {"answer", SandboxStoreOptions::RestoreAnswer::Answer},
    {"fail", SandboxStoreOptions::RestoreAnswer::Fail},
    {"unanswered", SandboxStoreOptions::RestoreAnswer::Unanswered},
};

// The match is exact and case-sensitive, so "Buy" finds nothing. The array's length is deduced
// from the table, so a new entry needs no count changed.
template <class E, std::size_t N>
std::optional<E> FromName(const Named<E> (&names)[N], std::string_view name) {
    for (const auto& entry : names) {
        if (entry.name == name) {
            return entry.value;
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<SandboxStoreOptions::Answer> SandboxAnswerFromName(std::string_view name) {
    return FromName(kAnswers, name);
}

std::optional<SandboxStoreOptions::RestoreAnswer> SandboxRestoreAnswerFromName(
    std::string_view name) {
    return FromName(kRestoreAnswers, name);
}

Result<void> ApplySandboxStoreConfig(std::string_view text, const std::string& where,
                                     SandboxStoreOptions& options) {
    const JsonParseResult parsed = ParseJsonText(text);
    if (!parsed.Ok()) {
        return Error{where, parsed.Describe()};
    }
    if (!parsed.value->is_object()) {
        return Error{where, "the file must hold one object"};
    }
    // Settings are collected in a copy, because an error may turn up after earlier keys were
    // already accepted.
    SandboxStoreOptions changed = options;
    for (const auto& [key, value] : parsed.value->items()) {
        // A value that is not text becomes an empty name, which matches no choice, so {"answer":
        // 1} is refused with the same message as an unknown word.
        const std::string name = value.is_string() ? value.get<std::string>() : std::string();
        if (key == "answer") {
            const auto answer = SandboxAnswerFromName(name);
            if (!answer) {
                return Error{where, "answer: not buy, cancel, fail or wait"};
            }
            changed.answer = *answer;
        } else if (key == "restore") {
            const auto answer = SandboxRestoreAnswerFromName(name);
            if (!answer) {
                return Error{where, "restore: not answer, fail or unanswered"};
            }
            changed.restore = *answer;
        } else if (key == "initialise") {
            if (name != "answer" && name != "fail") {
                return Error{where, "initialise: not answer or fail"};
            }
            changed.failInitialise = name == "fail";
        } else if (key == "latencySeconds") {
            // The type test must come first, since reading a double from a value that is not a
            // number throws.
            if (!value.is_number() || !std::isfinite(value.get<double>()) ||
                value.get<double>() < 0 || value.get<double>() > kLongestLatency) {
                return Error{where, "latencySeconds: not a number from 0 to 86400"};
            }
            changed.latencySeconds = value.get<double>();
        } else {
            // An unknown key is an error, so a misspelt setting is reported instead of silently
            // leaving the default in force.
            return Error{where, key + ": not a setting of the sandbox store"};
        }
    }
    options = changed;
    return {};
}

SandboxStore::SandboxStore(MainThreadQueue& queue, const Storage& storage,
                           std::function<double()> now, SandboxStoreOptions options)
    : queue_(queue), storage_(storage), now_(std::move(now)), options_(std::move(options)) {}

SandboxStore::~SandboxStore() = default;

// Builds JSON text nested three deep: the purchase data is dumped to text, that text and its
// signature form the payload, and the payload's text goes into the receipt. The signature covers
// the exact characters stored under "json", so the data is dumped once and that string is used for
// both. ordered_json keeps the members in the order they are set here.
std::string SandboxStore::Receipt(const std::string& store, const std::string& transactionId,
                                  const std::string& productId) {
    nlohmann::ordered_json data;
    data["orderId"] = transactionId;
    data["packageName"] = "com.brawnex.sandbox";
    data["productId"] = productId;
    data["purchaseState"] = 0;
    data["purchaseToken"] = transactionId;
    const std::string json = data.dump();
    nlohmann::ordered_json payload;
    payload["json"] = json;
    payload["signature"] = SandboxSignature(json);
    nlohmann::ordered_json receipt;
    receipt["Store"] = store;
    receipt["TransactionID"] = transactionId;
    receipt["Payload"] = payload.dump();
    return receipt.dump();
}

// Waits without blocking: a task that runs before its due time puts itself back in the queue. With
// a due time of 10.5, a drain at 10.4 posts it again and one at 10.5 runs it.
void SandboxStore::PostAt(double due, std::function<void()> task) {
    std::weak_ptr<int> alive = alive_;
    queue_.Post([this, alive, due, task = std::move(task)]() mutable {
        // Must stay ahead of any use of a member: the captured this dangles once the store is
        // destroyed, and alive_ goes away with it.
        if (alive.expired()) {
            return;  // the store is gone; nobody waits for the answer
        }
        // The small tolerance lets a task run when rounding leaves the clock a hair below the due
        // time.
        if (now_() + 1e-9 < due) {
            PostAt(due, std::move(task));  // looked at again at the next drain
            return;
        }
        task();
    });
}

// The due time is fixed here, so changing latencySeconds through Options() affects later answers
// and not those already posted.
void SandboxStore::Post(std::function<void()> task) {
    PostAt(now_() + options_.latencySeconds, std::move(task));
}

Result<SandboxLedger> SandboxStore::ReadLedger() {
    const std::string where = options_.ledgerFile.string();
    const FileRead read = storage_.Read(options_.ledgerFile);
    // No file is the normal state before the first purchase, so it counts as an empty ledger. A
    // file that exists but cannot be read goes the way of one that does not parse.
    if (read.status == FileRead::Status::Missing) {
        return SandboxLedger{};
    }
    Result<SandboxLedger> parsed =
        read.status == FileRead::Status::Read
            ? ParseSandboxLedger(read.text, where)
            : Result<SandboxLedger>(Error{where, "cannot be read: " + read.reason});
    if (parsed) {
        return parsed;
    }
    // Never written over: what the player bought may still be read from it by hand.
    for (int n = 1; n <= 100; ++n) {
        const std::filesystem::path aside =
            options_.ledgerFile.string() + ".broken-" + std::to_string(n);
        // Takes the first free name, so earlier broken ledgers are kept: with .broken-1 and
        // .broken-2 present, the file becomes .broken-3.
        if (storage_.Has(aside)) {
            continue;
        }
        if (IoError error; storage_.MoveAside(options_.ledgerFile, aside, error)) {
            Log::Error("the sandbox store's ledger " + parsed.error().Text() + "; set aside as " +
                       aside.string());
            // Still an error although the move worked, so the caller learns that the record was
            // lost from use. The next read finds no file and starts empty.
            return Error{where, parsed.error().what + "; set aside as " + aside.string()};
        }
        // A failed move is not tried again under another name; it leads to the stuck state below,
        // as does finding all 100 names taken.
        break;
    }
    ledgerStuck_ = true;
    Log::Error("the sandbox store's ledger " + parsed.error().Text() +
               " and could not be set aside; the store takes no purchase until it is mended");
    return parsed.error();
}

// Can be called again: both flags are cleared first, so a ledger that was stuck gets another
// chance to be read or moved aside.
void SandboxStore::Initialise(InitialiseDone done) {
    ready_ = false;
    ledgerStuck_ = false;
    // The product list is copied when this lambda is called, not when it is made. The final answer
    // therefore carries the active flags set further down, and later catalog changes do not reach
    // it.
    auto answer = [this, done = std::move(done)](PurchaseResult result, std::string message) {
        Post([done, result, message = std::move(message), products = catalog_.products] {
            done(result, message, products);
        });
    };
    if (options_.failInitialise) {
        answer(PurchaseResult::Failure, "the sandbox store was told to fail its start");
        return;
    }
    Result<SandboxCatalog> catalog = LoadSandboxCatalog(options_.catalogFile);
    if (!catalog) {
        // Emptied before answering, so the failure carries no products from an earlier start.
        catalog_ = {};
        answer(PurchaseResult::Failure, catalog.error().Text());
        return;
    }
    catalog_ = std::move(catalog).value();
    Result<SandboxLedger> ledger = ReadLedger();
    ledger_ = ledger ? std::move(ledger).value() : SandboxLedger{};
    // Set even when the ledger was bad: the caller is told of the failure, yet Buy can go on with
    // the empty ledger if the old file was moved aside. If it was not, ledgerStuck_ blocks
    // purchases.
    ready_ = true;
    for (StoreProduct& product : catalog_.products) {
        product.active =
            product.kind != ProductKind::Consumable && ledger_.Owns(product.productName);
    }
    if (!ledger) {
        answer(PurchaseResult::Failure, ledger.error().Text());
        return;
    }
    answer(PurchaseResult::Success, "ready");
}

// Logs at once but calls back later. The product is taken by value, so the delayed task does not
// depend on the catalog still holding it.
void SandboxStore::Fail(ProductDone done, StoreProduct product, std::string message) {
    Log::Info("sandbox store: " + product.productName + ": " + message);
    Post([done = std::move(done), product = std::move(product), message = std::move(message)] {
        done(PurchaseResult::Failure, message, product, PurchaseRecord{});
    });
}

void SandboxStore::Buy(std::size_t position, ProductDone done) {
    // There is no product to hand back here, so a placeholder names the position: asking for 5 in
    // a list of three answers with "#5".
    if (!ready_ || position >= catalog_.products.size()) {
        StoreProduct unknown;
        unknown.productName = "#" + std::to_string(position);
        Fail(std::move(done), std::move(unknown),
             ready_ ? "no product at that position" : "the store has not started");
        return;
    }
    const StoreProduct& product = catalog_.products[position];
    if (ledgerStuck_) {
        Fail(std::move(done), product, "the ledger cannot be read");
    } else if (awaiting_) {
        Fail(std::move(done), product, "another purchase waits for its answer");
    } else if (product.active) {
        Fail(std::move(done), product, "already owned");
    } else if (options_.answer == SandboxStoreOptions::Answer::Wait) {
        // Stored before onAwaiting runs, so the handler may call Answer() straight away and find
        // the purchase.
        awaiting_ = Pending{position, std::move(done)};
        if (onAwaiting) {
            onAwaiting(product);
        }
    } else {
        Decide(Pending{position, std::move(done)}, options_.answer);
    }
}

// Points into the catalog's list, so the pointer must not be kept across Initialise, which
// replaces that list.
const StoreProduct* SandboxStore::Awaiting() const {
    return awaiting_ ? &catalog_.products[awaiting_->position] : nullptr;
}

// True means that the waiting purchase was decided, not that it was bought: Cancel and Fail return
// true as well.
bool SandboxStore::Answer(SandboxStoreOptions::Answer answer) {
    if (!awaiting_ || answer == SandboxStoreOptions::Answer::Wait) {
        Log::Warning("sandbox store: no purchase waits for an answer");
        return false;
    }
    // Moving out of an optional leaves it engaged, so the reset is what frees the slot. It comes
    // before Decide so that the store no longer counts the purchase as waiting while it is
    // settled.
    Pending pending = std::move(*awaiting_);
    awaiting_.reset();
    Decide(std::move(pending), answer);
    return true;
}

// Settles one purchase. The refusals leave the ledger alone; a purchase is entered in a copy,
// written to disk, and only then taken over in memory.
void SandboxStore::Decide(Pending pending, SandboxStoreOptions::Answer answer) {
    StoreProduct& product = catalog_.products[pending.position];
    if (answer == SandboxStoreOptions::Answer::Cancel) {
        Fail(std::move(pending.done), product, "cancelled by the player");
        return;
    }
    if (answer != SandboxStoreOptions::Answer::Buy) {
        Fail(std::move(pending.done), product, "the payment was declined");
        return;
    }
    // Booked before it is answered: a kill between the two keeps the book right.
    SandboxLedger booked = ledger_;
    PurchaseRecord record;
    record.productId = product.productName;
    // Asked of the copy, so any change this makes to the book is dropped with it if the write
    // fails.
    record.transactionId = booked.NewTransactionId();
    record.localizedPrice = product.price;
    record.isoCurrencyCode = product.isoCurrencyCode;
    record.receipt = Receipt(catalog_.store, record.transactionId, product.productName);
    booked.purchases.push_back(
        {record.transactionId, product.productName, product.price, product.isoCurrencyCode});
    // Each purchase goes into the history, but only permanent items go into the owned list, and
    // the check keeps a product from being listed there twice.
    if (product.kind != ProductKind::Consumable && !booked.Owns(product.productName)) {
        booked.owned.push_back(product.productName);
    }
    // On failure ledger_ and the active flag are still untouched, so the player can try the same
    // product again.
    if (!storage_.Replace(options_.ledgerFile, ToText(booked))) {
        Fail(std::move(pending.done), product, "the ledger could not be written; nothing charged");
        return;
    }
    ledger_ = std::move(booked);
    // Set before the task below copies the product, so the callback sees the item as owned.
    if (product.kind != ProductKind::Consumable) {
        product.active = true;
    }
    Log::Info("sandbox store: " + product.productName + " bought, " + record.transactionId);
    Post([done = std::move(pending.done), product, record = std::move(record)] {
        done(PurchaseResult::Success, "purchased", product, record);
    });
}

// Reads the ledger afresh, gathers the owned permanent items, and posts one answer for each. The
// failing paths post failed once and return.
void SandboxStore::Restore(ProductDone perProduct, RestoreFailed failed) {
    // Moves the callback out of the parameter, so it may run only once per call; each use below is
    // followed by a return.
    const auto fail = [this, &failed](const std::string& why) {
        Log::Info("sandbox store: restore failed: " + why);
        Post(std::move(failed));
    };
    if (!ready_ || ledgerStuck_) {
        fail(ready_ ? "the ledger cannot be read" : "the store has not started");
        return;
    }
    switch (options_.restore) {
        case SandboxStoreOptions::RestoreAnswer::Unanswered:
            Log::Info("sandbox store: the restore is left unanswered");
            return;
        case SandboxStoreOptions::RestoreAnswer::Fail:
            fail("told to fail");
            return;
        case SandboxStoreOptions::RestoreAnswer::Answer:
            break;
    }
    // From the book on disk, as a store asks its server.
    Result<SandboxLedger> ledger = ReadLedger();
    if (!ledger) {
        fail(ledger.error().Text());
        return;
    }
    // Replaces the book in memory, so a ledger file changed since the start takes effect for later
    // purchases too.
    ledger_ = std::move(ledger).value();
    // Gathered before anything is posted, so that an empty result can be answered through failed.
    std::vector<std::pair<StoreProduct, PurchaseRecord>> owned;
    for (StoreProduct& product : catalog_.products) {
        if (product.kind == ProductKind::Consumable || !ledger_.Owns(product.productName)) {
            continue;
        }
        product.active = true;
        PurchaseRecord record;
        record.productId = product.productName;
        record.localizedPrice = product.price;
        record.isoCurrencyCode = product.isoCurrencyCode;
        // The loop does not stop at a match, so the last purchase in the list wins: entries A and
        // then B for one product give B. An owned product without an entry keeps an empty
        // transaction id, in its receipt too.
        for (const SandboxPurchase& p : ledger_.purchases) {
            if (p.productId == product.productName) {
                record.transactionId = p.transactionId;
            }
        }
        record.receipt = Receipt(catalog_.store, record.transactionId, product.productName);
        owned.emplace_back(product, std::move(record));
    }
    if (owned.empty()) {
        fail("nothing to restore");
        return;
    }
    for (auto& [product, record] : owned) {
        // perProduct is copied into each task because it is called once per item: two owned
        // products give two separate calls.
        Post([perProduct, product = std::move(product), record = std::move(record)] {
            perProduct(PurchaseResult::Success, "restored", product, record);
        });
    }
}

// The caller's answer is set before the configuration is applied, which lets the file override it.
// A file that is absent or cannot be read is passed over without a log line.
std::shared_ptr<SandboxStore> MakeSandboxStore(Runtime& runtime,
                                               const std::filesystem::path& catalogFile,
                                               SandboxStoreOptions::Answer answer) {
    const Storage& storage = runtime.GetStorage();
    SandboxStoreOptions options;
    options.catalogFile = catalogFile;
    options.ledgerFile = storage.Folder() / std::string(SandboxLedger::kFileName);
    options.answer = answer;
    const auto config = storage.Folder() / std::string(SandboxStoreOptions::kConfigFileName);
    if (const FileRead read = storage.Read(config); read.status == FileRead::Status::Read) {
        // A refused configuration changes nothing, so the answer passed in stays in force along
        // with the defaults.
        if (auto applied = ApplySandboxStoreConfig(read.text, config.string(), options); !applied) {
            Log::Error(applied.error().Text() + "; the sandbox store keeps its defaults");
        }
    }
    // The clock holds a reference to the runtime, and the queue and storage come from it, so the
    // runtime must outlive the store.
    return std::make_shared<SandboxStore>(
        runtime.GetMainThreadQueue(), storage,
        [&runtime] { return runtime.GetTime().unscaledTime; }, std::move(options));
}

}  // namespace Platform

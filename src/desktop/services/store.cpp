/*
 * Simulates an app store whose purchases survive a restart. A purchase is confirmed on a sheet,
 * written to a ledger file by `sell` and then told to the listener; it stays in the ledger until
 * `finishTransaction` removes it, and `init` delivers what is left there again. The ledger is read
 * from the file for each operation and not kept in memory, so the file is the only state besides
 * the listener. `init` has to come before `purchase`.
 */
#include "engine/services/store.hpp"

#include "desktop/services/makers.hpp"
#include "desktop/services/sheet.hpp"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace glyph::desktop {
namespace {

using State = StoreTransaction::State;

struct Listing {
    const char* id;
    const char* title;
    const char* description;
    const char* price;
};

constexpr Listing catalogue[] = {
    {"10psc", "10 Coins", "A handful of coins", "0.99"},
    {"60psc", "60 Coins", "A bag of coins", "4.99"},
    {"300psc", "300 Coins", "A chest of coins", "19.99"},
    {"5ppcats_p", "Category Bundle", "Today's five categories", "2.99"},
};

std::optional<StoreProduct> findProduct(const std::string& id) {
    for (const Listing& item : catalogue)
        if (id == item.id)
            return StoreProduct{id, item.title, item.description, item.price, fmt::format("${}", item.price)};
    return std::nullopt;
}

struct Purchase {
    std::string product;
    std::string identifier;
    std::string date;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Purchase, product, identifier, date)

/// What the store remembers across restarts.
struct Ledger {
    std::uint64_t sold = 0;
    std::vector<Purchase> unfinished;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Ledger, sold, unfinished)

constexpr const char* ledgerFile = "simulated_store.json";

// A missing file is an empty ledger. So is one that does not parse or lacks a field, since the
// generated conversion throws for an absent key; the next save then replaces it.
Ledger loadLedger(Engine& engine) {
    const auto stored = engine.files.read(Folder::documents, ledgerFile);
    if (!stored) return {};
    try {
        return nlohmann::json::parse(*stored).get<Ledger>();
    } catch (const nlohmann::json::exception&) {
        engine.console.print(fmt::format("simulated store: {} is damaged and was ignored", ledgerFile));
        return {};
    }
}

void saveLedger(Engine& engine, const Ledger& ledger) {
    engine.files.write(Folder::documents, ledgerFile, nlohmann::json(ledger).dump());
}

// Everything is derived from the record, so a purchase delivered again after a restart carries the
// same identifier and receipt as the first time.
StoreTransaction purchased(const Purchase& purchase) {
    return {.state = State::purchased,
            .productIdentifier = purchase.product,
            .identifier = purchase.identifier,
            .receipt = fmt::format("test receipt {} for {}", purchase.identifier, purchase.product),
            .date = purchase.date};
}

StoreTransaction failed(const std::string& id, const std::string& type, const std::string& reason) {
    return {.state = State::failed, .productIdentifier = id, .errorType = type, .errorString = reason};
}

/// A purchase is on record before anyone hears of it, so no crash can lose it.
StoreTransaction sell(Engine& engine, const std::string& id) {
    Ledger ledger = loadLedger(engine);
    const std::string date = std::to_string(engine.device.clock());
    // Made of at most eight characters of the device's id, the clock and the new count: device
    // "abcdef123456" at 1700 with 4 sold gives "test-abcdef12-1700-5". `sold` is raised here,
    // before the ledger is saved.
    const std::string identifier =
        fmt::format("test-{:.8}-{}-{}", engine.device.info().deviceID, date, ++ledger.sold);
    ledger.unfinished.push_back({id, identifier, date});
    try {
        saveLedger(engine, ledger);
    } catch (const Error& error) {
        // The changed ledger was a local copy and goes away with this return, so the buyer is told
        // of a failure.
        return failed(id, "storage", error.what());
    }
    return purchased(ledger.unfinished.back());
}

class SimulatedStore : public Store {
public:
    explicit SimulatedStore(Engine& engine) : engine_(engine) {}

    // Exactly one kind is offered: Google's on a device that calls itself Android, Apple's on any
    // other.
    bool offers(StoreKind kind) const override {
        return kind ==
               (engine_.device.info().platformName == "Android" ? StoreKind::google : StoreKind::apple);
    }

    void init(StoreKind, StoreListener listener) override {
        listener_ = std::move(listener);
        // Purchases that were paid for but not finished, for example because the game was closed
        // in between, are reported anew. The listener must be set first, as `deliver` copies it.
        for (const Purchase& purchase : loadLedger(engine_).unfinished) deliver(purchased(purchase));
    }

    bool canLoadProducts() const override { return true; }

    void loadProducts(const std::vector<std::string>& ids, ProductsListener listener) override {
        std::vector<StoreProduct> products;
        // Unknown ids are left out without an error and the rest keep the order asked for. The
        // listener is called even when the list is empty.
        for (const std::string& id : ids)
            if (const auto product = findProduct(id)) products.push_back(*product);
        engine_.timers.after(0ms, [listener, products] { listener(products); });
    }

    void purchase(const std::vector<std::string>& ids) override {
        if (!listener_) throw Error("a purchase was started before the store was initialised");
        // Each known product gets a sheet and a transaction of its own; an unknown one is answered
        // with a failure and does not hold up the others.
        for (const std::string& id : ids) {
            if (const auto product = findProduct(id))
                askToConfirm(*product);
            else
                deliver(failed(id, "invalidProduct", "The store has no such product"));
        }
    }

    void finishTransaction(const StoreTransaction& transaction) override {
        Ledger ledger = loadLedger(engine_);
        const auto same = [&](const Purchase& each) { return each.identifier == transaction.identifier; };
        // Finishing the same transaction twice is harmless: the second time nothing matches and
        // the file is not written.
        if (std::erase_if(ledger.unfinished, same) > 0) saveLedger(engine_, ledger);
    }

private:
    void deliver(const StoreTransaction& transaction) {
        // Queued, so that the listener is not called while `init` or `purchase` is still running.
        engine_.timers.after(0ms, [listener = listener_, transaction] { listener({transaction}); });
    }

    void askToConfirm(const StoreProduct& product) {
        const std::string& id = product.productIdentifier;
        const auto cancel = [listener = listener_, id] {
            listener({{.state = State::cancelled, .productIdentifier = id}});
        };
        // The sale happens on the tap, with the ledger as it is then. The action holds the engine
        // and a copy of the listener instead of the store, so the sheet does not depend on the
        // store's life. The listener can be called directly, as sheet actions already run from a
        // timer.
        const auto buy = [&engine = engine_, listener = listener_, id] { listener({sell(engine, id)}); };
        showSheet(engine_, {.notice = "TEST PURCHASE",
                            .title = fmt::format("{} for {}", product.title, product.localizedPrice),
                            .message = "This store is simulated.\nNo money changes hands.",
                            .buttons = {{"Cancel", cancel}, {"Buy", buy, true}}});
    }

    Engine& engine_;
    StoreListener listener_;
};

} // namespace

std::shared_ptr<Store> makeSimulatedStore(Engine& engine) {
    return std::make_shared<SimulatedStore>(engine);
}

} // namespace glyph::desktop

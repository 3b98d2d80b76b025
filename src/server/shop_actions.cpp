/*
 * Credits store purchases and sells categories for coins. purchase records the transaction first
 * and lets deliver turn the product id into coins or categories only if the record is new.
 * unlockCategory goes through buyCategory instead. Both build the player's reply after the change,
 * so that it can show the new state.
 */
#include "server/call.hpp"
#include "server/categories.hpp"
#include "server/players.hpp"

#include <fmt/format.h>

namespace glyph::server {
namespace {

struct CoinPack {
    std::string_view product_id;
    int coins;
};

constexpr std::array<CoinPack, 3> coin_packs{{{"10psc", 10}, {"60psc", 60}, {"300psc", 300}}};
constexpr std::string_view bundle_product_id = "5ppcats_p";

// Returns what the player is told.
std::string deliver(Call& call, const std::string& product_id) {
    // Product ids must match exactly. An id that is no coin pack has to be the bundle, or it is
    // refused below.
    for (const CoinPack& pack : coin_packs) {
        if (pack.product_id != product_id) continue;
        earnCoins(call, pack.coins);
        return fmt::format("{} coins added", pack.coins);
    }
    if (product_id != bundle_product_id) throw Refusal("That product is not on sale");
    // The bundle is whatever the category table flags as in_bundle, so a change there changes what
    // this product grants.
    for (const Category& category : categories())
        if (category.in_bundle) grantCategory(call, category.id);
    return "Bundle unlocked";
}

// A transaction comes again when its reply was lost. It succeeds again, so that the client finishes it.
Json purchase(Call& call) {
    const std::string transaction_id = call.text("transaction_id");
    const std::string product_id = call.text("product_id");
    // Without this check, purchases with an empty id would share one record, and all after the
    // first would count as already credited.
    if (transaction_id.empty()) throw Refusal("That purchase has no transaction");
    // The insert is itself the test for a repeat, so no separate lookup is needed. A first "60psc"
    // adds 60 coins; the same transaction sent again changes no row and only gets the other
    // notice.
    const bool is_new = call.db.run("INSERT OR IGNORE INTO purchases VALUES (?, ?, ?)",
                                    {transaction_id, call.player, product_id});
    call.notices.push_back(is_new ? deliver(call, product_id) : "That purchase was already credited");
    return playerReply(call);
}

Json listCategories(Call&) {
    return {{"categories", categoryRecords()}};
}

Json unlockCategory(Call& call) {
    // The purchase comes before playerReply, so the reply is built from the player's state after
    // paying.
    buyCategory(call, call.number("category_id"));
    Json reply = playerReply(call);
    reply["categories"] = categoryRecords();
    return reply;
}

} // namespace

Actions shopActions() {
    using enum Access;
    return {
        {.name = "inapp_purchase", .access = player, .answer = purchase, .paid_for = true},
        {"categories", player, listCategories},
        {"unlock_category", player, unlockCategory},
    };
}

} // namespace glyph::server

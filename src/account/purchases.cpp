/*
 * Carries a purchase from the store to the server and back. `startPurchase` hands over the
 * product, and the store reports to `transactionCallback`, which finishes everything but a paid
 * transaction at once. A paid one goes to `addPremium`, which sends the receipt and finishes only
 * after a clear answer. The confirmed reply is then merged into the player record, the page is
 * opened again and the server's messages are shown one by one.
 */
#include "account/purchases.hpp"

#include "account/fetch.hpp"
#include "account/server_operation.hpp"
#include "frame/device.hpp"
#include "frame/encoding.hpp"
#include "frame/log.hpp"
#include "frame/pages.hpp"
#include "kit/activity.hpp"
#include "kit/notices.hpp"
#include "kit/table_view.hpp"

#include <fmt/format.h>

namespace glyph::user {
namespace {

using State = StoreTransaction::State;

/// A receipt is as good as the money, so the console hears only whether there is one.
const char* receiptNote(bool present) {
    return present ? "(present)" : "(absent)";
}

void dumpTransaction(const App& app, const StoreTransaction& transaction) {
    // The state's number is the index, so the names must follow the order of `State`; `at` throws
    // for a state beyond the fifth. The receipt is left out of the dump.
    constexpr std::array stateNames{"purchased", "restored", "cancelled", "failed", "unknown"};
    dump(app, {{"state", stateNames.at(static_cast<std::size_t>(transaction.state))},
               {"productIdentifier", transaction.productIdentifier},
               {"identifier", transaction.identifier},
               {"date", transaction.date}});
}

void logRestored(const App& app, const StoreTransaction& transaction) {
    logLine(app, "Transaction restored (from previous session)");
    const std::pair<const char*, std::string> lines[] = {
        {"productIdentifier", transaction.productIdentifier},
        {"receipt", receiptNote(transaction.receipt.has_value())},
        {"transactionIdentifier", transaction.identifier},
        {"date", transaction.date},
        {"originalReceipt", receiptNote(!transaction.originalReceipt.empty())},
        {"originalTransactionIdentifier", transaction.originalIdentifier},
        {"originalDate", transaction.originalDate},
    };
    for (const auto& [label, value] : lines) logLine(app, fmt::format("{}\t{}", label, value));
}

// The paid state is handled by the caller before this, so the default branch is left for unknown
// states.
void logUnpaid(const App& app, const StoreTransaction& transaction) {
    switch (transaction.state) {
    case State::restored: return logRestored(app, transaction);
    case State::cancelled: return logLine(app, "User cancelled transaction");
    case State::failed:
        logLine(app, "failed STATE");
        return logLine(app, fmt::format("Transaction failed, type:\t{}\t{}", transaction.errorType,
                                        transaction.errorString));
    default: return logLine(app, "unknown event");
    }
}

void finish(App& app, const StoreTransaction& transaction) {
    // Without a store service there is nobody to tell, and the call does nothing.
    if (const auto& store = app.engine.services.store) store->finishTransaction(transaction);
}

/// A server that does not know the player refuses everything, which says nothing about the purchase.
/// So a refusal counts only once the same token has fetched the player.
void finishRefused(App& app, const StoreTransaction& transaction) {
    // The transaction is copied into the callback, since the fetch answers later. If the fetch
    // fails too, the purchase stays unfinished.
    const auto onFetch = [&app, transaction](const ReplyEnvelope& fetched) {
        if (fetched.succeeded()) finish(app, transaction);
    };
    UserUtils::GetUserInfo(app, {.callback = onFetch, .show_indicator = false});
}

/// Only one notice can be open, so each text waits until the one before it has slid away.
void showInTurn(App& app, std::vector<std::string> texts, bool success) {
    // Ends the chain: each round takes one text off the front and passes on the rest.
    if (texts.empty()) return;
    const std::string first = texts.front();
    texts.erase(texts.begin());
    // With "A" and "B", closing A starts a timer of 300 ms that shows B; closing B starts one
    // more, which finds the list empty.
    const Task showRest = [&app, texts, success] {
        app.globalRegistry.page_timers["purchaseMessage"] =
            app.timers.after(300ms, [&app, texts, success] { showInTurn(app, texts, success); });
    };
    (success ? GameUtils::ShowNotice : GameUtils::ShowError)(app, first,
                                                             {.fading = success, .onClose = showRest});
}

void applyConfirmation(App& app, const ReplyEnvelope& reply) {
    // A failed confirmation changes neither the record nor the page; its messages are shown as
    // errors.
    if (!reply.succeeded()) return showInTurn(app, reply.message, false);
    // If the token has changed since the request, `askServer` has emptied the data. The merge then
    // finds nothing to take over, but the page and the messages still follow.
    overwriteUser(app, reply.data, MergeMode::api_hard);
    GameUtils::LockTableScroll(app);
    GamePages::ChangePage(app, app.globalRegistry.current_page_name);
    showInTurn(app, reply.message, true);
}

} // namespace

void startPurchase(App& app, const std::string& productId) {
    const auto& service = app.engine.services.store;
    if (!service) {
        // After the close of a modal, which takes until the next frame.
        app.timers.after(1ms, [&app] { GameUtils::ShowError(app, "This device has no store"); });
        return;
    }
    // The product goes out as a list of one. The indicator then stays on until
    // `transactionCallback` hides it.
    service->purchase({productId});
    GameUtils::ToggleActivityIndicator(app, true);
}

void transactionCallback(App& app, const StoreTransactionEvent& event) {
    const StoreTransaction& transaction = event.transaction;
    if (app.debug.debug_store) dumpTransaction(app, transaction);
    GameUtils::ToggleActivityIndicator(app, false);
    // Restored, cancelled, failed and unknown transactions are logged and finished without asking
    // the server.
    if (transaction.state != State::purchased) {
        logUnpaid(app, transaction);
        return finish(app, transaction);
    }
    logLine(app, "purchased STATE");
    // Not finished here: that waits for the server's answer in `addPremium`, which shows the
    // indicator again meanwhile.
    addPremium(app, transaction, isAndroid(app) ? "android" : "ios");
    logLine(app, "Transaction succuessful!");
}

void addPremium(App& app, const StoreTransaction& transaction, const std::string& platform) {
    // A missing receipt is sent as the encoding of an empty text, so the field is there in any
    // case.
    const RequestParams params{{"product_id", transaction.productIdentifier},
                               {"transaction_id", transaction.identifier},
                               {"transaction_receipt", base64url(transaction.receipt.value_or(""))},
                               {"platform", platform}};
    // The token is noted at sending and compared at the reply. A success finishes the purchase; a
    // refusal with status 403 under the same token leads to the check in `finishRefused`. A 503, a
    // missing reply, a changed token or a request without one leaves a purchase that did not
    // succeed open.
    const auto onReply = [&app, transaction, sentToken = app.appstate.api_token](const ReplyEnvelope& reply,
                                                                                 const NetworkEvent& event) {
        GameUtils::ToggleActivityIndicator(app, false);
        // Left unfinished, the purchase is delivered again at the next start.
        if (reply.succeeded())
            finish(app, transaction);
        else if (isVerdict(reply, event) && sentToken && sentToken == app.appstate.api_token)
            finishRefused(app, transaction);
        // Runs for each outcome, so the player sees the server's messages even when the purchase
        // stays open.
        applyConfirmation(app, reply);
    };
    GameUtils::ToggleActivityIndicator(app, true);
    askServer(app, "api/inapp_purchase", params, onReply);
}

} // namespace glyph::user

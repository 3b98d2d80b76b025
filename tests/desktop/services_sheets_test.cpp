/*
 * Works the simulated alert, share sheet, offer wall, store and social service as a player would,
 * by tapping their labels. A service is called, its sheet appears among texts(), and the answer
 * reaches the listener during the wait that tap(label) includes. The store tests restart the
 * engine to see what was saved, and the social test checks that nothing went to the network.
 */
#include "desktop/services_rig.hpp"
#include "engine/services/native_widgets.hpp"
#include "engine/services/offer_wall.hpp"
#include "engine/services/share_sheet.hpp"
#include "engine/services/social.hpp"
#include "engine/services/store.hpp"

#include <nlohmann/json.hpp>

namespace glyph::desktop {
namespace {

using namespace testing;
using State = StoreTransaction::State;
using Sheets = ServicesRig;

TEST_F(Sheets, AnAlertHoldsAllInputUntilAButtonAnswers) {
    int reached = 0;
    const auto game = engine->display.newScreenRect({});
    // A count above 0 converts to true, so the game would claim any touch that got through to it.
    game->onTouch([&](const TouchEvent&) { return ++reached; });
    game->onTap([&](const TapEvent&) { return ++reached; });
    std::vector<std::size_t> answers;
    // A huge message with an invalid byte at its end must still leave title and buttons within
    // reach.
    services().native->showAlert("Alert", std::string(100'000, '\n') + "\xFF", {"No", "Later", "Yes"},
                                 [&](std::size_t button) { answers.push_back(button); });
    tap(Point{5, 5});
    tap("Alert");
    tap("Later");
    EXPECT_EQ(reached, 0);
    // Buttons count from 0, so "Later" is 1. Tapping the title gave no answer.
    EXPECT_THAT(answers, ElementsAre(1));
    // Only the game's own rectangle is left, so the alert has removed all its objects.
    EXPECT_EQ(engine->display.liveCount(), 1u);
}

TEST_F(Sheets, SharingCopiesTheTextOrCancelsAndSaysWhich) {
    std::vector<std::optional<std::string>> types;
    const auto note = [&](const ShareEvent& event) { types.push_back(event.type); };
    services().sharing->show("Play this", std::nullopt, note);
    tap("Copy text");
    // No file was ever written under this name, and the sheet has to open all the same. Cancelling
    // reports no type and leaves the clipboard as it was.
    services().sharing->show("Not this", engine->files.pathFor(Folder::caches, "missing.jpg"), note);
    tap("Cancel");
    EXPECT_THAT(types, ElementsAre("copy", std::nullopt));
    EXPECT_EQ(platform->clipboard(), "Play this");
}

TEST_F(Sheets, TheOfferWallSaysThatItHasNoOffers) {
    services().offerWall->launch();
    EXPECT_THAT(texts(), IsSupersetOf({"SIMULATED OFFER WALL", "No offers"}));
    tap("Close");
    EXPECT_THAT(texts(), IsEmpty());
}

struct SimulatedStore : ServicesRig {
    SimulatedStore() { reopen(); }

    void reopen() {
        restart();
        heard.clear();
        services().store->init(StoreKind::apple, [this](const StoreTransactionEvent& event) {
            heard.push_back(event.transaction);
        });
        // Nothing may be delivered from within init; open purchases follow during the wait.
        EXPECT_THAT(heard, IsEmpty());
        wait();
    }
    StoreTransaction buy(const std::string& id, const std::string& button = "Buy") {
        services().store->purchase({id});
        EXPECT_THAT(texts(), Contains("TEST PURCHASE"));
        tap(button);
        // If nothing was heard, the index wraps round and at() throws instead of reading outside
        // the vector.
        return heard.at(heard.size() - 1);
    }

    std::vector<StoreTransaction> heard;
};

TEST_F(SimulatedStore, ListsOnlyTheProductsItKnows) {
    std::vector<std::string> prices;
    // The answer keeps the order of the request and leaves out the unknown "other": the price for
    // 300 comes before that for 10.
    services().store->loadProducts({"300psc", "other", "10psc"},
                                   [&](const std::vector<StoreProduct>& products) {
                                       for (const StoreProduct& product : products)
                                           prices.push_back(product.localizedPrice);
                                   });
    EXPECT_THAT(prices, IsEmpty());
    services().store->purchase({"other"});
    wait();
    EXPECT_THAT(prices, ElementsAre("$19.99", "$0.99"));
    EXPECT_THAT(heard, ElementsAre(Field(&StoreTransaction::state, State::failed)));
}

TEST_F(SimulatedStore, DeliversAPurchaseAtEveryStartUntilItIsFinished) {
    // One purchase is finished, one left open and one cancelled. Only the open one may return
    // after the restart, with the same identifier and receipt.
    const StoreTransaction finished = buy("10psc");
    const StoreTransaction open = buy("60psc");
    EXPECT_EQ(buy("300psc", "Cancel").state, State::cancelled);
    services().store->finishTransaction(finished);

    reopen();
    ASSERT_THAT(heard, SizeIs(1));
    EXPECT_EQ(heard[0].state, State::purchased);
    EXPECT_EQ(heard[0].productIdentifier, "60psc");
    EXPECT_EQ(heard[0].identifier, open.identifier);
    EXPECT_EQ(heard[0].receipt, open.receipt);
    services().store->finishTransaction(heard[0]);

    reopen();
    EXPECT_THAT(heard, IsEmpty());
    // The earlier purchases are both finished, yet their identifiers must not be given out again.
    EXPECT_THAT(buy("10psc").identifier, Not(AnyOf(finished.identifier, open.identifier)));
}

TEST_F(SimulatedStore, SurvivesADamagedLedgerAndFailsAPurchaseItCannotRecord) {
    // Cut off in the middle of the list, this is not valid JSON. The store has to start regardless
    // and accept a new purchase.
    engine->files.write(Folder::documents, "simulated_store.json", R"({"sold": [)");
    reopen();
    EXPECT_EQ(buy("10psc").state, State::purchased);

    engine->files.remove(Folder::documents, "simulated_store.json");
    // A folder under the ledger's name makes writing it impossible, so the purchase must be
    // reported as failed and not as made.
    engine->files.makeFolders(Folder::documents, "simulated_store.json");
    EXPECT_EQ(buy("10psc").state, State::failed);
}

struct SimulatedSocial : ServicesRig {
    void login() {
        services().social->login("1", [this](const SocialEvent& event) { last = event; });
        wait();
    }
    // Needs an earlier login(), whose listener also receives the replies to requests and stores
    // them in last. A response that is not JSON makes parse throw.
    nlohmann::json ask(const std::string& path) {
        services().social->request(path);
        wait();
        return nlohmann::json::parse(last.response);
    }

    SocialEvent last;
};

TEST_F(SimulatedSocial, AnswersOnlyWhileItsTokenIsGood) {
    login();
    tap("Cancel");
    EXPECT_EQ(last.phase, SocialEvent::Phase::loginCancelled);
    // 190 comes back here without a token and again below, once the token is 61 minutes old.
    EXPECT_EQ(ask("me")["error"]["code"], 190);

    login();
    tap("Log in");
    EXPECT_EQ(last.phase, SocialEvent::Phase::login);
    EXPECT_TRUE(last.token);
    EXPECT_EQ(ask("me")["id"], "100000000000001");
    const auto friends = ask("me/friends")["data"];
    EXPECT_TRUE(friends.front().contains("installed"));
    EXPECT_FALSE(friends.back().contains("installed"));
    EXPECT_EQ(ask("me/feed")["error"]["code"], 100);

    wait(61min);
    // The session still counts as open, so no dialog appears, but the old token stays. Only
    // logging out and in again brings a good one.
    login();
    EXPECT_THAT(texts(), IsEmpty()) << "an open session asks nothing";
    EXPECT_EQ(ask("me")["error"]["code"], 190);
    services().social->logout();
    login();
    tap("Log in");
    EXPECT_EQ(ask("me")["name"], "Sam Sample");
    EXPECT_THAT(http.requests, IsEmpty());
}

TEST_F(SimulatedSocial, TheRequestDialogNamesTheChosenFriends) {
    login();
    tap("Log in");
    services().social->showDialog("apprequests", {{"message", "Join me"}});
    // Three names are tapped but two ids come back: a tap reverses a choice, so a friend who was
    // already chosen drops out.
    for (const char* label : {"Ada Example", "Ben Example", "Elif Example", "Send"}) tap(label);
    EXPECT_TRUE(last.didComplete);
    // The brackets of to[0] and to[1] arrive percent-encoded, as %5B and %5D.
    EXPECT_THAT(last.response, MatchesRegex("fbconnect://success\\?request=[0-9]+"
                                            "&to%5B0%5D=100000000000003&to%5B1%5D=100000000000006"));

    services().social->showDialog("apprequests", {});
    tap("Cancel");
    EXPECT_THAT(last.response, Not(HasSubstr("request")));
}

} // namespace
} // namespace glyph::desktop

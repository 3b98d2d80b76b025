/*
 * Follows a purchase from the tap in the store to the credited coins. The store hands over a
 * transaction, the game confirms it with the server, and only then is it finished; one that isn't
 * finished comes back at the next start. The tests break this chain at different points, restart
 * the game, and count coins and confirmations to show that nothing is lost or credited twice.
 */
#include "account/account_test.hpp"
#include "account/purchases.hpp"
#include "account/signup.hpp"
#include "account/store_items.hpp"

namespace glyph::test {
namespace {

class Purchase : public AccountTest {
protected:
    void buy(const std::string& product) {
        app().engine.services.store->purchase({product});
        settle();
        tapText("Buy");
        settle();
    }
    // Counts since the requests were last forgotten, and failed attempts are included.
    std::size_t confirmations() { return network.requests("api/inapp_purchase").size(); }
};

TEST_F(Purchase, IsConfirmedShownAndFinished) {
    // The device has to be set before the game starts. It is reported to the server as "android".
    launch.platform.device = "kindle-fire";
    startOnBlank();
    buy("60psc");
    EXPECT_EQ(player().coins(), 85);
    EXPECT_EQ(builds, 1);
    EXPECT_THAT(texts(), ::testing::Contains(::testing::HasSubstr("60")));
    EXPECT_EQ(sent("api/inapp_purchase").at("platform"), "android");
    // A purchase left open would be confirmed again here; the count of 1 shows that it was
    // finished.
    restart();
    EXPECT_EQ(confirmations(), 1u);
}

TEST_F(Purchase, ALostConfirmationIsCreditedExactlyOnceAfterARestart) {
    startOnBlank();
    // The reply is lost, nothing gets through at all, or the answer isn't JSON. To the game they
    // look alike, so it must ask again and leave it to the server not to credit twice.
    const std::function<void()> mishaps[] = {
        [this] { network.loseReplies("api/inapp_purchase"); },
        [this] { network.offline = true; },
        [this] { network.answerText("api/inapp_purchase", "Bad gateway"); },
    };
    int coins = 25;
    for (const auto& mishap : mishaps) {
        network.forgetRequests();
        mishap();
        buy("10psc");
        // Coins are shown only after a sound reply, so the old amount still stands.
        EXPECT_EQ(player().coins(), coins);
        network.restore();
        coins += 10;
        // The first start repeats the confirmation and adds 10 coins. The second finds nothing
        // left to do, so the count stays at two: the failed attempt and the repeat. Over the three
        // mishaps the coins go 35, 45, 55.
        for (int starts = 0; starts < 2; ++starts) {
            restart();
            EXPECT_EQ(screen(), "mainpage");
            EXPECT_EQ(player().coins(), coins);
            EXPECT_EQ(confirmations(), 2u);
        }
    }
}

TEST_F(Purchase, ItsMessagesAreShownOneAfterTheOther) {
    startOnBlank();
    network.answer("api/inapp_purchase", {{"success", 1}, {"message", {"First", "Second"}}});
    buy("10psc");
    // The exact list proves that the second text isn't on the screen together with the first.
    EXPECT_EQ(texts(), std::vector<std::string>{"First"});
    EXPECT_TRUE(waitUntil([this] { return sees("Second"); }));
}

TEST_F(Purchase, ARefusalShowsItsMessageAndFinishesIt) {
    startOnBlank();
    // The reply carries both an error and a message, and only the message may be shown. A refusal
    // is final, so the restart sends nothing more.
    network.answer("api/inapp_purchase", {{"success", 0}, {"error", "unseen"}, {"message", {"Bad receipt"}}});
    buy("10psc");
    EXPECT_TRUE(sees("Bad receipt"));
    EXPECT_FALSE(sees("unseen"));
    restart();
    EXPECT_EQ(confirmations(), 1u);
}

TEST_F(Purchase, WaitsForAPlayerToCredit) {
    startOnBlank();
    // With no player there is nobody to credit, so the purchase has to wait through the sign-up
    // and reach the new player: 25 coins plus 10.
    user::logout(app());
    buy("10psc");
    user::signup(app());
    settle();
    restart();
    EXPECT_EQ(player().coins(), 35);
}

TEST_F(Purchase, OutlivesATokenThatTheServerRejects) {
    startOnBlank();
    app().appstate.api_token = "no-longer-known";
    buy("10psc");
    // The rejected token leads back to the start screen, where "Play" gives the player a new
    // account. The waiting purchase is credited there.
    ASSERT_TRUE(waitUntil([this] { return sees("Play"); }));
    settle();
    tapText("Play");
    settle();
    restart();
    EXPECT_EQ(player().coins(), 35);
}

TEST_F(Purchase, OtherStatesSendNothingAndLogNoReceipt) {
    startOnBlank();
    // Store logging is on, so the check that no receipt reaches the console covers the debug
    // output too.
    app().debug.debug_store = true;
    using enum StoreTransaction::State;
    for (const auto state : {restored, cancelled, failed, unknown})
        user::transactionCallback(
            app(), {{.state = state, .receipt = "worth-money", .originalReceipt = "worth-money"}});
    EXPECT_EQ(confirmations(), 0u);
    EXPECT_THAT(console, ::testing::Not(::testing::HasSubstr("worth-money")));
}

TEST_F(Purchase, StoreItemsComeFromTheStoreOrTheSettings) {
    startOnBlank({"storeitems"});
    user::getStoreItems(app());
    settle();
    EXPECT_EQ(params().result.at("products").at(2).at("title"), "300 Coins");

    app().engine.services.store.reset();
    // No settle is needed: without a store the list is made at once from the settings, and the
    // title is built from the number of coins.
    user::getStoreItems(app());
    EXPECT_EQ(params().result.at("products").at(1),
              R"({"productIdentifier": "60psc", "title": "60 Glyph Tumble Coins",
        "description": "For redemption on Glyph Tumble", "localizedPrice": "$4.99"})"_json);
}

} // namespace
} // namespace glyph::test

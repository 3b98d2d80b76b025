/*
 * Walks through the store screen, the coins modal, the bundle offer, the offer wall and the subnav
 * by tapping texts and reading what is then on screen. SlowStore and NotingWall take the place of
 * the platform's services: the first holds back its product list until a test releases it, the
 * second notes the calls it gets. Device and configuration go into launch before the app starts,
 * while these services are put into the running app afterwards.
 */
#include "engine/services/offer_wall.hpp"
#include "engine/services/store.hpp"
#include "frame/device.hpp"
#include "frame/redact.hpp"
#include "kit/activity.hpp"
#include "kit/modal.hpp"
#include "shop/purchases_prompt.hpp"
#include "shop/subnav.hpp"
#include "support/game_test.hpp"

namespace glyph::test {
namespace {

using testing::ElementsAre;

/// Answers for its products only when the test lets it.
struct SlowStore : Store {
    // When false, canLoadProducts() says no and the shop has to use its fallback packs.
    bool lists = true;
    std::vector<std::string> asked, bought;
    // Kept so that a test can deliver the list while the modal is loading, closing or already
    // gone. A later loadProducts() replaces it.
    ProductsListener answer;

    bool offers(StoreKind) const override { return true; }
    void init(StoreKind, StoreListener) override {}
    bool canLoadProducts() const override { return lists; }
    void loadProducts(const std::vector<std::string>& ids, ProductsListener listener) override {
        asked = ids;
        answer = std::move(listener);
    }
    // Only notes the ids and reports nothing back, so a purchase made here stays pending for the
    // shop.
    void purchase(const std::vector<std::string>& ids) override { bought = ids; }
    void finishTransaction(const StoreTransaction&) override {}
};

struct NotingWall : OfferWall {
    std::vector<std::string> calls;

    std::string start(const std::string& appId, const std::string& userId,
                      const std::string& token) override {
        calls.push_back(fmt::format("start {} {} {}", appId, userId, token));
        // A recognisable text that a test can search the console for, since the credentials must
        // not be logged.
        return "credentials-for-no-log";
    }
    void launch() override { calls.push_back("launch"); }
};

class Shop : public GameTest {
protected:
    void press(const std::string& text) {
        tapText(text);
        // Long enough for a modal to finish sliding; a test that needs a moment in between taps
        // directly and waits less.
        wait(700ms);
    }
    /// On a device that sells coins: the Kindle edition has no row for them.
    void openStore() {
        if (launch.platform.device == "kindle-fire") launch.platform.device = "android";
        startAsNewPlayer();
        open("store");
    }
    std::shared_ptr<SlowStore> slowStore() {
        auto store = std::make_shared<SlowStore>();
        // The app and the test share the store, so the test can still call answer after the shop
        // has stopped waiting for it.
        app().engine.services.store = store;
        return store;
    }
    PlayerInfo& player() { return *app().user.info; }
};

TEST_F(Shop, BoughtCoinsShowInTheBalance) {
    openStore();
    EXPECT_TRUE(sees("You have 25 Coins"));
    gallery("shop-store");
    press("Buy More Coins");
    gallery("shop-coins");
    press("$4.99");
    // Cancelling has to switch the activity indicator off and leave the 25 coins alone. The second
    // attempt goes through and gives 25 + 60 = 85.
    press("Cancel");
    EXPECT_FALSE(GameUtils::ActivityIndicatorStatus(app()));
    EXPECT_TRUE(sees("You have 25 Coins"));

    press("Buy More Coins");
    press("$4.99");
    press("Buy");
    EXPECT_TRUE(sees("60 coins added"));
    EXPECT_TRUE(sees("You have 85 Coins"));
}

TEST_F(Shop, APurchaseWhoseConfirmationIsLostIsCreditedOnce) {
    openStore();
    // With the reply lost, the app has no confirmation to act on and still shows 25 coins.
    network.loseReplies("api/inapp_purchase");
    for (const char* text : {"Buy More Coins", "$0.99", "Buy"}) press(text);
    EXPECT_TRUE(sees("You have 25 Coins"));

    network.restore();
    // The first start sends the unconfirmed purchase again and the second has nothing left to
    // send. That makes two requests in total, and the balance is 25 + 10 = 35 both times.
    for (int restart = 0; restart < 2; ++restart) {
        start();
        wait(3s);
        open("store");
        EXPECT_TRUE(sees("You have 35 Coins"));
    }
    EXPECT_EQ(network.requests("api/inapp_purchase").size(), 2u);
}

TEST_F(Shop, ProductsKeepTheConfiguredOrderAndALateListIsDropped) {
    openStore();
    const auto store = slowStore();
    const std::vector<StoreProduct> products{
        {.productIdentifier = "300psc", .title = "Chest", .localizedPrice = "€20"},
        {.productIdentifier = "unasked", .title = "Stray", .localizedPrice = "€5"},
        {.productIdentifier = "10psc", .title = "Handful", .localizedPrice = "€1"}};
    press("Buy More Coins");
    gallery("shop-coins-loading");
    store->answer(products);
    EXPECT_FALSE(sees("Loading...") || sees("Stray"));
    // Chest has to sit 40 below Handful although the store named it first, and the product nobody
    // asked for gets no row.
    EXPECT_EQ(findText("Chest")->y - findText("Handful")->y, 40);

    for (const Millis delay : {50ms, 700ms}) { // while the modal slides out, and after
        // Clears what the previous step left open, so that the press below opens a new modal and
        // stores a new listener.
        GameUtils::KillModal(app());
        wait(700ms);
        press("Buy More Coins");
        // This tap closes the modal while its list is still awaited. The answer then comes during
        // the slide or after it, and must not bring any products up in either case.
        tap(Point{10, 60});
        wait(delay);
        store->answer(products);
        EXPECT_FALSE(sees("Chest"));
    }
}

TEST_F(Shop, AStoreThatListsNothingSellsTheFallbackPacks) {
    launch.platform.device = "android";
    // Has to be set before openStore(), which starts the app.
    launch.settings.gen_config.android_product_ids = {"small", "medium", "large"};
    setDeveloperOverrides({{"debug_earn", true}});
    openStore();
    const auto store = slowStore();
    store->lists = false;
    press("Buy More Coins");
    EXPECT_TRUE(sees("300 Glyph Tumble Coins"));
    EXPECT_FALSE(sees("Earn Coins") || sees("Get Free Coins"));
    gallery("shop-coins-fallback");
    press("$19.99");
    // The fallback row must buy under the id configured for Android.
    EXPECT_THAT(store->bought, ElementsAre("large"));
    // SlowStore gives no result, so the indicator has to stay on.
    EXPECT_TRUE(GameUtils::ActivityIndicatorStatus(app()));
}

TEST_F(Shop, WithoutAStoreThePlayerIsToldAndNotKeptWaiting) {
    openStore();
    // Without a store nothing can report a result, so the shop itself has to show the message and
    // end the waiting.
    app().engine.services.store.reset();
    press("Buy More Coins");
    press("$0.99");
    EXPECT_TRUE(sees("This device has no store"));
    EXPECT_FALSE(GameUtils::ActivityIndicatorStatus(app()));
}

TEST_F(Shop, TheOfferWallIsStartedOnceForEachPlayerWithItsPlatformsCredentials) {
    GenConfig& gen = launch.settings.gen_config;
    gen.offerwall_app_id = "12345";
    gen.offerwall_security_token = "secret-of-apple";
    const auto wall = std::make_shared<NotingWall>();
    // The device is set before the start, and the wall is put in after it because the services
    // belong to the running app. Clearing the calls keeps those from the previous device out of
    // the next check.
    const auto openOn = [&](const char* device) {
        launch.platform.device = device;
        start();
        wait(2s);
        open("store");
        app().engine.services.offerWall = wall;
        wall->calls.clear();
    };
    startAsNewPlayer();
    openOn("iphone5");
    for (const char* text : {"Get Free Coins", "Buy More Coins", "Earn Coins"}) press(text);
    EXPECT_FALSE(registry().modal_mode);
    // A different id counts as a different player, so the wall has to be started again before it
    // is launched.
    player().account["id"] = 7;
    press("Get Free Coins");
    // Three launches need only two starts, one for id 66 and one for id 7. The second launch came
    // from Earn Coins inside the coins modal.
    EXPECT_THAT(wall->calls, ElementsAre("start 12345 66 secret-of-apple", "launch", "launch",
                                         "start 12345 7 secret-of-apple", "launch"));
    EXPECT_EQ(console.find("credentials-for-no-log"), std::string::npos);

    // The other platform's pair is no use on Android.
    openOn("android");
    press("Get Free Coins");
    EXPECT_THAT(wall->calls, testing::IsEmpty());
    EXPECT_NE(console.find("Offer wall not started"), std::string::npos);

    gen.android_offerwall_app_id = "67890";
    gen.android_offerwall_security_token = "secret-of-android";
    openOn("android");
    press("Get Free Coins");
    EXPECT_THAT(wall->calls, ElementsAre("start 67890 66 secret-of-android", "launch"));
    // The Android token from the configuration counts as a secret and is cut out of text that
    // passes through redactText.
    EXPECT_EQ(redactText(app(), "sent secret-of-android"), "sent ");
}

TEST_F(Shop, RowsFollowThePlayerTheEditionAndTheDevice) {
    launch.settings.gen_config.premium_store_url_apple = "https://apple.example/paid";
    launch.settings.gen_config.premium_store_url_android = "https://android.example/paid";
    openStore();
    // Drops the requests made while the store opened, so the single user_info counted below
    // belongs to Remove Ads!.
    network.forgetRequests();
    press("Remove Ads!");
    EXPECT_THAT(opened(), ElementsAre(isAndroid(app()) ? "https://android.example/paid"
                                                       : "https://apple.example/paid"));
    EXPECT_EQ(network.requests("api/user_info").size(), 1u);

    // A balance of 1 takes the singular, and the two switches below have to remove the rows for
    // free coins and for the ads.
    player().account["coins"] = 1;
    player().show_earn_tab = false;
    app().settings.premium_mode = true;
    open("store");
    EXPECT_TRUE(sees("You have 1 Coin"));
    EXPECT_FALSE(sees("Get Free Coins") || sees("Remove Ads!"));

    // openStore() can't be used here, because it turns a Kindle into an Android device.
    launch.platform.device = "kindle-fire";
    start();
    wait(2s);
    open("store");
    EXPECT_FALSE(sees("Buy More Coins") || sees("Get Free Coins"));
    gallery("shop-store-kindle");
    press("Unlock Categories");
    EXPECT_EQ(screen(), "categories");
}

TEST_F(Shop, TheBundleUnlocksItsCategories) {
    startAsNewPlayer();
    // One of the five categories on offer already belongs to the player, so one row reads unlocked
    // before the purchase and five do after it.
    player().data["category_ids"] = {"6"};
    open("bundleoffer");
    EXPECT_TRUE(sees("Today only: You can purchase all of these 5 categories for only $2.99"));
    EXPECT_EQ(std::ranges::count(texts(), "unlocked"), 1);
    gallery("shop-bundle");
    press("Buy Bundle");
    press("Buy");
    EXPECT_EQ(std::ranges::count(texts(), "unlocked"), 5);
}

TEST_F(Shop, ScreensShowWhatIsSoundOfABrokenRecord) {
    startAsNewPlayer();
    player().account["coins"] = "many";
    // Of the three entries, one is not an object and one has no id. The third has an unusable cost
    // but is still shown, because its id and name are sound.
    player().account["bundle_categories"] =
        Json::parse(R"([7, {"name": "No id"}, {"id": 1, "name": "Sound", "cost": []}])");
    open("bundleoffer");
    EXPECT_TRUE(sees("Sound"));
    EXPECT_FALSE(sees("No id"));
    // With no player record at all, both screens still have to open.
    app().user.info.reset();
    for (const char* name : {"bundleoffer", "store"}) {
        open(name);
        EXPECT_EQ(screen(), name);
    }
}

TEST_F(Shop, TheSubnavWorksItsButtonsAndShieldsWhatLiesBeneath) {
    openStore();
    int pressed = 0;
    const auto bar = GameUtils::SetSubnav(
        app(), {{"Coins", {}, true}, {"Bundles", [&pressed] { ++pressed; }}, {"Gifts", {}}});
    gallery("shop-subnav");
    press("Bundles");
    EXPECT_EQ(pressed, 1);
    // Moves the bar over the Buy More Coins row. The 18 taken off here is added again for the tap,
    // which therefore lands at the height of that button's centre. If the tap went through the
    // bar, the coins modal would open and modal_mode would be set.
    bar->y = findText("Buy More Coins")->contentBounds().center().y - 18;
    tap(Point{105, bar->y + 18});
    EXPECT_FALSE(registry().modal_mode);
}

} // namespace
} // namespace glyph::test

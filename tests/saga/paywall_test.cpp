/*
 * Tests the wall that stops a player between levels and the ways past it: a bump, invitations to
 * friends and a purchase. Most tests pass two levels, put a wall at the third and open the paywall
 * there. They then change the store, the lives or the server's reply and check what the modal
 * offers. The last test feeds the handler for the social dialog with result addresses directly.
 */
#include "account/lives.hpp"
#include "account/pictures.hpp"
#include "saga/invitations.hpp"
#include "saga/paywall.hpp"
#include "saga/progress.hpp"
#include "support/saga_test.hpp"

namespace glyph::test {
namespace {

using testing::ElementsAre;

class Paywall : public SagaTest {
protected:
    // The assertion ends just this helper when it fails, not the test that called it.
    void meetWall() {
        passLevels(2);
        makeWall(3);
        ASSERT_TRUE(GameUtils::ShowPaywall(app()));
        settle();
    }
    // Checks that the notice appears exactly when the result is reported as logged. The wait lets
    // the notice go, or it would still be seen in the next call's check.
    bool respond(const std::string& address) {
        const bool logged = GameUtils::FBDialogResponse(app(), SocialEvent{.response = address});
        EXPECT_EQ(sees("Invites sent here!"), logged) << address;
        wait(2500ms);
        return logged;
    }
};

TEST_F(Paywall, StandsOnlyAtAWallAndABumpPassesThatWall) {
    EXPECT_FALSE(GameUtils::ShowPaywall(app()));
    EXPECT_EQ(GameUtils::BumpLevelPastWall(app()), std::nullopt);

    passLevels(4);
    // Two walls show that a bump opens just the one the player stands at: level 5 becomes inactive
    // and 6 is attained, while level 10 gets no record.
    makeWall(5);
    makeWall(10);
    progress().level_data[5] = {}; // as the map leaves it
    EXPECT_EQ(GameUtils::BumpLevelPastWall(app()), true);
    EXPECT_FALSE(GameUtils::ShowPaywall(app()));
    start();
    EXPECT_TRUE(progress().level_data[5].inactive);
    EXPECT_FALSE(progress().level_data.contains(10));
    EXPECT_EQ(user::currentAttainedLevel(app()), 6);
}

TEST_F(Paywall, InvitesFriendsThroughTheSocialNetwork) {
    meetWall();
    gallery("saga_paywall");
    EXPECT_TRUE(sees("- OR -"));
    press("invite");
    tapText("Log in");
    settle();
    EXPECT_TRUE(sees("Send"));
    EXPECT_FALSE(sees("Keep the journey Alive!"));
}

TEST_F(Paywall, ShowsAcceptedFriendsAndSellsWhatTheStoreKnowsInTheSettingsOrder) {
    // The second entry is not a plain id and must not turn into a file name. The repeated download
    // below must not list the first friend's picture twice either.
    app().user.info->account["completed_invites"] = {"100000000000002", "../x"};
    GameUtils::DownloadInvitedFBImages(app());
    settle();
    GameUtils::DownloadInvitedFBImages(app());
    auto& files = app().user.info->attached<InvitedFriends>().invited_user_fb_images;
    EXPECT_THAT(files, ElementsAre("usericon_100000000000002.jpg"));
    // A name without a downloaded picture, so its icon has to wait among the icons still needed.
    files.push_back("usericon_7.jpg");

    // The product unknown to the store is left out and the other two keep this order, which puts
    // 10 Coins 40 below 60 Coins.
    app().settings.gen_config.leveling_product_ids = {"60psc", "unknown", "10psc"};
    meetWall();
    gallery("saga_paywall_products");
    ASSERT_EQ(registry().fb_icons_needed.size(), 1u);
    EXPECT_EQ(registry().fb_icons_needed[0]->attached<AwaitedPicture>().fb_imagename, "usericon_7.jpg");
    EXPECT_DOUBLE_EQ(findText("10 Coins")->y - findText("60 Coins")->y, 40);

    tapText("$4.99");
    settle();
    tapText("Buy");
    settle();
    EXPECT_EQ(network.requests("api/inapp_purchase").size(), 1u);
    EXPECT_FALSE(sees("Keep the journey Alive!") || registry().activity_indicator);
}

TEST_F(Paywall, WithoutAStoreOffersTheFallbackAndWithoutLivesHidesTheFriends) {
    // Without a store the paywall still offers the level bump at a price, and pressing it brings a
    // message instead of a purchase. With no lives, the friends' placeholder pictures are missing
    // too.
    app().engine.services.store.reset();
    app().settings.gen_config.leveling_product_ids = {"bump", "other"};
    setLives(0, 150);
    meetWall();
    gallery("saga_paywall_no_lives");
    EXPECT_TRUE(sees("Level bump") && sees("$0.99") && findImage("images/buttons/invite.png"));
    EXPECT_FALSE(findImage("images/icons/usr_img_light.png"));

    tapText("$0.99");
    settle();
    EXPECT_TRUE(sees("This device has no store"));
}

TEST_F(Paywall, RefreshFetchesThePlayerAndComesBackOverTheRebuiltScreen) {
    open("newuser");
    meetWall();
    Json reply = progress().user_info;
    // The refresh replaces the player's data with this reply. The wall has to be in it, or the
    // rebuilt screen would have no reason to show the paywall again.
    reply["scenarios"]["3"]["style"] = "wall";
    network.answer("api/user_info", {{"success", 1}, {"data", reply}});
    const auto first = frame();
    press("button_refresh_icon");
    settle();
    // The reference to the first frame has turned empty, so the paywall now on show is a new one.
    EXPECT_FALSE(first);
    EXPECT_TRUE(sees("Keep the journey Alive!"));
}

TEST_F(Paywall, ADialogResultIsLoggedOnlyWhenItNamesARecipient) {
    EXPECT_FALSE(GameUtils::FBDialogResponse(app()));
    EXPECT_FALSE(sees("Invites sent here!"));
    // None of these yields a recipient: some have no to parameter, one has an empty value among
    // broken escapes, and in the last the key follows a second question mark and so belongs to the
    // value of a.
    for (const char* address :
         {"", "?", "fbconnect://success?request=7", "x?%", "x?to%5B0%5D=&%zz=%5", "x?a=1?to[0]=5"})
        EXPECT_FALSE(respond(address)) << address;
    EXPECT_THAT(network.requests("api/log_fb_invites"), testing::IsEmpty());
    EXPECT_TRUE(progress().current_invite_ids.empty());

    // The last of two request values counts, hence 77, and the brackets are understood with
    // upper-case and lower-case escapes. The second result names 34 again, which must not be
    // listed twice.
    EXPECT_TRUE(respond("fbconnect://success?request=1&request=77&to%5B0%5D=12&to%5b1%5d=34"));
    EXPECT_TRUE(respond("fbconnect://success?request=78&to%5B0%5D=34"));
    auto logged = network.requests("api/log_fb_invites").at(0).params;
    EXPECT_EQ(logged["request"], "77");
    EXPECT_EQ(logged["to"], "12,34");
    start();
    EXPECT_THAT(progress().current_invite_ids, ElementsAre("12", "34"));
}

} // namespace
} // namespace glyph::test

#include "menus/menu_test.hpp"

#include "account/pictures.hpp"
#include "frame/display_utils.hpp"
#include "kit/backgrounds.hpp"
#include "kit/modal.hpp"
#include "menus/avatars.hpp"

namespace glyph::test {
namespace {

using namespace testing;
using Leaders = MenuTest;
using Avatars = MenuTest;

// Shown where a player's picture has not arrived; the picture test also uses it as the measure of
// size and position.
constexpr auto placeholder = "images/core/icons/facebook_default_icon.png";

TEST_F(Leaders, ArePagedAndRanged) {
    open("leaders");
    EXPECT_THAT(lastSent("api/leaders"),
                IsSupersetOf({Pair("type", "match_wins"), Pair("dayrange", "week"), Pair("offset", "0")}));
    // Choosing the range already on show, or Previous on the first page, must ask for nothing: the
    // count stays at one.
    choose("Week");
    choose("Previous");
    EXPECT_THAT(network.requests("api/leaders"), SizeIs(1));

    EXPECT_TRUE(sees("You"));

    choose("More");
    // A page holds 50 players, so the second one begins at rank 51 and no longer shows rank 50.
    EXPECT_THAT(texts(), AllOf(Contains("51"), Not(Contains("50"))));
    scrollTo("More");
    gallery("leaders-paging");
    choose("More");
    // The third page starts at twice 50. It is empty here, and Previous must lead back from it to
    // rank 51.
    EXPECT_EQ(lastSent("api/leaders")["offset"], "100");
    gallery("leaders-empty");
    choose("Previous");
    EXPECT_TRUE(sees("51"));

    choose("Alltime");
    // Changing the range starts over at offset 0, though the page before was at 50.
    EXPECT_THAT(lastSent("api/leaders"), IsSupersetOf({Pair("dayrange", "alltime"), Pair("offset", "0")}));
    // The chosen range must outlast a new start of the game.
    start();
    EXPECT_EQ(app().appstate.last_leader_range, "alltime");
}

TEST_F(Leaders, APageThatDoesNotComeLeavesTheOffsetAsItWas) {
    // Two ways to fail: the server refuses with a message, or its reply is lost. Only the first
    // can show "Busy".
    for (const bool refused : {false, true}) {
        SCOPED_TRACE(refused ? "refused" : "lost");
        open("leaders");
        if (refused)
            network.answer("api/leaders", {{"success", 0}, {"error", "Busy"}});
        else
            network.loseReplies("api/leaders");
        choose("More");
        EXPECT_EQ(sees("Busy"), refused);
        // The error dialog has to go before the buttons can be used again, and the network has to
        // be restored before the next request.
        GameUtils::KillModal(app());
        network.restore();
        settle();
        // Counted after things have settled, so that a request still under way is not taken for
        // one that Previous sent.
        const auto asked = network.requests("api/leaders").size();
        choose("Previous");
        EXPECT_EQ(network.requests("api/leaders").size(), asked) << "the first page is still on show";

        choose("More");
        // 50 and not 100: the page that failed to come must not have moved the offset on.
        EXPECT_EQ(lastSent("api/leaders")["offset"], "50");
        EXPECT_THAT(texts(), AllOf(Contains("51"), Not(Contains("101"))));
        choose("Previous");
        EXPECT_EQ(lastSent("api/leaders")["offset"], "0");
    }
}

TEST_F(Leaders, AFailedFirstPassOffersAWayBackAndAnotherTry) {
    // Set before the screen opens, so its very first request fails. With no list to show, the back
    // and refresh icons are the ways on, and refresh must load the board once the network is back.
    network.offline = true;
    open("leaders");
    gallery("leaders-failed");
    EXPECT_TRUE(findImage(backIcon));
    network.offline = false;
    chooseImage(refreshIcon);
    EXPECT_TRUE(sees("Alltime"));

    network.answer("api/user_bests", {{"success", 0}, {"error", "Closed"}});
    open("leadertypes");
    chooseImage(homeIcon);
    EXPECT_EQ(screen(), "mainpage");
}

TEST_F(Leaders, ShowWhatIsSoundOfABadReply) {
    std::string longName;
    // Two hundred letters of two bytes each. The name has to be shortened between letters, since a
    // cut in the middle of one would leave broken text before the dots.
    for (int i = 0; i < 200; ++i) longName += "é";
    // Of the five entries two get a rank. Players 2 and 3 have a record in userhash, while 404 is
    // missing there, 7 is no record and 4 has mere text. The score of player 3 is a list and the
    // name null, which must not cost the row.
    const Json data = {{"leadertypes", {{"wins", "Wins"}, {"odd", {1, 2}}}},
                       {"leaders",
                        {{{"user_id", 404}},
                         7,
                         {{"user_id", 2}, {"name", "wins"}, {"score", "1234"}},
                         {{"user_id", "3"}, {"score", {1}}},
                         {{"user_id", 4}}}},
                       {"userhash",
                        {{"2", {{"username", longName}, {"facebook_id", 9007199254740993}}},
                         {"3", {{"username", nullptr}, {"facebook_id", "../../x"}}},
                         {"4", "nobody"}}}};
    network.answer("api/leaders", {{"success", 1}, {"data", data}});
    open("leaders");
    EXPECT_THAT(texts(), AllOf(IsSupersetOf({"1", "2", "Wins - 1,234"}), Not(Contains("3"))));
    EXPECT_THAT(texts(), Contains(AllOf(StartsWith("éé"), EndsWith("é..."))));
    // One picture request in all: the id "../../x" is not a number and must not become part of an
    // address.
    EXPECT_THAT(network.requests(), Contains(Field(&SentRequest::url, EndsWith("/picture"))).Times(1));
    // This id is 2 to the power of 53 plus 1, which a double cannot hold. Passing through one
    // would turn the final 3 into a 2.
    EXPECT_THAT(network.requests(),
                Contains(Field(&SentRequest::url, EndsWith("/9007199254740993/picture"))));

    for (const Json& reply : {data, Json(), Json("text"), Json{{"leadertypes", {1}}, {"bests", 3}}}) {
        // Forgets the round before, so that exactly one request can be expected for each reply.
        network.forgetRequests();
        network.answer("api/user_bests", {{"success", 1}, {"data", reply}});
        open("leadertypes");
        EXPECT_THAT(network.requests("api/user_bests"), SizeIs(1)) << reply;
        EXPECT_TRUE(sees("Leader Types")) << reply;
    }
}

TEST_F(Leaders, PicturesReplaceTheirPlaceholdersAndAreFetchedOnce) {
    const auto downloads = [this] {
        return std::ranges::count_if(network.requests(),
                                     [](const SentRequest& sent) { return sent.url.ends_with("/picture"); });
    };
    open("leaders");
    wait(5s);
    const auto fetched = downloads();
    const Ref<Image> picture = findImage("usericon_100000000000002.jpg");
    // Stops here if there is no picture, as the next lines measure it.
    ASSERT_TRUE(picture);
    // The picture must take the size and the left edge of the placeholder it replaces, so that the
    // rows do not shift.
    EXPECT_NEAR(picture->contentWidth(), findImage(placeholder)->contentWidth(), 0.01);
    EXPECT_NEAR(picture->contentBounds().xMin, findImage(placeholder)->contentBounds().xMin, 0.01);

    open("leaders");
    wait(5s);
    EXPECT_TRUE(findImage("usericon_100000000000002.jpg"));
    // The second visit shows the picture without another download.
    EXPECT_EQ(downloads(), fetched);
}

TEST_F(Avatars, AreNamedByTheRecord) {
    // A chosen avatar goes before a linked account, an id of 0 counts as no link, the choice may
    // also lie inside "info", and a player without any record gets avatar 1.
    const std::pair<Json, const char*> cases[] = {{{{"avatar", 3}, {"fb_id", 12}}, "3"},
                                                  {{{"facebook_id", 0}}, "1"},
                                                  {{{"fb_id", "12"}}, "facebook"},
                                                  {{{"info", {{"avatar", "5"}}}}, "5"},
                                                  {nullptr, "1"}};
    for (const auto& [player, name] : cases) EXPECT_EQ(GameUtils::GetUserAvatarName(player), name) << player;

    EXPECT_EQ(GameUtils::GetAvatarName(sampleMatch(), "2"), "3");
    EXPECT_EQ(GameUtils::GetAvatarName(sampleMatch(), playerId()), "1");

    app().user.info->account["favorites"] = {{{"id", 7}}};
    // The list holds the number 7 and the question is put as text, so the two forms have to be
    // matched.
    EXPECT_TRUE(GameUtils::IsFavorite(app(), "7"));
    EXPECT_FALSE(GameUtils::IsFavorite(app(), "8") || GameUtils::IsFavorite(app(), std::nullopt));
}

TEST_F(Avatars, FallBackAndAwaitTheirPicture) {
    const auto page = registry().current_page;
    page->insert(GameUtils::GetBG(app()));
    const Json linked = {{"fb_id", "100000000000003"}};
    // Fetches the picture of the one linked player; the map is then handed to every icon drawn
    // below.
    const PictureMap pictures = user::getFacebookIcons(app(), Json::array({linked}));
    int slot = 0;
    const auto show = [&](const Json& player) {
        auto avatar =
            page->insert(GameUtils::GetAvatardedFBIcon(app(), player, member(player, "fb_id"), pictures));
        // Four to a row, 75 units apart, with whole-number division giving the row: slot 5 lands
        // at x 20 + 75 = 95 and y 120 + 75 = 195.
        avatar->place(20 + slot % 4 * 75, 120 + slot / 4 * 75);
        ++slot;
        return avatar;
    };
    // The picture is the first child of the avatar group. It is looked up anew at each call, so a
    // picture exchanged later is seen.
    const auto fileOf = [](const Ref<Group>& avatar) { return avatar->child(0).as<Image>()->picture->file; };

    for (int number = 1; number <= 8; ++number)
        EXPECT_THAT(fileOf(show({{"avatar", number}})), HasSubstr(fmt::format("avatar_{}.png", number)));
    // Neither a number without an avatar nor a text that merely begins with one may reach the file
    // name; both fall back to avatar 1.
    for (const char* name : {"99", "1/../../../../coin_big"})
        EXPECT_THAT(fileOf(show({{"avatar", name}})), HasSubstr("avatar_1.png"));

    const Ref<Group> framed = show(linked);
    EXPECT_THAT(fileOf(framed), HasSubstr("avatar_1.png"));
    wait(200ms);
    EXPECT_EQ(fileOf(framed), "usericon_100000000000003.jpg");
    EXPECT_NEAR(framed->contentWidth(), 60, 0.01);
    scaleTo(page->insert(GameUtils::GetFBIcon(app(), "100000000000003", true)), 52, 52)->place(271, 244);
    gallery("avatars");
}

} // namespace
} // namespace glyph::test

/*
 * Saves the player's state, starts the game again on the same files and checks what comes back,
 * also when the stored file is damaged or cannot be written. start() replaces the running game, so
 * values to compare are copied out before it. The last tests cover the making of folders and the
 * settings read from JSON.
 */
#include "frame/device.hpp"
#include "frame/table_store.hpp"
#include "support/game_test.hpp"

namespace glyph {
namespace {

namespace fs = std::filesystem;

class SavedState : public test::GameTest {
protected:
    void SetUp() override {
        // Set before start(), so that no reply from a server can change the state under test.
        network.offline = true;
        start();
    }
    Files& files() { return app().engine.files; }
    // Puts the file in place as if an earlier run had left it, then starts a run that reads it.
    void restartWith(const std::string& stored) {
        files().write(Folder::documents, "appstate.json", stored);
        start();
    }
};

TEST_F(SavedState, ComesBackWithoutTheRunsOwnStateOrTokensInTheCachedReply) {
    app().appstate.last_leader_range = "day";
    app().appstate.music_disabled = true;
    app().appstate.app_state.phrases_completed = {"4"};
    progress().current_level = 7;
    progress().level_data[3] = {.stars = 2, .score = 1.5, .complete = true};
    // The tokens stand at two depths, at the top and within "user", and both must be gone from the
    // stored reply.
    progress().user_info = {{"api_token", "t"}, {"user", {{"id", 1}, {"facebook_access_token", "t"}}}};
    appstate::Save(app());
    const Json saved = appstate::toJson(app().appstate);
    // The file may be read and written by its owner and by nobody else.
    EXPECT_EQ(fs::status(*files().pathFor(Folder::documents, "appstate.json")).permissions(),
              fs::perms::owner_read | fs::perms::owner_write);

    start();
    EXPECT_EQ(appstate::toJson(app().appstate)["game_state"], saved["game_state"]);
    EXPECT_EQ(progress().level_data[3].stars, 2);
    EXPECT_EQ(progress().user_info, (Json{{"user", {{"id", 1}}}}));
    EXPECT_TRUE(app().appstate.music_disabled && app().appstate.last_leader_range == "day");
    // This list belongs to the run and starts empty again, unlike the fields checked above.
    EXPECT_TRUE(app().appstate.app_state.phrases_completed.empty());
}

TEST_F(SavedState, KeepsTheGoodFieldsBesideMistypedOnes) {
    // A wrong field falls back by itself and does not spoil its neighbours. The text "12" is taken
    // as 12, while 1e300 is dropped. Of the three levels the one under "2" stays: "x" is no
    // number, and 4 is no object.
    restartWith(R"({"api_token":[1],"audio_disabled":true,"music_disabled":{},
        "game_state":{"current_level":"12","current_target":1e300,"level_data":{"x":{},"2":{"stars":3},"3":4}}})");
    EXPECT_FALSE(app().appstate.api_token || app().appstate.music_disabled || progress().current_target);
    EXPECT_TRUE(app().appstate.audio_disabled);
    EXPECT_EQ(progress().current_level, 12);
    EXPECT_EQ(progress().level_data.size(), 1u);
}

TEST_F(SavedState, AnUnreadableOneIsSetAsideAndNeverOverwritten) {
    restartWith("{first");
    restartWith("{second");
    // This save must leave both damaged texts alone. Each was set aside under a number of its own,
    // so the second did not replace the first.
    appstate::Save(app());
    EXPECT_TRUE(sees("Play"));
    EXPECT_EQ(files().read(Folder::documents, "appstate.json.damaged-1"), "{first");
    EXPECT_EQ(files().read(Folder::documents, "appstate.json.damaged-2"), "{second");
}

TEST_F(SavedState, AFailedSaveIsReportedAndThePlayerIsToldOnce) {
    // A folder with another one inside it takes the file's name, so the save cannot put a file
    // there.
    ASSERT_TRUE(mkdir(app(), "appstate.json/in the way", Folder::documents));
    appstate::Save(app());
    appstate::Save(app());
    // Each of the two saves reports an error, but the dialog comes once: after a single OK it is
    // gone.
    expectedErrors = 2;
    wait(500ms);
    tapText("OK");
    wait(500ms);
    EXPECT_FALSE(sees("Progress not saved"));
}

TEST_F(SavedState, ClearEmptiesTheStoreButNotTheMemory) {
    progress().current_level = 3;
    appstate::Save(app());
    // Kept for comparison, because clearing opens a new page.
    const auto before = registry().current_page;
    appstate::Clear(app());
    wait(150ms);
    EXPECT_NE(registry().current_page, before);
    // The running game keeps its level, while the store is now an empty object.
    EXPECT_EQ(progress().current_level, 3);
    EXPECT_EQ(loadTable(app().engine, "appstate"), Json::object());
}

TEST_F(SavedState, FoldersAreMadeOnlyInsideTheirBase) {
    const fs::path here = fs::current_path();
    EXPECT_TRUE(mkdir(app(), "rooms/attic", Folder::documents));
    // The first step up leads from rooms back to the base folder and the second leaves it, so the
    // path is refused. The working directory must not move in either case.
    EXPECT_FALSE(mkdir(app(), "rooms/../../out", Folder::documents));
    EXPECT_EQ(fs::current_path(), here);
}

TEST(Settings, AreOverriddenByNameAndAFaultIsNamed) {
    const Settings read = readSettings({{"SERVER_BASE_URL", "https://a.invalid/"},
                                        {"gen_config", {{"api_salt", "abc1234"}}},
                                        {"overall_config", {{"user_refresh_interval", 60}}},
                                        {"ad_config", {{"ad_serving_host", "https://ads.invalid"}}}});
    // The closing slash is cut off.
    EXPECT_EQ(read.SERVER_BASE_URL, "https://a.invalid");
    EXPECT_EQ(read.gen_config.api_salt, "abc1234");
    // Overriding one field of a group leaves the others at their defaults, here and for
    // close_button_size.
    EXPECT_EQ(read.gen_config.game_name, "Glyph Tumble");
    EXPECT_EQ(read.overall_config.user_refresh_interval, 60);
    EXPECT_EQ(read.overall_config.close_button_size, 20);
    EXPECT_EQ(read.ad_config.ad_serving_host, "https://ads.invalid");

    // The message has to hold the full dotted name, for an unknown field as well as for a wrong
    // type. An ftp address and a list in place of the object are refused too.
    const std::pair<const char*, const char*> faults[] = {
        {R"({"gen_config":{"salt":1}})", "gen_config.salt"},
        {R"({"game_config":{"vowel_price":"cheap"}})", "game_config.vowel_price"},
        {R"({"ad_config":{"ad_host":"https://a"}})", "ad_config.ad_host"},
        {R"({"SERVER_BASE_URL":"ftp://a"})", "SERVER_BASE_URL"},
        {"[]", "object"}};
    for (const auto& [text, named] : faults)
        EXPECT_THAT([text = text] { readSettings(Json::parse(text)); },
                    testing::ThrowsMessage<Error>(testing::HasSubstr(named)));
}

} // namespace
} // namespace glyph

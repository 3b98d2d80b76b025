/*
 * Plays one continuous story by tapping texts and tracing words: sign-up, tutorial, a won level, a
 * lost one, a restart, sharing and a reset. Each step starts from the screen and the saved
 * progress that the step before it left, so their order is part of the test. The steps that play a
 * level return the points they expect, and these are compared with what the game logged and what
 * the server counted. The story runs once for each device in the list at the end.
 */
#include "support/play_test.hpp"

#include <fmt/format.h>

namespace glyph::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;

/// One player's first days with the game, by touch alone.
class Journey : public PlayTest, public testing::WithParamInterface<std::string> {
protected:
    // The device must be in the launch settings before start() runs. GetParam() already works in a
    // constructor, because GoogleTest sets the parameter before it builds the fixture.
    Journey() { launch.platform.device = GetParam(); }

    // The rounded height in the name keeps the pictures of a short and a tall screen from sharing
    // one name.
    void picture(const std::string& name) { gallery(fmt::format("{}_{:.0f}", name, gameHeight(app()))); }

    /// Traces the target and works out its points, apart from the game's own tables.
    int scoreTarget() {
        constexpr std::string_view values = "14321332154231135111153535";
        constexpr std::array factors{0.0, 0.0, 1.0, 1.5, 2.0, 2.75};
        const std::string word = traceTarget();
        int sum = 0;
        for (const char letter : word) sum += values[letter - 'A'] - '0';
        // CAT has the values 3 + 1 + 1, so 2 * 5 * 1.5 gives 15. STONE gives 2 * 5 * 2.75 = 27.5,
        // which the cast cuts to 27. For a word of six letters or more, at() throws.
        return static_cast<int>(2 * sum * factors.at(word.size()));
    }

    std::vector<std::string> counted(const std::string& bin) {
        std::vector<std::string> subbins;
        for (const SentRequest& request : network.requests("api/genlog"))
            if (request.params.at("bin") == bin) subbins.push_back(request.params.at("subbin"));
        return subbins;
    }
    std::string syncedLevel() { return network.requests("api/sync_user").back().params.at("current_level"); }

    void signUpAndLearn() {
        start();
        wait(1s);
        picture("splash");
        // Nine tiles to a row, with the rows rounded up: a height of 568 gives 588 / 40 = 14.7, so
        // 15 rows and 135 tiles.
        const double tiles = 9 * std::ceil((gameHeight(app()) + 20) / 40);
        EXPECT_EQ(texts().size(), tiles + 1) << "one letter on each tile, also in the title, and the button";
        tapAndWait("Play");
        EXPECT_THAT(texts(), IsSupersetOf({"Glyph Tumble", "Level 1", "Audio - Enabled"}));
        picture("mainpage");
        tapAndWait("Play");
        wait(10s);
        EXPECT_EQ(puzzle().soundTiles().size(), 36u);
        picture("tutorial_1");
        tapText("How?");
        picture("tutorial_2");
        tapText("Then?");
        picture("tutorial_3");
        tapAndWait("Got it!");
        EXPECT_FALSE(sees("How?"));
    }

    int winFirstLevel() {
        EXPECT_TRUE(sees("Find 3"));
        int points = scoreTarget();
        wait(250ms);
        picture("play_word_found");
        points += scoreTarget();
        points += scoreTarget();
        wait(2s);
        EXPECT_THAT(texts(), IsSupersetOf({"Next Level", "3 words", "Share"}));
        EXPECT_FALSE(sees("Best:"));
        picture("outcome_won");
        tapAndWait("Next Level");
        return points;
    }

    int loseWithOneWord() {
        EXPECT_TRUE(sees("Find 4"));
        const int points = scoreTarget();
        // 29 sound tiles out of 36 means that seven have decayed. The way is worked out after this
        // wait, so it fits the board as it is by then.
        EXPECT_TRUE(waitUntil([this] { return puzzle().soundTiles().size() == 29; }, 60s));
        wait(4500ms);
        const std::vector<Point> way = wayThrough(targetTiles());
        touch(Phase::began, way.front());
        for (const Point point : way) touch(Phase::moved, point);
        picture("play_decay");
        // The whole target has been traced for the picture. Cancelling instead of lifting keeps it
        // from scoring, so the level is still lost with one word.
        touch(Phase::cancelled, way.back());
        loseLevel();
        EXPECT_THAT(texts(), IsSupersetOf({"Try Again", "Best:", "4 words", "1 words"}));
        picture("outcome_lost");
        return points;
    }

    void switchSound() {
        tapAndWait("Audio - Enabled");
        // Reading the sounds also empties the list, so the check below hears nothing from before
        // the audio was switched off.
        sounds();
        tapAndWait("Audio - Disabled");
        EXPECT_THAT(sounds(), IsEmpty());
        EXPECT_TRUE(sees("Audio - Enabled"));
    }

    void shareAndReset() {
        tapAndWait("Share");
        picture("share_sheet");
        EXPECT_TRUE(app().engine.files.exists(Folder::caches, "invite_img.jpg"));
        tapAndWait("Copy text");
        EXPECT_EQ(session().platform().clipboard(), "You HAVE to play #GlyphTumble. It's really fun!! \n\n " +
                                                        app().settings.SERVER_URL + "install");
        EXPECT_EQ(server().counter("general_share", "copy"), 1);

        tapAndWait("Reset Game");
        picture("reset_dialog");
        tapAndWait("Reset");
        EXPECT_TRUE(sees("Level 1"));
        EXPECT_EQ(syncedLevel(), "1");
        tapAndWait("Play");
        EXPECT_TRUE(sees("How?"));
    }
};

TEST_P(Journey, FromTheFirstStartToAReset) {
    signUpAndLearn();
    const int won = winFirstLevel();
    const int lost = loseWithOneWord();
    EXPECT_THAT(counted("game_outcome"), ElementsAre(std::to_string(won), std::to_string(lost)));
    EXPECT_EQ(server().counter("game_outcome", std::to_string(won)), 1);

    tapAndWait("Try Again");
    EXPECT_THAT(texts(), IsSupersetOf({"Find 4", "0"}));
    tapAndWait("X");
    EXPECT_EQ(syncedLevel(), "2");

    // A second start shows that the level reached comes from what was saved, not from memory.
    start();
    wait(1s);
    EXPECT_THAT(texts(), Contains("Level 2"));
    switchSound();
    shareAndReset();
}

/// A short and a tall screen, unless the gallery is wanted for one device.
std::vector<std::string> devices() {
    // getenv gives null for an unset variable, and then the story runs on both default screens.
    if (const char* device = std::getenv("GLYPH_DEVICE")) return {device};
    return {"iphone4", "iphone5"};
}

INSTANTIATE_TEST_SUITE_P(Screens, Journey, testing::ValuesIn(devices()));

} // namespace
} // namespace glyph::test

/*
 * Plays single levels by touch and checks scoring, the decay of tiles, winning, losing and
 * leaving. Most tests put their own scenario into the player's record, open the level without a
 * transition and then trace words or let time pass. The decay runs on a timer, so many waits are
 * chosen to land just before or just after a beat. What happened is read from the level, the
 * sounds, the screen and the logged requests. Several tests leave or tap again at an awkward
 * moment, to show that an outcome is counted once or not at all.
 */
#include "support/play_test.hpp"

#include "frame/pages.hpp"
#include "saga/levels.hpp"

namespace glyph::test {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;

class Play : public PlayTest {
protected:
    /// Opens level 1 with those fields in place of the server's, and without a transition.
    void startWith(const Json& fields) {
        startAsNewPlayer();
        progress().seen_tutorial = true;
        // The scenario goes into the player's record in memory and the level is then opened again,
        // because a level reads its scenario when it opens. Fields the test leaves out take
        // fallback values.
        const LevelScenario scenario = app().user.info->scenarios[1] = readScenario(fields);
        app().user.info->level_targets[1] = scenario.success.value_or(0);
        reopen();
    }
    void reopen() {
        GamePages::ChangePage(app(), "play", {.transition = Transition::none});
        // Drops the sounds of opening the level, so that a test hears only what it causes itself.
        sounds();
    }

    // Puts the finger down and moves it along the tiles, but does not lift it. The caller has to
    // end or cancel the touch.
    void press(const std::vector<int>& tiles) {
        const std::vector<Point> way = wayThrough(tiles);
        touch(Phase::began, way.front());
        for (const Point point : way) touch(Phase::moved, point);
    }
    int found() { return level().score_display->val; }
    int decayed() { return puzzle().grid().tileCount() - static_cast<int>(puzzle().soundTiles().size()); }
    std::string guess() { return level().word_display->text(); }
    // Counts genlog requests of every bin, not just game outcomes, so it fits tests in which
    // nothing else is logged.
    std::size_t outcomesReported() { return network.requests("api/genlog").size(); }

    /// Takes every word but the one shown off the board.
    void leaveOnlyTheTarget() {
        // Walks over a copy, because markFound takes words out of the set of targets during the
        // loop.
        for (const std::string& word : WordSet(puzzle().target_words()))
            if (word != shownTarget()) level().board->puzzle.markFound(word);
    }
};

TEST_F(Play, OnlyTheShownTargetScoresAndAMissSoundsOnce) {
    startWith({{"word_length", {"three"}}});
    std::vector<int> tiles = targetTiles();
    tiles.pop_back();
    press(tiles);
    // The first move leaves the tiles and ends the word as a miss. The second move and the lift
    // must stay silent, hence two clicks for the two tiles and a single pop.
    for (const Phase phase : {Phase::moved, Phase::moved, Phase::ended}) touch(phase, {2, 284});
    EXPECT_THAT(sounds(), ElementsAre("sounds/click.wav", "sounds/click.wav", "sounds/pop.mp3"));
    wait(1s);
    // A missed guess stays on show, while a found word is cleared within 700 ms, as the end of
    // this test checks.
    EXPECT_EQ(guess(), shownTarget().substr(0, 2));
    EXPECT_EQ(level().word_display->word->x, 160);

    const std::string word = traceTarget();
    EXPECT_THAT(sounds(), IsSupersetOf({"sounds/bell.mp3", "sounds/chimes.mp3"}));
    EXPECT_EQ(found(), 1);
    EXPECT_NE(shownTarget(), word);
    wait(700ms);
    EXPECT_EQ(guess(), "");
}

TEST_F(Play, ASwipeThatOvershootsOntoTheExitButtonScoresAndStays) {
    startWith({});
    press(targetTiles());
    const Point exit = findText("X")->contentBounds().center();
    // Moving off the tiles ends the word, so it scores before the finger lifts. The lift on the
    // button belongs to a touch that began on the board and must not count as a tap on it.
    for (const Phase phase : {Phase::moved, Phase::moved, Phase::ended}) touch(phase, exit);
    wait(1s);
    EXPECT_EQ(screen(), "play");
    EXPECT_EQ(found(), 1);
    EXPECT_THAT(sounds(), Not(Contains("sounds/pop.mp3")));
}

TEST_F(Play, ACancelledTouchLeavesNothingBehind) {
    startWith({});
    press(targetTiles());
    touch(Phase::cancelled, {160, 284});
    EXPECT_EQ(found(), 0);
    EXPECT_FALSE(level().board->shadow->isVisible);
    traceTarget();
    EXPECT_EQ(found(), 1);
}

TEST_F(Play, AnUpsideDownDeviceIsPlayedTheSameWay) {
    startWith({{"success", 2}});
    session().platform().turnDevice(app().engine, Orientation::portraitUpsideDown);
    wait(1s);
    // Tile 1 is normally at the top. Finding it below the centre proves that the touch points
    // follow the turned screen, without which the win below would show little.
    ASSERT_GT(wayThrough({1}).front().y, centerY(app()));
    winLevel();
}

TEST_F(Play, BoardsOfOtherSizesAreCentredAndHitTestedTruly) {
    for (const auto& [columns, rows] : {std::pair{6, 3}, {5, 5}, {6, 7}, {8, 10}}) {
        // Each round starts the game again in the same data folder, so the saved documents of the
        // round before have to go first.
        std::filesystem::remove_all(dataFolder() / "documents");
        startWith({{"columns", columns}, {"rows", rows}});
        const int last = columns * rows;
        // Tiles are numbered from 1, row by row, so these two lie in the first and the last row.
        // If their heights add up to the screen's height, the board is centred.
        EXPECT_NEAR(tileCenter(1).y + tileCenter(last).y, gameHeight(app()), 0.01);
        EXPECT_LE(findText("X")->contentBounds().center().y, gameHeight(app()) - 10);
        tap(tileCenter(last));
        EXPECT_EQ(guess(), std::string(1, puzzle().letter(last)));
        traceTarget();
        EXPECT_EQ(found(), 1);
    }
}

TEST_F(Play, ATileDecaysEveryTwoBeatsAndTheDecaySpreadsToANeighbour) {
    startWith({{"decay_speed", 2000}});
    // The waits add up to 2.95, 4.95, 8.9 and 9.1 seconds. With a beat of 2 seconds that fits a
    // warning sound at about 3, a first decay at about 5 and a second at about 9.
    wait(2950ms);
    EXPECT_THAT(sounds(), IsEmpty());
    wait(2s);
    EXPECT_THAT(sounds(), ElementsAre("sounds/beam.wav"));
    EXPECT_EQ(decayed(), 0);
    wait(3950ms);
    ASSERT_EQ(decayed(), 1);
    wait(200ms);
    ASSERT_EQ(decayed(), 2);
    int first = 1;
    while (!puzzle().infected(first)) ++first;
    // Exactly one neighbour has decayed. This is the lower-numbered of the two tiles, not
    // necessarily the first to decay, but being neighbours works both ways.
    EXPECT_EQ(puzzle().soundNeighbors(first).size() + 1, puzzle().grid().neighbors(first).size());

    // Whatever decays, the word asked for can be traced.
    while (!registry().current_game->finished_level) {
        ASSERT_NO_THROW(targetTiles());
        wait(4s);
    }
    EXPECT_EQ(network.requests("api/genlog").at(0).params.at("subbin"), "0");
}

TEST_F(Play, TheDecayOfAnEarlierVisitNeverTouchesTheNewBoard) {
    startWith({{"decay_speed", 500}});
    // A tile decays every second here, after two beats of 500 ms. Stays that differ by one beat
    // leave the old board in alternating halves of that cycle, so both a pending warning and a
    // pending decay are tried.
    for (const Millis stay : {2900ms, 3400ms, 3900ms}) {
        reopen();
        wait(stay);
        sounds();
        open("play", {.transition = Transition::circle});
        wait(1800ms);
        EXPECT_THAT(sounds(), ElementsAre("sounds/chimes.mp3"));
        EXPECT_EQ(decayed(), 0);
    }
    tapText("X");
    // Long enough for the abandoned board to have gone on decaying if its timer still ran. Just
    // the tap on the button may be heard, and no outcome logged.
    wait(20s);
    EXPECT_THAT(sounds(), ElementsAre("sounds/tap.mp3"));
    EXPECT_EQ(outcomesReported(), 0u);
}

TEST_F(Play, TheLastWordWinsOnceAlsoWhenTheDecayEndsTheLevelFirst) {
    startWith({{"success", 1}, {"decay_speed", 1000}});
    wait(3900ms);
    // With one target left, the find reaches the goal and also empties the board of targets, so
    // the win and the decay both have a reason to end the level.
    leaveOnlyTheTarget();
    traceTarget();
    wait(200ms);
    EXPECT_TRUE(registry().current_game->finished_level);
    wait(2s);
    EXPECT_TRUE(sees("Next Level"));
    EXPECT_EQ(progress().current_level, 2);
    EXPECT_EQ(outcomesReported(), 1u);
}

TEST_F(Play, AFindThatLeavesNoTargetCannotBeRepeatedAndTheNextDecayEndsTheLevel) {
    startWith({{"decay_speed", 1000}});
    leaveOnlyTheTarget();
    const std::string word = traceTarget();
    // With no other target to move on to, the display keeps the found word. Tracing it again gives
    // the clicks of its tiles but no further point.
    EXPECT_EQ(shownTarget(), word);
    sounds();
    traceTarget();
    EXPECT_THAT(sounds(), testing::Each("sounds/click.wav"));
    EXPECT_EQ(found(), 1);
    wait(6s);
    EXPECT_TRUE(sees("Try Again"));
}

TEST_F(Play, LeavingWhileTheBarMovesOpensNoCardAnywhere) {
    startWith({{"success", 1}});
    traceTarget();
    // Opening another level straight after the winning word drops the outcome. Leaving by the exit
    // button at the same moment keeps the win, as a later test shows.
    open("play", {.transition = Transition::circle});
    EXPECT_FALSE(registry().current_game->finished_level);
    EXPECT_EQ(outcomesReported(), 0u);
}

TEST_F(Play, AnExitTappedTwiceIsCancelledWithTheScreen) {
    startWith({});
    tapText("X");
    // Both taps ask for the way out, and the page opened next must not be replaced by that pending
    // change.
    tapText("X");
    open("categories");
    EXPECT_EQ(screen(), "categories");
}

TEST_F(Play, LeavingRightAfterTheWinningWordKeepsTheWin) {
    startWith({{"success", 1}});
    traceTarget();
    tapAndWait("X");
    EXPECT_THAT(texts(), AllOf(Contains("Level 2"), Not(Contains("Next Level"))));
    EXPECT_EQ(outcomesReported(), 1u);
    EXPECT_EQ(network.requests("api/sync_user").back().params.at("current_level"), "2");
}

TEST_F(Play, TheCardEndsTheSwipeUnderItAndADoubleTapOpensOneLevel) {
    startWith({{"success", 1}});
    traceTarget();
    press(targetTiles());
    // The finger is still down when the card appears. Neither lifting it on the button nor tracing
    // under the card may act: the count stays at 1, where a newly opened level would show 0.
    wait(2s);
    touch(Phase::ended, findText("Next Level")->contentBounds().center());
    traceTarget();
    wait(1s);
    EXPECT_EQ(found(), 1);

    sounds();
    // The place is kept, because the text may be gone once the first tap has been taken.
    const Point button = findText("Next Level")->contentBounds().center();
    for (int taps = 0; taps < 6; ++taps) {
        tap(button);
        wait(80ms);
    }
    wait(1s);
    EXPECT_THAT(sounds(), ElementsAre("sounds/tap.mp3", "sounds/chimes.mp3"));
    EXPECT_EQ(progress().current_level, 2);
}

TEST_F(Play, OnALevelWithoutAScenarioTheNumberShownIsTheNumberThatWins) {
    startAsNewPlayer();
    app().user.info->scenarios.clear();
    app().user.info->level_targets.clear();
    progress() = {.current_level = 7, .seen_tutorial = true};
    reopen();
    EXPECT_TRUE(sees("Find 17"));
    EXPECT_EQ(GameUtils::GetGameTarget(app()).points, 17);
    traceTargets(16);
    wait(1s);
    // The bar is full at two thirds of 320, about 213.3 units, so 16 words out of 17 fill about
    // 200.8.
    EXPECT_NEAR(level().tgt_progress->fill->width(), 320.0 * 2 / 3 * 16 / 17, 0.01);
    EXPECT_EQ(progress().current_level, 7);
    winLevel();
    EXPECT_EQ(progress().current_target, 18);
}

TEST_F(Play, BestIsTheMostFoundOnThisLevelUntilItIsWon) {
    startWith({{"success", 4}, {"decay_speed", 20}});
    // Two words set the best to 2, one word leaves it there and three raise it. All stay below the
    // goal of four, and the very fast decay brings each loss quickly.
    for (const auto& [words, best] : {std::pair{2, 2}, {1, 2}, {3, 3}}) {
        traceTargets(words);
        loseLevel();
        EXPECT_EQ(progress().best, best);
        EXPECT_TRUE(sees(std::to_string(best) + " words"));
        tapAndWait("Try Again");
    }
    winLevel();
    EXPECT_EQ(progress().best, std::nullopt);
}

TEST_F(Play, ALossLeadsToTheAdBreakOnlyFromLevelFourAndByItsChance) {
    startAtLevel(1);
    // The first row fails on the level number, the second on the chance, and the third meets both
    // conditions.
    for (const auto& [number, percent, next] :
         {std::tuple{3, 100, "play"}, {4, 0, "play"}, {4, 100, "interstitial"}}) {
        progress().current_level = number;
        app().user.info->fail_ad_percent = percent;
        reopen();
        // Ends the level at once. No word has been found, so it counts as a loss without waiting
        // for the decay.
        GameUtils::GameOutcome(app());
        wait(2s);
        tapText("Try Again");
        wait(150ms);
        EXPECT_EQ(screen(), next) << number << " at " << percent;
        wait(1s);
    }
}

TEST_F(Play, WithoutAWordListTheLevelEndsAtTheFirstDecay) {
    const std::filesystem::path assets = dataFolder() / "assets";
    std::filesystem::create_directory(assets);
    // Links everything except the word list into a new folder, so that the game misses this one
    // file and finds the rest. The folder must be set before startWith, which starts the game.
    for (const auto& entry : std::filesystem::directory_iterator(launch.platform.assets))
        if (entry.path().filename() != "words2.txt")
            std::filesystem::create_symlink(entry, assets / entry.path().filename());
    launch.platform.assets = assets;
    startWith({});
    EXPECT_THAT(console, HasSubstr("words2.txt"));
    tap({160, 55});
    EXPECT_THAT(sounds(), ElementsAre("sounds/pop.mp3"));
    loseLevel();
    EXPECT_EQ(decayed(), 1);
}

TEST_F(Play, TheTutorialLetsSwipesThroughAndReturnsUntilItIsFinished) {
    startAsNewPlayer();
    tapAndWait("Play");
    tapText("How?");
    tap(tileCenter(1));
    EXPECT_EQ(guess(), std::string(1, puzzle().letter(1)));
    // Leaving halfway does not count as having finished the tutorial, so it must be there again
    // for passTutorial.
    tapAndWait("X");
    tapAndWait("Play");
    passTutorial();
    start();
    wait(1s);
    tapAndWait("Play");
    EXPECT_FALSE(sees("How?"));
}

TEST_F(Play, WithoutAPlayerRecordItGoesBackToTheSplashScreen) {
    start();
    open("play");
    EXPECT_EQ(screen(), "splash");
}

} // namespace
} // namespace glyph::test

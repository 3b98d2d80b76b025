/*
 * Checks the rules of a level without a screen or a running game: drawing letters, points, the
 * grid, the word list, the search for targets, swipes and the repair of scenarios. Tiles are
 * numbered from 1, row by row, with six columns, and dots on the test boards are tiles that no
 * word can use. A puzzle is built from letters, a dictionary and the names of the word lengths,
 * and it then follows decay and found words.
 */
#include "game/rules/level_rules.hpp"
#include "game/rules/swipe.hpp"

#include <gmock/gmock.h>

namespace glyph {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Also the list that a scenario falls back to, in this order, when its own lengths make no sense.
const std::vector<std::string> allLengths{"two", "three", "four", "five"};

TEST(Letters, DrawsFollowTheTableAndTheClock) {
    std::map<char, int> weights;
    // Tries each possible draw once, so a letter's tally is its exact weight and no chance is
    // involved.
    for (int draw = 1; draw <= letterWeightSum; ++draw) ++weights[letterForDraw(draw)];
    EXPECT_EQ(weights.size(), 26u);
    for (const auto& [letter, weight] : {std::pair{'A', 1208}, {'E', 1827}, {'Q', 25}, {'Z', 76}})
        EXPECT_EQ(weights[letter], weight) << letter;

    Random random;
    const std::string board = GameUtils::GetBoardLetters(random, 1000, 36);
    EXPECT_EQ(board.size(), 36u);
    // The same clock value gives the same letters although the same Random has been used in
    // between, so the board depends on the clock and not on earlier draws.
    EXPECT_EQ(GameUtils::GetBoardLetters(random, 1000, 36), board);
    EXPECT_NE(GameUtils::GetBoardLetters(random, 1001, 36), board);
}

TEST(Letters, ATargetScoresTwiceItsValuesTimesItsLengthFactor) {
    // CAT is 2 * 5 * 1.5 = 15. STONE is 2 * 5 * 2.75 = 27.5, cut to 27. A single letter has the
    // factor 0.
    const std::map<std::string, int> points{{"CAT", 15}, {"STONE", 27}, {"ZAP", 27},
                                            {"AN", 4},   {"Q", 0},      {"AAAAAAAAAAAAAA", 280}};
    for (const auto& [word, expected] : points) {
        int sum = 0;
        for (const char letter : word) sum += letterValue(letter);
        EXPECT_EQ(wordPoints(2 * sum, word.size()), expected) << word;
    }
}

TEST(Grid, NeighboursNeverWrapAround) {
    const Grid grid(36);
    // Tile 6 ends the first row, so 7 is not its neighbour. The order of the neighbours is checked
    // too. With eight tiles the second row holds just 7 and 8, which leaves 8 as the one tile
    // below 3.
    EXPECT_THAT(grid.neighbors(6), ElementsAre(5, 11, 12));
    EXPECT_THAT(grid.neighbors(8), ElementsAre(9, 3, 15, 7, 1, 13, 14, 2));
    EXPECT_THAT(Grid(8).neighbors(3), ElementsAre(4, 2, 8));
    EXPECT_EQ(GameUtils::GetRelativePos(8, 14, 6), (Direction{0, 1}));
    EXPECT_EQ(GameUtils::GetRelativePos(8, 1, 6), (Direction{-1, -1}));
    // Tile 20 is two rows below 8, and tiles that do not touch give the default direction.
    EXPECT_EQ(GameUtils::GetRelativePos(8, 20, 6), Direction{});
}

TEST(Grid, APointNamesTheTileUnderItAndNoOther) {
    const struct {
        Point at;
        std::optional<int> tile;
        bool clean;
    } cases[] = {
        {{0, 0}, 1, true},       {{62.5, 62.5}, 8, true}, {{63, 63}, 8, false},  {{274, 0}, 6, true},
        {{-30, 50}, {}, false},  {{280, 50}, {}, false},  {{0, -26}, {}, false}, {{50, 150}, 20, true},
        {{100, 150}, {}, false}, {{0, 1e300}, {}, false},
    };
    const Grid grid(20);
    for (const auto& [at, tile, clean] : cases) {
        EXPECT_EQ(grid.hitTest(at).tile, tile) << at.x << ", " << at.y;
        EXPECT_EQ(grid.hitTest(at).clean_touch, clean) << at.x << ", " << at.y;
    }
}

TEST(Words, TheListIsTrimmedAndUpperCase) {
    EXPECT_EQ(readDictionary("  cat\r\n\nDog\t\nan"), (Dictionary{"CAT", "DOG", "AN"}));
}

TEST(Words, PatternsThatRevisitATileAreLeftOut) {
    PatternTable table = GameUtils::GetPatterns(6);
    // A pattern of two has one entry for each of the eight directions.
    for (const auto& [name, size] : {std::pair{"two", 8u}, {"three", 52u}, {"four", 346u}, {"five", 2324u}})
        EXPECT_EQ(table[name].size(), size) << name;
}

TEST(Words, LaterLettersRunOnlySidewaysOrDiagonallyDown) {
    const struct {
        std::string letters;
        bool isTarget;
    } cases[] = {
        {"CAT...", true},
        {"TAC...", true},
        {".AT..."
         ".C....",
         true},
        {"CA...."
         "..T...",
         true},
        {"CA...."
         "T.....",
         true},
        {"CA...."
         ".T....",
         false},
        {"..T..."
         "CA....",
         false},
        {"....CA"
         "T.....",
         false},
    };
    for (const auto& [letters, isTarget] : cases)
        EXPECT_EQ(Puzzle(letters, {"CAT"}, allLengths).target_words().contains("CAT"), isTarget) << letters;
    // CAT is left out because "three" is not in the list, and the length "six" adds nothing here.
    EXPECT_THAT(Puzzle("CAT...", {"CAT", "AT"}, std::vector<std::string>{"two", "six"}).target_words(),
                ElementsAre("AT"));
}

TEST(Puzzle, AWordStaysATargetUntilItIsFoundOrItsLastPathDecays) {
    Puzzle puzzle("TAT.ON", {"AT", "ON"}, allLengths);
    // AT can be read from tile 2 to the left or to the right. Losing tile 1 leaves the way to tile
    // 3, and losing that one as well ends the word.
    puzzle.decay(1);
    EXPECT_THAT(puzzle.target_words(), ElementsAre("AT", "ON"));
    puzzle.decay(3);
    EXPECT_THAT(puzzle.target_words(), ElementsAre("ON"));
    EXPECT_THAT(puzzle.soundNeighbors(2), IsEmpty());
    EXPECT_THAT(puzzle.soundTiles(), ElementsAre(2, 4, 5, 6));
    puzzle.markFound("ON");
    EXPECT_THAT(puzzle.target_words(), IsEmpty());
}

TEST(Swipe, TakesOnlyFreshNeighboursInsideTheirDiamonds) {
    Puzzle puzzle(std::string(36, 'A'), {}, allLengths);
    puzzle.decay(9);
    Swipe swipe;
    // The first tile is taken even when the touch is not clean.
    EXPECT_EQ(swipe.judge(puzzle, {1, false}), SwipeStep::take);
    swipe.take(puzzle, 1);
    swipe.take(puzzle, 2);
    // The swipe stands on tile 2 and judging does not move it, so the cases do not affect one
    // another. A used or decayed neighbour ends the word only on a clean touch; grazing it is
    // ignored. A tile further away, or none, ends the word in any case.
    const std::pair<TileHit, SwipeStep> cases[] = {
        {{3, true}, SwipeStep::take},    {{3, false}, SwipeStep::ignore}, {{2, true}, SwipeStep::ignore},
        {{1, true}, SwipeStep::endWord}, {{1, false}, SwipeStep::ignore}, {{4, false}, SwipeStep::endWord},
        {{9, true}, SwipeStep::endWord}, {{9, false}, SwipeStep::ignore}, {{}, SwipeStep::endWord},
    };
    for (const auto& [hit, step] : cases)
        EXPECT_EQ(swipe.judge(puzzle, hit), step) << hit.tile.value_or(0) << " " << hit.clean_touch;
}

TEST(LevelRules, AFieldThatMakesNoSenseTakesTheFallbacksValue) {
    // The rows stay valid in each round, which shows that fields are replaced one by one and that
    // a bad one does not spoil the whole scenario.
    for (const Json& bad : {Json(), Json(0), Json(-3), Json(1e12), Json("many"), Json::array({7})}) {
        const LevelScenario scenario = playableScenario(7, readScenario({{"success", bad},
                                                                         {"columns", bad},
                                                                         {"rows", 4},
                                                                         {"decay_speed", bad},
                                                                         {"word_length", bad}}));
        EXPECT_EQ(std::tie(scenario.saga_order, scenario.success, scenario.columns, scenario.rows,
                           scenario.decay_speed),
                  std::tuple(7, 17, 6, 4, 2000))
            << bad;
        EXPECT_EQ(scenario.word_length, allLengths) << bad;
    }
}

} // namespace
} // namespace glyph

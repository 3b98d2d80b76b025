#include "frame/tables.hpp"
#include "game/play/tracing.hpp"
#include "game/rules/level_rules.hpp"
#include "game/rules/puzzle.hpp"
#include "server/levels.hpp"
#include "support/game_test.hpp"

#include <fmt/format.h>

// Plays the local server's levels with the real word list, by the board's own rules, for a player who
// needs a second for each letter of a word, and checks how often such a player wins. The environment
// variable GLYPH_LEVEL_GAMES sets the number of games on each level, for a closer look.

namespace glyph {
namespace {

constexpr Millis perLetter = 1s;
constexpr Millis decayStart = 3s;

class Level {
public:
    Level(const LevelScenario& scenario, const Dictionary& words, std::int64_t clock)
        : puzzle_(GameUtils::GetBoardLetters(random_, clock, *scenario.columns * *scenario.rows), words,
                  scenario.word_length),
          decay_(Millis(static_cast<int>(*scenario.decay_speed))), toFind_(*scenario.success) {}

    bool play() {
        if (!newTarget()) return false;
        startWord(0ms);
        // The first tile starts to decay after the wait; each one takes its time to go and the next
        // starts after as long again.
        Millis nextDecay = decayStart + decay_;
        infecting_ = random_.between(1, puzzle_.grid().tileCount());
        while (true) {
            if (wordDone_ <= nextDecay) {
                if (!finishWord()) return found_ >= toFind_;
                continue;
            }
            if (!decay(nextDecay)) return false;
            nextDecay += 2 * decay_;
        }
    }

private:
    bool newTarget() {
        if (puzzle_.target_words().empty()) return false;
        target_ = getRandom(random_, puzzle_.target_words());
        return true;
    }

    /// Picks a path of the target, away from the tile that is going, and traces it.
    void startWord(Millis now) {
        std::vector<const TargetPath*> paths, safe;
        for (const TargetPath& path : puzzle_.target_word_map())
            if (path.word == target_) {
                paths.push_back(&path);
                if (!in_table(infecting_, path.map)) safe.push_back(&path);
            }
        path_ = *random_.pick(safe.empty() ? paths : safe);
        wordDone_ = now + static_cast<int>(target_.size()) * perLetter;
    }

    /// False once the level is over.
    bool finishWord() {
        puzzle_.markFound(target_);
        if (++found_ >= toFind_ || !newTarget()) return false;
        startWord(wordDone_);
        return true;
    }

    bool decay(Millis now) {
        const std::vector<int> beside = puzzle_.soundNeighbors(infecting_);
        const int next = beside.empty() ? 0 : random_.pick(beside);
        puzzle_.decay(infecting_);
        if (puzzle_.target_words().empty()) return false;
        const bool broken = in_table(infecting_, path_.map);
        const bool lost = !puzzle_.target_words().contains(target_);
        if (lost) newTarget();
        if (broken || lost) startWord(now);
        infecting_ = next ? next : random_.pick(puzzle_.soundTiles());
        return true;
    }

    Random random_;
    Puzzle puzzle_;
    Millis decay_;
    int toFind_;
    int found_ = 0;
    std::string target_;
    TargetPath path_;
    Millis wordDone_{};
    int infecting_ = 0;
};

using LevelCurve = test::GameTest;

TEST_F(LevelCurve, AWordEveryThreeSecondsWinsTheEarlyLevelsAndSomeOfTheHardest) {
    start();
    const Dictionary words = GameUtils::MakeDictionary(app());
    ASSERT_GT(words.size(), 5'000u);

    const char* asked = std::getenv("GLYPH_LEVEL_GAMES");
    const int games = asked ? std::max(1, std::atoi(asked)) : 40;
    const Json scenarios = server::scenariosFor(1);
    const auto winShare = [&](int number) {
        const LevelScenario scenario =
            playableScenario(number, readScenario(scenarios.at(std::to_string(number))));
        int wins = 0;
        for (int game = 0; game < games; ++game)
            wins += Level(scenario, words, 1'700'000'000 + 7919 * game).play();
        return double(wins) / games;
    };
    std::string table;
    const auto note = [&table](int number, double share) {
        table += fmt::format("level {:2}: {:3.0f}%\n", number, 100 * share);
    };

    double lastEasy = 0;
    for (const int number : {1, 3, 4, 9, 10, 14, 19}) {
        lastEasy = winShare(number);
        note(number, lastEasy);
        EXPECT_GE(lastEasy, 0.9) << "level " << number;
    }
    // The hardest pace is a struggle, but no wall.
    const double hardest = winShare(60);
    note(60, hardest);
    EXPECT_LE(hardest, lastEasy - 0.1);
    EXPECT_GE(hardest, 0.35);
    RecordProperty("wins", table);
    std::cout << table;
}

} // namespace
} // namespace glyph

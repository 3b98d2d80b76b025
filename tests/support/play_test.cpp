/*
 * Plays levels by finger: it finds the tiles of the shown target, turns their centres into a path
 * and swipes along it. Winning repeats that for the words still needed, losing only lets time
 * pass, and both then wait for the outcome card.
 */
#include "support/play_test.hpp"

namespace glyph::test {
namespace {

constexpr Millis cardOpening = 2s;
constexpr Millis screenChange = 1200ms;

} // namespace

void PlayTest::startAtLevel(int number) {
    startAsNewPlayer();
    progress().seen_tutorial = true;
    progress().current_level = number;
    open("play", {.level = number});
}

void PlayTest::passTutorial() {
    tapText("How?");
    tapText("Then?");
    tapAndWait("Got it!");
}

std::vector<int> PlayTest::targetTiles() {
    const auto& paths = puzzle().target_word_map();
    const auto path = std::ranges::find(paths, shownTarget(), &TargetPath::word);
    if (path == paths.end()) throw Error("the board does not hold the target '" + shownTarget() + "'");
    return path->map;
}

std::vector<Point> PlayTest::wayThrough(const std::vector<int>& tiles) {
    constexpr int steps = 8;
    // The list must not be empty. Each further tile adds eight points, so three tiles give 1 + 2 *
    // 8 = 17.
    std::vector<Point> way{tileCenter(tiles.front())};
    for (std::size_t i = 1; i < tiles.size(); ++i) {
        const Point from = way.back();
        const Point to = tileCenter(tiles[i]);
        for (int step = 1; step <= steps; ++step)
            way.push_back(
                {std::lerp(from.x, to.x, 1.0 * step / steps), std::lerp(from.y, to.y, 1.0 * step / steps)});
    }
    for (Point& point : way) point = app().display.stageTurn()(point);
    return way;
}

std::string PlayTest::traceTarget() {
    // The word is read before the swipe, since a finished trace can change the target.
    const std::string word = shownTarget();
    swipe(wayThrough(targetTiles()));
    return word;
}

void PlayTest::traceTargets(int count) {
    for (int i = 0; i < count; ++i) traceTarget();
}

void PlayTest::winLevel() {
    // With a target of 10 and a score of 4, six words are traced; the count is fixed before the
    // first one.
    traceTargets(progress().current_target.value() - level().score_display->val);
    wait(cardOpening);
    if (!sees("Next Level")) throw Error("the level was not won");
}

void PlayTest::loseLevel() {
    if (!waitUntil([this] { return registry().current_game->finished_level; }, 600s))
        throw Error("the level did not end");
    wait(cardOpening);
}

void PlayTest::tapAndWait(const std::string& text) {
    tapText(text);
    wait(screenChange);
}

} // namespace glyph::test

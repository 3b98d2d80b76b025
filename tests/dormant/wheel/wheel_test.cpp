/*
 * Drives the wheel game for its tests by the touches a player would make. play() opens the board,
 * spinFor() opens the wheel, flicks to a chosen value and waits for the keyboard, and call() adds
 * a letter to that. The waits in these helpers let the next step find its buttons.
 */
#include "wheel_test.hpp"

#include "dormant/wheel/keyboard.hpp"
#include "dormant/wheel/levels.hpp"
#include "frame/display_utils.hpp"

namespace glyph::test {

LevelScenario WheelTest::plainLevel() {
    return {.level = 2, .star_thresholds = {300, 2000, 5000}, .game_setup = {"standard"}};
}

void WheelTest::play(const std::string& phrase, const LevelScenario& scenario) {
    // A test may call play() again to rebuild the screen, so the player and the host are set up on
    // the first call alone.
    if (!std::exchange(started_, true)) {
        startAsNewPlayer();
        hostWheelGame(app());
    }
    app().attached<HostedPhrase>() = {phrase, scenario};
    open("playlevel");
    // The scenario serves this one opening, while the phrase stays for pages the test opens
    // itself.
    app().attached<HostedPhrase>().scenario.reset();
}

void WheelTest::play(const std::string& phrase, int level) {
    play(phrase, wheel::levelScenario(level).value());
}

std::string WheelTest::board() {
    std::string shown;
    for (const auto& tile : wheel::boardTiles(app())) shown += tile->hidden ? "_" : tile->letter;
    return shown;
}

void WheelTest::press(const std::string& name) {
    tapImage("images/" + name + ".png");
    wait(500ms);
}

void WheelTest::pushKeys(const std::string& letters) {
    for (const char letter : letters) {
        Ref<wheel::Key> found;
        forEachShown(*turn().keyboard, [&](Object& object) {
            if (const auto key = refTo(object).as<wheel::Key>(); key && key->letter[0] == letter) found = key;
        });
        tap(found);
        wait(50ms);
    }
}

void WheelTest::flick(const std::string& value, int direction) {
    // The draw is made on a temporary generator, so app().random does not advance and the release
    // can draw the same chance.
    const int chance = Random(app().random).between(1, 80);
    const Point from{centerX(app()), strip()->fan[wheel::WheelStrip::fanReach]->contentBounds().yMin + 10};
    for (int reach = 12; reach < 140; ++reach) {
        // The travel that a release will give: reach 12 and chance 30 make 12 + (40 + 30 + 12) * 8
        // = 668 units. The first reach that ends on the value is used.
        const double target = direction * (reach + (40 + chance + reach) * 8);
        if (strip()->wheel_values[strip()->get_tile(target)] != value) continue;
        const Point to{from.x + direction * reach, from.y};
        touch(Phase::began, from);
        touch(Phase::moved, to);
        touch(Phase::ended, to);
        return;
    }
    throw Error("no flick stops on " + value);
}

void WheelTest::spinFor(const std::string& points) {
    press("buttons/spin_up");
    flick(points);
    wait(6s);
}

void WheelTest::call(const std::string& letter, const std::string& points) {
    spinFor(points);
    pushKeys(letter);
    wait(1500ms);
}

} // namespace glyph::test

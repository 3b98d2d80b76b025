/*
 * Supplies the steps of random play: seeding, a watched start, and taps and screen changes drawn
 * from the dice. The error hook is stored in the launch settings, so it serves later restarts too.
 * Seeding belongs before the first start because it moves the launch clock.
 */
#include "stress/stress_test.hpp"

#include "frame/format.hpp"
#include "frame/pages.hpp"
#include "frame/traceback.hpp"

namespace glyph::test {

int StressTest::setting(const char* variable, int fallback) {
    const char* value = std::getenv(variable);
    return value ? std::stoi(value) : fallback;
}

void StressTest::seed(int shard) {
    const int base = setting("GLYPH_STRESS_SEED", 1);
    // Base 2 and shard 3 give 2003, so shards from 0 to 999 never share a seed with another base.
    dice.seed(static_cast<std::uint64_t>(base) * 1000 + static_cast<std::uint64_t>(shard));
    launch.platform.clock += base * 1000 + shard;
}

void StressTest::startWatched() {
    launch.beforeStart = [this](App& game) {
        game.engine.guard.onError = [this, &game,
                                     report = game.engine.guard.onError](const std::exception& fault) {
            const auto* own = dynamic_cast<const Error*>(&fault);
            // Counting the error as expected keeps the total in TearDown right; the test fails
            // through the failure added below, unless the error is about a missing screen. The
            // game's own handler still runs last.
            ++expectedErrors;
            if (!std::string_view(fault.what()).starts_with("there is no screen named"))
                ADD_FAILURE() << fault.what() << " on " << game.globalRegistry.current_page_name << "\n"
                              << (own ? tracebackText(own->stack()) : "");
            report(fault);
        };
    };
    start();
}

std::vector<Point> StressTest::controls() {
    const Display& display = app().display;
    const Bounds area{0, 0, display.content.width, display.content.height};
    std::vector<Point> found;
    for (const Ref<Group>& root : {display.stage(), display.overlay()})
        forEachShown(*root, [&](Object& object) {
            if (!object.hasEventListener(TapEvent::eventName) &&
                !object.hasEventListener(TouchEvent::eventName))
                return;
            // The middle is tested in content coordinates and only then turned into those that
            // touches use. Objects with their middle outside are left out.
            if (const Point middle = object.contentBounds().center(); area.contains(middle))
                found.push_back(display.stageTurn()(middle));
        });
    return found;
}

void StressTest::tapAnyControl() {
    if (const std::vector<Point> places = controls(); !places.empty()) tap(dice.pick(places));
}

void StressTest::openAnyScreen() {
    PageParams params{.transition = static_cast<Transition>(dice.between(0, 3))};
    // One time in five the screen gets a transition and nothing else.
    if (!oneIn(5)) {
        params.level = dice.between(1, 70);
        params.level_complete = oneIn(2);
        params.match_id = std::to_string(dice.between(1, 3));
        params.category = {{"id", dice.between(1, 4)}, {"name", "Sayings"}};
        params.completed = params.florish = oneIn(4);
    }
    const std::vector<std::string> names = GamePages::screenNames(app());
    GamePages::ChangePage(app(), dice.pick(names), params);
}

} // namespace glyph::test

/*
 * Runs the turning wheel: a strip of repeated pictures that slides sideways, and a fan of tiles
 * showing the wedges around the middle. A drag moves the strip; its release calls spin, which
 * fixes the target and commits the outcome before the glide begins. During the glide, timer
 * refreshes the fan and matches the clicking to the speed, and endGlide hands the value to landOn.
 * Position x decides everything: get_tile turns it into the wedge index used for both picture and
 * value.
 */
#include "dormant/wheel/strip.hpp"

#include "dormant/wheel/spin_result.hpp"
#include "dormant/wheel/wheel_panel.hpp"
#include "frame/display_utils.hpp"
#include "frame/log.hpp"
#include "frame/sound.hpp"

namespace glyph::wheel {
namespace {

struct FanTile {
    double scale, inset, drop;
};
/// From the outside in.
constexpr FanTile fanSide[WheelStrip::fanReach] = {
    {0.5, 0, 30}, {0.63, 15, 20}, {0.72, 30, 13}, {0.85, 50, 5}};
constexpr double fanWidth = 180;

std::string pictureOf(WheelMode mode) {
    return "images/spinner/tilestrip_" + nameOf(mode) + ".png";
}

} // namespace

void WheelStrip::add_bar(bool atRight) {
    // left_added is the length lying left of the origin, so the right end is the width less that.
    // It is read before the insertion, which widens the strip.
    const double rightEnd = width() - left_added;
    const auto bar = insert(scaleHeightTo(app_.display.newImage(pictureOf(mode)), 84));
    bar_width = bar->contentWidth();
    if (!atRight) left_added += bar_width;
    bar->place(Anchor::TopLeft, atRight ? rightEnd : -left_added, 0);
}

Ref<Group> WheelStrip::makeFan() {
    auto group = app_.display.newGroup();
    const auto addTile = [&](Anchor anchor, double across, double drop, double scale) {
        auto tile = group->insert(app_.display.newSprite({pictureOf(mode), 40, 175, wedgeCount}));
        tile->setScale(scale);
        tile->place(anchor, across, drop);
        return tile;
    };
    for (int i = 0; i < fanReach; ++i) {
        // Each entry serves two mirrored tiles: an inset of 15 gives -75 on the left and 75 on the
        // right.
        const auto [scale, inset, drop] = fanSide[i];
        fan[i] = addTile(Anchor::TopLeft, inset - fanWidth / 2, drop, scale);
        fan[2 * fanReach - i] = addTile(Anchor::TopRight, fanWidth / 2 - inset, drop, scale);
        // The further round the wheel, the deeper in the shade.
        fan[i]->fill = fan[2 * fanReach - i]->fill = cl_white.times(0.45 + 0.1 * i);
    }
    fan[fanReach] = addTile(Anchor::TopCenter, 0, 0, 0.9);
    update_sprite_frames();
    return group;
}

// With 24 wedges on a picture 960 wide and the centre at 160, x = -340 gives reach -100, turned
// 860 and wedge 21, so index (48 - 21) % 24 = 3. Moving right lowers the index.
int WheelStrip::get_tile(std::optional<double> position) const {
    const double reach = position.value_or(x) + 80 + centerX(app_);
    // Floored, so that left of the origin, where every spin to the left ends, the index goes on as
    // the picture does; a remainder with the sign of `reach` would read the wheel mirrored there.
    const double turned = std::round(reach - bar_width * std::floor(reach / bar_width));
    const int wedges = static_cast<int>(std::floor(turned * wedgeCount / bar_width));
    return (2 * wedgeCount - wedges) % wedgeCount;
}

void WheelStrip::update_sprite_frames() {
    // Adding wedgeCount keeps the index from going negative before the remainder is taken. The
    // middle tile, at fanReach, gets the wedge of get_tile itself.
    int index = get_tile() - fanReach + wedgeCount;
    for (const Ref<Sprite>& tile : fan) {
        if (tile) tile->setFrame(index % wedgeCount);
        ++index;
    }
}

// Adds pictures until the strip reaches both screen edges at the given position. spin calls it for
// the target, so the glide never runs past the end of the pictures.
void WheelStrip::coverScreenAt(double position) {
    while (position + width() - left_added < gameWidth(app_)) add_bar(true);
    while (position - left_added > 0) add_bar(false);
}

void WheelStrip::moveTo(double position) {
    x = position;
    coverScreenAt(position);
    update_sprite_frames();
}

bool WheelStrip::drag(const TouchEvent& event) {
    if (active) return false;
    const Ref<WheelStrip> strip = refTo(*this);
    if (event.phase == Phase::began) {
        app_.display.setFocus(strip);
        if (const auto panel = currentPanel(app_)) killGroup(panel->ex);
        return true;
    }
    if (!(app_.display.focus() == strip)) return false;
    if (event.phase == Phase::moved) {
        moveTo(event.x - event.xStart);
        return true;
    }
    app_.display.setFocus({});
    // A strip that is no longer the current one gives up its focus but does not spin.
    if (currentStrip(app_) == strip) spin(event.x - event.xStart);
    return true;
}

void WheelStrip::spin(double dragged) {
    if (dragged < 0) backspin = true;
    // A drag of -25 with a random 30 gives (40 + 30 + 25) * -8 = -760.
    const double tug = (40 + app_.random.between(1, 80) + std::abs(dragged)) * (backspin ? -8 : 8);
    const double target = x + tug;
    coverScreenAt(target);
    if (app_.debug.debug_spins) dump(app_, {{"dragged", dragged}, {"tug", tug}, {"target", target}}, "spin");
    active = true;
    // The value comes from the target, where the glide ends, so endGlide reads the same wedge.
    commitSpin(app_, mode, wheel_values[get_tile(target)]);

    const Ref<WheelStrip> strip = refTo(*this);
    const Millis glide = 1000ms * app_.game_config.spin_seconds;
    // At least one tick, since the glide is divided by this number.
    const int ticks = std::max(app_.game_config.spin_evaluations, 1);
    const Task land = game::duringLevel(app_, [strip] {
        if (strip) strip->endGlide();
    });
    app_.animations.to(strip, {.time = glide, .x = target, .easing = Easing::outQuad, .onComplete = land});
    old_x.reset();
    spin_timer = app_.timers.repeat(glide / ticks, ticks, [strip](int) { strip->timer(); });
    tick_sound.play(app_, tug > 1050 ? 1 : 2);
}

void WheelStrip::timer() {
    // The first tick only notes the position; a speed needs two. Clearing old_x in spin keeps the
    // last spin's position out of it.
    const std::optional<double> before = std::exchange(old_x, x);
    if (!before) return;
    update_sprite_frames();
    // Distance per second: 20 between ticks, with 10 ticks in 2 seconds, is 100.
    const double speed = (x - *before) * app_.game_config.spin_evaluations / app_.game_config.spin_seconds;
    if (!tick_sound.playing || speed < 0 || speed > 600) return;
    if (speed == 0) return stopClicking();
    tick_sound.play(app_, speed > 400 ? 2 : speed > 250 ? 3 : 4);
}

void WheelStrip::stopClicking() {
    spin_timer.cancel();
    // If timer has already stopped the clicking, the call from endGlide ends here and the closing
    // sound is not played twice.
    if (!tick_sound.playing) return;
    tick_sound.stop(app_);
    playSound(app_, "sounds/wink.mp3");
}

void WheelStrip::endGlide() {
    // The ticks run out with the glide, so none of them may have seen the strip at rest.
    stopClicking();
    update_sprite_frames();
    const std::string value = wheel_values[get_tile()];
    if (app_.debug.debug_spins) {
        active = false;
        if (mode != WheelMode::standard)
            GameUtils::ChangeWheel(app_, WheelMode::standard, currentPanel(app_));
    } else {
        backspin = false;
    }
    landOn(app_, value);
}

// The repeating timer calls the strip without testing it, so it must be cancelled when the strip
// goes.
void WheelStrip::onDestroyed() {
    spin_timer.cancel();
    tick_sound.stop(app_);
}

} // namespace glyph::wheel

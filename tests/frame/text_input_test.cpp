/*
 * Checks the size, placement, focus and editing of native text fields and boxes, and how objects
 * move for the keyboard and for a turned device. Text sizes are computed against made-up devices,
 * while the other tests use a running game whose device is chosen in launch before start(). Taps,
 * typed text and key presses go through the simulated platform, and focus() tells which field has
 * the keyboard. Time must pass after a tap or key before the effect is checked.
 */
#include "frame/text_input.hpp"

#include "support/game_test.hpp"

namespace glyph::test {
namespace {

using Key = KeyEvent::Key;

struct TextInput : GameTest {
    Ref<TextField> focus() { return app().engine.services.native->keyboardFocus(); }
    void turn(Orientation orientation) { session().platform().turnDevice(app().engine, orientation); }
};

/// The desktop's device, with another hardware model and screen.
struct OtherDevice : Device {
    // Left open so that each row of the table can fill in its own facts.
    DeviceInfo facts;

    const DeviceInfo& info() const override { return facts; }
    Orientation orientation() const override { return Orientation::portrait; }
    std::int64_t clock() const override { return 0; }
    std::size_t memoryInUse() const override { return 0; }
    void hideStatusBar() override {}
    void registerForPush(const std::vector<std::string>&, const std::string&) override {}
    void vibrate() override {}
    bool openURL(const std::string&) override { return false; }
};

TEST_F(TextInput, TheSizeFollowsTheScreensPhysicalHeight) {
    // A known model decides the height, and must match whole: "iPad2,50" is not "iPad2,5". An
    // unlisted one goes by its shape, 3 inches or 4 for the taller screen, and bars take off
    // 0.125, giving 2.875 and 3.875. Android uses the reported height, or 4 without one, whatever
    // the model says.
    const struct {
        const char* platform;
        const char* model;
        int pixelHeight; // of a screen 640 wide; 1216 leaves bars of 20 units
        std::optional<double> reported;
        double inches;
    } cases[] = {
        {"iPhone OS", "iPhone2,1", 960, {}, 3},
        {"iPhone OS", "iPhone4,1", 1216, {}, 2.875},
        {"iPhone OS", "iPhone5,2", 960, {}, 4},
        {"iPhone OS", "iPad2,5", 960, {}, 6.25},
        {"iPhone OS", "iPad2,50", 960, {}, 7.75},
        {"iPhone OS", "unlisted", 960, {}, 3},
        {"iPhone OS", "unlisted", 1216, {}, 3.875},
        {"Android", "iPad", 960, 4.5, 4.5},
        {"Android", "any", 960, {}, 4},
    };
    start();
    for (const auto& each : cases) {
        OtherDevice device;
        // model stays "iPhone" in every row, so the results can depend only on the platform name,
        // architecture and screen.
        device.facts = {.model = "iPhone",
                        .platformName = each.platform,
                        .architectureInfo = each.model,
                        .pixelWidth = 640,
                        .pixelHeight = each.pixelHeight,
                        .heightInInches = each.reported};
        const Ports& real = app().engine;
        const App other({device, real.console, real.files, real.graphics, real.audio, real.http},
                        app().settings);
        // Three inches is the height at which a size stays as it is: 12 becomes 12 × 6.25 / 3 = 25
        // on a 6.25 inch screen.
        EXPECT_DOUBLE_EQ(nativeTextSize(other, 12), 12 * each.inches / 3)
            << each.model << " " << each.pixelHeight;
    }
}

TEST_F(TextInput, AFieldIsPlacedByItsAlignmentAndReturnClosesTheKeyboard) {
    launch.platform.device = "iphone5";
    start();
    const auto field = textField(app(), "Sam", 160, 100, 130, {.align = FieldAlign::topcenter});
    const auto secret = textField(app(), "abc", 50, 140, 130, {.secure = true});
    // With topcenter, x is the middle of the field: 160 - 130 / 2 = 95. The field below has the
    // default alignment, where x is the left edge.
    EXPECT_EQ(field->contentBounds(), (Bounds{95, 100, 225, 125}));
    EXPECT_EQ(secret->contentBounds(), (Bounds{50, 140, 180, 165}));
    // Equals 12 × 4 / 3, the scaling for a 4 inch screen.
    EXPECT_EQ(field->size, 16);
    EXPECT_TRUE(sees("Sam"));
    EXPECT_FALSE(sees("abc"));

    tap(field);
    type("my");
    wait(50ms);
    EXPECT_EQ(focus(), field);
    pressKey(Key::enter);
    wait(50ms);
    EXPECT_FALSE(focus());
    EXPECT_EQ(field->text, "Sammy");
}

TEST_F(TextInput, AndroidGetsTallerFramesAndAFixedSizeInBoxes) {
    launch.platform.device = "android";
    start();
    const auto box = textBox(app(), "Hi", 0, 0, 200, {.height = 55, .size = 20, .readOnly = true});
    // A box gains 7 units here (55 to 62) and a field 5 (25 to 30). The requested size of 20 is
    // ignored, and a read-only box takes no keyboard when tapped.
    EXPECT_EQ(box->height(), 62);
    EXPECT_EQ(box->size, 11);
    EXPECT_EQ(textField(app(), "", 0, 100, 100)->height(), 30);
    tap(box);
    EXPECT_FALSE(focus());
}

TEST_F(TextInput, AModalAndItsFormRiseOnceForEditingAndComeBack) {
    start();
    wait(600ms);
    const auto shift = [this](const UserInputEvent& event) {
        shiftModalByObject(app(), event, event.target);
    };
    const auto modal = registry().modal = app().display.newGroup();
    const auto inside = modal->insert(textField(app(), "", 50, 200, 100, {.listener = shift}));
    const auto outside = textField(app(), "", 50, 300, 100, {.listener = shift});
    // outside is not in the modal and moves only because the form lists it. inside is in both, and
    // must still be moved once, not twice.
    registry().form = FormRegistry{{"inside", inside}, {"outside", outside}};
    const auto tops = [&] { return std::pair(inside->contentBounds().yMin, outside->contentBounds().yMin); };

    for (const auto& field : {inside, outside}) {
        tap(field);
        wait(50ms);
        EXPECT_EQ(focus(), field);
        // Both fields rise by 150, from 200 and 300. Going on to the second field while the first
        // has the keyboard must not lift them again.
        EXPECT_EQ(tops(), std::pair(50.0, 150.0));
    }
    pressKey(Key::enter);
    wait(50ms);
    EXPECT_EQ(tops(), std::pair(200.0, 300.0));
    EXPECT_FALSE(focus());
}

TEST_F(TextInput, InputsAreMarkedOnlyByThePortraitOrientations) {
    start();
    const auto panel = app().display.newGroup();
    // The field sits two groups below the panel, so reOrient has to search the whole tree.
    const auto field = panel->insert(app().display.newGroup())->insert(textField(app(), "", 0, 0, 100));
    // Each turn builds on the one before: upside down sets the mark, portrait clears it, and
    // landscape leaves it as it was, whether false or true.
    const std::pair<Orientation, bool> turns[] = {{Orientation::landscapeLeft, false},
                                                  {Orientation::portraitUpsideDown, true},
                                                  {Orientation::landscapeLeft, true},
                                                  {Orientation::portrait, false}};
    for (const auto& [orientation, marked] : turns) {
        turn(orientation);
        reOrient(app(), panel);
        EXPECT_EQ(field->attached<InputOrientation>().reoriented, marked);
    }
}

TEST_F(TextInput, LandscapeMovesAMarkedObjectOnceAndPortraitPutsItBack) {
    start();
    const auto object = app().display.newRect(10, 20, 5, 5);
    object->attached<LandscapeMarks>()._class = "field";
    // Taken before the turn. For a screen of 320 by 480 it would be 1.5, moving y from 20 to 30.
    const double multiplier = gameHeight(app()) / gameWidth(app());
    turn(Orientation::landscapeRight);
    landscapeReOrient(app(), object);
    // The second call must change nothing; multiplying again would give 20 × multiplier squared.
    landscapeReOrient(app(), object);
    EXPECT_DOUBLE_EQ(object->y, 20 * multiplier);
    turn(Orientation::portrait);
    landscapeReOrient(app(), object);
    EXPECT_DOUBLE_EQ(object->y, 20);
    // Portrait restores the position, but the scale keeps the multiplier.
    EXPECT_DOUBLE_EQ(object->xScale, multiplier);
}

} // namespace
} // namespace glyph::test

/*
 * Drives the simulated text fields by touch and key events and checks both the stored text and the
 * labels on show. The fixture places fields at x = 50 and collects their phases, which arrive only
 * when wait() lets later frames run. Text, by contrast, is compared straight after typing.
 */
#include "desktop/services_rig.hpp"
#include "engine/services/native_widgets.hpp"

namespace glyph::desktop {
namespace {

using namespace testing;
using Key = KeyEvent::Key;
using InputPhase = UserInputEvent::Phase;

struct TextFields : ServicesRig {
    Ref<TextField> placed(const Ref<TextField>& field, double top = 100) {
        field->place(Anchor::TopLeft, 50, top);
        field->on<UserInputEvent>([this](const UserInputEvent& event) { phases.push_back(event.phase); });
        return field;
    }
    Ref<TextField> newField(double top = 100) {
        return placed(services().native->newTextField(130, 25), top);
    }

    // Joining a label's bounds to the frame leaves the frame unchanged only if the label lies
    // wholly within it.
    void expectAllInside(const Ref<TextField>& field) {
        const Bounds frame = field->contentBounds();
        for (const Ref<Text>& label : labels()) EXPECT_EQ(frame.joined(label->contentBounds()), frame);
    }

    std::vector<InputPhase> phases;
};

TEST_F(TextFields, EditsWholeCharactersAtTheCaret) {
    const auto field = newField();
    // No field has the focus yet, so this text goes nowhere.
    type("lost");
    tap(Point{170, 112});
    type("Zoë €5");
    // From the end, left and backspace remove the euro sign and "$" takes its place. Backspace at
    // the start does nothing. Two steps right, forward delete takes the whole two-byte "ë", giving
    // "Zo $5". At the end the line break is dropped and the invalid byte becomes U+FFFD.
    press(Key::left);
    press(Key::backspace);
    type("$");
    press(Key::home);
    press(Key::backspace);
    press(Key::right);
    press(Key::right);
    press(Key::forwardDelete);
    press(Key::end);
    type("\r\n0\xFF");
    EXPECT_EQ(field->text, "Zo $50\uFFFD");
    EXPECT_THAT(texts(), ElementsAre(field->text));
}

TEST_F(TextFields, ATapPlacesTheCaret) {
    const auto field = newField();
    field->text = "mmmm";
    // Lets a frame pass so that the field shows the text by which tap finds it.
    wait(frameTime);
    // The centre of four equal letters lies between the second and third, so the dash goes there.
    tap("mmmm");
    type("-");
    tap(Point{52, 112});
    type(">");
    EXPECT_EQ(field->text, ">mm-mm");
}

TEST_F(TextFields, ReportsItsPhasesInALaterFrame) {
    const auto field = newField();
    services().native->setKeyboardFocus(field);
    type("a");
    // Enter submits but keeps the focus; the end comes from clearing it, after which "b" is
    // ignored.
    press(Key::enter);
    services().native->setKeyboardFocus({});
    type("b");
    EXPECT_THAT(phases, IsEmpty());
    wait();
    EXPECT_THAT(phases, ElementsAre(InputPhase::began, InputPhase::editing, InputPhase::submitted,
                                    InputPhase::ended));
    EXPECT_EQ(field->text, "a");
}

TEST_F(TextFields, ASecureFieldShowsOneBulletForEachCharacter) {
    const auto field = newField();
    field->isSecure = true;
    services().native->setKeyboardFocus(field);
    // Five bytes but four characters, so four bullets.
    type("pä55");
    EXPECT_EQ(field->text, "pä55");
    EXPECT_THAT(texts(), ElementsAre("••••"));
}

TEST_F(TextFields, LongTextStaysInsideAndFollowsTheCaret) {
    const auto field = newField();
    // Larger than the field's height of 25, so the text has to be fitted as well as scrolled.
    field->size = 31;
    services().native->setKeyboardFocus(field);
    type("first" + std::string(300, 'W') + "last");
    EXPECT_THAT(texts(), ElementsAre(EndsWith("last")));
    expectAllInside(field);
    press(Key::home);
    EXPECT_THAT(texts(), ElementsAre(StartsWith("first")));
    expectAllInside(field);

    // The 309 characters already there count towards the limit of 2000 bytes.
    type(std::string(1 << 20, 'x'));
    EXPECT_EQ(field->text.size(), 2000u);
}

TEST_F(TextFields, ABoxWrapsTakesReturnAndScrollsToTheCaret) {
    const auto box = placed(services().native->newTextBox(200, 55));
    tap(Point{60, 110});
    type("one");
    press(Key::enter);
    type("two");
    EXPECT_THAT(texts(), ElementsAre("one", "two"));
    for (int i = 0; i < 20; ++i) type(" and more");
    type(" end");
    EXPECT_THAT(texts().back(), EndsWith("end"));
    expectAllInside(box);

    press(Key::home);
    // Home has scrolled back to the top, so the second label is the line beginning "two". 17 units
    // higher and far to the right is past the end of "one", which puts the caret there.
    tap(Point{240, labels()[1]->contentBounds().center().y - 17});
    type("!");
    EXPECT_THAT(box->text, StartsWith("one!\ntwo and"));
    wait();
    EXPECT_THAT(phases, Not(Contains(InputPhase::submitted)));
}

TEST_F(TextFields, KeysGoOnlyToAnEditableFieldOnShow) {
    const auto first = newField(100);
    const auto second = newField(140);
    const auto readOnly = newField(180);
    readOnly->isEditable = false;
    // The read-only field does not take the focus, so the third "x" goes to the second field once
    // more.
    for (const double y : {110, 150, 190}) {
        tap(Point{100, y});
        type("x");
    }
    second->isVisible = false;
    type("y");
    EXPECT_EQ(first->text, "x");
    EXPECT_EQ(second->text, "xx");
    EXPECT_EQ(readOnly->text, "");

    tap(Point{100, 110});
    for (const auto& field : {first, second, readOnly}) field->removeSelf();
    type("z");
    wait();
    // Removing the focused field must also end the timers it was using.
    EXPECT_EQ(engine->timers.liveCount(), 0u);
}

} // namespace
} // namespace glyph::desktop

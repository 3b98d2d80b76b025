/*
 * Creates native text fields and boxes, sizes their font by the physical height of the screen, and
 * moves things about for the keyboard and the device's orientation. A field without a listener of
 * its own closes the keyboard on submit. shiftModalByObject is meant to be called from a field's
 * listener and remembers the old positions on the shifted objects themselves. The orientation
 * functions likewise keep their state attached to the objects, so repeated calls do not add up.
 */
#include "frame/text_input.hpp"

#include "frame/device.hpp"
#include "frame/input_shield.hpp"
#include "frame/log.hpp"

#include <fmt/format.h>
#include <ranges>

namespace glyph {
namespace {

// The height at which a font keeps its size; other heights scale it in proportion.
constexpr double standardInches = 3;
// Assumed for an Android device that reports no height, and for an unknown model whose screen
// shows letterbox bars.
constexpr double tallPhoneInches = 4;

// An exact entry must equal the whole model name; for the others it is enough that the name
// contains them. "iPad2,5" therefore gets 6.25 from its own row, while "iPad2,1" falls through to
// "iPad" and 7.75. Exact rows have to stand before the general row that would also match.
struct KnownScreen {
    std::string_view model;
    bool exact;
    double inches;
};

/// By hardware model; the first match counts.
constexpr KnownScreen knownScreens[] = {
    {"iPhone2,1", true, 3},  {"iPhone3", false, 3},   {"iPhone4", false, 3},
    {"iPhone5", false, 4},   {"iPad2,5", true, 6.25}, {"iPad2,6", true, 6.25},
    {"iPad2,7", true, 6.25}, {"iPad2,8", true, 6.25}, {"iPad", false, 7.75},
};

/// `missing` is what the letterbox bars take of the height.
double inchesByModel(const std::string& model, double missing) {
    for (const KnownScreen& screen : knownScreens)
        if (screen.exact ? model == screen.model : model.find(screen.model) != std::string::npos)
            return screen.inches - missing;
    // No bars suggests the standard shape, 3 inches. With bars of 0.275 an unknown model counts as
    // 4 - 0.275 = 3.725 inches.
    return missing == 0 ? standardInches : tallPhoneInches - missing;
}

// The bars are subtracted from a reported height alone; the fallback of 4 inches is used whole.
double inchesOnAndroid(const App& app, double missing) {
    const std::optional<double> reported = app.engine.device.info().heightInInches;
    const double inches = reported ? *reported - missing : tallPhoneInches;
    logLine(app, fmt::format("reported height: {}, corrected height: {}, text factor: {}",
                             reported ? fmt::to_string(*reported) : "none", inches, inches / standardInches));
    return inches;
}

NativeWidgets& nativeWidgets(App& app) {
    // Creating a field without the service is an error, whereas closeTextField simply does nothing
    // then.
    if (!app.engine.services.native) throw Error("this platform has no text input");
    return *app.engine.services.native;
}

Anchor anchorFor(FieldAlign align) {
    if (align == FieldAlign::center) return Anchor::Center;
    return align == FieldAlign::topcenter ? Anchor::TopCenter : Anchor::TopLeft;
}

// A listener passed in replaces the default entirely, so it has to close the keyboard itself, as
// shiftModalByObject does through handleKeyboardClose.
void listenTo(App& app, const Ref<TextField>& field, const UserInputListener& listener) {
    if (listener)
        field->on<UserInputEvent>(listener);
    else
        field->on<UserInputEvent>([&app](const UserInputEvent& event) { handleKeyboardClose(app, event); });
}

/// Attached to an object while it is shifted.
struct Shifted {
    // The y to return to. On the modal, the presence of this record also tells that a shift is
    // under way.
    double native_y = 0;
};

/// The modal, and those entries of the form that it does not carry along as its children.
std::vector<Ref<Object>> objectsToShift(const Registry& registry) {
    std::vector<Ref<Object>> objects{registry.modal};
    for (const auto& [name, entry] : registry.form.value_or(FormRegistry{}))
        if (entry && !liesIn(entry, registry.modal)) objects.push_back(entry);
    return objects;
}

} // namespace

Ref<TextField> textField(App& app, const std::string& text, double x, double y, double width,
                         const TextFieldOptions& options) {
    // Android fields are made 5 units higher than asked; text boxes get 7.
    auto field = nativeWidgets(app).newTextField(width, options.height + (isAndroid(app) ? 5 : 0));
    listenTo(app, field, options.listener);
    field->place(anchorFor(options.align), x, y);
    field->text = text;
    field->font = app.game_config.text_font;
    field->size = nativeTextSize(app, options.size);
    field->isSecure = options.secure;
    field->refresh();
    return field;
}

Ref<TextField> textBox(App& app, const std::string& text, double x, double y, double width,
                       const TextBoxOptions& options) {
    auto box = nativeWidgets(app).newTextBox(width, options.height + (isAndroid(app) ? 7 : 0));
    listenTo(app, box, options.listener);
    box->place(anchorFor(options.align), x, y);
    box->text = text;
    // Boxes skip the calibration by screen height: Android has a fixed 11 and ignores the size
    // option, other platforms take the option unchanged.
    box->size = isAndroid(app) ? 11 : options.size;
    box->isEditable = !options.readOnly;
    box->refresh();
    return box;
}

double nativeTextSize(const App& app, double size) {
    // The origin lies above the content by one bar, as a negative y, and doubling it counts the
    // bottom bar too. An origin of -44 gives 88 / 320 = 0.275.
    const double missing = -2 * app.display.screenOrigin().y / 320;
    const std::string& model = app.engine.device.info().architectureInfo;
    const double inches = isAndroid(app) ? inchesOnAndroid(app, missing) : inchesByModel(model, missing);
    const double factor = inches / standardInches;
    if (app.debug.debug_text)
        logLine(app, fmt::format("native text size: model {}, missing {}, inches {}, factor {}, size {}",
                                 model, missing, inches, factor, size * factor));
    return size * factor;
}

void handleKeyboardClose(App& app, const UserInputEvent& event) {
    if (event.phase == UserInputEvent::Phase::submitted) closeTextField(app);
}

void closeTextField(App& app) {
    if (app.engine.services.native) app.engine.services.native->setKeyboardFocus({});
}

void shiftModalByObject(App& app, const UserInputEvent& event, const Ref<Object>& field,
                        const ShiftOptions& options) {
    // Comes before the modal check, so that the return key closes the keyboard even when no modal
    // is open.
    handleKeyboardClose(app, event);
    const Registry& registry = app.globalRegistry;
    if (!registry.modal) return;

    // Going from one field to the next brings another `began` while the modal is still up. Without
    // the check it would be lifted again, and the lifted position would be saved as the original.
    if (event.phase == UserInputEvent::Phase::began && !registry.modal->findAttached<Shifted>()) {
        // Read before the loop, because the field may itself be among the objects moved. A field
        // at y 200 with no offset lifts everything by 150.
        const double dy = field->y - 50;
        for (const Ref<Object>& object : objectsToShift(registry)) {
            object->attached<Shifted>().native_y = object->y;
            object->y += options.y_offset - dy;
        }
    } else if (event.phase == UserInputEvent::Phase::submitted) {
        for (const Ref<Object>& object : objectsToShift(registry)) {
            // An entry that joined the form after the lift has no saved position and stays where
            // it is.
            if (const Shifted* shifted = object->findAttached<Shifted>()) object->y = shifted->native_y;
            // Removing the record lets the next `began` lift the modal again.
            object->detach<Shifted>();
        }
    }
}

void reOrient(App& app, const Ref<Group>& group) {
    const Orientation orientation = app.engine.device.orientation();
    // In landscape, or lying flat, the marks keep their last value.
    if (orientation != Orientation::portrait && orientation != Orientation::portraitUpsideDown) return;
    for (const auto& child : group->drawingOrder() | std::views::reverse) {
        // A child that listens for input is marked and not searched further; other groups are
        // entered recursively.
        if (child->hasEventListener(UserInputEvent::eventName))
            child->attached<InputOrientation>().reoriented = orientation == Orientation::portraitUpsideDown;
        else if (isGroup(*child))
            reOrient(app, refTo(static_cast<Group&>(*child)));
    }
}

void landscapeReOrient(App& app, const Ref<Object>& object) {
    const auto group = object.as<Group>();
    LandscapeMarks* marks = object->findAttached<LandscapeMarks>();
    // Unmarked objects are passed over, and so are groups with contents, whose children are not
    // visited.
    if (!marks || (group && group->numChildren() > 0)) return;
    logLine(app, "found one");

    const Orientation orientation = app.engine.device.orientation();
    const bool landscape =
        orientation == Orientation::landscapeLeft || orientation == Orientation::landscapeRight;
    // The flag keeps a second landscape event from enlarging again. With a game 480 high and 320
    // wide the multiplier is 1.5, so x 100 becomes 150.
    if (landscape && !marks->l_reoriented) {
        // What spanned the screen's short side now spans the long one.
        const double multiplier = gameHeight(app) / gameWidth(app);
        for (double* value : {&object->x, &object->y, &object->xScale, &object->yScale}) *value *= multiplier;
        marks->l_reoriented = true;
        marks->multiplier = multiplier;
    } else if (orientation == Orientation::portrait && marks->l_reoriented) {
        // The stored multiplier is used instead of a fresh ratio, so the division undoes exactly
        // what was applied: 150 / 1.5 is 100 again.
        const double multiplier = marks->multiplier.value_or(1);
        object->place(object->x / multiplier, object->y / multiplier);
        marks->l_reoriented = false;
        marks->multiplier.reset();
    }
}

} // namespace glyph

/*
 * Creates the labels and alters them later. Sizes and x positions come in units of a 320-wide
 * area, and makeLabel converts them for all three anchored variants. Fitting to a width relies on
 * the character count times a configured width per character. A running count keeps no number of
 * its own: it reads the label's text back, adds a step and writes it through changeText.
 */
#include "frame/text.hpp"

#include "frame/format.hpp"

namespace glyph {
namespace {

/// A label that changeText leaves anchored as it is.
struct KeepsItsAnchor {};

// Scales x and the size but takes y as it is. The width limit is applied after scaling, so both
// sides of the comparison are in scaled units.
Ref<Text> makeLabel(App& app, const std::string& text, Anchor anchor, Point at, double size,
                    const LabelStyle& style) {
    size = scale320(app, size) * app.overall_config.scale_multiplier;
    if (style.maxWidth) size = textSizeMax(app, text, size, scale320(app, *style.maxWidth));

    TextOptions options{
        .font = style.font.value_or(std::string(systemFont)), .size = size, .embossed = style.embossed};
    if (style.bold && style.font == systemFont) options.font = systemFontBold;
    // An embossed label gets no wrapping box, whatever the style says.
    if (!style.embossed) {
        options.width = style.width;
        options.height = style.height;
    }
    auto label = app.display.newText(text, scale320(app, at.x), at.y, std::move(options));
    label->setAnchor(anchor);
    label->fill = style.color;
    return label;
}

// With the suffix " pts", "1,250 pts" gives 1250. Text that is not a number counts as 0.
double shownNumber(const Text& label, const std::string& suffix) {
    std::string digits = label.text;
    if (digits.ends_with(suffix)) digits.resize(digits.size() - suffix.size());
    std::erase(digits, ',');
    return toNumber(digits).value_or(0);
}

/// The count under way on a label; a newer one takes its place, or the two would add up.
struct Counting {
    Timer timer;
};

} // namespace

Ref<Text> leftText(App& app, const std::string& text, double x, double y, double size,
                   const LabelStyle& style) {
    auto label = makeLabel(app, text, Anchor::CenterLeft, {x, y}, size, style);
    if (style.embossed) label->attached<KeepsItsAnchor>();
    return label;
}

Ref<Text> centerText(App& app, const std::string& text, double x, double y, double size,
                     const LabelStyle& style) {
    return makeLabel(app, text, Anchor::Center, {x, y}, size == 0 ? 13 : size, style);
}

Ref<Text> rightText(App& app, const std::string& text, double x, double y, double size,
                    const LabelStyle& style) {
    // Embossing is dropped for right-aligned labels, so their wrapping box applies.
    LabelStyle plain = style;
    plain.embossed = false;
    return makeLabel(app, text, Anchor::CenterRight, {x, y}, size, plain);
}

// With a multiplier of 2 and a character width of 0.5, 20 characters have a unit width of 10. For
// a maxWidth of 100 the limit is 200; size 50 would need 250, so the result is 40. The count is in
// bytes, so a non-ASCII letter in UTF-8 weighs more than one.
double textSizeMax(const App& app, std::string_view text, double size, double maxWidth) {
    const double multiplier = app.overall_config.scale_multiplier;
    const double unitWidth = static_cast<double>(text.size()) * app.overall_config.character_width_multiple;
    const double limit = maxWidth * multiplier;
    if (text.empty() || limit >= unitWidth * size / multiplier) return size;
    return std::floor(limit / unitWidth * multiplier);
}

void changeText(const App& app, const Ref<Text>& label, const std::string& text, const TextChange& change) {
    // The new size is set first, because the width check below starts from it. A size that was
    // shrunk for a long text does not grow back for a shorter one unless it is given again.
    if (change.size) label->size = *change.size;
    if (change.maxWidth && !text.empty()) {
        const double limit = *change.maxWidth * app.overall_config.scale_multiplier;
        const double unitWidth =
            static_cast<double>(text.size()) * app.overall_config.character_width_multiple;
        if (limit < unitWidth * label->size) label->size = std::floor(limit / unitWidth);
    }
    label->text = text;
    if (change.anchor && !label->findAttached<KeepsItsAnchor>()) label->setAnchor(*change.anchor);
}

void scrollNumberTo(App& app, const Ref<Text>& label, double target, const ScrollOptions& options) {
    Timer& timer = label->attached<Counting>().timer;
    // The old count must stop before the label is read, as it would go on changing the number.
    timer.cancel();
    const double difference = target - shownNumber(*label, options.suffix);
    // The cap is applied before the cast, so a huge difference cannot overflow the int.
    const int steps = static_cast<int>(std::min(std::ceil(std::abs(difference)), 50.0));
    // Nothing to count; going on would divide by zero.
    if (steps == 0) return;
    // Truncated so that whole numbers stay whole. From 100 to 230 there are 50 steps of 2; after
    // 49 the label shows 198, and the last one sets 230 outright.
    const double step = std::trunc(difference / steps);
    timer = app.timers.repeat(
        options.duration / steps, steps, [&app, label, target, options, step, steps](int count) {
            if (!label) return;
            const double next = count == steps ? target : shownNumber(*label, options.suffix) + step;
            changeText(app, label, number_format(next) + options.suffix, {.anchor = options.anchor});
        });
}

// On an area 640 wide the factor is 2: 10 becomes 20, and with `inverse` 20 becomes 10.
double scale320(const App& app, double value, bool inverse) {
    const double factor = gameWidth(app) / 320;
    return inverse ? value / factor : value * factor;
}

double scale320y(const App& app, double value) {
    return value * gameHeight(app) / 480;
}

} // namespace glyph

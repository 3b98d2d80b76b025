#pragma once

#include "frame/app.hpp"

// The labels of the screens. Their fit to a width is estimated from their length, never measured.

namespace glyph {

struct LabelStyle {
    Color color;
    /// Absent means the system font, to which `bold` then does not apply.
    std::optional<std::string> font;
    /// The size shrinks until one line fits this width.
    std::optional<double> maxWidth;
    /// Applies only when `font` names the system font.
    bool bold = false;
    bool embossed = false;
    /// Above 0: a box in which the lines wrap.
    double width = 0;
    double height = 0;
};

/// Each is anchored at its vertical centre and at its left edge, its middle or its right edge.
Ref<Text> leftText(App& app, const std::string& text, double x, double y, double size,
                   const LabelStyle& style = {});
Ref<Text> centerText(App& app, const std::string& text, double x, double y, double size,
                     const LabelStyle& style = {});
Ref<Text> rightText(App& app, const std::string& text, double x, double y, double size,
                    const LabelStyle& style = {});

/// The size at which the text fits `maxWidth`; never larger than `size`.
double textSizeMax(const App& app, std::string_view text, double size, double maxWidth);

struct TextChange {
    std::optional<Anchor> anchor;
    std::optional<double> size;
    std::optional<double> maxWidth;
};

/// Replaces the text; its anchor point stays where it is.
void changeText(const App& app, const Ref<Text>& label, const std::string& text,
                const TextChange& change = {});

struct ScrollOptions {
    std::optional<Anchor> anchor;
    Millis duration = 400ms;
    std::string suffix;
};

/// Counts the number that a label shows to `target`, in at most 50 steps.
void scrollNumberTo(App& app, const Ref<Text>& label, double target, const ScrollOptions& options = {});

/// From units written for a content area 320 wide, or with `inverse` back to them.
double scale320(const App& app, double value, bool inverse = false);
/// From units written for a content area 480 high.
double scale320y(const App& app, double value);

} // namespace glyph

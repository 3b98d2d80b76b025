#pragma once

#include "frame/app.hpp"

namespace glyph {

enum class ArrowDirection { right, left };

struct ArrowOptions {
    double size = 9;
    ArrowDirection direction = ArrowDirection::right;
};

struct TextRowOptions {
    double height = 10;
    bool stroke = false;
    bool wrapped_label = false;
    std::optional<std::string> subtitle;
    bool unread = false;
    /// Given either way, it makes room for the trophy; true shows it.
    std::optional<bool> complete_achievement;
    std::optional<std::string> alert;
    bool hide_button = false;
};

class TextItemRow : public Group {
public:
    Ref<Rect> background;

    void activate() { background->fill = cl_contentbgactive.opaque(); }
    void deactivate() { background->fill = cl_contentbg.withAlpha(0); }
};

class Starburst : public Group {
public:
    explicit Starburst(App& app) : app_(app) {}

    /// Plays one burst at that point of the parent; without a colour, in a random one.
    void starburst(double atX, double atY, std::optional<Color> color = cl_white,
                   bool counterClockwise = false);

private:
    App& app_;
};

namespace GameUtils {

/// A separator line, centred on (x, y).
Ref<Rect> GetBreak(App& app, double x, double y, double width, double height = 1, Color color = cl_infotext);
std::string TranslateDifficulty(double difficulty);
/// An arrow, centred on the origin, with a caption on its shaft. There are pictures for the sizes 70 and 120.
Ref<Group> GetArrowGroup(App& app, const std::string& text, int arrowSize, const ArrowOptions& options = {});
Ref<TextItemRow> GetTextItemRow(App& app, const std::string& label, const TextRowOptions& options);

Ref<Starburst> GetStarburst(App& app);
/// Anchored at its top left corner.
Ref<Image> GetTinyStar(App& app, Color color = cl_grey);
/// One star for each threshold of experience that the count exceeds.
Ref<Group> GetUserDecorations(App& app, int count = 0);

} // namespace GameUtils
} // namespace glyph

/*
 * Lays out text as glyphs with pen positions. A layout is first looked up among the finished
 * blocks; if it is new, its font name leads to a typeface, the text is split into paragraphs,
 * shaped and wrapped, and the lines are aligned. Shaping and wrapping count in ems, and composing
 * multiplies by the font size. Blocks point to their typefaces, which stay for as long as the
 * typesetter.
 */
#include "desktop/graphics/typesetter.hpp"

#include <cmath>
#include <span>

namespace glyph::desktop {

namespace {

// Several names may share a file. A slant other than 0 shears the upright glyphs into an italic.
struct InstalledFont {
    std::string_view name;
    std::string_view file;
    double slant = 0;
};

// The first also stands in for every unknown name.
constexpr InstalledFont installedFonts[] = {
    {systemFont, "Roboto-Regular.ttf"},
    {systemFontBold, "Roboto-Bold.ttf"},
    {"Helvetica", "Roboto-Regular.ttf"},
    {"Helvetica-Bold", "Roboto-Bold.ttf"},
    {"Helvetica-Oblique", "Roboto-Italic.ttf"},
    {"ArialRoundedMTBold", "Roboto-Bold.ttf"},
    {"Share-Bold", "Roboto-Bold.ttf"},
    {"Superclarendon-Light", "RobotoSlab-Regular.otf"},
    {"SuperclarendonLt", "RobotoSlab-Regular.otf"},
    {"Superclarendon-LightItalic", "RobotoSlab-Light.otf", 0.2},
    {"SuperclarendonLt-Italic", "RobotoSlab-Light.otf", 0.2},
    {"Superclarendon-Black", "RobotoSlab-Bold.otf"},
    {"SuperclarendonBl", "RobotoSlab-Bold.otf"},
};

// In ems. The screens put words in tight bars, so capitals sit a touch above the middle of a line.
constexpr double lineHeight = 1.2;
constexpr double capitalHeight = 0.711;
constexpr double baseline = (lineHeight + capitalHeight) / 2 - 0.01;

constexpr std::size_t maxCachedBlocks = 1000;

using Run = std::span<const ShapedGlyph>;
using Line = std::vector<ShapedGlyph>;

double widthOf(Run run) {
    double width = 0;
    for (const ShapedGlyph& glyph : run) width += glyph.advance;
    return width;
}

// Gives at least one paragraph, even for empty text. Tabs become spaces and other control
// characters vanish. The cast matters: bytes of a longer UTF-8 character may be negative as char
// and would be dropped.
std::vector<std::string> paragraphsOf(const std::string& text) {
    std::vector<std::string> paragraphs(1);
    for (const char c : text) {
        if (c == '\n')
            paragraphs.emplace_back();
        else if (c == '\t')
            paragraphs.back() += ' ';
        else if (static_cast<unsigned char>(c) >= ' ')
            paragraphs.back() += c;
    }
    return paragraphs;
}

/// How many glyphs go on the first line: whole words, unless one alone is too wide.
std::size_t firstLineLength(Run run, double room) {
    // Spaces may run over the edge; only a visible glyph breaks the line. With room for 3 and
    // glyphs 1 wide, "ab cd" overflows at c and gives 3, the space included. The small tolerance
    // forgives rounding in text that fits exactly. At least one glyph is always taken from a run
    // that has any, or wrapping would never end.
    std::size_t afterSpace = 0;
    for (std::size_t i = 0; i < run.size(); ++i) {
        room -= run[i].advance;
        if (run[i].isSpace)
            afterSpace = i + 1;
        else if (room < -1e-9 && i > 0)
            return afterSpace > 0 ? afterSpace : i;
    }
    return run.size();
}

void appendWrapped(std::vector<Line>& lines, Run rest, double room) {
    // Runs once even for an empty paragraph, so that a blank line keeps its height.
    do {
        const Run taken = rest.first(firstLineLength(rest, room));
        rest = rest.subspan(taken.size());
        // Spaces at the end are dropped, or they would push centred and right-aligned lines to the
        // left.
        Line& line = lines.emplace_back(taken.begin(), taken.end());
        while (!line.empty() && line.back().isSpace) line.pop_back();
    } while (!rest.empty());
}

std::vector<Line> breakLines(const Typeface& face, const TextLayout& layout) {
    std::vector<Line> lines;
    for (const std::string& paragraph : paragraphsOf(layout.text)) {
        // A width of 0 or less means no wrapping. The room is in ems: a box of 100 at size 20
        // holds 5.
        if (layout.boxWidth > 0)
            appendWrapped(lines, face.shape(paragraph), layout.boxWidth / layout.size);
        else
            lines.push_back(face.shape(paragraph));
    }
    return lines;
}

// A side of the box that is not set takes the size of the text: two lines at size 10 are 24 high.
Size extentOf(const std::vector<Line>& lines, const TextLayout& layout) {
    double widest = 0;
    for (const Line& line : lines) widest = std::max(widest, widthOf(line));
    return {layout.boxWidth > 0 ? layout.boxWidth : widest * layout.size,
            layout.boxHeight > 0 ? layout.boxHeight : lines.size() * lineHeight * layout.size};
}

TextBlock compose(const Typeface& face, const TextLayout& layout) {
    const std::vector<Line> lines = breakLines(face, layout);
    TextBlock block{.face = &face, .size = extentOf(lines, layout)};
    // The share of the free width that goes before a line: with 40 left over, it starts at 0, 20
    // or 40.
    const double slackBefore = layout.align == Align::left ? 0 : layout.align == Align::center ? 0.5 : 1;

    for (std::size_t row = 0; row < lines.size(); ++row) {
        const double y = (row * lineHeight + baseline) * layout.size;
        // Lines whose baseline falls below the box are left out, but never the first. At size 10
        // in a height of 30, baselines at 9.455 and 21.455 stay and 33.455 goes.
        if (row > 0 && y > block.size.height) break;
        double x = (block.size.width - widthOf(lines[row]) * layout.size) * slackBefore;
        for (const ShapedGlyph& glyph : lines[row]) {
            const Point pen{x + glyph.offset.x * layout.size, y + glyph.offset.y * layout.size};
            // A space only moves the pen on.
            if (!glyph.isSpace) block.glyphs.push_back({glyph.index, pen});
            x += glyph.advance * layout.size;
        }
    }
    return block;
}

} // namespace

std::vector<std::string> Typesetter::fontNames() {
    std::vector<std::string> names;
    for (const InstalledFont& font : installedFonts) names.emplace_back(font.name);
    return names;
}

const Typeface& Typesetter::faceNamed(std::string_view name) {
    const auto* found = std::ranges::find(installedFonts, name, &InstalledFont::name);
    const InstalledFont& font = found != std::end(installedFonts) ? *found : installedFonts[0];
    const auto path = files_.pathFor(Folder::resource, "fonts/" + std::string(font.file));
    // Loads a font only when its file and slant are new. The key's view points into the constant
    // table, and map entries keep their address, so blocks can hold on to a face.
    return faces_.try_emplace({font.file, font.slant}, path.value(), font.slant).first->second;
}

const TextBlock& Typesetter::set(const TextLayout& layout) {
    static const TextBlock nothing;
    // One infinite or NaN value makes the whole sum so, which lets a single test cover all three.
    if (layout.size <= 0 || !std::isfinite(layout.size + layout.boxWidth + layout.boxHeight)) return nothing;
    if (const auto known = blocks_.find(layout); known != blocks_.end()) return known->second;
    // Emptied before the new block goes in, so the one returned survives; references from earlier
    // calls do not.
    if (blocks_.size() >= maxCachedBlocks) blocks_.clear();
    return blocks_.emplace(layout, compose(faceNamed(layout.font), layout)).first->second;
}

} // namespace glyph::desktop

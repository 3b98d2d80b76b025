#pragma once

#include "desktop/services/ruler.hpp"
#include "desktop/services/web_page.hpp"

namespace glyph::desktop {

/// The part of a run that lies on one line.
struct LinePiece {
    TextRun run;
    double left = 0;
    double width = 0;
};

struct PageLine {
    double top = 0;
    double height = 0;
    double fontSize = 0;
    std::vector<LinePiece> pieces;

    double bottom() const { return top + height; }
};

/// Breaks a page into lines, only as far down as it has been asked for: a long page costs no more than
/// what the player scrolls through.
class PageLayout {
public:
    PageLayout(Graphics& graphics, WebPage page, double width)
        : graphics_(graphics), page_(std::move(page)), width_(width) {}

    /// Lays out the page down to `y`, or to its end.
    void extendTo(double y);
    const std::vector<PageLine>& lines() const { return lines_; }
    double height() const { return lines_.empty() ? 0 : lines_.back().bottom(); }

private:
    PageLine startLine(const Paragraph& paragraph) const;
    void fillLine(PageLine& line, const Paragraph& paragraph);

    Graphics& graphics_;
    WebPage page_;
    double width_;
    std::vector<PageLine> lines_;
    // Where the next line begins.
    std::size_t paragraph_ = 0;
    std::size_t run_ = 0;
    std::size_t offset_ = 0;
};

std::string fontOf(const TextRun& run);

} // namespace glyph::desktop

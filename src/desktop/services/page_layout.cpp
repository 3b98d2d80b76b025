/*
 * Turns paragraphs of styled runs into lines of placed pieces. extendTo adds one line at a time:
 * startLine sets its top and height, then fillLine puts in text until the width is used up. The
 * position in the page (paragraph_, run_, offset_) outlives the call, so a later call goes on
 * where the last one stopped.
 */
#include "desktop/services/page_layout.hpp"

namespace glyph::desktop {
namespace {

constexpr double listIndent = 20;
constexpr std::size_t mostPieces = 40; // on one line, where runs of no width would never end it

struct Spacing {
    double fontSize;
    double above;
};

Spacing spacingOf(const Paragraph& paragraph) {
    if (paragraph.kind == Paragraph::Kind::title) return {22, 16};
    if (paragraph.kind == Paragraph::Kind::heading) return {16, 14};
    return {14, paragraph.indented ? 5.0 : 8.0};
}

} // namespace

std::string fontOf(const TextRun& run) {
    return std::string(run.bold ? systemFontBold : systemFont);
}

void PageLayout::extendTo(double y) {
    while (paragraph_ < page_.size() && height() < y) {
        const Paragraph& paragraph = page_[paragraph_];
        lines_.push_back(startLine(paragraph));
        fillLine(lines_.back(), paragraph);
        if (run_ < paragraph.runs.size()) continue;
        ++paragraph_;
        run_ = 0;
    }
}

PageLine PageLayout::startLine(const Paragraph& paragraph) const {
    const Spacing spacing = spacingOf(paragraph);
    PageLine line{.top = height(), .height = 1.4 * spacing.fontSize, .fontSize = spacing.fontSize};
    // The rest of a paragraph that has already begun gets neither the space above nor a second
    // marker.
    if (run_ > 0 || offset_ > 0) return line;
    if (!lines_.empty() && !paragraph.continued) line.top += spacing.above;
    if (!paragraph.marker.empty()) line.pieces.push_back({{paragraph.marker}, 0, listIndent});
    return line;
}

void PageLayout::fillLine(PageLine& line, const Paragraph& paragraph) {
    double x = paragraph.indented ? listIndent : 0;
    for (bool first = true; run_ < paragraph.runs.size() && line.pieces.size() < mostPieces; first = false) {
        const TextRun& run = paragraph.runs[run_];
        const Ruler ruler{graphics_, fontOf(run), line.fontSize};
        const std::string_view rest = std::string_view(run.text).substr(offset_);
        // The first piece may break a word and takes at least one character, so a narrow page
        // still moves on. Later pieces take whole words only, and may take nothing.
        const std::string_view text =
            rest.substr(0, first ? ruler.lineLength(rest, width_ - x) : ruler.fittingWords(rest, width_ - x));
        if (!text.empty()) {
            line.pieces.push_back({{std::string(text), run.bold, run.link}, x, ruler.width(text)});
            x += line.pieces.back().width;
        }
        offset_ += text.size();
        // Text is left over, so the line is full; the next one resumes this run at offset_.
        if (offset_ < run.text.size()) return;
        ++run_;
        offset_ = 0;
    }
}

} // namespace glyph::desktop

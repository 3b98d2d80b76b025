#pragma once

#include <memory>
#include <string>
#include <vector>

namespace glyph::desktop {

/// A stretch of printable text in one style, with single blanks.
struct TextRun {
    std::string text;
    bool bold = false;
    std::shared_ptr<const std::string> link; // as the page wrote it; shared by the runs of one link
};

struct Paragraph {
    enum class Kind { plain, title, heading };
    Kind kind = Kind::plain;
    bool indented = false;
    std::string marker;     // of a list item: a bullet or a number
    bool continued = false; // after a line break, with no space above
    std::vector<TextRun> runs;
};

using WebPage = std::vector<Paragraph>;

/// The text and links of an HTML document, whatever its bytes. Scripts and styles are left out.
WebPage readWebPage(std::string_view html);

/// A page of the web view's own.
WebPage messagePage(const std::string& heading, const std::string& text = "");

} // namespace glyph::desktop

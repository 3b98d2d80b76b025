/*
 * Breaks text into lines by byte count and lays them out as a block of text objects. wrappedText
 * splits its text at line ends with explode, wraps each paragraph, then splits the joined result
 * again to get one label per line. Lengths are bytes rather than measured widths, so the line
 * budget has to suit the font and size.
 */
#include "frame/word_wrap.hpp"

#include "frame/text.hpp"

namespace glyph::util {
namespace {

Anchor anchorFor(Align align) {
    if (align == Align::center) return Anchor::TopCenter;
    return align == Align::right ? Anchor::TopRight : Anchor::TopLeft;
}

} // namespace

std::string wrap(std::string_view text, std::size_t limit, const std::string& indent,
                 const std::optional<std::string>& firstIndent) {
    constexpr std::string_view blanks = " \t\n\v\f\r";
    std::string wrapped = firstIndent.value_or(indent);
    std::size_t lineStart = 0;
    // Each round takes the blanks before a word together with the word. With a limit of 5, "ab
    // cde" would reach 6 at the second word, so the blank is dropped and "cde" starts a new line.
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t word = std::min(text.find_first_not_of(blanks, at), text.size());
        const std::size_t end = std::min(text.find_first_of(blanks, word), text.size());
        const bool overflows = wrapped.size() - lineStart + end - at > limit;
        // No break comes before the first word, nor for trailing blanks, which stay on the last
        // line.
        if (overflows && at > 0 && word < end) {
            wrapped += '\n';
            lineStart = wrapped.size();
            wrapped += indent;
            at = word;
        }
        wrapped += text.substr(at, end - at);
        at = end;
    }
    return wrapped;
}

Ref<Group> wrappedText(App& app, std::string_view text, std::size_t lineBudget, const WrapOptions& options) {
    std::string joined;
    for (const std::string& paragraph : explode("\n", text))
        joined += "\n" + wrap(paragraph, lineBudget, options.indent, options.firstIndent);

    const double size = scale320(app, options.size * app.overall_config.scale_multiplier);
    auto block = app.display.newGroup();
    block->anchorChildren = true;
    int number = 0;
    for (std::string& line : explode("\n", joined)) {
        auto label =
            block->insert(app.display.newText(std::move(line), 0, 0, {.font = options.font, .size = size}));
        label->fill = options.color.opaque();
        // All lines share one x, or each would be set off by its own width.
        label->place(anchorFor(options.align), options.x.value_or(0), std::floor(size * 1.3 * number++));
    }
    return block;
}

std::vector<std::string> explode(std::string_view delimiter, std::string_view text) {
    std::vector<std::string> pieces;
    // An empty delimiter would be found at 0 again and again without shortening the text.
    if (delimiter.empty()) return pieces;
    for (auto at = text.find(delimiter); at != std::string_view::npos; at = text.find(delimiter)) {
        pieces.emplace_back(text.substr(0, at));
        text.remove_prefix(at + delimiter.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

} // namespace glyph::util

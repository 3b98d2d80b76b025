#pragma once

#include "frame/app.hpp"

namespace glyph::util {

/// Breaks the text between words so that no line is longer than `limit` bytes; a longer word stands alone.
std::string wrap(std::string_view text, std::size_t limit = 72, const std::string& indent = "",
                 const std::optional<std::string>& firstIndent = std::nullopt);

struct WrapOptions {
    double size = 12;
    std::string font = "Helvetica";
    Color color;
    /// Where each line's anchor stands in the group.
    std::optional<double> x;
    std::string indent;
    std::optional<std::string> firstIndent;
    Align align = Align::left;
};

/// One text object for each line, anchored as a block. The first line is always empty, so the first
/// that shows stands one line step below the block's top.
Ref<Group> wrappedText(App& app, std::string_view text, std::size_t lineBudget,
                       const WrapOptions& options = {});

/// The pieces between the delimiters; none when the delimiter is empty.
std::vector<std::string> explode(std::string_view delimiter, std::string_view text);

} // namespace glyph::util

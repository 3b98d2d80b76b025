#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

// A small parser for text with tags.

namespace glyph::util {

using Attributes = std::map<std::string, std::string>;

/// An element, or with an empty label a run of text.
struct MarkupNode {
    std::string label;
    std::string text;
    Attributes xarg;
    bool empty = false; // closed by its own tag
    std::vector<MarkupNode> children;
};

/// Every name="value" or name='value' of the text.
Attributes parseargs(std::string_view text);

/// The top-level nodes. Throws an Error when the tags do not nest.
std::vector<MarkupNode> collect(std::string_view text);

} // namespace glyph::util

#pragma once

#include <string>
#include <string_view>

namespace glyph::desktop {

/// Cuts a page down to its text and the few elements that the web view shows, within fixed limits.
///
/// The HTML parser is not safe against a hostile page: its time grows with the square of the nesting and of
/// a tag's attributes, it frees its tree recursively, and some mixtures of tables, forms and SVG make it
/// abort. So it only ever sees tags that were written here.
std::string plainHtml(std::string_view source);

} // namespace glyph::desktop

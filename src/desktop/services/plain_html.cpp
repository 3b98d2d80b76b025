/*
 * Rewrites HTML in one pass from front to back. plainHtml copies text as it stands and hands each
 * "<" to takeMarkup, which consumes the markup and returns its replacement: a kept tag, a div, a
 * blank or nothing. Tags are written anew from their name and at most one attribute. All helpers
 * advance the same Scanner, so the order of their calls decides what each one sees.
 */
#include "desktop/services/plain_html.hpp"

#include <algorithm>
#include <cctype>
#include <fmt/format.h>

namespace glyph::desktop {
namespace {

constexpr std::size_t mostSourceBytes = 2 << 20;
// 128 << 10 is 131072 bytes. The limit is checked between steps, so the last step can carry the
// output past it.
constexpr std::size_t mostOutputBytes = 128 << 10;
constexpr std::size_t longestAttribute = 4096;
constexpr int mostTags = 2000;
constexpr std::string_view blanks = " \t\r\n\f";

constexpr std::string_view keptTags[] = {"a",  "b",  "strong", "br", "img", "p",  "div", "ul",
                                         "ol", "li", "h1",     "h2", "h3",  "h4", "h5",  "h6"};
constexpr std::string_view blockTags[] = {"article", "aside",  "blockquote", "center", "dd", "dt",
                                          "figure",  "footer", "form",       "header", "hr", "main",
                                          "nav",     "pre",    "section",    "table",  "tr"};
/// Their content is not for the reader.
constexpr std::string_view hiddenTags[] = {"script", "style", "title", "template", "svg", "select", "iframe"};

template <std::size_t N>
bool isAmong(std::string_view name, const std::string_view (&names)[N]) {
    return std::ranges::find(names, name) != std::end(names);
}

char lower(char letter) {
    // tolower is undefined for negative values, which a plain char can have for bytes beyond
    // ASCII.
    return static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
}

/// Eats its text from the front.
struct Scanner {
    std::string_view rest;

    std::string_view take(std::size_t count) {
        // substr cuts the count to what is left, so npos from a failed find takes everything.
        const std::string_view taken = rest.substr(0, count);
        rest.remove_prefix(taken.size());
        return taken;
    }
    std::string_view takeUntil(std::string_view stops) { return take(rest.find_first_of(stops)); }
    void skip(std::string_view any) { take(rest.find_first_not_of(any)); }
    bool accept(std::string_view start) { return rest.starts_with(start) && !take(start.size()).empty(); }
    bool atLetter() const { return !rest.empty() && std::isalpha(static_cast<unsigned char>(rest.front())); }

    /// `mark` is in lower case, and matches either case.
    void skipPast(std::string_view mark) {
        // Without a match the search ends at the end of the text, so an unclosed comment swallows
        // the rest of the page.
        const auto found = std::ranges::search(rest, mark, {}, lower);
        take(static_cast<std::size_t>(found.end() - rest.begin()));
    }

    std::string takeName() {
        std::string name(takeUntil(" \t\r\n\f/>="));
        std::ranges::transform(name, name.begin(), lower);
        return name;
    }

    std::string_view takeValue() {
        skip(blanks);
        if (!rest.starts_with('"') && !rest.starts_with('\'')) return takeUntil(" \t\r\n\f>");
        // The opening quote is itself the stop to look for, so the other kind may occur inside.
        // The next take drops the closing quote.
        const std::string_view value = takeUntil(take(1));
        take(1);
        return value;
    }
};

struct Tag {
    bool closing = false;
    bool selfClosing = false;
    std::string name;
    std::string attribute; // a link's address or a picture's description, ready to be written
};

std::string writtenAttribute(std::string_view name, std::string_view value) {
    std::string text = fmt::format(" {}=\"", name);
    // The value is always put in double quotes, so one that stood in single quotes may contain a
    // double quote that would end it early.
    for (const char letter : value) letter == '"' ? text += "&quot;" : text += letter;
    return text + '"';
}

/// From after the "<" to after the ">".
Tag takeTag(Scanner& in) {
    // Braced initialisers run in order, so the slash is gone before the name is read.
    Tag tag{.closing = in.accept("/"), .name = in.takeName()};
    const std::string_view wanted = tag.name == "a" ? "href" : tag.name == "img" ? "alt" : "";
    while (!in.rest.empty() && !in.accept(">")) {
        // Set anew on each turn, so only a slash after the last attribute counts. Each turn
        // consumes something, even if it is just a blank or a stray "=".
        tag.selfClosing = in.accept("/");
        const std::string name = in.takeName();
        in.skip(blanks);
        if (!in.accept("=")) continue;
        const std::string_view value = in.takeValue();
        // An overlong value is left out, not cut. If the attribute is repeated, the last
        // acceptable one stands.
        if (!wanted.empty() && name == wanted && value.size() <= longestAttribute)
            tag.attribute = writtenAttribute(name, value);
    }
    return tag;
}

/// Reads what follows a "<" and gives what stands in its place.
std::string takeMarkup(Scanner& in) {
    if (in.accept("!--")) {
        in.skipPast("-->");
        return {};
    }
    if (in.accept("!") || in.accept("?")) {
        in.skipPast(">");
        return {};
    }
    // In "a < b" nothing after the sign is consumed, and the rest is read as text.
    if (!in.atLetter() && !in.rest.starts_with('/')) return "&lt;";

    const Tag tag = takeTag(in);
    const std::string_view slash = tag.closing ? "/" : "";
    if (isAmong(tag.name, keptTags)) return fmt::format("<{}{}{}>", slash, tag.name, tag.attribute);
    if (isAmong(tag.name, blockTags)) return fmt::format("<{}div>", slash);
    if (isAmong(tag.name, hiddenTags) && !tag.closing && !tag.selfClosing) {
        // Skips the content and then the closing tag. A self-closing tag has no content to skip.
        in.skipPast("</" + tag.name);
        in.skipPast(">");
    }
    // A blank keeps the texts of neighbouring table cells apart.
    return tag.name == "td" || tag.name == "th" ? " " : "";
}

} // namespace

std::string plainHtml(std::string_view source) {
    Scanner in{source.substr(0, mostSourceBytes)};
    in.accept("\uFEFF");
    std::string html;
    for (int tags = 0; !in.rest.empty() && tags < mostTags && html.size() <= mostOutputBytes;) {
        if (!in.accept("<")) {
            // Without another "<" the find gives npos, and the cap keeps one long text from being
            // copied whole.
            html += in.take(std::min(in.rest.find('<'), mostOutputBytes));
            continue;
        }
        const std::string markup = takeMarkup(in);
        // Only tags that are written count; an escaped "<" or a dropped tag does not.
        if (markup.starts_with('<')) ++tags;
        html += markup;
    }
    if (!in.rest.empty() || source.size() > mostSourceBytes)
        html += "</a><p><b>The rest of this page is too long to show.";
    return html;
}

} // namespace glyph::desktop

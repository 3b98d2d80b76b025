/*
 * Flattens an HTML document into a list of paragraphs made of styled runs. Gumbo parses the
 * filtered source, and `Reader` walks the tree, passing style down in a `Context` while breaks and
 * list markers wait in its fields. A paragraph is created only when its first visible letter
 * arrives, so empty blocks leave no trace. `messagePage` builds the same structure without any
 * HTML.
 */
#include "desktop/services/web_page.hpp"

#include "desktop/services/plain_html.hpp"
#include "desktop/services/utf8.hpp"
#include "engine/address.hpp"

#include <gumbo.h>
#include <utility>

namespace glyph::desktop {
namespace {

/// What an element hands down to its content.
struct Context {
    Paragraph::Kind kind = Paragraph::Kind::plain;
    bool bold = false;
    bool indented = false;
    int* itemNumber = nullptr; // inside a numbered list
    std::shared_ptr<const std::string> link;
};

std::string attributeOf(const GumboElement& element, const char* name) {
    const GumboAttribute* found = gumbo_get_attribute(&element.attributes, name);
    return found ? utf8::printable(found->value) : "";
}

/// None for a link that leads to no page: a script, or a place on this one.
std::shared_ptr<const std::string> linkOf(const GumboElement& element) {
    std::string address = attributeOf(element, "href");
    // Line feeds are dropped wherever they stand, blanks just at the ends. For an address of
    // blanks alone, npos + 1 is 0 and everything is erased.
    std::erase(address, '\n');
    address.erase(address.find_last_not_of(' ') + 1).erase(0, address.find_first_not_of(' '));
    if (address.empty() || address.starts_with('#') || schemeOf(address) == "javascript") return nullptr;
    return std::make_shared<const std::string>(address);
}

class Reader {
public:
    WebPage page;

    // The depth is bounded by the number of tags that plainHtml lets through.
    void read(const GumboNode& node, const Context& context) {
        if (node.type == GUMBO_NODE_ELEMENT) readElement(node.v.element, context);
        if (node.type == GUMBO_NODE_TEXT || node.type == GUMBO_NODE_WHITESPACE)
            add(node.v.text.text, context);
    }

private:
    enum class Break { none, line, paragraph };

    // The context is taken by value, so what a tag changes holds for its children and is forgotten
    // afterwards.
    void readElement(const GumboElement& element, Context context) {
        // The counter of a numbered list lives in this call. The items below reach it by pointer,
        // which stays valid because they are read before the call returns.
        int itemNumber = 0;
        bool block = false;
        switch (element.tag) {
        // The first break continues the paragraph on a new line and a second one in a row starts a
        // new paragraph. A paragraph break already pending is not weakened.
        case GUMBO_TAG_BR: pending_ = pending_ == Break::none ? Break::line : Break::paragraph; return;
        case GUMBO_TAG_IMG: return addPicture(attributeOf(element, "alt"), context);
        case GUMBO_TAG_A: context.link = linkOf(element); break;
        case GUMBO_TAG_B:
        case GUMBO_TAG_STRONG: context.bold = true; break;
        // Tags not named above count as blocks, with a paragraph break before and after.
        default: block = true; enterBlock(element.tag, context, itemNumber);
        }
        for (unsigned i = 0; i < element.children.length; ++i)
            read(*static_cast<const GumboNode*>(element.children.data[i]), context);
        if (block) pending_ = Break::paragraph;
        // An item without content has not used its marker, which would otherwise appear on the
        // text after it.
        if (element.tag == GUMBO_TAG_LI) marker_.clear();
    }

    void enterBlock(GumboTag tag, Context& context, int& itemNumber) {
        pending_ = Break::paragraph;
        if (tag >= GUMBO_TAG_H1 && tag <= GUMBO_TAG_H6) {
            context.kind = tag == GUMBO_TAG_H1 ? Paragraph::Kind::title : Paragraph::Kind::heading;
            context.bold = true;
        }
        // A bulleted list inside a numbered one hides the outer counter, so its items get bullets;
        // the outer numbering goes on afterwards.
        if (tag == GUMBO_TAG_UL) context.itemNumber = nullptr;
        if (tag == GUMBO_TAG_OL) context.itemNumber = &itemNumber;
        if (tag == GUMBO_TAG_LI) {
            context.indented = true;
            marker_ = context.itemNumber ? std::to_string(++*context.itemNumber) + "." : "•";
        }
    }

    /// Pictures are not fetched. One that is a link must still leave something to tap.
    void addPicture(const std::string& description, const Context& context) {
        if (!description.empty() || context.link)
            add(description.empty() ? "[picture]" : description, context);
    }

    void add(std::string_view text, const Context& context) {
        // The source was printable already, but the parser has since decoded character references,
        // which can bring control characters back. Going byte by byte is fine, as no byte of a
        // multi-byte character equals a blank or a line feed.
        for (const char letter : utf8::printable(text)) {
            const bool blank = letter == ' ' || letter == '\n';
            // Drops blanks at the start of a paragraph or line and after another blank, even
            // across runs: "a \n b" becomes "a b".
            if (blank && (afterBlank_ || pending_ != Break::none)) continue;
            afterBlank_ = blank;
            runFor(context).text += blank ? ' ' : letter;
        }
    }

    TextRun& runFor(const Context& context) {
        // `pending_` starts as a paragraph break, so the first letter always creates a paragraph
        // and `page.back()` exists. The marker is moved out, which leaves later paragraphs of the
        // same item without one.
        if (pending_ != Break::none)
            page.push_back(
                {context.kind, context.indented, std::exchange(marker_, ""), pending_ == Break::line});
        pending_ = Break::none;
        std::vector<TextRun>& runs = page.back().runs;
        // Links are compared by pointer: two neighbouring links to the same address remain
        // separate runs.
        if (runs.empty() || runs.back().bold != context.bold || runs.back().link != context.link)
            runs.push_back({.bold = context.bold, .link = context.link});
        return runs.back();
    }

    Break pending_ = Break::paragraph;
    bool afterBlank_ = false;
    std::string marker_;
};

} // namespace

WebPage readWebPage(std::string_view html) {
    const std::string source = utf8::printable(plainHtml(html));
    GumboOptions options = kGumboDefaultOptions;
    // Parse errors are not reported anywhere, so none are collected.
    options.max_errors = 0;
    const auto destroy = [&options](GumboOutput* output) { gumbo_destroy_output(&options, output); };
    // Declared after `source` and `options` and so destroyed before them: the tree refers to the
    // source text, and the deleter uses the options.
    const std::unique_ptr<GumboOutput, decltype(destroy)> tree(
        gumbo_parse_with_options(&options, source.data(), source.size()), destroy);
    Reader reader;
    reader.read(*tree->root, {});
    return std::move(reader.page);
}

WebPage messagePage(const std::string& heading, const std::string& text) {
    // No `Context` applies here, so the heading's bold face is set by hand.
    WebPage page{{.kind = Paragraph::Kind::heading, .runs = {{heading, true}}}};
    if (!text.empty()) page.push_back({.runs = {{utf8::printable(text)}}});
    return page;
}

} // namespace glyph::desktop

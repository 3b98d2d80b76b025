#include "frame/markup.hpp"

#include "engine/error.hpp"
#include "frame/format.hpp"

#include <algorithm>

namespace glyph::util {
namespace {

constexpr std::size_t npos = std::string_view::npos;

bool isAlphanumeric(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0;
}

struct Tag {
    std::size_t begin, end;
    bool closing;
    MarkupNode element;
};

std::optional<Tag> nextTag(std::string_view text) {
    for (std::size_t begin = text.find('<'); begin != npos; begin = text.find('<', begin + 1)) {
        const std::size_t end = text.find('>', begin);
        if (end == npos) break;
        std::string_view inside = text.substr(begin + 1, end - begin - 1);
        const bool closing = inside.starts_with('/');
        if (closing) inside.remove_prefix(1);
        const std::string label(inside.begin(), std::ranges::find_if(inside, [](char c) {
                                    return !isAlphanumeric(c) && c != ':';
                                }));
        if (label.empty()) continue;
        return Tag{
            begin,
            end + 1,
            closing,
            {.label = label, .xarg = parseargs(inside.substr(label.size())), .empty = inside.ends_with('/')}};
    }
    return std::nullopt;
}

void addText(MarkupNode& parent, std::string_view text) {
    if (!trim(text).empty()) parent.children.push_back({.text = std::string(text)});
}

void closeElement(std::vector<MarkupNode>& open, const std::string& label) {
    if (open.size() == 1) throw Error("nothing to close with " + label);
    if (open.back().label != label) throw Error("trying to close " + open.back().label + " with " + label);
    MarkupNode finished = std::move(open.back());
    open.pop_back();
    open.back().children.push_back(std::move(finished));
}

} // namespace

Attributes parseargs(std::string_view text) {
    Attributes attributes;
    for (std::size_t equals = text.find('='); equals != npos && equals + 1 < text.size();
         equals = text.find('=', equals + 1)) {
        std::size_t name = equals;
        while (name > 0 && isAlphanumeric(text[name - 1])) --name;
        const char quote = text[equals + 1];
        const std::size_t end = text.find(quote, equals + 2);
        if (name == equals || (quote != '"' && quote != '\'') || end == npos) continue;
        attributes[std::string(text.substr(name, equals - name))] = text.substr(equals + 2, end - equals - 2);
        equals = end;
    }
    return attributes;
}

std::vector<MarkupNode> collect(std::string_view text) {
    std::vector<MarkupNode> open(1); // the root, then the elements not yet closed
    while (auto tag = nextTag(text)) {
        addText(open.back(), text.substr(0, tag->begin));
        text.remove_prefix(tag->end);
        if (tag->element.empty)
            open.back().children.push_back(std::move(tag->element));
        else if (tag->closing)
            closeElement(open, tag->element.label);
        else
            open.push_back(std::move(tag->element));
    }
    addText(open.back(), text);
    if (open.size() > 1) throw Error("unclosed " + open.back().label);
    return std::move(open.front().children);
}

} // namespace glyph::util

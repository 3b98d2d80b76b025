/*
 * Checks and measures UTF-8. `printable` turns arbitrary bytes into valid text by way of
 * `sequenceSize`; the other functions find characters just by skipping continuation bytes, which
 * is right only for text that has been through such a check.
 */
#include "desktop/services/utf8.hpp"

#include <algorithm>
#include <bit>

namespace glyph::desktop::utf8 {
namespace {

bool continues(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

/// The bytes of the first character; 0 when it is malformed.
std::size_t sequenceSize(std::string_view bytes) {
    // The number of leading one bits is the length of the sequence, except that ASCII has none and
    // a single one marks a continuation byte, which cannot start a character. The caller must pass
    // at least one byte.
    const auto lead = static_cast<unsigned char>(bytes.front());
    const auto size = static_cast<std::size_t>(std::countl_one(lead));
    if (size == 0) return 1;
    if (size == 1 || size > 4 || size > bytes.size()) return 0;

    // Keeps the payload bits of the lead byte. For C3 A9 the size is 2, C3 & 1F is 3, and 3 << 6 |
    // 29 gives E9.
    char32_t code = lead & (0x7F >> size);
    for (const char byte : bytes.substr(1, size - 1)) {
        if (!continues(byte)) return 0;
        code = code << 6 | (byte & 0x3F);
    }
    constexpr char32_t smallest[] = {0x80, 0x800, 0x10000};
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    // Rejects overlong forms: C0 80 would decode to 0, below the smallest value that needs two
    // bytes.
    return code >= smallest[size - 2] && code <= 0x10FFFF && !surrogate ? size : 0;
}

} // namespace

std::string printable(std::string_view bytes) {
    std::string text;
    while (!bytes.empty()) {
        const std::size_t size = sequenceSize(bytes);
        const auto lead = static_cast<unsigned char>(bytes.front());
        if (size == 0)
            text += "\uFFFD";
        else if (lead == '\t')
            text += ' ';
        else if (lead == '\n' || (lead >= ' ' && lead != 0x7F))
            text += bytes.substr(0, size);
        // A malformed start costs one byte, so reading resumes at the very next one and the loop
        // always advances.
        bytes.remove_prefix(std::max<std::size_t>(size, 1));
    }
    return text;
}

std::size_t length(std::string_view text) {
    return text.size() - static_cast<std::size_t>(std::ranges::count_if(text, continues));
}

std::size_t offsetOf(std::string_view text, std::size_t character) {
    // Only bytes that begin a character count down. In "aéb", character 2 is found at offset 3,
    // since é takes two bytes.
    for (std::size_t offset = 0; offset < text.size(); ++offset)
        if (!continues(text[offset]) && character-- == 0) return offset;
    return text.size();
}

std::string_view firstCharacters(std::string_view text, std::size_t count) {
    return text.substr(0, offsetOf(text, count));
}

} // namespace glyph::desktop::utf8

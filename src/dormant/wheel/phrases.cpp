/*
 * Splits phrases into capital characters, sorts these into vowels and letters, and stores
 * character counts with the player's phrases. The board uses the same splitting, so both agree on
 * what one character is.
 */
#include "dormant/wheel/phrases.hpp"

#include "frame/format.hpp"
#include "frame/tables.hpp"

namespace glyph {
namespace {

// One map holds the totals and the single characters; the lower-case names cannot clash with
// capitals. "A BEE" gives vowels 3, consonants 1, characters 4, E 2 and one space, which is in no
// total.
Json countsOf(const std::string& phrase) {
    std::map<std::string, int> counts{{"vowels", 0}, {"consonants", 0}, {"characters", 0}};
    for (const std::string& character : wheel::charactersOf(phrase)) {
        ++counts[character];
        if (character == " ") continue;
        ++counts[wheel::isVowel(character) ? "vowels" : "consonants"];
        ++counts["characters"];
    }
    return counts;
}

} // namespace

std::vector<std::string> wheel::charactersOf(const std::string& text) {
    std::vector<std::string> characters;
    for (const char byte : toUpper(text)) {
        // A UTF-8 continuation byte joins the character before it, provided that one began with a
        // non-ASCII byte.
        const bool continues = (byte & 0xc0) == 0x80 && !characters.empty() && (characters.back()[0] & 0x80);
        (continues ? characters.back() : characters.emplace_back()) += byte;
    }
    return characters;
}

bool wheel::isVowel(const std::string& character) {
    return in_table(character, GameUtils::GetLetters(true));
}

bool wheel::isLetter(const std::string& character) {
    return character.size() == 1 && character[0] >= 'A' && character[0] <= 'Z';
}

std::vector<std::string> GameUtils::GetLetters(bool vowelsOnly) {
    return wheel::charactersOf(vowelsOnly ? "AEIOU" : "ABCDEFGHIJKLMNOPQRSTUVWXYZ");
}

// Counts are overwritten, so repeated calls do no harm. An empty list still gives true.
bool GameUtils::SyntisizePhrases(App& app) {
    if (!app.user.info || !(*app.user.info)["phrases"].is_structured()) return false;
    for (Json& record : app.user.info->account["phrases"])
        if (record.is_object()) record["counts"] = countsOf(memberText(record, "phrase"));
    return true;
}

} // namespace glyph

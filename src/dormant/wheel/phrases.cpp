#include "dormant/wheel/phrases.hpp"

#include "frame/format.hpp"
#include "frame/tables.hpp"

namespace glyph {
namespace {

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

std::string guessSuffix(const std::string& extra) {
    const auto guess = asText(member(parseJson(extra).value_or(Json()), "last_guess"));
    return guess ? " - '" + *guess + "'" : "";
}

} // namespace

std::vector<std::string> wheel::charactersOf(const std::string& text) {
    std::vector<std::string> characters;
    for (const char byte : toUpper(text)) {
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

bool GameUtils::SyntisizePhrases(App& app) {
    if (!app.user.info || !(*app.user.info)["phrases"].is_structured()) return false;
    for (Json& record : app.user.info->account["phrases"])
        if (record.is_object()) record["counts"] = countsOf(asText(member(record, "phrase")).value_or(""));
    return true;
}

std::optional<std::string> GameUtils::GetTurnOutcomeString(int code, const std::string& extra) {
    switch (code) {
    case 1: return "hit bankrupt";
    case 2: return "hit 'lose a turn'";
    case 3: return "guessed an incorrect letter " + guessSuffix(extra);
    case 4: return "solved incorrectly";
    case 5: return "solved the phase!";
    default: return std::nullopt;
    }
}

} // namespace glyph

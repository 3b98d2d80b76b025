/*
 * Draws board letters by weight and scores words from one table, whose rows serve both the draw
 * and the value. A board is filled letter by letter through `letterForDraw` and then shuffled.
 */
#include "game/rules/letters.hpp"

#include "frame/tables.hpp"

#include <array>

namespace glyph {
namespace {

struct LetterRow {
    int firstDraw;
    int value;
};

constexpr std::array<LetterRow, 26> alphabet{{
    {1, 1},     {1209, 4},  {1510, 3},  {2151, 2},  {2699, 1},  {4526, 3},  {4726, 3},  // A to G
    {5161, 2},  {5528, 1},  {6931, 5},  {6957, 4},  {7101, 2},  {7947, 3},  {8395, 1},  // H to N
    {9462, 1},  {10496, 3}, {10962, 5}, {10987, 1}, {12111, 1}, {13613, 1}, {14653, 1}, // O to U
    {15174, 5}, {15328, 3}, {15452, 5}, {15499, 3}, {15757, 5},                         // V to Z
}};

constexpr std::array<double, 13> lengthMultipliers{0, 0, 1, 1.5, 2, 2.75, 3.5, 4.5, 6, 7, 8, 9, 10};

} // namespace

char letterForDraw(int draw) {
    // Finds the first row that starts above the draw and steps back one: 1209 stops at C's 1510
    // and gives B. A draw below 1 would give '@'.
    const auto next = std::ranges::upper_bound(alphabet, draw, {}, &LetterRow::firstDraw);
    return static_cast<char>('A' + (next - alphabet.begin()) - 1);
}

int letterValue(char letter) {
    // Throws for anything but A to Z, the decayed '*' included.
    return alphabet.at(letter - 'A').value;
}

int wordPoints(int valueSum, std::size_t length) {
    // Lengths past 12 share the last factor. Seven points over five letters give 7 * 2.75 = 19.25,
    // so 19.
    return static_cast<int>(valueSum * lengthMultipliers[std::min(length, lengthMultipliers.size() - 1)]);
}

char GameUtils::GetRandomLetter(Random& random) {
    return letterForDraw(random.between(1, letterWeightSum));
}

std::string GameUtils::GetBoardLetters(Random& random, std::int64_t clock, int tileCount) {
    random.seed(static_cast<std::uint64_t>(clock));
    std::string letters;
    for (int i = 0; i < tileCount; ++i) letters += GetRandomLetter(random);
    return shuffle(random, letters);
}

} // namespace glyph

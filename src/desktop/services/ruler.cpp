/*
 * Finds how much text fits a width by measuring trial lengths. The searches count in characters,
 * so a cut never splits one, and results are turned back into byte lengths. Word wrapping and hit
 * testing both build on fittingStart.
 */
#include "desktop/services/ruler.hpp"

#include "desktop/services/utf8.hpp"

namespace glyph::desktop {
namespace {

constexpr std::size_t longestLine = 200; // characters

/// The greatest count up to `most` that fits; 0 always does.
std::size_t greatest(std::size_t most, const std::function<bool(std::size_t)>& fits) {
    if (fits(most)) return most;
    std::size_t good = 0;
    std::size_t bad = most;
    // `good` fits and `bad` does not, which needs widths that grow with the count. With 10 at most
    // and 6 fitting, it tries 10, 5, 7 and 6.
    while (bad - good > 1) {
        const std::size_t middle = (good + bad) / 2;
        (fits(middle) ? good : bad) = middle;
    }
    return good;
}

} // namespace

double Ruler::width(std::string_view text) const {
    return graphics.measure({std::string(text), font, size}).width;
}

std::size_t Ruler::fittingStart(std::string_view text, double room) const {
    const auto fits = [&](std::size_t count) { return width(utf8::firstCharacters(text, count)) <= room; };
    return utf8::offsetOf(text, greatest(utf8::length(utf8::firstCharacters(text, longestLine)), fits));
}

std::size_t Ruler::fittingEnd(std::string_view text, double room) const {
    const std::size_t length = utf8::length(text);
    const auto last = [&](std::size_t count) { return text.substr(utf8::offsetOf(text, length - count)); };
    const auto fits = [&](std::size_t count) { return width(last(count)) <= room; };
    return last(greatest(std::min(length, longestLine), fits)).size();
}

std::size_t Ruler::fittingWords(std::string_view text, double room) const {
    const std::size_t fitting = fittingStart(text, room);
    if (fitting == text.size()) return fitting;
    // The search includes the byte just after the fit, so a blank may hang over the edge: "one
    // two" with room for "one" gives 4.
    const std::size_t blank = text.rfind(' ', fitting);
    return blank == std::string_view::npos ? 0 : blank + 1;
}

std::size_t Ruler::lineLength(std::string_view text, double room) const {
    if (const std::size_t words = fittingWords(text, room)) return words;
    // Even when no character fits, one is taken, so a caller that loops over lines gets on.
    return std::max(fittingStart(text, room), utf8::offsetOf(text, 1));
}

std::size_t Ruler::offsetAt(std::string_view text, double x) const {
    const std::size_t before = fittingStart(text, x);
    const std::size_t after = before + utf8::offsetOf(text.substr(before), 1);
    // With gaps at 10 and 18, an x of 13 is 3 from the first and 5 from the second, so the first
    // wins; so does a tie.
    return x - width(text.substr(0, before)) <= width(text.substr(0, after)) - x ? before : after;
}

} // namespace glyph::desktop

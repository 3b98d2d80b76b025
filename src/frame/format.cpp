/*
 * Formats and parses text, numbers and durations without regard to the locale. Letters are
 * recognised by their ASCII ranges, so the bytes of other UTF-8 characters pass through the case
 * functions unchanged. The time functions take the largest unit off a running remainder first and
 * pass what is left to the next, and most numbers end up in numberText.
 */
#include "frame/format.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace glyph {
namespace {

constexpr double minute = 60, hour = 3600, day = 86400;

bool isUpper(char c) {
    return c >= 'A' && c <= 'Z';
}

bool isLower(char c) {
    return c >= 'a' && c <= 'z';
}

bool isLetter(char c) {
    return isUpper(c) || isLower(c);
}

char raised(char c) {
    return isLower(c) ? static_cast<char>(c - 'a' + 'A') : c;
}

char lowered(char c) {
    return isUpper(c) ? static_cast<char>(c - 'A' + 'a') : c;
}

/// Takes as many whole units off `remaining` as it holds.
double takeUnits(double& remaining, double unit) {
    const double units = std::floor(remaining / unit);
    remaining -= units * unit;
    return units;
}

} // namespace

std::string trim(std::string_view text) {
    constexpr std::string_view blanks = " \t\n\v\f\r";
    const std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(blanks) - first + 1));
}

std::string toUpper(std::string text) {
    std::ranges::transform(text, text.begin(), raised);
    return text;
}

std::string toLower(std::string text) {
    std::ranges::transform(text, text.begin(), lowered);
    return text;
}

std::string capitalize(std::string text) {
    if (!text.empty()) text.front() = raised(text.front());
    return text;
}

// Lowers only words written wholly in capitals: "HELLO World" becomes "hello World". A word is a
// run of letters, so a digit or an apostrophe ends it.
std::string lowercase(std::string text) {
    for (auto word = text.begin(); word != text.end();) {
        const auto end = std::find_if_not(word, text.end(), isLetter);
        // When the text starts with something other than a letter, the first run is empty. It
        // passes this test and nothing is changed.
        if (std::all_of(word, end, isUpper)) std::transform(word, end, word, lowered);
        word = std::find_if(end, text.end(), isLetter);
    }
    return text;
}

std::string toHidden(std::string text) {
    std::ranges::replace_if(
        text, [](char c) { return isLetter(c) || (c >= '0' && c <= '9'); }, '?');
    return text;
}

std::string cutTo(std::string_view text, std::size_t bytes) {
    // Past this point text[bytes] is the first byte to be left out. While it is a UTF-8
    // continuation byte the cut moves back, so no character is split and the result may be shorter
    // than the limit.
    if (text.size() <= bytes) return std::string(text);
    while (bytes > 0 && (static_cast<unsigned char>(text[bytes]) & 0xc0) == 0x80) --bytes;
    return std::string(text.substr(0, bytes));
}

std::vector<std::string> explode(char separator, std::string_view text) {
    // A single character comes back as it is, even when it is the separator. Otherwise empty
    // pieces are kept: "a,,b" gives three, and an empty text gives one empty piece.
    if (text.size() == 1) return {std::string(text)};
    std::vector<std::string> pieces(1);
    for (const char c : text) {
        if (c == separator)
            pieces.emplace_back();
        else
            pieces.back() += c;
    }
    return pieces;
}

std::optional<double> toNumber(std::string_view text) {
    const std::string digits = trim(text);
    const char* end = digits.data() + digits.size();
    double number = 0;
    const auto [stop, fault] = std::from_chars(digits.data(), end, number);
    // The whole trimmed text has to be a number, so "12px" is refused. from_chars also accepts
    // "inf" and "nan", which the last test turns away.
    if (fault != std::errc{} || stop != end || !std::isfinite(number)) return std::nullopt;
    return number;
}

std::string numberText(double number) {
    // The test for zero turns a negative zero into "0". Fourteen digits hide binary rounding, so
    // 0.1 + 0.2 comes out as "0.3".
    return fmt::format("{:.14g}", number == 0 ? 0.0 : number);
}

std::string number_format(double number, std::optional<int> width) {
    // With a width the number is rounded to a whole and padded with zeros, without commas: 7.5 at
    // width 2 gives "08".
    if (width) return fmt::format("{:0{}.0f}", round(number, 0), *width);
    // At fourteen significant digits a whole number from 10^14 up would come out with an exponent.
    const bool largeWhole = std::abs(number) >= 1e14 && number == std::floor(number) && std::isfinite(number);
    std::string text = largeWhole ? fmt::format("{:.0f}", number) : numberText(number);
    const std::size_t first = number < 0 ? 1 : 0;
    // Only the digits before a point or exponent are grouped, and a minus sign is skipped. For
    // 1234567.5 the end is 7, so commas go in at 4 and then at 1, giving "1,234,567.5".
    std::size_t end = std::min(text.find_first_not_of("0123456789", first), text.size());
    while (end > first + 3) text.insert(end -= 3, ",");
    return text;
}

// A unit is used only when more than one of it remains, so exactly 3600 seconds give "60m", not
// "1h".
std::string prettyTime(double seconds, TimeFormat format) {
    const bool stopwatch = format != TimeFormat::units;
    double remaining = seconds;
    std::string text;
    const bool days = remaining > day;
    if (days) text += numberText(takeUnits(remaining, day)) + (stopwatch ? " " : "d");
    const bool hours = remaining > hour;
    if (hours) text += numberText(takeUnits(remaining, hour)) + (stopwatch ? ":" : "h");

    // 125 seconds give "2:05", or "2:05.0" in the format with tenths. The minutes are written even
    // when they are zero.
    if (stopwatch) {
        text += number_format(takeUnits(remaining, minute), 1) + ":";
        return text + (format == TimeFormat::stopwatch ? number_format(remaining, 2)
                                                       : fmt::format("{:04.1f}", remaining));
    }
    // Small units are dropped beside large ones: minutes when there are days, seconds when there
    // are hours. So 90061 seconds give "1d1h".
    if (remaining > minute && !days) text += numberText(takeUnits(remaining, minute)) + "m";
    if (remaining > 0 && !hours) text += numberText(remaining) + "s";
    return text;
}

std::string prettyTimeLong(double seconds, bool ago, int parts) {
    if (seconds <= 0) return "Just now!";
    double remaining = seconds;
    std::string text;
    // Only a value of 1 for parts limits the text, to its first unit. Then 7320 seconds give "2
    // hours " instead of "2 hours 2 minutes ".
    const auto finished = [&] { return parts == 1 && !text.empty(); };
    const auto add = [&](double unit, const char* one, const char* many) {
        if (remaining <= unit || finished()) return 0.0;
        const double units = takeUnits(remaining, unit);
        text += numberText(units) + (units == 1 ? one : many);
        return units;
    };

    const double days = add(day, " day ", " days ");
    const double hours = add(hour, " hour ", " hours ");
    const double minutes = days == 0 ? add(minute, " minute ", " minutes ") : 0;
    // Seconds appear only below three minutes: 150 gives "2 minutes 30 seconds ", while 200 gives
    // "3 minutes ".
    if (remaining > 0 && days == 0 && hours == 0 && minutes < 3 && !finished())
        text += numberText(remaining) + " seconds ";
    return ago ? text + "ago" : text;
}

std::string zeroTime() {
    return "943941600";
}

// Halves go up, towards positive infinity: 1.25 to one place gives 1.3, and -2.5 to none gives -2.
// Negative places count as none.
double round(double number, int places) {
    const double factor = places > 0 ? std::pow(10.0, places) : 1;
    return std::floor(number * factor + 0.5) / factor;
}

// Raises negative numbers to zero and does not round: 2.7 stays 2.7.
double floor0(double number) {
    return std::max(number, 0.0);
}

} // namespace glyph

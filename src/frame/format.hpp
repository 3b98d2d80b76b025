#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Texts, numbers and durations as the player reads them.

namespace glyph {

std::string trim(std::string_view text);
std::string toUpper(std::string text);
std::string toLower(std::string text);
std::string capitalize(std::string text);
/// Lowers the words that are written wholly in capitals.
std::string lowercase(std::string text);
/// Every ASCII letter and digit becomes "?".
std::string toHidden(std::string text);
/// At most `bytes` bytes, never ending inside a UTF-8 character.
std::string cutTo(std::string_view text, std::size_t bytes);
/// The pieces between the separators. A text of one character is its own only piece.
std::vector<std::string> explode(char separator, std::string_view text);

/// A finite decimal number with nothing but blanks around it.
std::optional<double> toNumber(std::string_view text);
/// The shortest form with at most 14 significant digits: "1.2", "1700000000".
std::string numberText(double number);
/// With thousands separators; with a width, rounded and zero-filled to it instead.
std::string number_format(double number, std::optional<int> width = std::nullopt);

enum class TimeFormat { units, stopwatch, stopwatch_tenths };

/// "1h2m", or as a stopwatch "1:05" and "1:05.3".
std::string prettyTime(double seconds, TimeFormat format = TimeFormat::units);
/// "2 minutes 30 seconds ago"; with `parts` 1 only the largest unit.
std::string prettyTimeLong(double seconds, bool ago = false, int parts = 2);
/// A fixed moment, as seconds since the epoch.
std::string zeroTime();

/// Halves go up.
double round(double number, int places);
/// The number, or 0 when it is negative.
double floor0(double number);

} // namespace glyph

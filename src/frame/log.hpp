#pragma once

#include "frame/json.hpp"

// The console. Every line passes through here and is redacted on its way.

namespace glyph {

struct App;

void logLine(const App& app, std::string_view text);

/// Prints a value, a table as one line for each entry, under its label. The text "trace" prints
/// the present traceback instead.
void dump(const App& app, const Json& value, std::string_view label = {});
/// The same, descending into nested tables.
void rdump(const App& app, const Json& value, std::string_view label = {});
/// What rdump would print.
std::string rdumpText(const Json& value, std::string_view label = {});
/// Like dump, with the type of each value.
void tdump(const App& app, const Json& value, std::string_view label = {});
/// Draws the value on the screen, where it stays.
void vdump(App& app, const Json& value);

void show_position_grid(App& app);
/// Burns that much processor time without yielding.
void sleep(double seconds);

} // namespace glyph

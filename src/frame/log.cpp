#include "frame/log.hpp"

#include "frame/app.hpp"
#include "frame/format.hpp"
#include "frame/redact.hpp"
#include "frame/traceback.hpp"

#include <fmt/format.h>

#include <ctime>

namespace glyph {
namespace {

enum class Style { flat, nested, typed };

std::string textOf(const Json& value) {
    if (value.is_null()) return "nil";
    if (value.is_boolean()) return value.get<bool>() ? "true" : "false";
    return value.is_structured() ? "table" : redactText(asText(value).value_or(""));
}

std::string typeSuffix(const Json& value, Style style) {
    if (style != Style::typed || value.is_null()) return {};
    return std::string(" : ") + (value.is_structured() ? "table" : value.type_name());
}

/// Visits a table's entries with the line that stands for each; lists count from 1.
template <class Visit>
void forEachEntry(const Json& table, Visit visit) {
    static const Json hidden = "";
    int position = 0;
    for (const auto& item : table.items()) {
        const std::string key = table.is_array() ? std::to_string(++position) : item.key();
        const Json& value = isSecretName(key) ? hidden : item.value();
        visit(key + " - " + textOf(value), value);
    }
}

std::string bodyOf(const Json& value, Style style) {
    if (!value.is_structured()) return textOf(value) + typeSuffix(value, style);
    std::string text;
    forEachEntry(value, [&](const std::string& line, const Json& inner) {
        text += line + typeSuffix(inner, style) + "\n";
        if (style == Style::nested && inner.is_structured()) text += "  " + bodyOf(inner, style);
    });
    return text;
}

std::string dumpText(const Json& value, std::string_view label, Style style) {
    if (label.empty()) return bodyOf(value, style);
    return fmt::format("**{}**\n{}\n____", label, isSecretName(label) ? "" : bodyOf(value, style));
}

} // namespace

void logLine(const App& app, std::string_view text) {
    app.engine.console.print(redactText(app, text));
}

void dump(const App& app, const Json& value, std::string_view label) {
    logLine(app, value == "trace" ? tracebackText(captureStack()) : dumpText(value, label, Style::flat));
    app.engine.console.flush();
}

void rdump(const App& app, const Json& value, std::string_view label) {
    logLine(app, rdumpText(value, label));
    app.engine.console.flush();
}

std::string rdumpText(const Json& value, std::string_view label) {
    return dumpText(value, label, Style::nested);
}

void tdump(const App& app, const Json& value, std::string_view label) {
    logLine(app, dumpText(value, label, Style::typed));
}

void vdump(App& app, const Json& value) {
    double debug_offset = 10;
    // Each line hangs by its left end at x 10: centred there, as plain texts are, its first half would
    // lie beyond the screen's left edge.
    const auto draw = [&](const std::string& line, double size) {
        app.display.newText(redactText(app, line), 10, debug_offset, {.size = size})
            ->setAnchor(Anchor::CenterLeft);
    };
    if (!value.is_structured()) return draw(textOf(value), 8);
    forEachEntry(value, [&](const std::string& line, const Json&) {
        debug_offset += 15;
        logLine(app, numberText(debug_offset));
        draw(line, 10);
    });
}

void show_position_grid(App& app) {
    constexpr int columns = 10;
    const double width = gameWidth(app);
    const double height = gameHeight(app);
    const int rows = static_cast<int>(height / width * columns);
    for (int i = 1; i < columns; ++i)
        app.display.newLine({width * i / columns, 0}, {width * i / columns, height});
    for (int i = 1; i < rows; ++i) app.display.newLine({0, height * i / rows}, {width, height * i / rows});
}

void sleep(double seconds) {
    const std::clock_t start = std::clock();
    while (static_cast<double>(std::clock() - start) <= seconds * CLOCKS_PER_SEC) {
    }
}

} // namespace glyph

/*
 * Stores JSON tables as files named after them, and moves a file that will not load out of the
 * way, so that the next save does not overwrite it.
 */
#include "frame/table_store.hpp"

#include <fmt/format.h>

namespace glyph {
namespace {

std::string fileOf(const std::string& name) {
    return name + ".json";
}

// Takes the first free number, so earlier copies survive: with ".damaged-1" present the file
// becomes ".damaged-2".
void setAside(const Ports& ports, const std::string& file) {
    std::string aside;
    int number = 0;
    do {
        aside = fmt::format("{}.damaged-{}", file, ++number);
    } while (ports.files.exists(Folder::documents, aside));
    const bool moved = ports.files.rename(Folder::documents, file, aside);
    ports.console.print(moved ? fmt::format("{} cannot be read; it is kept as {}", file, aside)
                              : fmt::format("{} can neither be read nor set aside", file));
}

} // namespace

void saveTable(Files& files, const Json& table, const std::string& name) {
    files.write(Folder::documents, fileOf(name), toJsonText(table));
}

std::optional<Json> loadTable(const Ports& ports, const std::string& name) {
    const std::string file = fileOf(name);
    if (!ports.files.exists(Folder::documents, file)) return std::nullopt;
    // A table may hold a reply that was itself nested as deeply as a reply may be.
    auto table = parseJson(ports.files.read(Folder::documents, file).value_or(""), 128);
    // A bare number or text is valid JSON but no table, so it is set aside like an empty or
    // unreadable file.
    if (table && table->is_structured()) return table;
    setAside(ports, file);
    return std::nullopt;
}

} // namespace glyph

#pragma once

#include "engine/ports.hpp"
#include "frame/json.hpp"

// Plain tables stored by name in the documents folder.

namespace glyph {

/// All or nothing. Throws an Error when it cannot be stored, and the previous table is still whole.
void saveTable(Files& files, const Json& table, const std::string& name);

/// A stored table that cannot be read is set aside under another name and counts as none.
std::optional<Json> loadTable(const Ports& ports, const std::string& name);

} // namespace glyph

#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace glyph::desktop {

/// The absolute form of a link on the page at `base`; absent when it is no address.
std::optional<std::string> resolveAddress(const std::string& base, const std::string& link);

/// The "file://" address of a folder, as a base for the names in it.
std::string folderAddress(const std::filesystem::path& folder);

/// The name, relative to the folder, of the file that a "file://" address means; absent when that file
/// lies elsewhere.
std::optional<std::string> nameInFolder(const std::filesystem::path& folder, const std::string& address);

} // namespace glyph::desktop

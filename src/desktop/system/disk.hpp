#pragma once

#include <filesystem>
#include <limits>
#include <optional>
#include <string>

namespace glyph::desktop {

/// An open file descriptor; negative when opening failed.
class Descriptor {
public:
    explicit Descriptor(int number) : number_(number) {}
    Descriptor(const Descriptor&) = delete;
    ~Descriptor();

    int get() const { return number_; }

private:
    int number_;
};

/// At most the first `limit` bytes of a regular file.
std::optional<std::string> readFile(const std::filesystem::path& path,
                                    std::size_t limit = std::numeric_limits<std::size_t>::max());
/// Writes aside, syncs and renames. Throws an Error and leaves the older file whole when it cannot.
void replaceFile(const std::filesystem::path& path, std::string_view content);
/// Clears away what replaceFile had written aside when its process was killed.
void removeUnfinishedFiles(const std::filesystem::path& folder);
/// The folders that it makes are open to their owner only.
bool makePrivateFolders(const std::filesystem::path& path);

} // namespace glyph::desktop

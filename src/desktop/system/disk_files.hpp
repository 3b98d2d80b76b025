#pragma once

#include "desktop/system/disk.hpp"
#include "engine/ports.hpp"

namespace glyph::desktop {

/// The four folders. Holds a lock on the data folder for as long as it lives.
class DiskFiles : public Files {
public:
    /// Without `data` it uses the user's XDG folders. Throws one line for the user when it cannot.
    DiskFiles(const std::optional<std::filesystem::path>& data, const std::filesystem::path& assets);

    const std::filesystem::path& dataFolder() const { return data_; }

    std::optional<std::filesystem::path> pathFor(Folder folder, const std::string& name) const override;
    bool exists(Folder folder, const std::string& name) const override;
    std::optional<std::string> read(Folder folder, const std::string& name) const override;
    void write(Folder folder, const std::string& name, std::string_view content) override;
    bool rename(Folder folder, const std::string& from, const std::string& to) override;
    bool remove(Folder folder, const std::string& name) override;
    bool makeFolders(Folder folder, const std::string& path) override;

private:
    std::filesystem::path rootOf(Folder folder) const;
    std::optional<std::filesystem::path> changeablePath(Folder folder, const std::string& name) const;

    std::filesystem::path assets_;
    std::filesystem::path data_;
    std::filesystem::path disposable_; // holds the caches and temporary folders
    Descriptor lock_;
};

} // namespace glyph::desktop

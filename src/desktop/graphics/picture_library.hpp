#pragma once

#include "desktop/graphics/picture_file.hpp"
#include "engine/time.hpp"

namespace glyph::desktop {

/// Holds every picture that was handed out, so that textures end only at a moment of its choosing.
class PictureLibrary {
public:
    explicit PictureLibrary(const Files& files) : files_(files) {}
    PictureLibrary(const PictureLibrary&) = delete;
    ~PictureLibrary();

    std::shared_ptr<const PictureFile> find(Folder folder, const std::string& name);
    std::size_t textureBytes() const;
    /// Drops the pictures that nothing has held for a while; true when a texture went with them.
    bool collectGarbage(Millis now);

private:
    struct Entry {
        std::shared_ptr<const PictureFile> picture;
        std::optional<Millis> unusedSince;
    };

    std::shared_ptr<const PictureFile> open(Folder folder, const std::string& name,
                                            std::string content) const;

    const Files& files_;
    /// A file that was replaced has an entry for each content that is still shown.
    std::multimap<std::pair<Folder, std::string>, Entry> entries_;
};

} // namespace glyph::desktop

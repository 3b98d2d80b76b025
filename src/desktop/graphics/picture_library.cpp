/*
 * Hands out shared pictures by folder and name, and decides when their textures end. Looking up
 * anything but a resource reads the file again, so a replaced file gets its own entry beside the
 * old one, which its holders keep showing. A sweep, given the present time, drops entries that
 * only the library still holds.
 */
#include "desktop/graphics/picture_library.hpp"

namespace glyph::desktop {

namespace {
constexpr Millis keepUnusedFor = 5s;
} // namespace

PictureLibrary::~PictureLibrary() {
    // Holders may outlive the library, so textures are released here and not left to the last
    // pointer.
    for (const auto& [key, entry] : entries_) entry.picture->releaseTextures();
}

std::shared_ptr<const PictureFile> PictureLibrary::find(Folder folder, const std::string& name) {
    std::string content = folder == Folder::resource ? "" : files_.read(folder, name).value_or("");
    for (auto [known, end] = entries_.equal_range({folder, name}); known != end; ++known) {
        if (known->second.picture->content() != content) continue;
        known->second.unusedSince.reset();
        return known->second.picture;
    }
    auto picture = open(folder, name, std::move(content));
    // A failed open is not remembered, so the next call tries the file again.
    if (picture) entries_.insert({{folder, name}, {picture}});
    return picture;
}

// A resource is trusted by its header; anything else may be a broken download and is decoded to see.
std::shared_ptr<const PictureFile> PictureLibrary::open(Folder folder, const std::string& name,
                                                        std::string content) const {
    const auto path = files_.pathFor(folder, name);
    if (!path) return nullptr;
    std::optional<PixelSize> size;
    if (folder == Folder::resource)
        size = statedSizeOf(*path);
    else if (const auto decoded = decodePicture(content, Bitmap::grey))
        size = decoded->size;
    return size ? std::make_shared<PictureFile>(name, *size, *path, std::move(content)) : nullptr;
}

std::size_t PictureLibrary::textureBytes() const {
    std::size_t total = 0;
    for (const auto& [key, entry] : entries_) total += entry.picture->textureBytes();
    return total;
}

bool PictureLibrary::collectGarbage(Millis now) {
    const std::size_t before = textureBytes();
    // The wait starts at the first sweep that finds a picture unused, not when it was let go:
    // first seen so at 10 s, it goes at a sweep from 15 s on, unless it is found again before.
    for (auto& [key, entry] : entries_)
        entry.unusedSince =
            entry.picture.use_count() > 1 ? std::nullopt : std::optional(entry.unusedSince.value_or(now));
    std::erase_if(entries_, [now](const auto& item) {
        return item.second.unusedSince && now - *item.second.unusedSince >= keepUnusedFor;
    });
    return textureBytes() < before;
}

} // namespace glyph::desktop

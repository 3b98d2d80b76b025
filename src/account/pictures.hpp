#pragma once

#include "frame/app.hpp"

// The cache of profile pictures in the documents folder.

namespace glyph {

/// From a social id's text to its cache file, for the pictures that can be shown at once.
using PictureMap = std::map<std::string, std::string>;

/// Attached to each placeholder in `globalRegistry.fb_icons_needed`.
struct AwaitedPicture {
    std::string fb_imagename;
};

/// The decimal digits of a social id, all of them; absent for anything that is no id.
std::optional<std::string> socialIdText(const Json& id);
/// The id text of a player's `fb_id`, or else of its `facebook_id`.
std::optional<std::string> socialIdOf(const Json& player);
/// "usericon_<id text>.jpg"
std::string pictureFileName(const std::string& idText);

/// Downloads the picture into the cache; `onArrival` runs only when that worked. A text that is no id
/// downloads nothing.
void downloadPicture(App& app, const std::string& idText, Task onArrival);
/// Puts a cached picture in the placeholder's place, at its width and under its mask, and destroys the
/// placeholder. Empty, with nothing changed, when the placeholder is gone or the file is no picture.
Ref<Image> replacePlaceholder(App& app, const Ref<Object>& placeholder, const std::string& file);

namespace user {

/// Starts a new list of placeholders and downloads the pictures that the cache lacks.
PictureMap getFacebookIcons(App& app, const Json& players = {});

} // namespace user
} // namespace glyph

#pragma once

#include "frame/app.hpp"

namespace glyph::GameUtils {

/// Downloads into the documents folder those files that neither ship with the app, by the manifest, nor
/// are there already. It shows the activity indicator, which the handlers hide. False when the manifest
/// cannot be read, or a path would leave the folder; nothing is fetched then.
bool PreloadContent(App& app, const std::vector<std::string>& files, const std::string& baseUrl,
                    const std::string& manifest, Task onDone,
                    std::function<void(const std::string&)> onError);

} // namespace glyph::GameUtils

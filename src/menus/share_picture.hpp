#pragma once

#include "frame/operations.hpp"

namespace glyph {

struct ShareImageOptions {
    /// With a score the score picture is made, without one the invitation.
    std::optional<double> score;
    /// Follows the score; a boast is drawn when it is absent.
    std::optional<std::string> suffix;
};

using SharePictureListener = std::function<void(const std::filesystem::path&)>;

namespace GameUtils {

/// Saves the picture in the caches folder and, a moment later, hands its path to `onSaved`.
inline void GetShareScoreImage(App& app, SharePictureListener onSaved = {},
                               const ShareImageOptions& options = {}) {
    app.ops->GetShareScoreImage(app, std::move(onSaved), options);
}

} // namespace GameUtils
} // namespace glyph

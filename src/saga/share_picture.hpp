#pragma once

#include "menus/share_picture.hpp"

namespace glyph::saga {

/// The saga layer's definition of GetShareScoreImage.
void saveSharePicture(App& app, SharePictureListener onSaved, const ShareImageOptions& options);

} // namespace glyph::saga

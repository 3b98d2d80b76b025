#pragma once

#include "ads/adapter.hpp"

// The ads that the mediator draws itself, at the ad position.

namespace glyph::ads {

/// Without a `listener` the page stays in the popup and its links open in the system.
void showHtmlAd(App& app, const std::string& html, UrlRequestListener listener);
/// Does nothing when none is open.
void closeWebPopup(App& app);

/// The picture joins the ad display group when it arrives; one that does not is no error.
void showImageAd(App& app, const AdResponseEvent& ad);

} // namespace glyph::ads

#pragma once

#include "frame/app.hpp"

// Addresses that come from ads. They are strangers' input, so each use takes only the schemes it needs.

namespace glyph::ads {

/// Hands a web page or an app-store link to the system, and ignores anything else.
void openAdAddress(App& app, const std::string& url);

/// The same from inside the web popup, which then closes. It waits a moment, on a page timer of that
/// name, for the popup's listener to return. An address that is refused leaves the ad as it is.
void leavePopupFor(App& app, const std::string& url, const std::string& timerName);

/// Tells the network of a click, without waiting.
void reportClick(App& app, const std::string& url);

} // namespace glyph::ads

/*
 * Filters addresses that come from ads by their scheme before they are opened or fetched.
 */
#include "ads/links.hpp"

#include "ads/presentation.hpp"
#include "engine/address.hpp"
#include "frame/tables.hpp"

#include <array>

namespace glyph::ads {
namespace {

bool mayOpen(const std::string& url) {
    constexpr std::array storeSchemes{"itms", "itmss", "itms-apps", "itms-appss", "market", "amzn"};
    return isWebAddress(url) || in_table(schemeOf(url), storeSchemes);
}

} // namespace

void openAdAddress(App& app, const std::string& url) {
    if (mayOpen(url)) app.engine.device.openURL(url);
}

void leavePopupFor(App& app, const std::string& url, const std::string& timerName) {
    if (!mayOpen(url)) return trace(app, "Refused an ad's link of the scheme " + schemeOf(url));
    Timer& timer = app.globalRegistry.page_timers[timerName];
    // A second call under the same name within the 10 ms replaces the first, so just the later
    // address opens.
    timer.cancel();
    timer = app.timers.after(10ms, [&app, url] {
        openAdAddress(app, url);
        closeWebPopup(app);
    });
}

void reportClick(App& app, const std::string& url) {
    // Unlike openAdAddress this takes no store links, since the address is fetched and not opened.
    if (isWebAddress(url)) app.engine.http.get(url, ignoreReply);
}

} // namespace glyph::ads

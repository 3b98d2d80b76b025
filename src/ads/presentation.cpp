/*
 * Puts up the ads that the mediator draws itself: a page goes through a temporary file into a web
 * popup, a picture is downloaded and joins the ad display group. Position, group and popup flag
 * live in the shared `MediatorState`, so a late download can be checked against the ad that is up
 * now. The user agent and the viewport tag are chosen by the platform stored there.
 */
#include "ads/presentation.hpp"

#include "ads/links.hpp"
#include "ads/mediator_state.hpp"
#include "engine/address.hpp"
#include "frame/buttons.hpp"
#include "frame/device.hpp"
#include "frame/display_utils.hpp"
#include "frame/format.hpp"
#include "frame/log.hpp"

#include <fmt/format.h>

namespace glyph {
namespace ads {
namespace {

/// Device pixels for each content unit.
double pixelDensity(const App& app) {
    // The content scale is units per pixel, so a scale of 0.5 gives a density of 2.
    return 1 / app.display.contentScale().y;
}

/// Android's popup draws a page at no more than two pixels a unit, so on a denser screen it shrinks.
Size popupSize(App& app, Size box) {
    // At a density of 3 the excess is 1.5, and a box of 320 by 250 becomes about 214.3 by 168.7. A
    // density of 2 or less leaves it as it is.
    const double excess = pixelDensity(app) / 2;
    if (mediator(app).platform != AdPlatform::android || excess <= 1) return box;
    return {box.width / excess + 1, box.height / excess + 2};
}

UrlRequestListener defaultPopupListener(App& app) {
    // The page itself comes from a file address and is answered with true; any other address is
    // handed to `leavePopupFor` and answered with false.
    return [&app](const std::string& url) {
        if (schemeOf(url) == "file") return true;
        leavePopupFor(app, url, "adWebPopup");
        return false;
    };
}

void addCloseButton(App& app, const Ref<Group>& group) {
    auto button = group->insert(app.display.newImage("images/revmob/close_button.png"));
    if (app.random.between(0, 1) == 0)
        button->place(Anchor::TopLeft, 0, 0);
    else
        button->place(Anchor::TopRight, gameWidth(app), 0);
    makeTapable(button, [&app] { AdMediator::closed(app); });
}

/// `group` is that of the ad which asked for the picture; another ad may be up by now.
void adImageDownloadListener(App& app, const Ref<Group>& group, const std::string& file) {
    const MediatorState& state = mediator(app);
    // An empty group is turned away too, since it would equal the empty group of a mediator with
    // no ad up.
    if (!group || group != state.adDisplayGroup) return logLine(app, "Aborting ad");
    const auto image = app.display.tryImage(file, Folder::temporary);
    if (!image) return trace(app, "The ad's download is no picture");
    // Index 0 puts the picture beneath the close button, which is already in the group.
    group->insert(0, image);
    if (state.heldAd.isFullscreen())
        scaleTo(image, gameWidth(app), gameHeight(app))->place(Anchor::TopLeft, 0, 0);
    else
        image->place(0, 0);
}

} // namespace

void showHtmlAd(App& app, const std::string& html, UrlRequestListener listener) {
    constexpr Size box{320, 250};
    const std::string file = "webview.html";
    MediatorState& state = mediator(app);
    app.engine.files.write(Folder::temporary, file, html);

    const Size size = popupSize(app, box);
    // The smaller popup is centred in the box: a width of 214.3 moves it right by about 52.8. The
    // file name is the same for each ad, so the time in the query tells one page's address from an
    // earlier one's.
    app.engine.services.web->showWebPopup(
        state.position.x + (box.width - size.width) / 2, state.position.y + (box.height - size.height) / 2,
        size.width, size.height, fmt::format("{}?{}", file, os_time(app)),
        {.baseFolder = Folder::temporary,
         .hasBackground = false,
         .urlRequest = listener ? std::move(listener) : defaultPopupListener(app)});
    state.webPopupOpen = true;
}

void closeWebPopup(App& app) {
    // The flag is cleared before the call, so a second close does nothing.
    if (std::exchange(mediator(app).webPopupOpen, false)) app.engine.services.web->cancelWebPopup();
}

void showImageAd(App& app, const AdResponseEvent& ad) {
    // The group is kept by value for the download, which may end after the mediator has moved on
    // to another.
    const Ref<Group> group = mediator(app).adDisplayGroup;
    closeWebPopup(app);
    // The button does not wait for the picture, so a fullscreen ad can be closed even when the
    // download fails.
    if (ad.isFullscreen()) addCloseButton(app, group);
    const std::string file = fmt::format("admediator_tmp_adimage_{}", os_time(app));
    app.engine.http.download(ad.imageUrl, Folder::temporary, file,
                             [&app, group, file](const NetworkEvent& event) {
                                 event.isError ? trace(app, "The ad's picture did not arrive: " + event.error)
                                               : adImageDownloadListener(app, group, file);
                             });
}

} // namespace ads

namespace AdMediator {

std::optional<std::string> getUserAgentString(App& app) {
    const auto platform = ads::mediator(app).platform;
    if (!platform) return std::nullopt;
    // An iPad and any other device share the iPhone's text below.
    if (platform == ads::AdPlatform::android)
        return "Mozilla/5.0 (Linux; U; Android 2.2; en-us; Nexus One Build/FRF91) AppleWebKit/533.1 "
               "(KHTML, like Gecko) Version/4.0 Mobile Safari/533.1";
    return "Mozilla/5.0 (iPhone; U; CPU iPhone OS 4_2 like Mac OS X; en) AppleWebKit/533.17.9 "
           "(KHTML, like Gecko) Version/5.0.2 Mobile/8F190 Safari/6533.18.5";
}

std::string viewportMetaTagForPlatform(App& app) {
    const auto platform = ads::mediator(app).platform;
    std::string content = "width=320;";
    // An absent platform equals none of these, so the plain width of 320 remains until a
    // configuration is applied.
    if (platform == ads::AdPlatform::android)
        content += " initial-scale=1; minimum-scale=1; maximum-scale=2;";
    if (platform == ads::AdPlatform::iPad) {
        const bool unscaled = app.debug.dontScaleOnIPAD;
        const double density = ads::pixelDensity(app);
        // A density of 2 is used as the scale unchanged, while 4.8 is halved to 2.4. With
        // `dontScaleOnIPAD` the scale is 1 and the width 160 instead.
        const double scale = density > 4 ? density / 2 : density;
        content = fmt::format("width={0}; initial-scale={1}; minimum-scale={1}; maximum-scale={1};",
                              unscaled ? 160 : 320, numberText(unscaled ? 1 : scale));
    }
    return fmt::format(R"(<meta name="viewport" content="{} user-scalable=0;"/>)", content);
}

} // namespace AdMediator
} // namespace glyph

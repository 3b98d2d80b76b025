/*
 * Gives the ad tests their common steps: start without ads, apply a configuration, open the break
 * and leave it. The order matters: useScript takes effect at the next start, and configure and the
 * break need a running game.
 */
#include "ads/ad_test.hpp"

#include "frame/pages.hpp"

namespace glyph::test {

void AdTest::useScript(bool withBridges) {
    launch.beforeStart = [this, withBridges](App& game) {
        game.engine.services.ads = script.services(withBridges);
    };
}

void AdTest::startWithoutAds() {
    network.answerText("api/adconfig", "");
    start();
    app().engine.runtime.on<AdResponseEvent>(
        [this](const AdResponseEvent& event) { responses.push_back(event); });
    wait(50ms);
}

void AdTest::configure(const std::vector<Json>& networks) {
    network.answer("api/adconfig", {{"success", 1}, {"data", {{"networks", networks}}}});
    AdMediator::init(app(), {});
    wait(50ms);
}

void AdTest::changeToBreak(Transition transition) {
    const auto continuation = [this] {
        ++continued;
        GamePages::ChangePage(app(), "splash");
    };
    GamePages::ChangePage(app(), "interstitial",
                          {.transition = transition, .continue_function = continuation});
}

void AdTest::openBreak() {
    changeToBreak();
    wait(1200ms);
}

bool AdTest::continueByTouch() {
    // Continue may take five seconds to come; the further 350 ms let its movement finish, so that
    // the tap hits it.
    if (!waitUntil([this] { return bool(findImage(continueImage)); }, 5100ms)) return false;
    wait(350ms);
    const int before = continued;
    tapImage(continueImage);
    // A continuation that ran twice is as wrong as one that did not run.
    return continued == before + 1;
}

Json AdTest::houseAd(const std::string& style) {
    const std::string site = app().settings.SERVER_URL;
    const char* picture = style == "fullscreen" ? "ads/house_full.png" : "ads/house.png";
    return {{"image", site + picture}, {"target", site + "ads/house"}, {"style", style}};
}

Ref<Image> adImage(App& app) {
    Ref<Image> found;
    forEachShown(*app.display.stage(), [&found](Object& object) {
        const auto image = refTo(object).as<Image>();
        // Downloaded ads are recognized by their temporary file name; with several on the screen,
        // the last one visited is returned.
        if (image && image->picture && image->picture->file.starts_with("admediator_tmp_adimage_"))
            found = image;
    });
    return found;
}

} // namespace glyph::test

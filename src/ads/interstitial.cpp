/*
 * Builds the page of an ad break and gives the player a way on. Once the page has loaded, startAd
 * has the mediator show an ad, while a timer runs from the building of the page; the bar with the
 * button appears when both are done. The button and the end of the ad share one step, which
 * destroys the ad and then changes the page.
 */
#include "ads/interstitial.hpp"

#include "ads/mediator.hpp"
#include "frame/buttons.hpp"
#include "frame/display_utils.hpp"
#include "frame/pages.hpp"
#include "kit/backgrounds.hpp"
#include "kit/buttons.hpp"

namespace glyph::GamePages {
namespace {

class AdBreak : public PageGroup {
public:
    Ref<Group> controls;
    Task continueStep;
    // Continue needs both, and either may come first.
    bool adStarted = false;
    bool waitIsOver = false;
};

Task continueStep(App& app, Task continuation) {
    return [&app, continuation = std::move(continuation)] {
        // The ad goes first, so that neither it nor its close function survives into the next
        // page.
        AdMediator::destroy(app);
        if (app.debug.debug_point_to) return ChangePage(app, *app.debug.debug_point_to);
        continuation ? continuation() : ChangePage(app, "mainpage");
    };
}

Ref<ButtonObject> continueButton(App& app, double barHeight) {
    const auto face = app.display.tryImage("images/buttons/continue.png");
    if (!face) {
        auto plain = GameUtils::GetButton(app, "Continue", 120, 45, {.color = ButtonColor::good});
        plain->place(centerX(app), barHeight / 2);
        return plain;
    }
    auto button = app.display.newGroup<ButtonObject>();
    button->main_image = button->insert(scaleWidthTo(face, 230));
    button->active_mask = button->insert(app.display.newImage("images/buttons/continue_down.png"));
    button->active_mask->setScale(face->xScale);
    button->showPressed(false);
    buttonize(app, button);
    button->place(Anchor::TopCenter, centerX(app), 0);
    return button;
}

/// These networks lay their own ad over the middle of the screen, and the bar waits behind it.
bool entersAtMidScreen(const std::string& network) {
    return network == "admediator_chartboost" || network == "admediator_playhaven";
}

void offerContinue(App& app, const AdBreak& page) {
    // Both startAd and the timer call this, and the call that finds both flags set adds the bar.
    // An ad that was closed early is no longer active, so the late call adds nothing.
    if (!page.adStarted || !page.waitIsOver || !AdMediator::isActive(app)) return;
    const double barHeight = app.game_config.landscape_mode ? 100 : 80;
    const Ref<Group> bar = page.controls;
    bar->insert(continueButton(app, barHeight))->tap = page.continueStep;

    auto& transitions = app.globalRegistry.page_transitions;
    if (entersAtMidScreen(AdMediator::current_network(app))) {
        bar->y = centerY(app) - barHeight / 2;
        bar->alpha = 0;
        transitions["intControlsShow"] = app.animations.to(bar, {.time = 300ms, .alpha = 1});
    } else {
        // Starts just below the screen and ends with its full height in view: with a game height
        // of 480 in portrait it moves from 480 to 400.
        bar->y = gameHeight(app);
        transitions["intControlsSlide"] = app.animations.to(bar, {.time = 300ms, .y = bar->y - barHeight});
    }
}

void startAd(App& app, const Ref<AdBreak>& page) {
    const auto isCurrent = [&] { return page && page == app.globalRegistry.current_page; };
    // A later change may have overtaken the transition.
    if (!isCurrent()) return;
    const Ref<Group> ad = AdMediator::show(app, page->continueStep);
    // Showing the ad may itself have led to another page, and then the group has no page to own
    // it.
    if (!isCurrent()) return killGroup(ad);
    page->insert(ad);
    page->adStarted = true;
    offerContinue(app, *page);
}

} // namespace

Ref<PageGroup> interstitial(App& app, const PageParams& params) {
    auto page = app.display.newGroup<AdBreak>();
    page->insert(GameUtils::GetBG(app, true));
    page->controls = page->insert(app.display.newGroup());
    page->continueStep = continueStep(app, params.continue_function);

    Registry& registry = app.globalRegistry;
    registry.current_page_params.onLoad = [&app, page] { startAd(app, page); };
    const Millis wait = app.debug.debug_devmode ? 500ms : 5000ms;
    registry.page_timers["interstitialEnable"] = app.timers.after(wait, [&app, page] {
        page->waitIsOver = true;
        offerContinue(app, *page);
    });
    return page;
}

} // namespace glyph::GamePages

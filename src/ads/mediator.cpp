/*
 * Runs one ad at a time, from the request to its end. show creates the group and loadNewAd draws a
 * network by weight; answers arrive in adResponseCallback, which displays the ad or asks the next
 * network of the backfill list. closed runs the caller's close function, and destroy takes the ad
 * down and clears its share of the MediatorState. Answers count while there is both a group and an
 * asked network, so those that come after destroy are ignored.
 */
#include "ads/mediator.hpp"

#include "ads/links.hpp"
#include "ads/mediator_state.hpp"
#include "ads/presentation.hpp"
#include "frame/errors.hpp"
#include "frame/format.hpp"
#include "frame/log.hpp"

namespace glyph {
namespace ads {
namespace {

void ask(App& app, Network& network) {
    trace(app, "Requesting an ad from " + network.name);
    // Set before the request, because an adapter may answer from within requestAd.
    mediator(app).asked = &network;
    network.adapter->requestAd();
}

void requestBackfillAd(App& app) {
    const auto& list = mediator(app).backfillList;
    // The list is in priority order and failures stay flagged until the next loadNewAd, so the
    // search moves on and comes to an end: if A fails, B is asked, and after B nobody.
    const auto next = std::ranges::find(list, false, &Network::failedToLoad);
    next == list.end() ? trace(app, "No network has an ad") : ask(app, **next);
}

Ref<Group> newAdDisplayGroup(App& app, Point position) {
    auto group = app.display.newGroup();
    group->place(position.x, position.y);
    // Buttons fire on touches, and a full-screen ad hides one.
    group->swallowTouches();
    group->onTap([&app, group](const TapEvent&) {
        const MediatorState& state = mediator(app);
        // A tap on the group of an earlier ad is swallowed and does nothing.
        if (group != state.adDisplayGroup) return true;
        openAdAddress(app, state.heldAd.adUrl);
        AdMediator::closed(app);
        return true;
    });
    return group;
}

void readNativeRecord(App& app, const NativeAdRecord& record) {
    std::vector<std::string> words = explode('.', record.message);
    // The message ad_cached.chartboost.true gives three words. A bare ad_dismiss is filled up with
    // empty ones, so the references below are valid.
    words.resize(3);
    const std::string &type = words[0], &provider = words[1], &result = words[2];
    if (type == "ad_dismiss") return AdMediator::closed(app);
    if (type != "ad_cached") return;
    MediatorState& state = mediator(app);
    const int idx = state.idx("admediator_" + provider);
    if (result == "true")
        state.cachedNetworks.insert(idx);
    else
        state.cachedNetworks.erase(idx);
}

bool onAdBreak(const App& app) {
    return app.globalRegistry.current_page_name == adBreakScreen;
}

} // namespace

void adResponseCallback(App& app, const AdResponseEvent& event) {
    MediatorState& state = mediator(app);
    if (!state.adDisplayGroup || !state.asked) return;
    Network& network = *state.asked;
    trace(app, network.name + (event.available ? " has an ad" : " has no ad"));
    if (!event.available) {
        // A backfill network is not recorded as the current one, so the name stays empty after the
        // drawn network fails.
        state.current_network.clear();
        network.failedToLoad = true;
        return requestBackfillAd(app);
    }
    state.heldAd = event;
    network.usesWebPopup = event.htmlContent.has_value();
    if (network.usesWebPopup)
        showHtmlAd(app, *event.htmlContent, network.adapter->customWebPopupListener());
    else
        showImageAd(app, event);
}

} // namespace ads

namespace AdMediator {

Ref<Group> show(App& app, Task onClose) {
    // destroy clears the close function, so it has to run before the new one is stored.
    if (isActive(app)) destroy(app);
    ads::MediatorState& state = ads::mediator(app);
    state.closeFunction = std::move(onClose);
    const Ref<Group> group = state.adDisplayGroup = ads::newAdDisplayGroup(app, state.position);
    // Whatever a network does, the caller gets its group and can offer the way on.
    fxpcall(app, [&app] { loadNewAd(app); });
    return group;
}

void loadNewAd(App& app) {
    ads::MediatorState& state = ads::mediator(app);
    for (auto& [name, network] : state.loaded) network.failedToLoad = false;
    state.current_network.clear();
    // With no range that holds the draw, as with an empty table, no network is asked and the group
    // stays empty.
    const int draw = app.random.between(1, ads::fullWeight);
    for (const auto& [range, network] : state.weightTable) {
        if (!range.holds(draw)) continue;
        state.current_network = network->name;
        return ads::ask(app, *network);
    }
}

void closed(App& app) {
    // A copy, because the function ends the ad and is cleared with it.
    if (const Task close = ads::mediator(app).closeFunction) close();
}

void destroy(App& app) {
    ads::MediatorState& state = ads::mediator(app);
    // Cleared first, so that an adapter that calls closed while it is being destroyed does not run
    // the step again.
    state.closeFunction = {};
    ads::closeWebPopup(app);
    if (ads::Network* network = std::exchange(state.asked, nullptr))
        fxpcall(app, [network] { network->adapter->destroy(); });
    state.adDisplayGroup = {};
    state.heldAd = {};
    // Comes last, when no ad is held that a new configuration could disturb.
    ads::refreshConfiguration(app);
}

bool isActive(App& app) {
    return bool(ads::mediator(app).adDisplayGroup);
}

const std::string& current_network(App& app) {
    return ads::mediator(app).current_network;
}

void setPosition(App& app, double x, double y) {
    ads::MediatorState& state = ads::mediator(app);
    state.position = {x, y};
    if (state.adDisplayGroup) state.adDisplayGroup->place(x, y);
}

std::string shouldDisplayInterstitial(const App& app) {
    return ads::onAdBreak(app) ? "yes" : "no";
}

// Gives a value for ad_received alone: true if the ad break is the current screen, otherwise
// false. The text ad_not_received goes out as the event that adResponseCallback hears, so it leads
// to the backfill list.
std::optional<bool> adresponse(App& app, const NativeAdMessage& message) {
    if (const auto* record = std::get_if<NativeAdRecord>(&message)) {
        ads::readNativeRecord(app, *record);
        return std::nullopt;
    }
    const std::string& text = std::get<std::string>(message);
    if (text == "ad_not_received") app.engine.runtime.dispatchEvent(AdResponseEvent{.available = false});
    if (text == "ad_closed") closed(app);
    if (text != "ad_received") return std::nullopt;
    if (!ads::onAdBreak(app)) logLine(app, "Aborting ad ---");
    return ads::onAdBreak(app);
}

} // namespace AdMediator
} // namespace glyph

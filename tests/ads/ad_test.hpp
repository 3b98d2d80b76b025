#pragma once

#include "ads/mediator.hpp"
#include "ads/scripted_ads.hpp"
#include "support/game_test.hpp"

namespace glyph::test {

inline const std::string continueImage = "images/buttons/continue.png";

/// A network of the configuration; `name` is without its "admediator_".
inline Json networkDef(const std::string& name, Json weight, Json params = {}, Json priority = 1) {
    return {{"name", "admediator_" + name},
            {"weight", weight},
            {"backfillpriority", priority},
            {"networkParams", params}};
}

/// The downloaded picture on the screen; empty when there is none.
Ref<Image> adImage(App& app);

/// The game with no ad configuration until the test gives one.
class AdTest : public GameTest {
protected:
    ScriptedAds script;
    /// How often a break has run its continuation.
    int continued = 0;
    std::vector<AdResponseEvent> responses;

    /// Puts the script in the place of the desktop's ad components, from the next start on.
    void useScript(bool withBridges = true);
    void startWithoutAds();
    /// Has the mediator fetch and apply this list.
    void configure(const std::vector<Json>& networks);
    /// Opens the ad break as the outcome panel does; its continuation leads to the splash screen.
    void changeToBreak(Transition transition = Transition::circle);
    /// The same, and waits until a network has answered and its picture has come.
    void openBreak();
    /// Waits for the Continue control and taps it; false when it did not come or led nowhere.
    bool continueByTouch();

    /// The local server's ad, as a house ad in that style, with the tall picture for "fullscreen".
    Json houseAd(const std::string& style = "300x250");
};

} // namespace glyph::test

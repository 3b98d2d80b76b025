/*
 * Stands in for an offer wall without any network: starting it only makes up a credentials string,
 * and launching it opens a sheet with a single button that says there is nothing to earn.
 */
#include "engine/services/offer_wall.hpp"

#include "desktop/services/makers.hpp"
#include "desktop/services/sheet.hpp"

namespace glyph::desktop {
namespace {

class SimulatedOfferWall : public OfferWall {
public:
    explicit SimulatedOfferWall(Engine& engine) : engine_(engine) {}

    // Only the user's id counts: "u1" gives "simulated-credentials-u1".
    std::string start(const std::string&, const std::string& userId, const std::string&) override {
        return "simulated-credentials-" + userId;
    }

    void launch() override {
        showSheet(engine_,
                  {.notice = "SIMULATED OFFER WALL",
                   .title = "No offers",
                   .message = "No advertiser is connected on this computer, so there is nothing to earn.",
                   .buttons = {{.label = "Close", .primary = true}}});
    }

private:
    Engine& engine_;
};

} // namespace

std::shared_ptr<OfferWall> makeSimulatedOfferWall(Engine& engine) {
    return std::make_shared<SimulatedOfferWall>(engine);
}

} // namespace glyph::desktop

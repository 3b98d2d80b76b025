/*
 * Fills the engine's service slots with what the makers return.
 */
#include "desktop/services/services.hpp"

#include "desktop/services/makers.hpp"

namespace glyph::desktop {

// Some of these services keep references to the engine and the platform, so both must outlive
// them.
void installServices(Engine& engine, Platform& platform) {
    Services& services = engine.services;
    services.native = makeNativeWidgets(engine);
    services.web = makeWebViews(engine);
    services.sharing = makeShareSheet(engine, platform);
    services.store = makeSimulatedStore(engine);
    services.social = makeSimulatedSocial(engine);
    services.offerWall = makeSimulatedOfferWall(engine);
    services.ads = makeAdServices(engine);
}

} // namespace glyph::desktop

/*
 * Factories that return services as shared pointers to their interfaces, so that a caller such as
 * installServices never has to name the classes behind them.
 */
#pragma once

#include "desktop/platform.hpp"

namespace glyph::desktop {

std::shared_ptr<NativeWidgets> makeNativeWidgets(Engine& engine);
std::shared_ptr<WebViews> makeWebViews(Engine& engine);
std::shared_ptr<ShareSheet> makeShareSheet(Engine& engine, Platform& platform);
std::shared_ptr<Store> makeSimulatedStore(Engine& engine);
std::shared_ptr<Social> makeSimulatedSocial(Engine& engine);
std::shared_ptr<OfferWall> makeSimulatedOfferWall(Engine& engine);
std::shared_ptr<AdServices> makeAdServices(Engine& engine);

} // namespace glyph::desktop

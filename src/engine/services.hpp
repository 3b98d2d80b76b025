#pragma once

#include <memory>

namespace glyph {

// Each is declared in its own header in engine/services/.
class NativeWidgets;
class WebViews;
class ShareSheet;
class Store;
class Social;
class OfferWall;
struct AdServices;

/// The ports that a platform may lack. It fills in those it has before the game starts; a test may
/// put a scripted one in their place.
struct Services {
    std::shared_ptr<NativeWidgets> native;
    std::shared_ptr<WebViews> web;
    std::shared_ptr<ShareSheet> sharing;
    std::shared_ptr<Store> store;
    std::shared_ptr<Social> social;
    std::shared_ptr<OfferWall> offerWall;
    std::shared_ptr<AdServices> ads;
};

} // namespace glyph

#pragma once

#include "frame/app.hpp"

namespace glyph::shop {

/// Coins for money or for offers, and the ways to the categories and to the paid edition.
Ref<PageGroup> store(App& app, const PageParams& params);
/// Today's categories at one price.
Ref<PageGroup> bundleoffer(App& app, const PageParams& params);

} // namespace glyph::shop

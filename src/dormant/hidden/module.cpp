/*
 * Adds one entry to the sprite table, under the name by which the smoke bomb asks for it.
 */
#include "dormant/hidden/module.hpp"

#include "frame/app.hpp"

namespace glyph::hidden {

void install(App& app) {
    app.GameContent.info.sprite_info["bomb_flame"] = {"bomb_flame.png", 256, 256,         32,
                                                      1200ms,           1,   "bomb_flame"};
}

} // namespace glyph::hidden

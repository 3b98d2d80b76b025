#pragma once

#include "frame/buttons.hpp"

namespace glyph::game {

struct FlatButtonLook {
    double width, height;
    Color fill, pressed;
};

/// A plain rectangle under a label that is centred on the origin.
Ref<ButtonObject> flatButton(App& app, const FlatButtonLook& look, const Ref<Text>& label, Task onTap);

} // namespace glyph::game

#pragma once

#include "frame/buttons.hpp"

namespace glyph::saga {

/// Two pictures, centred on the origin; it answers the finger once the caller has buttonized it.
Ref<ButtonObject> twoFaces(App& app, const std::string& resting, const std::string& pressed);

/// A buttonized button of the pictures `name` + `restSuffix` + ".png" and `name` + "_down.png".
Ref<ButtonObject> pictureButton(App& app, const std::string& name, Task onTap = {},
                                const std::string& restSuffix = "");

} // namespace glyph::saga

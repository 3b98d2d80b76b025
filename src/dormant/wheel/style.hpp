#pragma once

#include "frame/text.hpp"

// What the wheel game's panels have in common.

namespace glyph::wheel {

inline LabelStyle bold(Color color, std::optional<double> maxWidth = std::nullopt, bool embossed = false) {
    return {.color = color,
            .font = std::string(systemFont),
            .maxWidth = maxWidth,
            .bold = true,
            .embossed = embossed};
}

inline LabelStyle rounded(Color color, std::optional<double> maxWidth = std::nullopt, bool embossed = false) {
    return {.color = color,
            .font = "ArialRoundedMTBold",
            .maxWidth = maxWidth,
            .bold = true,
            .embossed = embossed};
}

/// Adds a picture that is scaled to the screen's width and hangs from `top`.
Ref<Image> addAcross(App& app, const Ref<Group>& group, const std::string& file, double top);
/// Plays a sprite with its fanfare, `above` the middle of the screen.
Ref<Image> cheer(App& app, const std::string& sprite, double above);

} // namespace glyph::wheel

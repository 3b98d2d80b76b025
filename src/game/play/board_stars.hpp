#pragma once

#include "frame/app.hpp"

namespace glyph::game {

/// The stars that burst out from behind the board.
class BoardStars : public Group {
public:
    Ref<Image> image;

    void starburst(App& app, std::optional<Color> color, std::optional<Point> at);
};

Ref<BoardStars> boardStars(App& app);

} // namespace glyph::game

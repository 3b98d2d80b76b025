/*
 * Plays sprite sheets frame by frame and measures text. A repeating timer set by play calls
 * showNextFrame, which moves on through setFrame until the passes are used up. Text keeps its last
 * measurement and reuses it while its text, font, size and box are unchanged.
 */
#include "engine/shapes.hpp"

#include "engine/display.hpp"

namespace glyph {

void Sprite::play() {
    timer_.cancel();
    passes_ = 0;
    setFrame(0);
    const Millis period = sheet_.time / std::max(sheet_.numFrames, 1);
    timer_ = display().timers().every(period, [self = refTo(*this)] { self->showNextFrame(); });
}

void Sprite::setFrame(int index) {
    frame_ = std::clamp(index, 0, std::max(sheet_.numFrames - 1, 0));
    if (!picture || sheet_.width <= 0 || sheet_.height <= 0) return;
    const double across = sheet_.width / picture->size.width;
    const double down = sheet_.height / picture->size.height;
    const int columns = std::max(static_cast<int>(picture->size.width / sheet_.width), 1);
    const int column = frame_ % columns;
    const int row = frame_ / columns;
    // Frame 5 of a sheet four frames wide and two high lands in column 1, row 1, giving the region
    // 0.25, 0.5, 0.5, 1.
    region = {column * across, row * down, (column + 1) * across, (row + 1) * down};
}

void Sprite::showNextFrame() {
    if (frame_ + 1 < sheet_.numFrames) return setFrame(frame_ + 1);
    // The count is already 1 at the first comparison, so a loopCount of 0 does not match and play
    // starts over.
    if (++passes_ != sheet_.loopCount) return setFrame(0);
    timer_.cancel();
    if (onEnded) onEnded();
}

Bounds Text::localBounds() const {
    const bool known = measured_ && measured_->text == text && measured_->font == font &&
                       measured_->size == size && measured_->boxWidth == boxWidth &&
                       measured_->boxHeight == boxHeight;
    if (!known) {
        measured_ = layout();
        extent_ = display().graphics().measure(*measured_);
    }
    return Bounds::centred(extent_);
}

} // namespace glyph

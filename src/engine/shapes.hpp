#pragma once

#include "engine/color.hpp"
#include "engine/object.hpp"
#include "engine/ports.hpp"
#include "engine/timers.hpp"

namespace glyph {

/// An object with a fill, which for an image is its tint. A stroke straddles the outline and is
/// not part of the object's size.
class Shape : public Object {
public:
    Paint fill;
    Color stroke;
    double strokeWidth = 0;

    void setStroke(double thickness, Color color) {
        strokeWidth = thickness;
        stroke = color;
    }
};

/// A shape that is given its width and height.
class SizedShape : public Shape {
public:
    Bounds localBounds() const override { return Bounds::centred(size_); }
    void setWidth(double value) override { size_.width = std::max(value, 0.0); }
    void setHeight(double value) override { size_.height = std::max(value, 0.0); }
    void setSize(double newWidth, double newHeight) {
        setWidth(newWidth);
        setHeight(newHeight);
    }

private:
    Size size_;
};

class Rect : public SizedShape {
public:
    double cornerRadius = 0;

    Kind kind() const override { return Kind::rect; }
};

class Circle : public Shape {
public:
    double radius = 0;

    Kind kind() const override { return Kind::circle; }
    Bounds localBounds() const override { return {-radius, -radius, radius, radius}; }
    bool covers(Point local) const override {
        return local.x * local.x + local.y * local.y <= radius * radius;
    }
};

/// Drawn with its stroke from its position to `end`, in its own coordinates. It has no anchor.
class Line : public Shape {
public:
    Point end;

    Kind kind() const override { return Kind::line; }
    Bounds localBounds() const override { return Bounds{}.joined({end.x, end.y, end.x, end.y}); }

protected:
    Point pivot() const override { return {}; }
};

class Image : public SizedShape {
public:
    /// None when the file was missing; the image then draws nothing.
    std::shared_ptr<const Picture> picture;
    /// The part of the picture that is shown, as fractions of its width and height.
    Bounds region{0, 0, 1, 1};

    Kind kind() const override { return Kind::image; }
};

/// A picture cut into frames of one size, row by row from the top left, and how they are played.
struct SpriteSheet {
    std::string file;
    double width = 0, height = 0; // of one frame
    int numFrames = 1;
    Millis time = 1s;  // of one pass
    int loopCount = 0; // passes; 0 is for ever
};

class Sprite : public Image {
public:
    /// Runs when the last pass is over.
    Task onEnded;

    explicit Sprite(SpriteSheet sheet) : sheet_(std::move(sheet)) {}

    /// Plays from the first frame.
    void play();
    void pause() { timer_.cancel(); }
    /// Counted from 0.
    int frame() const { return frame_; }
    void setFrame(int index);

protected:
    void onDestroyed() override { pause(); }

private:
    void showNextFrame();

    SpriteSheet sheet_;
    int frame_ = 0;
    int passes_ = 0;
    Timer timer_;
};

/// One line of text for each line break; with a box width the lines also wrap.
class Text : public Shape {
public:
    std::string text;
    std::string font{systemFont};
    double size = 16;
    double boxWidth = 0;
    double boxHeight = 0; // 0 is as tall as the text needs
    Align align = Align::left;
    bool embossed = false;

    Kind kind() const override { return Kind::text; }
    Bounds localBounds() const override;
    TextLayout layout() const { return {text, font, size, boxWidth, boxHeight, align}; }

private:
    mutable std::optional<TextLayout> measured_;
    mutable Size extent_;
};

} // namespace glyph

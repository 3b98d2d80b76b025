#pragma once

#include "frame/app.hpp"

namespace glyph {

/// Spans from its origin to (width, height).
class ProgressBarObject : public Group {
public:
    ProgressBarObject(Animations& animations, double width, double max)
        : animations_(animations), width_(width), max_(max) {}

    Ref<Rect> fill;

    /// Moves the fill to the value in 300 ms, then runs `onComplete`.
    void change(double value, Task onComplete = {});
    double widthFor(double value) const;

private:
    Animations& animations_;
    double width_;
    double max_;
};

struct ProgressBarOptions {
    Color color = cl_passivetext; // of the border
    Color fillColor = cl_passivetext;
    bool no_border = false;
};

Ref<ProgressBarObject> getProgressBar(App& app, double width, double height, double value = 0,
                                      double max = 100, const ProgressBarOptions& options = {});

} // namespace glyph

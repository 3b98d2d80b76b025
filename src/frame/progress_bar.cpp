#include "frame/progress_bar.hpp"

namespace glyph {

double ProgressBarObject::widthFor(double value) const {
    return max_ > 0 ? width_ * std::clamp(value, 0.0, max_) / max_ : 0;
}

void ProgressBarObject::change(double value, Task onComplete) {
    animations_.to(fill, {.time = 300ms, .width = widthFor(value), .onComplete = std::move(onComplete)});
}

Ref<ProgressBarObject> getProgressBar(App& app, double width, double height, double value, double max,
                                      const ProgressBarOptions& options) {
    auto bar = app.display.make<ProgressBarObject>(app.animations, width, max);
    if (!options.no_border)
        bar->insert(app.display.newRect(width / 2, height / 2, width, height, {1, 1, 1, 0}))
            ->setStroke(1, options.color.opaque());
    bar->fill = bar->insert(
        app.display.newRect(0, 0, std::floor(bar->widthFor(value)), height, options.fillColor.opaque()));
    bar->fill->setAnchor(Anchor::TopLeft);
    return bar;
}

} // namespace glyph

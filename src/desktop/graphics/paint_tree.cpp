/*
 * Walks the tree of objects depth first and turns what can be seen into quads. Each object works
 * on its own copy of the parent's brush, to which it adds its transform, alpha and mask; children
 * inherit these and siblings do not. Groups recurse, and the other kinds go to their painters. A
 * snapshot, or a mask for which the brush has no room left, is painted into a separate layer that
 * is then drawn like a picture.
 */
#include "desktop/graphics/painters.hpp"

#include "desktop/graphics/picture_file.hpp"

namespace glyph::desktop {

namespace {

// An infinite or NaN offset spoils the sum. The determinant must be normal, which rules out zero,
// NaN and infinity, so a transform that passes can be inverted; addMask relies on that.
bool isDrawable(const Transform& t) {
    return std::isfinite(t.tx + t.ty) && std::isnormal(t.a * t.d - t.b * t.c);
}

class TreePainter {
public:
    TreePainter(const Palette& palette, DrawList& list) : palette_(palette), list_(list) {}

    void paint(const Object& object, const Brush& outer) {
        // Written as a negation so that a NaN alpha hides the object as well.
        if (!object.isVisible || !(object.alpha > 0)) return;
        Brush brush = outer;
        brush.toPixels = outer.toPixels * object.localTransform();
        brush.alpha *= std::min(object.alpha, 1.0);
        if (!isDrawable(brush.toPixels)) return;

        if (object.kind() == Object::Kind::snapshot || (object.mask && brush.maskCount == maxMasks))
            paintThroughLayer(object, brush);
        else
            paintMasked(object, brush);
    }

private:
    // The brush is changed in place: a mask added here applies to the object and to the children
    // painted below.
    void paintMasked(const Object& object, Brush& brush) {
        if (object.mask && !addMask(*object.mask, brush)) return;
        switch (object.kind()) {
        case Object::Kind::group:
        case Object::Kind::snapshot:
            for (const auto& child : static_cast<const Group&>(object).drawingOrder()) paint(*child, brush);
            return;
        case Object::Kind::rect: {
            const auto& rect = static_cast<const Rect&>(object);
            return paintBox(rect, rect.cornerRadius, brush);
        }
        case Object::Kind::circle: {
            const auto& circle = static_cast<const Circle&>(object);
            return paintBox(circle, circle.radius, brush);
        }
        case Object::Kind::line: return paintLine(static_cast<const Line&>(object), brush);
        case Object::Kind::image: return paintImage(static_cast<const Image&>(object), brush, palette_);
        case Object::Kind::text: return paintText(static_cast<const Text&>(object), brush, palette_);
        }
    }

    /// False when nothing can show through. A mask whose picture is missing hides nothing.
    bool addMask(const Mask& mask, Brush& brush) const {
        const auto* picture = dynamic_cast<const PictureFile*>(mask.picture.get());
        if (!picture) return true;
        // Shrunk to nothing, a mask is its edge pixel everywhere.
        const auto notZero = [](double scale) { return std::abs(scale) < 1e-4 ? 1e-4 : scale; };
        Brush placed = brush;
        placed.toPixels = brush.toPixels * Transform::placing({mask.x, mask.y}, mask.rotation,
                                                              notZero(mask.xScale), notZero(mask.yScale));
        if (!isDrawable(placed.toPixels)) return false;

        const double pixelsPerUnit = std::max(placed.scale().width, placed.scale().height);
        const PictureLevel* level = picture->levelFor(pixelsPerUnit, palette_.pictureSuffix, Bitmap::grey);
        if (!level) return true;
        const double across = level->span.width / level->texture.size().width;
        const double down = level->span.height / level->texture.size().height;
        // Mask coordinates have their origin at the centre of the picture. For a width of 200 and
        // an across of 1, x = -100 lands on 0 and x = 100 on 1.
        const Transform toTexture = Transform::placing(
            {across / 2, down / 2}, 0, across / picture->size.width, down / picture->size.height);
        // Leads from a target pixel back to the mask's coordinates and on to its texture. The slot
        // is free because paint sends an object to a layer when the masks are full.
        brush.masks[brush.maskCount++] = {level->texture.id(), toTexture * *placed.toPixels.inverse()};
        return true;
    }

    void paintThroughLayer(const Object& object, Brush brush) {
        Layer layer;
        if (object.kind() == Object::Kind::snapshot) {
            const Size blur = static_cast<const Snapshot&>(object).blurSize;
            layer.blur = {blur.width * palette_.pixelsPerDevicePixel,
                          blur.height * palette_.pixelsPerDevicePixel};
        }
        // Outer alpha and masks are left out here and applied once, when the finished layer is
        // drawn. Applied to each child, the alpha would let overlapping children show through one
        // another.
        Brush inside{.quads = &layer.quads, .target = brush.target, .toPixels = brush.toPixels};
        paintMasked(object, inside);
        if (layer.quads.empty()) return;
        // Layers needed by the contents were pushed during paintMasked, so they stand before this
        // one. inside still points to the quads of the local layer and must not be used after the
        // move.
        list_.layers.push_back(std::move(layer));

        // The contents are already in target pixels, so the layer covers the whole target
        // untransformed.
        brush.toPixels = {};
        brush.paint(
            {.box = {0, 0, static_cast<double>(brush.target.width), static_cast<double>(brush.target.height)},
             .material = {.shading = {Shading::Source::picture}, .layer = list_.layers.size() - 1},
             .region = {0, 1, 1, 0}}); // a layer's rows run upwards
    }

    const Palette& palette_;
    DrawList& list_;
};

} // namespace

void paintTree(const Object& root, const Transform& toPixels, const Palette& palette, DrawList& list) {
    TreePainter painter(palette, list);
    const Brush brush{.quads = &list.quads, .target = list.size, .toPixels = toPixels};
    painter.paint(root, brush);
}

} // namespace glyph::desktop

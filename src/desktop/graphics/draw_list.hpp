#pragma once

#include "desktop/graphics/bitmap.hpp"
#include "engine/geometry.hpp"

#include <array>
#include <span>

// What a frame draws, as plain values: two equal lists give the same picture.

namespace glyph::desktop {

/// The masks that one shader applies; deeper nests go through a layer.
inline constexpr int maxMasks = 3;

struct Vertex {
    float position[2];        // in pixels from the top left corner
    float color[4];           // premultiplied
    float texel[2];           // in the texture
    float local[2];           // in pixels from the middle of the outline
    float outline[4];         // half the straight sides, the corner radius, the thickness
    float masks[maxMasks][2]; // in each mask's texture
    bool operator==(const Vertex&) const = default;
};

/// Which shader draws a quad. Each does no more than it must: without a GPU every pixel counts.
struct Shading {
    enum class Source { color, picture, glyph };

    Source source = Source::color;
    bool outlined = false; // cut to a rounded box with smooth edges
    int maskCount = 0;
    auto operator<=>(const Shading&) const = default;
};

struct Material {
    Shading shading;
    bool opaque = false;
    unsigned texture = 0;
    std::optional<std::size_t> layer; // drawn in place of a texture
    std::array<unsigned, maxMasks> masks{};
    bool operator==(const Material&) const = default;
};

struct Quad {
    Material material;
    std::array<Vertex, 4> corners; // top left, top right, bottom left, bottom right
    Bounds box;                    // in pixels
    bool fillsBox = false;
    bool operator==(const Quad&) const = default;
};

/// Quads that are drawn to a picture of the frame's size first.
struct Layer {
    std::vector<Quad> quads;
    Size blur; // in pixels
    bool operator==(const Layer&) const = default;
};

struct DrawList {
    PixelSize size;
    std::vector<Layer> layers; // each uses only those before it
    std::vector<Quad> quads;   // back to front
    bool operator==(const DrawList&) const = default;
};

/// Quads of one material that can be drawn in one call.
struct Batch {
    Material material;
    std::vector<const Quad*> quads;
    Bounds box;
};

/// Leaves out what is wholly hidden, and gathers quads wherever that does not change the picture.
std::vector<Batch> batchesOf(std::span<const Quad> quads);

/// The plain washes at the very back that span the whole target, blended over black into one colour.
/// Clearing to it costs a small part of what drawing them would.
struct Ground {
    std::array<float, 3> color{};
    std::size_t quadCount = 0;
};
Ground groundOf(const DrawList& list);

} // namespace glyph::desktop

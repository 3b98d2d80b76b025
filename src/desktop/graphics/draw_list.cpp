/*
 * Reduces a list of quads to few draw calls with the same result. A first pass from front to back
 * drops quads that lie inside a single opaque one, and a second from back to front gathers the
 * rest by material. The batches point into the caller's quads, which must outlive them.
 */
#include "desktop/graphics/draw_list.hpp"

#include <ranges>

namespace glyph::desktop {

namespace {

// Both searches are bounded, so that a crowded scene costs no more for each quad than a simple one.
constexpr double smallestCover = 128 * 128;
constexpr std::size_t batchesSearched = 12;

bool overlap(const Bounds& a, const Bounds& b) {
    return a.xMin < b.xMax && b.xMin < a.xMax && a.yMin < b.yMax && b.yMin < a.yMax;
}

/// Front to back.
std::vector<const Quad*> uncovered(std::span<const Quad> quads) {
    std::vector<const Quad*> shown;
    std::vector<Bounds> covers;
    for (const Quad& quad : std::views::reverse(quads)) {
        // Joining a box to a cover leaves the cover as it was only if the box lies inside it.
        const auto hides = [&quad](const Bounds& cover) { return cover.joined(quad.box) == cover; };
        if (std::ranges::any_of(covers, hides)) continue;
        shown.push_back(&quad);
        if (quad.material.opaque && quad.fillsBox && quad.box.width() * quad.box.height() >= smallestCover)
            covers.push_back(quad.box);
    }
    return shown;
}

// The batch's box encloses all its quads, so a miss there spares testing them one by one.
bool touches(const Batch& batch, const Quad& quad) {
    return overlap(batch.box, quad.box) && std::ranges::any_of(batch.quads, [&quad](const Quad* other) {
               return overlap(other->box, quad.box);
           });
}

/// A quad may join an earlier batch as long as it jumps over nothing that it touches.
Batch* batchToJoin(std::vector<Batch>& batches, const Quad& quad) {
    for (Batch& batch : std::views::reverse(batches) | std::views::take(batchesSearched)) {
        // The material is compared first because touching a quad of the same batch is harmless:
        // the new one is appended and still drawn after it.
        if (batch.material == quad.material) return &batch;
        if (touches(batch, quad)) break;
    }
    return nullptr;
}

} // namespace

Ground groundOf(const DrawList& list) {
    const Bounds whole{0, 0, static_cast<double>(list.size.width), static_cast<double>(list.size.height)};
    Ground ground;
    for (const Quad& quad : list.quads) {
        // Paint changes only downwards, so the first and last corners, top left and bottom right,
        // show whether it is even.
        const auto& color = quad.corners.front().color;
        const bool plain =
            quad.material.shading == Shading{} && std::ranges::equal(color, quad.corners.back().color);
        if (!plain || !quad.fillsBox || quad.box != whole) break;
        // Grey 0.5 under white of alpha 0.25 gives 0.25 + 0.5 * 0.75 = 0.625.
        for (std::size_t i = 0; i < ground.color.size(); ++i)
            ground.color[i] = color[i] + ground.color[i] * (1 - color[3]);
        ++ground.quadCount;
    }
    return ground;
}

std::vector<Batch> batchesOf(std::span<const Quad> quads) {
    const std::vector<const Quad*> shown = uncovered(quads);
    std::vector<Batch> batches;
    for (const Quad* quad : std::views::reverse(shown)) {
        Batch* batch = batchToJoin(batches, *quad);
        // The box starts as the quad's own, since joining to an empty one would stretch it to the
        // origin.
        if (!batch) batch = &batches.emplace_back(Batch{.material = quad->material, .box = quad->box});
        batch->quads.push_back(quad);
        batch->box = batch->box.joined(quad->box);
    }
    return batches;
}

} // namespace glyph::desktop

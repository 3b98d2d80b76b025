/*
 * Reads one font file with two libraries: HarfBuzz chooses and spaces the glyphs of a line, and
 * FreeType draws a single glyph as a grey bitmap. Both open the same file, so an index from
 * shaping is valid for drawing. Shaping works in ems and drawing in pixels, so a shaped line can
 * serve every size.
 */
#include "desktop/graphics/typeface.hpp"

#include "desktop/system/owned.hpp"
#include "engine/error.hpp"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb.h>

#include <cmath>

namespace glyph::desktop {

// Members are destroyed in reverse order, and the face must go before the library it belongs to.
struct Typeface::Handles {
    Owned<hb_font_t, hb_font_destroy> shaper;
    Owned<FT_LibraryRec_, FT_Done_FreeType> library;
    Owned<FT_FaceRec, FT_Done_Face> face;
};

Typeface::Typeface(const std::filesystem::path& file, double slant)
    : handles_(std::make_unique<Handles>()), slant_(slant) {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    const bool opened = FT_Init_FreeType(&library) == 0 && FT_New_Face(library, file.c_str(), 0, &face) == 0;
    // Handed over before the check, so that a library opened without its face is still freed when
    // this throws.
    handles_->library.reset(library);
    handles_->face.reset(face);
    if (!opened) throw Error("missing or broken font: " + file.string());

    const Owned<hb_blob_t, hb_blob_destroy> blob(hb_blob_create_from_file(file.c_str()));
    const Owned<hb_face_t, hb_face_destroy> tables(hb_face_create(blob.get(), 0));
    // HarfBuzz counts references: the font keeps its face and the face its blob, so the local
    // owners may let go.
    handles_->shaper.reset(hb_font_create(tables.get()));
}

// Defined here because Handles is complete only in this file.
Typeface::~Typeface() = default;

std::vector<ShapedGlyph> Typeface::shape(std::string_view line) const {
    // In a game about letters, each one stands alone.
    static constexpr hb_feature_t noLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, 0, ~0u};
    const Owned<hb_buffer_t, hb_buffer_destroy> buffer(hb_buffer_create());
    hb_buffer_add_utf8(buffer.get(), line.data(), static_cast<int>(line.size()), 0, -1);
    hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
    hb_buffer_set_script(buffer.get(), HB_SCRIPT_LATIN);
    hb_shape(handles_->shaper.get(), buffer.get(), &noLigatures, 1);

    unsigned count = 0;
    const hb_glyph_info_t* found = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* placed = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    // Positions come in font units: 1024 of 2048 is 0.5 em. HarfBuzz counts y upwards, hence the
    // minus below.
    const double em = handles_->face->units_per_EM;
    std::vector<ShapedGlyph> glyphs;
    for (unsigned i = 0; i < count; ++i)
        glyphs.push_back({.index = found[i].codepoint,
                          .advance = placed[i].x_advance / em,
                          .offset = {placed[i].x_offset / em, -placed[i].y_offset / em},
                          .isSpace = line[found[i].cluster] == ' '});
    return glyphs;
}

GlyphImage Typeface::rasterise(unsigned index, Size em, double shift) const {
    FT_Face face = handles_->face.get();
    // One fixed size and a matrix: a TrueType face would round a size to whole pixels.
    constexpr int nominal = 256;
    const auto factor = [](double pixels) { return std::lround(pixels / nominal * 0x10000); };
    // The matrix is in 16.16 fixed point: an em of 32 pixels gives 32 / 256 * 65536 = 8192. The
    // slant pushes points right in proportion to their height.
    FT_Matrix scaling{factor(em.width), factor(em.width * slant_), 0, factor(em.height)};
    // In 64ths of a pixel: a shift of 0.5 is 32.
    FT_Vector moving{std::lround(shift * 64), 0};
    FT_Set_Pixel_Sizes(face, nominal, nominal);
    FT_Set_Transform(face, &scaling, &moving);
    if (FT_Load_Glyph(face, index, FT_LOAD_RENDER | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0)
        return {Bitmap({}, Bitmap::grey), 0, 0};

    const FT_Bitmap& drawn = face->glyph->bitmap;
    Bitmap coverage({static_cast<int>(drawn.width), static_cast<int>(drawn.rows)}, Bitmap::grey);
    // Copied row by row, since a row in FreeType's buffer may be longer than the glyph is wide.
    for (int y = 0; y < coverage.size.height; ++y)
        std::copy_n(drawn.buffer + y * drawn.pitch, drawn.width, coverage.at(0, y));
    return {std::move(coverage), face->glyph->bitmap_left, -face->glyph->bitmap_top};
}

} // namespace glyph::desktop

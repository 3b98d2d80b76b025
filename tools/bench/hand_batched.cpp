// The board frame of frames.cpp written straight against OpenGL ES 2, batched by hand as a bare
// program would: one atlas, one mask texture, a shader for each kind of quad, seven draw calls, and
// the vertices built anew each frame. Opaque quads are not blended, plain ones sample nothing, and the
// backmost layer is the clear colour. It is the yardstick for what the display list adds.

#include "desktop/graphics/bitmap.hpp"
#include "desktop/graphics/surface.hpp"
#include "stand.hpp"

#include <GLES2/gl2.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <array>
#include <fmt/format.h>
#include <fstream>
#include <numbers>

namespace glyph::bench {
namespace {

namespace fs = std::filesystem;
using desktop::Bitmap;
using desktop::PixelSize;

constexpr PixelSize screen{640, 1136};
// Scene coordinates are design units, as in frames.cpp: 640 by 1136 pixels at two per unit make a
// scene of 320 by 568.
constexpr double pixelsPerUnit = 2;
constexpr PixelSize atlasSize{2048, 2048};
constexpr int glyphCell = 48;
// The letters start to the right of the 640 pixel wide background, and 26 cells of 48 pixels end
// at 660 + 1248 = 1908, inside the 2048 of the atlas.
constexpr int lettersX = 660;

const char* const vertexSource = R"(
attribute vec2 aPosition, aTexel, aMask;
attribute vec4 aColor;
varying vec2 texel, mask;
varying vec4 color;
void main() {
    gl_Position = vec4(aPosition, 0.0, 1.0);
    texel = aTexel;
    mask = aMask;
    color = aColor;
})";

// Each factor scales all four channels, so a colour that comes in multiplied by its alpha leaves
// the same way, as the blend function needs. The mask is uploaded as luminance, so its red channel
// holds the grey value.
const char* const fragmentSource = R"(
uniform sampler2D atlas, maskPicture;
varying vec2 texel, mask;
varying vec4 color;
void main() {
    vec4 result = color;
#if TEXTURED
    result *= texture2D(atlas, texel);
#endif
#if MASKED
    result *= texture2D(maskPicture, mask).r;
#endif
    gl_FragColor = result;
})";

// A name's position here is its attribute location in every program, so this order and the layouts
// in bindAttributes() must change together.
constexpr const char* attributes[] = {"aPosition", "aTexel", "aMask", "aColor"};

// One interleaved vertex of six floats and four colour bytes. Positions are already in clip space,
// and the colour is already multiplied by alpha.
struct Vertex {
    float x, y;
    float u, v;
    float maskU, maskV;
    std::array<std::uint8_t, 4> color;
};

struct Quad {
    Bounds place;  // design units
    Bounds texels; // of the atlas, in pixels; none for the colour alone
    Color color;
    double alpha = 1;
    /// The tile's mask: its centre, scale and turn in degrees; absent for none.
    std::optional<Point> maskCentre;
    double maskScale = 1, maskTurn = 0;
};

// A file that cannot be opened gives an empty string here rather than an exception.
std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

Bitmap pictureAt(const std::string& name, Bitmap::Channels channels) {
    auto bitmap = desktop::decodePicture(readFile(fs::path(GLYPH_ASSETS_DIR) / "images" / name), channels);
    if (!bitmap) throw std::runtime_error("cannot read " + name);
    return std::move(*bitmap);
}

// Copies four bytes a pixel with no clipping, so both bitmaps must be RGBA and the picture must
// fit at the given place.
void paste(Bitmap& into, const Bitmap& from, int left, int top) {
    for (int y = 0; y < from.size.height; ++y)
        std::copy_n(from.at(0, y), from.size.width * 4, into.at(left, top + y));
}

/// Each capital, white on clear, centred in a cell of the top row.
void drawLetters(Bitmap& atlas) {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    const fs::path font = fs::path(GLYPH_ASSETS_DIR) / "fonts" / "RobotoSlab-Regular.otf";
    if (FT_Init_FreeType(&library) || FT_New_Face(library, font.c_str(), 0, &face))
        throw std::runtime_error("cannot read " + font.string());
    // The 20 units of the title font in frames.cpp become 40 pixels, which leaves some room around
    // a letter in its 48 pixel cell.
    FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(20 * pixelsPerUnit));
    for (int letter = 0; letter < 26; ++letter) {
        if (FT_Load_Char(face, 'A' + letter, FT_LOAD_RENDER)) continue;
        const FT_Bitmap& glyph = face->glyph->bitmap;
        const int left = lettersX + letter * glyphCell + (glyphCell - static_cast<int>(glyph.width)) / 2;
        const int top = (glyphCell - static_cast<int>(glyph.rows)) / 2;
        for (unsigned row = 0; row < glyph.rows; ++row)
            for (unsigned column = 0; column < glyph.width; ++column) {
                // Rows are stepped by pitch, not width, because FreeType may pad them. Writing the
                // coverage to all four channels gives white multiplied by alpha; a black quad
                // colour later turns it into black with that coverage as alpha.
                const std::uint8_t cover = glyph.buffer[row * glyph.pitch + column];
                std::fill_n(atlas.at(left + static_cast<int>(column), top + static_cast<int>(row)), 4, cover);
            }
    }
    FT_Done_Face(face);
    FT_Done_FreeType(library);
}

GLuint textureOf(const Bitmap& bitmap) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    const GLenum format = bitmap.channels == Bitmap::grey ? GL_LUMINANCE : GL_RGBA;
    // Grey rows take one byte a pixel and may have a length that is no multiple of four, so the
    // default alignment of four would skew them.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format), bitmap.size.width, bitmap.size.height, 0,
                 format, GL_UNSIGNED_BYTE, bitmap.bytes.data());
    // No mipmaps are uploaded, and the default minifying filter needs them: without this line the
    // texture would be incomplete and would not sample properly.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // Beyond its picture a mask's edge continues.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

GLuint compile(GLenum kind, const std::string& defines, const char* body) {
    const GLuint shader = glCreateShader(kind);
    // The defines must come ahead of the body, whose #if lines test them.
    const char* parts[] = {"precision highp float;\n", defines.c_str(), body};
    glShaderSource(shader, std::size(parts), parts, nullptr);
    glCompileShader(shader);
    GLint done = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &done);
    if (!done) throw std::runtime_error("a shader of the hand-batched frame does not compile");
    return shader;
}

/// What a quad needs of the shader and the blending; a run of quads that agree is one draw call.
struct Kind {
    bool textured = false;
    bool masked = false;
    bool blended = false;
    bool operator==(const Kind&) const = default;
    // Picks one of four programs: plain 0, masked 1, textured 2, both 3. Blending is left out
    // because it is GL state and needs no shader of its own.
    int index() const { return textured * 2 + masked; }
};

// Textures and masks can be see-through at their edges, so they blend even at alpha 1. A bar is
// opaque and does not blend, while the black layer at alpha 0.2 does.
Kind kindOf(const Quad& quad) {
    const bool textured = quad.texels.width() > 0;
    return {textured, quad.maskCentre.has_value(), textured || quad.maskCentre || quad.alpha < 1};
}

/// The scene of frames.cpp: three layers, four bars, 36 lettered tiles of which 30 are masked.
std::vector<Quad> boardQuads() {
    const Bounds plain{};
    const Bounds screenBox{0, 0, 320, 568};
    // The backmost layer is the clear colour.
    std::vector<Quad> quads{{screenBox, {0, 0, 640, 1140}, {1, 1, 1}, 0.3},
                            {screenBox, plain, {0, 0, 0}, 0.2}};
    const auto centred = [](double x, double y, double width, double height) {
        return Bounds{x - width / 2, y - height / 2, x + width / 2, y + height / 2};
    };
    quads.push_back({centred(107, 15, 214, 30), plain, {0.9, 1, 0}});
    quads.push_back({centred(267, 15, 107, 30), plain, {0.3, 0.7, 1}});
    quads.push_back({centred(160, 55, 320, 50), plain, {0, 1, 0}});
    quads.push_back({centred(160, 459, 320, 50), plain, {1, 0, 0}});
    // Letters are gathered apart from the tiles, because tile and letter in turn would change the
    // kind at each quad and break every run.
    std::vector<Quad> letters;
    for (int index = 0; index < 36; ++index) {
        const double x = 35 + index % 6 * 50, y = 159 + index / 6 * 50;
        Quad tile{centred(x, y, 50, 50), plain, {index / 36.0, 0.8, 0.4}};
        // Index 27 wraps to the second cell, at 660 + 48 = 708. The quad is 24 units wide, which
        // is 48 pixels on screen, so a texel of the atlas meets one pixel.
        const double cellX = lettersX + index % 26 * glyphCell;
        Quad letter{centred(x, y, glyphCell / pixelsPerUnit, glyphCell / pixelsPerUnit),
                    {cellX, 0, cellX + glyphCell, glyphCell},
                    {0, 0, 0}};
        if (index < 30)
            for (Quad* masked : {&tile, &letter}) {
                // The letter takes the tile's mask centre, scale and turn, so that both are cut by
                // the same shape although their boxes differ in size.
                masked->maskCentre = Point{x, y};
                masked->maskScale = 1.5;
                masked->maskTurn = index * 45;
            }
        quads.push_back(tile);
        letters.push_back(letter);
    }
    // The tiles do not overlap, so their letters can all come after them.
    quads.insert(quads.end(), letters.begin(), letters.end());
    return quads;
}

// Owns the GL context and all that is drawn with it. The constructor sets up the textures,
// programs and vertex layout once; a frame then only refills the buffer and switches program and
// blending.
class HandBatched {
public:
    HandBatched() : surface_(desktop::makeOffscreenSurface(screen)) {
        // Every GL call below needs a current context, so this comes before the first texture.
        surface_->makeCurrent();
        Bitmap atlas(atlasSize, Bitmap::rgba);
        paste(atlas, pictureAt("background@2x.png", Bitmap::rgba), 0, 0);
        drawLetters(atlas);
        atlas_ = textureOf(atlas);
        const Bitmap mask = pictureAt("pointed_infection_mask@2x.png", Bitmap::grey);
        // The mask's width in design units. addQuad() divides both axes by it, so the picture is
        // taken to be square.
        maskSide_ = mask.size.width / pixelsPerUnit;
        mask_ = textureOf(mask);

        for (const bool textured : {false, true})
            for (const bool masked : {false, true}) link(Kind{textured, masked});
        // textureOf() binds to whichever unit is active, so both textures are now bound to the
        // units that link() gave the samplers: atlas 0, mask 1.
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, atlas_);
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, mask_);
        glGenBuffers(1, &buffer_);
        // The attribute pointers remember the buffer bound when they are set, so it must be bound
        // before bindAttributes(). It stays bound for the uploads in drawBoard().
        glBindBuffer(GL_ARRAY_BUFFER, buffer_);
        bindAttributes();
        glDisable(GL_DITHER);
        // Source colours are already multiplied by alpha, hence GL_ONE: the black layer at alpha
        // 0.2 adds nothing and leaves 0.8 of what lies beneath.
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glViewport(0, 0, screen.width, screen.height);
        glClearColor(0.02f, 0.05f, 0.04f, 1);
    }

    void drawEmpty() {
        glClear(GL_COLOR_BUFFER_BIT);
        // Waits until the drawing is done, so that the time measured covers the rendering and not
        // just the issuing of commands.
        glFinish();
    }

    void drawBoard() {
        // The vector keeps its capacity, so later frames rebuild the vertices without allocating.
        // Quad n always takes vertices 6n to 6n + 5, which the draw calls rely on.
        vertices_.clear();
        for (const Quad& quad : quads_) addQuad(quad);
        glClear(GL_COLOR_BUFFER_BIT);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)),
                     vertices_.data(), GL_STREAM_DRAW);
        constexpr int verticesPerQuad = 6;
        // Joins neighbours of one kind without reordering, so the painting order holds. The four
        // bars are quads 2 to 5, so first = 2 and next = 6 draw 24 vertices from vertex 12. The
        // quad at first matches its own kind, so each pass moves on.
        for (std::size_t first = 0, next = 0; first < quads_.size(); first = next) {
            const Kind kind = kindOf(quads_[first]);
            while (next < quads_.size() && kindOf(quads_[next]) == kind) ++next;
            glUseProgram(programs_[kind.index()]);
            (kind.blended ? glEnable : glDisable)(GL_BLEND);
            glDrawArrays(GL_TRIANGLES, static_cast<GLint>(first * verticesPerQuad),
                         static_cast<GLsizei>((next - first) * verticesPerQuad));
        }
        glFinish();
    }

private:
    void link(Kind kind) {
        const GLuint program = glCreateProgram();
        const std::string defines =
            fmt::format("#define TEXTURED {:d}\n#define MASKED {:d}\n", kind.textured, kind.masked);
        glAttachShader(program, compile(GL_VERTEX_SHADER, defines, vertexSource));
        glAttachShader(program, compile(GL_FRAGMENT_SHADER, defines, fragmentSource));
        // Locations take effect only at linking, so they are bound before it.
        for (GLuint index = 0; index < std::size(attributes); ++index)
            glBindAttribLocation(program, index, attributes[index]);
        glLinkProgram(program);
        // glUniform1i acts on the program in use. A variant without one of the samplers gets
        // location -1 for it, which GL ignores.
        glUseProgram(program);
        glUniform1i(glGetUniformLocation(program, "atlas"), 0);
        glUniform1i(glGetUniformLocation(program, "maskPicture"), 1);
        programs_[kind.index()] = program;
    }

    /// In the order of `attributes`, which every program binds.
    static void bindAttributes() {
        struct Layout {
            GLint count;
            GLenum type;
            std::size_t offset;
        };
        const Layout layouts[] = {{2, GL_FLOAT, offsetof(Vertex, x)},
                                  {2, GL_FLOAT, offsetof(Vertex, u)},
                                  {2, GL_FLOAT, offsetof(Vertex, maskU)},
                                  {4, GL_UNSIGNED_BYTE, offsetof(Vertex, color)}};
        for (GLuint index = 0; index < std::size(layouts); ++index) {
            const Layout& layout = layouts[index];
            glEnableVertexAttribArray(index);
            // Only the colour bytes are normalised, so 255 reaches the shader as 1.0. With a
            // buffer bound, the last argument is an offset into it, not an address.
            glVertexAttribPointer(index, layout.count, layout.type, layout.type == GL_UNSIGNED_BYTE,
                                  sizeof(Vertex), reinterpret_cast<const void*>(layout.offset));
        }
    }

    // Turns a quad into two triangles, working out position, atlas and mask coordinates for each
    // corner. Colour parts and alpha must lie from 0 to 1 to fit a byte: alpha 0.2 becomes 51.
    void addQuad(const Quad& quad) {
        const auto byte = [](double value) { return static_cast<std::uint8_t>(std::lround(value * 255)); };
        const std::array<std::uint8_t, 4> color{byte(quad.color.r * quad.alpha),
                                                byte(quad.color.g * quad.alpha),
                                                byte(quad.color.b * quad.alpha), byte(quad.alpha)};
        // The sign is reversed because a screen point is taken back into the unturned mask. At 90
        // degrees the middle of the tile's right edge gets maskU 0.5 and a maskV below 0.5, so it
        // reads the mask's upper half.
        const double turn = -quad.maskTurn * std::numbers::pi / 180;
        const Point corners[] = {{quad.place.xMin, quad.place.yMin}, {quad.place.xMax, quad.place.yMin},
                                 {quad.place.xMin, quad.place.yMax}, {quad.place.xMax, quad.place.yMin},
                                 {quad.place.xMax, quad.place.yMax}, {quad.place.xMin, quad.place.yMax}};
        for (const Point& corner : corners) {
            const double across = (corner.x - quad.place.xMin) / quad.place.width();
            const double down = (corner.y - quad.place.yMin) / quad.place.height();
            // Design y grows downwards and clip y upwards, hence the flip: (0, 0) becomes (-1, 1),
            // and (320, 568) becomes (1, -1).
            Vertex vertex{
                .x = static_cast<float>(corner.x * pixelsPerUnit / screen.width * 2 - 1),
                .y = static_cast<float>(1 - corner.y * pixelsPerUnit / screen.height * 2),
                .u = static_cast<float>((quad.texels.xMin + across * quad.texels.width()) / atlasSize.width),
                .v = static_cast<float>((quad.texels.yMin + down * quad.texels.height()) / atlasSize.height),
                .maskU = 0,
                .maskV = 0,
                .color = color};
            if (quad.maskCentre) {
                // Dividing by the scale enlarges the mask: at 1.5, a corner 25 units from the
                // centre reads the mask only 16.7 units out. Adding 0.5 puts the mask's middle on
                // the tile's centre.
                const double dx = (corner.x - quad.maskCentre->x) / quad.maskScale;
                const double dy = (corner.y - quad.maskCentre->y) / quad.maskScale;
                vertex.maskU =
                    static_cast<float>((dx * std::cos(turn) - dy * std::sin(turn)) / maskSide_ + 0.5);
                vertex.maskV =
                    static_cast<float>((dx * std::sin(turn) + dy * std::cos(turn)) / maskSide_ + 0.5);
            }
            vertices_.push_back(vertex);
        }
    }

    std::unique_ptr<desktop::Surface> surface_;
    std::vector<Quad> quads_ = boardQuads();
    std::vector<Vertex> vertices_;
    GLuint atlas_ = 0, mask_ = 0, buffer_ = 0;
    std::array<GLuint, 4> programs_{};
    double maskSide_ = 0;
};

/// Draws by turns with an empty frame, as compareWithEmptyFrame does for the display list.
void handBatchedBoardFrame(benchmark::State& state) {
    HandBatched frame;
    // One board is drawn untimed, so that the work of a first draw stays out of the samples.
    frame.drawBoard();
    std::vector<double> board, empty;
    for (auto _ : state) {
        // emplace_back returns the stored sample, so the benchmark's manual time and the median
        // come from the same measurement, in seconds.
        state.SetIterationTime(board.emplace_back(secondsFor([&] { frame.drawBoard(); })));
        empty.push_back(secondsFor([&] { frame.drawEmpty(); }));
    }
    state.counters["median_ms"] = median(board) * 1000;
    // Medians keep a few slow frames from moving the ratio, and taking turns exposes both kinds of
    // frame to the same conditions.
    state.counters["times_empty"] = median(board) / median(empty);
}

// With manual time, only the board's seconds count as the iteration; the empty frame drawn in the
// same pass is left out.
BENCHMARK(handBatchedBoardFrame)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace glyph::bench

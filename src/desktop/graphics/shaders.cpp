/*
 * Builds the shader programs and makes them current. One pair of sources serves every kind of
 * shading: defines put in front switch parts on or off, and each combination is compiled once and
 * then looked up. All programs share the attribute locations given by one table, so the vertex
 * layout is described once and holds for each of them. Each program also remembers the target size
 * it was last set for.
 */
#include "desktop/graphics/shaders.hpp"

#include "engine/error.hpp"

#include <GLES2/gl2.h>
#include <fmt/format.h>

namespace glyph::desktop {

namespace {

// Full precision throughout: a software renderer emulates the lower ones at a cost.
constexpr const char* sharedSource = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
varying vec4 color, outline;
varying vec2 texel, local, inMask0, inMask1, inMask2;
)";

// Positions come in pixels from the target's top left corner, which lands on (-1, 1) in clip
// space; the scale is set when a program is activated.
constexpr const char* vertexSource = R"(
uniform highp vec2 pixelSize;
attribute highp vec2 aPosition;
attribute vec4 aColor, aOutline;
attribute vec2 aTexel, aLocal, aMask0, aMask1, aMask2;
void main() {
    gl_Position = vec4(aPosition * pixelSize + vec2(-1.0, 1.0), 0.0, 1.0);
    color = aColor;
    outline = aOutline;
    texel = aTexel;
    local = aLocal;
    inMask0 = aMask0;
    inMask1 = aMask1;
    inMask2 = aMask2;
})";

// The blur takes 13 samples over the reach to either side, weighted from 1 in the middle to about
// 0.05 at the ends; dividing by the total keeps the brightness. For an outline, outside is the
// distance to a rounded box, negative within: outline.xy is the centre of a corner's arc, z its
// radius and w the line's width. With w = 2, a pixel at -1 gets 1 - 0 = 1 and one at -4 gets 1 - 1
// = 0, so only the rim is drawn. Glyphs and masks scale all four channels, which keeps alpha
// multiplied in.
constexpr const char* fragmentSource = R"(
precision highp sampler2D;
uniform sampler2D source, mask0, mask1, mask2;
uniform vec2 reach;
void main() {
    vec4 result = color;
#if BLUR
    result = vec4(0.0);
    float total = 0.0;
    for (int tap = -6; tap <= 6; ++tap) {
        float along = float(tap) / 6.0;
        float weight = exp(-3.0 * along * along);
        result += weight * texture2D(source, texel + along * reach);
        total += weight;
    }
    result /= total;
#endif
#if PICTURE
    result *= texture2D(source, texel);
#endif
#if GLYPH
    result *= texture2D(source, texel).r;
#endif
#if OUTLINED
    vec2 corner = abs(local) - outline.xy;
    float outside = length(max(corner, 0.0)) + min(max(corner.x, corner.y), 0.0) - outline.z;
    result *= clamp(0.5 - outside, 0.0, 1.0) - clamp(0.5 - outside - outline.w, 0.0, 1.0);
#endif
#if MASKS > 0
    result *= texture2D(mask0, inMask0).r;
#endif
#if MASKS > 1
    result *= texture2D(mask1, inMask1).r;
#endif
#if MASKS > 2
    result *= texture2D(mask2, inMask2).r;
#endif
    gl_FragColor = result;
})";

struct Attribute {
    const char* name;
    int floats;
    std::size_t offset;
};

constexpr std::size_t maskStride = sizeof(Vertex::masks[0]);
// An entry's place here is its attribute location, both when a program is linked and when the
// vertices are described. Names must match the vertex source, and float counts the fields of
// Vertex.
constexpr Attribute attributes[] = {
    {"aPosition", 2, offsetof(Vertex, position)},
    {"aColor", 4, offsetof(Vertex, color)},
    {"aTexel", 2, offsetof(Vertex, texel)},
    {"aLocal", 2, offsetof(Vertex, local)},
    {"aOutline", 4, offsetof(Vertex, outline)},
    {"aMask0", 2, offsetof(Vertex, masks)},
    {"aMask1", 2, offsetof(Vertex, masks) + maskStride},
    {"aMask2", 2, offsetof(Vertex, masks) + 2 * maskStride},
};

// Flags are written as 0 or 1 so that #if can test them. The mask count works in steps: 2 switches
// on mask0 and mask1 but not mask2.
std::string definesFor(const Shading& shading, bool blur) {
    return fmt::format("#define BLUR {:d}\n#define PICTURE {:d}\n#define GLYPH {:d}\n"
                       "#define OUTLINED {:d}\n#define MASKS {}\n",
                       blur, shading.source == Shading::Source::picture,
                       shading.source == Shading::Source::glyph, shading.outlined, shading.maskCount);
}

// The defines must come before the body that tests them. A compile error is not looked at here; it
// makes the link fail, which is checked.
GLuint attach(GLuint program, GLenum stage, const std::string& defines, const char* body) {
    const GLuint shader = glCreateShader(stage);
    const char* parts[] = {defines.c_str(), sharedSource, body};
    glShaderSource(shader, std::size(parts), parts, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // This only marks the shader: it lives on while attached, so the returned id stays good until
    // it is detached.
    glDeleteShader(shader);
    return shader;
}

} // namespace

// Needs the vertex buffer bound, for only then does OpenGL take the last argument as an offset
// into it.
void Shaders::describeVertices() {
    for (GLuint index = 0; index < std::size(attributes); ++index) {
        glEnableVertexAttribArray(index);
        glVertexAttribPointer(index, attributes[index].floats, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                              reinterpret_cast<const void*>(attributes[index].offset));
    }
}

Shaders::Program Shaders::link(const std::string& defines) {
    const GLuint id = glCreateProgram();
    const GLuint vertexStage = attach(id, GL_VERTEX_SHADER, defines, vertexSource);
    const GLuint fragmentStage = attach(id, GL_FRAGMENT_SHADER, defines, fragmentSource);
    // Locations take effect at linking, so they must be bound before it.
    for (GLuint index = 0; index < std::size(attributes); ++index)
        glBindAttribLocation(id, index, attributes[index].name);
    glLinkProgram(id);
    // Once linked, the program needs its stages no more, and detached they are freed.
    glDetachShader(id, vertexStage);
    glDetachShader(id, fragmentStage);

    GLint linked = GL_FALSE;
    glGetProgramiv(id, GL_LINK_STATUS, &linked);
    if (!linked) {
        char log[512] = "";
        glGetProgramInfoLog(id, sizeof log, nullptr, log);
        throw Error(fmt::format("the graphics driver refused a shader: {}", log));
    }
    // Uniforms are set on the program in use, and they stay with it. Masks that this variant lacks
    // have location -1, which OpenGL ignores, and source keeps its default unit 0.
    glUseProgram(id);
    for (int i = 0; i < maxMasks; ++i)
        glUniform1i(glGetUniformLocation(id, fmt::format("mask{}", i).c_str()), 1 + i);
    return {id, glGetUniformLocation(id, "pixelSize")};
}

void Shaders::activate(Program& program, PixelSize target) {
    glUseProgram(program.id);
    if (program.target == target) return;
    program.target = target;
    // Scales pixels to the clip range of 2 and turns y upwards: on a target 800 wide, x = 400
    // becomes 400 * 2 / 800 - 1 = 0.
    glUniform2f(program.pixelSize, 2.0F / target.width, -2.0F / target.height);
}

void Shaders::use(const Shading& shading, PixelSize target) {
    auto found = programs_.find(shading);
    // Linking comes before the insertion, so a shader that fails to link leaves no entry behind.
    if (found == programs_.end()) found = programs_.emplace(shading, link(definesFor(shading, false))).first;
    activate(found->second, target);
}

void Shaders::useBlur(Point reach, PixelSize target) {
    if (!blur_) blur_ = link(definesFor({}, true));
    activate(*blur_, target);
    // Set on every call, as the two passes differ. Pixels become a share of the texture: 8 of 400
    // is 0.02.
    glUniform2f(glGetUniformLocation(blur_->id, "reach"), static_cast<float>(reach.x / target.width),
                static_cast<float>(reach.y / target.height));
}

} // namespace glyph::desktop

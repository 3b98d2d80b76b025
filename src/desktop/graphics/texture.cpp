/*
 * Wraps one OpenGL texture: the constructor allocates it, with or without pixels, and pasting
 * overwrites a part of it later. Both leave it bound to the active unit.
 */
#include "desktop/graphics/texture.hpp"

#include <GLES2/gl2.h>

namespace glyph::desktop {

namespace {

GLenum formatOf(Bitmap::Channels channels) {
    // Luminance puts the one grey value in red, green and blue, so shaders can read it from .r.
    return channels == Bitmap::grey ? GL_LUMINANCE : GL_RGBA;
}

} // namespace

Texture::Texture(PixelSize size, Bitmap::Channels channels, const std::uint8_t* pixels)
    : size_(size), channels_(channels) {
    glGenTextures(1, &id_);
    glBindTexture(GL_TEXTURE_2D, id_);
    // The default filter expects mipmaps, and without them the texture would count as incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Rows are packed: a grey one 5 pixels wide is 5 bytes, not the 8 that the default alignment
    // assumes. Pasting relies on this too.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const GLenum format = formatOf(channels);
    glTexImage2D(GL_TEXTURE_2D, 0, format, size.width, size.height, 0, format, GL_UNSIGNED_BYTE, pixels);
}

Texture::~Texture() {
    glDeleteTextures(1, &id_);
}

void Texture::paste(const Bitmap& bitmap, int x, int y) {
    glBindTexture(GL_TEXTURE_2D, id_);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, bitmap.size.width, bitmap.size.height, formatOf(channels_),
                    GL_UNSIGNED_BYTE, bitmap.bytes.data());
}

} // namespace glyph::desktop

/*
 * Decodes PNG, JPEG and GIF files into bitmaps and encodes bitmaps as PNG or JPEG. The first bytes
 * of the content decide the format. decodePicture refuses a file by its stated size or a missing
 * end before a decoder sees it, then hands PNG to libpng and the others to SDL_image. Both ways
 * end in a copy function that works on one row at a time and yields premultiplied RGBA or a single
 * grey channel.
 */
#include "desktop/graphics/bitmap.hpp"

#include "desktop/system/bytes.hpp"
#include "desktop/system/owned.hpp"
#include "desktop/system/shared_library.hpp"
#include "engine/error.hpp"

#include <SDL_image.h>
#include <png.h>

#include <cstring>
#include <vector>

namespace glyph::desktop {

namespace {

using Pixels = Owned<SDL_Surface, SDL_FreeSurface>;

/// The encoders, and the decoders of the formats other than PNG, opened by the first picture that
/// needs them. The bundled pictures are all PNG, and libpng, which the fonts load anyway, reads them.
struct ImageLibrary {
    decltype(&IMG_Load_RW) Load_RW;
    decltype(&IMG_SavePNG_RW) SavePNG_RW;
    decltype(&IMG_SaveJPG_RW) SaveJPG_RW;
};

const ImageLibrary& image() {
    static const ImageLibrary calls = [] {
        // The function pointers hold only while the library is loaded, so it is static too and
        // outlives the lambda.
        static const SharedLibrary library("libSDL2_image-2.0.so.0");
        return ImageLibrary{
            .Load_RW = library.function<decltype(&IMG_Load_RW)>("IMG_Load_RW"),
            .SavePNG_RW = library.function<decltype(&IMG_SavePNG_RW)>("IMG_SavePNG_RW"),
            .SaveJPG_RW = library.function<decltype(&IMG_SaveJPG_RW)>("IMG_SaveJPG_RW"),
        };
    }();
    return calls;
}

bool isPng(std::string_view file) {
    return file.starts_with("\x89PNG");
}

bool isJpeg(std::string_view file) {
    return file.starts_with("\xff\xd8");
}

// Compares before the cast to int: a stated width of 4294967295 is refused here and never becomes
// -1.
std::optional<PixelSize> checkedSize(std::uint32_t width, std::uint32_t height) {
    if (width == 0 || height == 0 || width > maxPictureSide || height > maxPictureSide) return std::nullopt;
    return PixelSize{static_cast<int>(width), static_cast<int>(height)};
}

// Hops from segment to segment, starting behind the two bytes of the start marker. A segment's
// length counts itself but not its marker, so one of length 16 at offset 2 leads to 2 + 2 + 16 =
// 20.
std::optional<PixelSize> jpegSize(std::string_view file) {
    for (std::size_t at = 2; byteAt(file, at) == 0xff;) {
        const std::uint32_t marker = byteAt(file, at + 1);
        // Markers 0xc0 to 0xcf start a frame, except for these three. The frame header holds a
        // length, one byte of precision, the height and then the width.
        const bool startsFrame = marker >> 4 == 0xc && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
        if (startsFrame) return checkedSize(bigEndian(file, at + 7, 2), bigEndian(file, at + 5, 2));
        // A marker may be preceded by extra 0xff bytes, which are skipped one at a time.
        at += marker == 0xff ? 1 : 2 + bigEndian(file, at + 2, 2);
    }
    return std::nullopt;
}

// The JPEG and GIF decoders fill in what is missing without a word.
bool isCutShort(std::string_view file) {
    // The end marker is sought behind the last start of scan, because an embedded thumbnail has an
    // end marker of its own. Without a scan, rfind gives npos and the file counts as cut short.
    if (isJpeg(file)) return file.find("\xff\xd9", file.rfind("\xff\xda")) == std::string_view::npos;
    return file.starts_with("GIF8") && !file.ends_with(';');
}

void copyPremultiplied(const std::uint8_t* in, std::uint8_t* out, int count) {
    for (; count > 0; --count, in += 4, out += 4) {
        const unsigned alpha = in[3];
        // The output is left untouched, so the bitmap has to start out zeroed.
        if (alpha == 0) continue;
        // Adding 127 rounds to nearest: 201 at an alpha of 128 is 100.9 and gives 101, not 100.
        out[0] = (in[0] * alpha + 127) / 255;
        out[1] = (in[1] * alpha + 127) / 255;
        out[2] = (in[2] * alpha + 127) / 255;
        out[3] = alpha;
    }
}

void copyOpaque(const std::uint8_t* in, std::uint8_t* out, int count) {
    for (; count > 0; --count, in += 3, out += 4) {
        std::memcpy(out, in, 3);
        out[3] = 255;
    }
}

void copyGrey(const std::uint8_t* in, std::uint8_t* out, int count) {
    // Green stands for the grey value, and alpha scales it, so a transparent pixel counts as
    // black: 200 at an alpha of 51 gives 40.
    for (; count > 0; --count, in += 4) *out++ = (in[1] * in[3] + 127) / 255;
}

// Whatever the PNG holds, it is read as straight RGBA.
std::optional<Bitmap> decodePng(std::string_view file, Bitmap::Channels channels) {
    png_image image{.version = PNG_IMAGE_VERSION};
    if (!png_image_begin_read_from_memory(&image, file.data(), file.size())) return std::nullopt;
    const auto size = checkedSize(image.width, image.height);
    // Checked before the pixels are allocated, so a tiny file cannot claim a huge buffer. As the
    // read is never finished on this path, the image has to be freed by hand.
    if (!size) {
        png_image_free(&image);
        return std::nullopt;
    }
    // PNG_IMAGE_SIZE depends on the format, so this comes first. The row stride of 0 below then
    // means tightly packed rows of four bytes a pixel.
    image.format = PNG_FORMAT_RGBA;
    std::vector<std::uint8_t> pixels(PNG_IMAGE_SIZE(image));
    // Finishing frees what the start took, whether it succeeds or not.
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) return std::nullopt;
    Bitmap bitmap(*size, channels);
    const auto copy = channels == Bitmap::grey ? copyGrey : copyPremultiplied;
    const std::size_t stride = std::size_t{4} * size->width;
    for (int y = 0; y < size->height; ++y) copy(pixels.data() + y * stride, bitmap.at(0, y), size->width);
    return bitmap;
}

// Row by row, so that a large grey picture never exists in colour.
Bitmap toBitmap(SDL_Surface& source, Bitmap::Channels channels) {
    Bitmap bitmap({source.w, source.h}, channels);
    // Holds a single row, reused for each row that needs converting.
    const Pixels converted(SDL_CreateRGBSurfaceWithFormat(0, source.w, 1, 32, SDL_PIXELFORMAT_RGBA32));
    const bool keyed = SDL_HasColorKey(&source);
    const bool plainColor =
        channels == Bitmap::rgba && source.format->format == SDL_PIXELFORMAT_RGB24 && !keyed;
    const auto copy = plainColor ? copyOpaque : channels == Bitmap::grey ? copyGrey : copyPremultiplied;
    // Blending would mix each row with what the last one left in converted; this way colour and
    // alpha are copied as they are.
    SDL_SetSurfaceBlendMode(&source, SDL_BLENDMODE_NONE);

    for (int y = 0; y < source.h; ++y) {
        // SDL may pad its rows, so the step is the pitch and not the width in bytes.
        const auto* row = static_cast<const std::uint8_t*>(source.pixels) + y * source.pitch;
        if (!plainColor && source.format->format != SDL_PIXELFORMAT_RGBA32) {
            const SDL_Rect line{0, y, source.w, 1};
            // A blit skips pixels of the key colour, so without clearing they would show the
            // previous row.
            if (keyed) SDL_FillRect(converted.get(), nullptr, 0);
            SDL_BlitSurface(&source, &line, converted.get(), nullptr);
            row = static_cast<const std::uint8_t*>(converted->pixels);
        }
        copy(row, bitmap.at(0, y), source.w);
    }
    return bitmap;
}

// The stream keeps the address of content, which must outlive it. It can be written to but has no
// close function of its own, so the encoders are passed 0 to keep them from closing it.
Owned<SDL_RWops, SDL_FreeRW> appenderTo(std::string& content) {
    Owned<SDL_RWops, SDL_FreeRW> stream(SDL_AllocRW());
    stream->hidden.unknown.data1 = &content;
    stream->seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return -1; };
    stream->write = [](SDL_RWops* self, const void* data, std::size_t size, std::size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)
            ->append(static_cast<const char*>(data), size * count);
        return count;
    };
    return stream;
}

} // namespace

std::optional<PixelSize> statedSize(std::string_view file) {
    // In a PNG the width follows 8 bytes of signature and 8 of chunk header, and the height comes
    // right after it.
    if (isPng(file)) return checkedSize(bigEndian(file, 16, 4), bigEndian(file, 20, 4));
    if (file.starts_with("GIF8")) return checkedSize(littleEndian(file, 6, 2), littleEndian(file, 8, 2));
    return isJpeg(file) ? jpegSize(file) : std::nullopt;
}

std::optional<Bitmap> decodePicture(std::string_view file, Bitmap::Channels channels) {
    // A format that statedSize does not know is refused here, though SDL_image might read it.
    if (!statedSize(file) || isCutShort(file)) return std::nullopt;
    if (isPng(file)) return decodePng(file, channels);
    // The final 1 has SDL_image free the stream, whether decoding succeeds or not.
    const Pixels decoded(image().Load_RW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), 1));
    // toBitmap goes by the decoder's size, not the stated one, so that is checked as well.
    if (!decoded || !checkedSize(decoded->w, decoded->h)) return std::nullopt;
    return toBitmap(*decoded, channels);
}

std::string encodePicture(const Bitmap& bitmap, PictureFormat format) {
    const auto [width, height] = bitmap.size;
    const Pixels surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 24, SDL_PIXELFORMAT_RGB24));
    if (!surface) throw Error(std::string("cannot encode a picture: ") + SDL_GetError());
    // Alpha is dropped without undoing the premultiplication, so translucent parts come out as
    // they would look on black.
    SDL_ConvertPixels(width, height, SDL_PIXELFORMAT_RGBA32, bitmap.bytes.data(), width * Bitmap::rgba,
                      SDL_PIXELFORMAT_RGB24, surface->pixels, surface->pitch);

    std::string content;
    const auto stream = appenderTo(content);
    const int failed = format == PictureFormat::png ? image().SavePNG_RW(surface.get(), stream.get(), 0)
                                                    : image().SaveJPG_RW(surface.get(), stream.get(), 0, 90);
    if (failed) throw Error(std::string("cannot encode a picture: ") + SDL_GetError());
    return content;
}

} // namespace glyph::desktop

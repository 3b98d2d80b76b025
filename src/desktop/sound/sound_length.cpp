/*
 * Works out playing time from headers alone. soundLength sends files that start with RIFF to
 * wavLength, which divides the size of the data by the byte rate, and others to mp3Length, which
 * adds up frame after frame. Both rely on reads past the end giving 0, so a cut file ends the
 * search instead of failing.
 */
#include "desktop/sound/sound_length.hpp"

#include "desktop/system/bytes.hpp"

namespace glyph::desktop {

namespace {

std::optional<Millis> wavLength(std::string_view bytes) {
    std::uint32_t bytesPerSecond = 0;
    // The first chunk follows the 12 bytes of RIFF, size and form type.
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::string_view chunk = bytes.substr(at, 4);
        // A size that runs past the end is cut to the bytes present, so the length covers only
        // what is there.
        const std::size_t size = std::min<std::size_t>(littleEndian(bytes, at + 4, 4), bytes.size() - at - 8);
        if (chunk == "fmt ") bytesPerSecond = littleEndian(bytes, at + 16, 4);
        if (chunk == "data" && bytesPerSecond > 0) return Millis(1000.0 * size / bytesPerSecond);
        // Chunks are padded to an even size: one of 5 bytes takes 8 + 5 + 1 = 14.
        at += 8 + size + size % 2;
    }
    return std::nullopt;
}

struct Mp3Frame {
    std::size_t size;
    Millis length;
};

std::optional<Mp3Frame> mp3Frame(std::uint32_t header) {
    static constexpr int kilobits[2][15] = {
        {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160},
        {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320}};
    static constexpr int sampleRates[3] = {44100, 48000, 32000};
    static constexpr int rateDivisors[4] = {4, 0, 2, 1}; // MPEG 2.5, reserved, MPEG 2, MPEG 1

    const bool isLayer3 = header >> 21 == 0x7ff && (header >> 17 & 3) == 1;
    const int divisor = rateDivisors[header >> 19 & 3];
    const unsigned bitRateIndex = header >> 12 & 15;
    const unsigned rateIndex = header >> 10 & 3;
    if (!isLayer3 || divisor == 0 || bitRateIndex == 0 || bitRateIndex == 15 || rateIndex == 3)
        return std::nullopt;

    const bool isMpeg1 = divisor == 1;
    const int samples = isMpeg1 ? 1152 : 576;
    const int rate = sampleRates[rateIndex] / divisor;
    const std::size_t padding = header >> 9 & 1;
    // At 128 kbit/s and 44100 Hz in MPEG 1: 1152 * 125 * 128 / 44100 = 417 bytes, plus any padding
    // byte, lasting about 26.1 ms.
    return Mp3Frame{samples * 125 * kilobits[isMpeg1][bitRateIndex] / rate + padding,
                    Millis(1000.0 * samples / rate)};
}

std::size_t leadingTagSize(std::string_view bytes) {
    if (!bytes.starts_with("ID3")) return 0;
    std::size_t size = 0;
    // Seven bits count in each byte: 0, 0, 2, 1 gives 2 * 128 + 1 = 257, so the tag takes 267 with
    // its header.
    for (std::size_t at = 6; at < 10; ++at) size = size << 7 | (byteAt(bytes, at) & 0x7f);
    return 10 + size;
}

std::optional<Millis> mp3Length(std::string_view bytes) {
    std::optional<Millis> total;
    std::size_t at = leadingTagSize(bytes);
    // Stops at the first four bytes that are no usable frame header, such as a trailing tag; total
    // stays absent if that happens at once.
    while (const auto frame = mp3Frame(bigEndian(bytes, at, 4))) {
        total = total.value_or(0ms) + frame->length;
        at += frame->size;
    }
    return total;
}

} // namespace

std::optional<Millis> soundLength(std::string_view bytes) {
    return bytes.starts_with("RIFF") ? wavLength(bytes) : mp3Length(bytes);
}

} // namespace glyph::desktop

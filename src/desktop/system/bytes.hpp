#pragma once

#include <cstdint>
#include <string_view>

// Numbers in file headers. Bytes beyond the end count as 0, so a cut file needs no special care.

namespace glyph::desktop {

inline std::uint32_t byteAt(std::string_view bytes, std::size_t at) {
    return at < bytes.size() ? static_cast<unsigned char>(bytes[at]) : 0;
}

inline std::uint32_t bigEndian(std::string_view bytes, std::size_t at, std::size_t count) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < count; ++i) value = value << 8 | byteAt(bytes, at + i);
    return value;
}

inline std::uint32_t littleEndian(std::string_view bytes, std::size_t at, std::size_t count) {
    std::uint32_t value = 0;
    while (count-- > 0) value = value << 8 | byteAt(bytes, at + count);
    return value;
}

} // namespace glyph::desktop

#pragma once

#include <cstdint>
#include <string>

namespace glyph::Time {

/// Seconds since the epoch of "2014-05-01 13:45:00" in the device's time zone. Any other form is an Error.
std::int64_t mysql2unix(const std::string& text);

} // namespace glyph::Time

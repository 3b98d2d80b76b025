#include "frame/time_utils.hpp"

#include "engine/error.hpp"

#include <ctime>

namespace glyph::Time {

std::int64_t mysql2unix(const std::string& text) {
    std::tm moment{};
    const char* rest = strptime(text.c_str(), "%Y-%m-%d %H:%M:%S", &moment);
    if (!rest || *rest != '\0') throw Error("not a date and a time: " + text);
    moment.tm_isdst = -1; // as the time zone has it on that day
    return std::mktime(&moment);
}

} // namespace glyph::Time

#pragma once

#include "server/http.hpp"
#include "server/local_server.hpp"

#include <string_view>

namespace glyph::server {

constexpr const char* house_ad_picture = "ads/house.png";
// The same ad for the whole screen.
constexpr const char* house_ad_full_picture = "ads/house_full.png";
constexpr const char* house_ad_page = "ads/house";

// The address that actions and pages stand under, with its last "/".
std::string siteAddress(const Options& options, const Request& request);

// The page or picture at this path below the app label, or the "not found" page.
Response answerSite(const Options& options, std::string_view path, const Request& request);

} // namespace glyph::server

/*
 * Serves the game's small web site, made of fixed HTML pages and picture files. answerSite tries
 * the two ad pictures, then the profile pictures, then the page table, and ends with a 404 page.
 * Pages are templates that render fills with the site's address, so their links follow the origin
 * of the request. Pictures are read from the assets folder anew for each request.
 */
#include "server/site.hpp"

#include "server/call.hpp"

#include <fmt/format.h>

#include <fstream>
#include <sstream>

namespace glyph::server {
namespace {

// One fixed page. The path is relative to the app label and has no slash at either end; an empty
// path is the front page. The body is a format string, so a literal brace in it would have to be
// doubled.
struct Page {
    std::string_view path;
    const char* title;
    const char* body; // "{0}" stands for the site's address
};

// Paths are compared whole, so "howto/" does not find "howto". Links put "{0}" directly before a
// path, relying on the slash that ends the site's address. A body without "{0}" is fine, since fmt
// ignores an unused argument.
constexpr Page pages[] = {
    {"", "Glyph Tumble",
     "<p>This is the game's local server. It runs on your own machine, for as long as the game does.</p>"
     "<p><a href='{0}howto'>How to play</a></p><p><a href='{0}faq'>Questions and answers</a></p>"
     "<p><a href='{0}news'>News</a></p>"},
    {"howto", "How to play",
     "<h2>Find the word</h2><p>The bar above the board names a word that is hidden among the letters.</p>"
     "<h2>Swipe it</h2><p>Put your finger on its first letter, slide from tile to neighbouring tile until "
     "the word is spelled, and let go.</p>"
     "<h2>Be quick</h2><p>The tiles crumble one by one. Find as many words as the level asks for before "
     "the board runs out of them, and you move up a level.</p>"
     "<p><a href='{0}faq'>Questions and answers</a></p>"},
    {"faq", "Questions and answers",
     "<h2>Do the levels get harder?</h2><p>Yes. The words grow longer and the tiles crumble faster, up to "
     "level 60.</p>"
     "<h2>What happens when I lose?</h2><p>You stay on your level and try again on a new board.</p>"
     "<h2>How do I start over?</h2><p>Choose Reset Game on the main page.</p>"
     "<h2>Do purchases cost money?</h2><p>Not here. Every purchase is a test purchase.</p>"
     "<h2>Who are the other players?</h2><p>Samples. Your account never leaves this machine.</p>"
     "<p><a href='{0}howto'>How to play</a></p>"},
    {"news", "News",
     "<p>The local server has no announcements.</p><p><a href='{0}howto'>How to play</a></p>"},
    {"install", "Get Glyph Tumble",
     "<p>Swipe the letters and find the words before the tiles crumble.</p>"
     "<p>To install the game, run ./play in a copy of its source folder.</p>"
     "<p><a href='{0}howto'>How to play</a></p>"},
    {"store/apple", "App Store",
     "<p>This page stands in for the game's page in the App Store. It takes no ratings.</p>"
     "<p><a href='{0}install'>Get the game</a></p>"},
    {"store/android", "Android store",
     "<p>This page stands in for the game's page in the Android store. It takes no ratings.</p>"
     "<p><a href='{0}install'>Get the game</a></p>"},
    {"store/premium", "The paid edition",
     "<p>This page stands in for the store page of the paid edition. Nothing is sold here.</p>"},
    {"support/anonymous_requests/new", "Support",
     "<p>This page stands in for the support desk. It cannot take a note, and nothing has been sent.</p>"
     "<p><a href='{0}faq'>Questions and answers</a></p>"},
    {house_ad_page, "Words are better shared",
     "<p>Enjoying Glyph Tumble? Show a friend, and see who gets further.</p>"
     "<p><a href='{0}install'>Get the game</a></p>"},
};

// This page stays out of the table, so its empty path cannot compete with the front page.
constexpr Page not_found{"", "Page not found", "<p><a href='{0}'>Glyph Tumble</a></p>"};
// The assets must hold profile_1.jpg up to profile_ and this number; raising it without adding
// files makes some ids fail.
constexpr int profile_picture_count = 6;

// Nothing of the request goes into a page, so nothing needs escaping.
Response render(const Page& page, const std::string& site, int status) {
    // Formatting happens twice. The inner call puts the address into the body, and the outer one
    // inserts the result as an argument, so braces in it are not read again. The inner call needs
    // fmt::runtime because the body is not known at compile time.
    return {status, "text/html; charset=utf-8",
            fmt::format("<!DOCTYPE html>\n<html lang='en'><head><meta charset='utf-8'>"
                        "<meta name='viewport' content='width=device-width'><title>{0}</title></head>\n"
                        "<body><h1>{0}</h1>{1}</body></html>\n",
                        page.title, fmt::format(fmt::runtime(page.body), site))};
}

Response picture(const Options& options, const std::string& name, const char* content_type) {
    const std::ifstream file(options.assets / "images/server" / name, std::ios::binary);
    // Callers pass either a fixed name or one built from a number between 1 and 6. A missing file
    // therefore means incomplete assets, not a bad request, and is thrown instead of being
    // answered with the 404 page.
    if (!file) throw std::runtime_error("the picture " + name + " is missing");
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return {.content_type = content_type, .body = bytes.str()};
}

// "pictures/ID/picture": the social id only chooses among the sample pictures.
std::optional<int> profilePictureNumber(std::string_view path) {
    // The prefix is cut off before the suffix is looked for, so the two cannot share a slash:
    // "pictures/picture" leaves "picture" and is no match.
    constexpr std::string_view prefix = "pictures/", suffix = "/picture";
    if (!path.starts_with(prefix)) return std::nullopt;
    path.remove_prefix(prefix.size());
    if (!path.ends_with(suffix)) return std::nullopt;
    path.remove_suffix(suffix.size());
    if (!allDigits(path)) return std::nullopt;

    int remainder = 0;
    // Taking the remainder after every digit keeps the value below 60, so an id of any length
    // cannot overflow. For "125" it goes 1, 0, 5, and the result is picture 6. The same id always
    // gets the same picture.
    for (const char digit : path) remainder = (remainder * 10 + digit - '0') % profile_picture_count;
    return remainder + 1;
}

} // namespace

Response answerSite(const Options& options, std::string_view path, const Request& request) {
    // The pictures come first because they need no site address; what matches none of them is
    // looked up as a page.
    if (path == house_ad_picture) return picture(options, "house_ad.png", "image/png");
    if (path == house_ad_full_picture) return picture(options, "house_ad_full.png", "image/png");
    if (const auto number = profilePictureNumber(path))
        return picture(options, fmt::format("profile_{}.jpg", *number), "image/jpeg");

    const std::string site = siteAddress(options, request);
    for (const Page& page : pages)
        if (page.path == path) return render(page, site, 200);
    return render(not_found, site, 404);
}

std::string siteAddress(const Options& options, const Request& request) {
    // The closing slash lets callers append a path directly, as adConfig does with the picture and
    // page of the house ad.
    return fmt::format("{}/{}/", request.origin, options.app_label);
}

} // namespace glyph::server

/*
 * Keeps profile pictures as files in the documents folder and puts them in the place of
 * placeholders. `getFacebookIcons` reduces the players to a set of digit-only ids, returns the
 * files it can use at once and downloads the others. When one arrives, the placeholders in
 * `fb_icons_needed` that await its file are replaced. That list is emptied at the start of each
 * call, so placeholders have to be entered after it.
 */
#include "account/pictures.hpp"

#include "frame/display_utils.hpp"
#include "frame/format.hpp"
#include "kit/activity.hpp"

#include <fmt/format.h>

namespace glyph {
namespace {

// The text becomes part of a file name and of a URL, so nothing but 1 to 64 digits passes.
bool isIdText(std::string_view text) {
    constexpr std::size_t longest = 64;
    return !text.empty() && text.size() <= longest &&
           text.find_first_not_of("0123456789") == std::string_view::npos;
}

void replaceWaitingPlaceholders(App& app, const std::string& file) {
    // One file may be awaited by several placeholders. Entries that are gone by now, or carry no
    // `AwaitedPicture`, are passed over.
    for (const Ref<Object>& placeholder : app.globalRegistry.fb_icons_needed) {
        const auto* awaited = placeholder ? placeholder->findAttached<AwaitedPicture>() : nullptr;
        if (awaited && awaited->fb_imagename == file) replacePlaceholder(app, placeholder, file);
    }
}

} // namespace

std::optional<std::string> socialIdText(const Json& id) {
    // Digits and whole numbers never pass through a double, which would round those above 2^53.
    std::string text = id.is_number_float() ? "" : trim(asText(id).value_or(""));
    // A float such as 1234.0 arrives here with empty text and becomes "1234". A value of -5 gives
    // "-5" again and is turned down by the next check.
    if (const auto number = asNumber(id); number && !isIdText(text)) text = fmt::format("{:.0f}", *number);
    if (!isIdText(text)) return std::nullopt;
    return text;
}

std::optional<std::string> socialIdOf(const Json& player) {
    const auto id = socialIdText(member(player, "fb_id"));
    return id ? id : socialIdText(member(player, "facebook_id"));
}

std::string pictureFileName(const std::string& idText) {
    // A text that is no id gives "usericon_.jpg", a name under which `downloadPicture` stores
    // nothing.
    return "usericon_" + (isIdText(idText) ? idText : "") + ".jpg";
}

void downloadPicture(App& app, const std::string& idText, Task onArrival) {
    if (!isIdText(idText)) return;
    app.engine.http.download(app.gen_config.picture_service_url + idText + "/picture", Folder::documents,
                             pictureFileName(idText), [onArrival](const NetworkEvent& event) {
                                 if (!event.isError && onArrival) onArrival();
                             });
}

Ref<Image> replacePlaceholder(App& app, const Ref<Object>& placeholder, const std::string& file) {
    const Ref<Image> picture = placeholder ? app.display.tryImage(file, Folder::documents) : nullptr;
    if (!picture) return {};

    scaleWidthTo(picture, placeholder->contentWidth());
    picture->anchorX = placeholder->anchorX;
    picture->anchorY = placeholder->anchorY;
    picture->place(placeholder->x, placeholder->y);
    // The assignment is also the test: without a mask the scaling is skipped. A picture 200 wide
    // for a placeholder 50 wide makes `growth` 4, which offsets the stronger shrinking of the
    // picture.
    if ((picture->mask = placeholder->mask)) {
        // A mask lives in its object's own coordinates.
        const double growth = picture->width() / placeholder->width();
        picture->mask->xScale *= growth;
        picture->mask->yScale *= growth;
    }
    const std::vector<Ref<Object>> siblings = placeholder->parent()->children();
    // The position is looked up while the placeholder is still among its siblings, so the picture
    // takes over its place in their order. Only then may the placeholder be destroyed.
    const auto position = std::ranges::find(siblings, placeholder) - siblings.begin();
    placeholder->parent()->insert(static_cast<std::size_t>(position), picture);
    killGroup(placeholder);
    return picture;
}

PictureMap user::getFacebookIcons(App& app, const Json& players) {
    GameUtils::ToggleActivityIndicator(app, true);
    app.globalRegistry.fb_icons_needed.clear();
    // A set, so a player listed twice causes one download.
    std::set<std::string> ids;
    for (const Json& player : elements(players))
        if (const auto id = socialIdOf(player)) ids.insert(*id);

    PictureMap pictures;
    for (const std::string& id : ids) {
        const std::string file = pictureFileName(id);
        // People change their pictures, so one check in thirty fetches a cached one again.
        const bool refresh = app.random.between(1, 30) == 13;
        // A cached picture picked for a refresh is left out of the result as well; it reaches the
        // screen through its placeholder once the download is done.
        if (app.engine.files.exists(Folder::documents, file) && !refresh)
            pictures[id] = file;
        else
            downloadPicture(app, id, [&app, file] { replaceWaitingPlaceholders(app, file); });
    }
    // Hidden at once, since the downloads go on without holding up the player.
    GameUtils::ToggleActivityIndicator(app, false);
    return pictures;
}

} // namespace glyph

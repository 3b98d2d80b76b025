/*
 * Chooses and builds the pictures of players: a numbered avatar from the app's images, or a
 * profile picture from the documents folder. A profile picture that is not there yet is stood in
 * for by a placeholder, which is noted in the registry. GetFBIcon notes the id and the image in
 * the page variables, where FetchFBIcon downloads the file and swaps the image; framed avatars go
 * to a separate list in the registry, each placeholder carrying its file name.
 */
#include "menus/avatars.hpp"

#include "account/match_record.hpp"
#include "account/pictures.hpp"
#include "account/player_actions.hpp"
#include "frame/display_utils.hpp"

namespace glyph {
namespace {

constexpr auto fallbackAvatar = "images/core/icons/avatars/avatar_1.png";

/// The service's pictures come in more than one size, so the mask is made to span whichever this is.
void roundOff(const Ref<Image>& picture) {
    // When the mask has no picture there is no width to scale by, and the scaling is left out.
    if (const Mask& mask = picture->setMask("images/avatar_mask.png"); mask.picture)
        scaleMask(picture, mask.picture->size.width);
}

Ref<Image> numberedAvatar(App& app, const std::string& name) {
    // The name is the server's, and must not lead out of the avatars' folder.
    const bool plain =
        std::ranges::all_of(name, [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '-'; });
    // "12" leads to avatar_12.png. A name such as "../x" fails the check for its dots and slash
    // and is never tried as a file; like a name with no image, it gets the fallback.
    Ref<Image> picture =
        plain ? app.display.tryImage("images/core/icons/avatars/avatar_" + name + ".png") : nullptr;
    if (!picture) picture = app.display.newImage(fallbackAvatar);
    // Brings images of differing sizes to one square; the caller then scales the group to the
    // width it wants.
    picture->setSize(65, 65);
    picture->place(Anchor::TopLeft, 0, 0);
    return picture;
}

Ref<Image> profilePicture(App& app, const std::string& id, const PictureMap& pictures) {
    // An entry in the map is not enough: if its file cannot be opened, the code goes on to the
    // placeholder.
    if (const auto cached = pictures.find(id); cached != pictures.end())
        if (auto picture = app.display.tryImage(cached->second, Folder::documents)) return picture;
    auto placeholder = app.display.newImage(fallbackAvatar);
    placeholder->attached<AwaitedPicture>().fb_imagename = pictureFileName(id);
    app.globalRegistry.fb_icons_needed.push_back(placeholder);
    return placeholder;
}

void addFramedPicture(App& app, Group& avatar, const Ref<Image>& picture, double width) {
    avatar.insert(scaleWidthTo(picture, width - 2))->place(Anchor::TopLeft, 0, 0);
    roundOff(picture);
    // The frame overhangs the picture about evenly. For a width of 50 the picture is 48 wide and
    // the frame 60.9, set at -6.5, so it sticks out by 6.5 on the left and 6.4 on the right.
    auto frame = avatar.insert(app.display.newImage("images/avatar_frame.png"));
    scaleWidthTo(frame, 1.218 * width)->place(Anchor::TopLeft, -0.13 * width, -0.13 * width);
}

void showArrivedPicture(App& app, const std::string& id) {
    auto& placeholders = app.globalRegistry.registeredPageVariables.fb_icon_images;
    // Nothing waits under this id when the present screen has not asked for it, and the file then
    // simply stays in the folder for later.
    const auto waiting = placeholders.find(id);
    if (waiting == placeholders.end()) return;
    if (const auto picture = replacePlaceholder(app, waiting->second, pictureFileName(id)))
        picture->toFront();
    // Dropped whether or not the swap worked, so one placeholder is handled once.
    placeholders.erase(waiting);
}

} // namespace

Ref<Image> GameUtils::GetFBIcon(App& app, const std::optional<std::string>& id, bool masked) {
    const auto idText = id ? socialIdText(*id) : std::nullopt;
    Ref<Image> picture = idText ? app.display.tryImage(pictureFileName(*idText), Folder::documents) : nullptr;
    // Without a usable id there is nothing to download, so the default icon stays and no entry is
    // made. Otherwise the id goes on the list to fetch, and the image is kept to be replaced.
    if (!picture) {
        picture = app.display.newImage("images/core/icons/facebook_default_icon.png");
        if (idText) {
            PageVariables& variables = app.globalRegistry.registeredPageVariables;
            variables.fb_icons_needed.push_back(*idText);
            variables.fb_icon_images[*idText] = picture;
        }
    }
    if (masked) roundOff(picture);
    return picture;
}

bool GameUtils::FetchFBIcon(App& app, const std::string& id) {
    // The callback owns a copy of the id, as the download can end after this call.
    if (!app.engine.files.exists(Folder::documents, pictureFileName(id)))
        downloadPicture(app, id, [&app, id] { showArrivedPicture(app, id); });
    // The id leaves the list at once, without waiting for the download, and also when the file was
    // already there.
    auto& needed = app.globalRegistry.registeredPageVariables.fb_icons_needed;
    if (const auto entry = std::ranges::find(needed, id); entry != needed.end()) needed.erase(entry);
    return true;
}

Ref<Group> GameUtils::GetAvatardedFBIcon(App& app, const Json& player, const Json& social_id,
                                         const PictureMap& pictures, const AvatarOptions& options) {
    auto avatar = app.display.newGroup();
    // Any name but "facebook" decides for the numbered avatar, even if a social id is given. With
    // "facebook" and no usable id the group stays empty.
    if (const std::string name = GetUserAvatarName(player); name != "facebook") {
        avatar->insert(numberedAvatar(app, name));
        // At the default width of 55 a numbered avatar becomes 52 wide and a framed one 60, as its
        // frame counts in the group's width.
        scaleWidthTo(avatar, options.width - 3);
    } else if (const auto id = socialIdText(social_id)) {
        addFramedPicture(app, *avatar, profilePicture(app, *id, pictures), options.width);
        scaleWidthTo(avatar, options.width + 5);
    }
    avatar->setAnchor(Anchor::BottomLeft);
    return avatar;
}

std::string GameUtils::GetUserAvatarName(const Json& player) {
    // Accepts both a bare player record and one that keeps its data under "info".
    const Json& record = member(player, "info").is_object() ? member(player, "info") : player;
    if (const auto avatar = asText(member(record, "avatar"))) return *avatar;
    // A missing id gives an empty optional, which is not greater than 0, so it counts as unlinked,
    // as does an id of 0. A recorded avatar has already been preferred to the link.
    const auto linkedBy = [&record](const char* key) { return asNumber(member(record, key)) > 0; };
    return linkedBy("fb_id") || linkedBy("facebook_id") ? "facebook" : "1";
}

std::string GameUtils::GetAvatarName(const MatchRecord& record, const std::string& player_id) {
    const Match& match = record.match;
    // A player found without a recorded avatar falls through to "1", just like an id that belongs
    // to neither.
    if (match.user_id1 == player_id && match.user1_avatar) return *match.user1_avatar;
    if (match.user_id2 == player_id && match.user2_avatar) return *match.user2_avatar;
    return "1";
}

bool GameUtils::IsFavorite(const App& app, const std::optional<std::string>& id) {
    return id && app.user.info && listsId((*app.user.info)["favorites"], "id", *id);
}

} // namespace glyph

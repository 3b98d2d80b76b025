/*
 * Holds helpers shared by the category and match screens: a way out on errors, a text style,
 * names, avatars and confetti. They keep no state between calls.
 */
#include "matches/pieces.hpp"

#include "frame/display_utils.hpp"
#include "frame/pages.hpp"
#include "kit/notices.hpp"
#include "kit/page_table.hpp"
#include "menus/avatars.hpp"
#include "menus/names.hpp"

namespace glyph::matches {

Ref<PageGroup> giveUp(App& app, const std::string& error) {
    // In this order, since a screen change closes the box.
    GamePages::ChangePage(app, "mainpage");
    GameUtils::ShowError(app, error);
    return {};
}

LabelStyle shareBold(Color color, std::optional<double> maxWidth) {
    return {.color = color, .font = "Share-Bold", .maxWidth = maxWidth, .bold = true};
}

std::string nameOf(const Json& player) {
    return shortened(GameUtils::GetDisplayName(player).value_or("Unknown"), 18);
}

Ref<Group> avatarOf(App& app, const MatchRecord& record, const Json& player, const PictureMap& pictures,
                    double width) {
    const auto socialId = socialIdOf(player);
    std::string name = GameUtils::GetUserAvatarName(player);
    // The match's avatar is used only when the player has neither a social id nor an avatar of
    // their own.
    if (!socialId && !asText(member(player, "avatar")))
        name = GameUtils::GetAvatarName(record, memberText(player, "id"));
    // A profile picture cannot be found without a social id, so a numbered avatar stands in.
    if (name == "facebook" && !socialId) name = "1";
    auto avatar = GameUtils::GetAvatardedFBIcon(app, {{"avatar", name}}, socialId.value_or(""), pictures);
    // One factor for both directions keeps the proportions: 48 wide, asked for at 36, is scaled by
    // 0.75.
    scaleBy(*avatar, width / avatar->contentWidth(), width / avatar->contentWidth());
    return avatar;
}

Ref<Image> confetti(App& app) {
    auto sprite = getSprite(app, "confetti");
    sprite->place(Anchor::TopCenter, centerX(app), 0);
    return sprite;
}

} // namespace glyph::matches

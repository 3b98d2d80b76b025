#pragma once

#include "account/match_record.hpp"
#include "account/pictures.hpp"
#include "frame/text.hpp"

// What the category and match screens have in common.

namespace glyph::matches {

/// Goes to the main page and shows the error there. A constructor returns its empty answer.
Ref<PageGroup> giveUp(App& app, const std::string& error);

LabelStyle shareBold(Color color, std::optional<double> maxWidth = std::nullopt);

/// The player's display name, cut to a length that stays legible.
std::string nameOf(const Json& player);

/// The player's own avatar or profile picture; without either, the avatar that the match records.
Ref<Group> avatarOf(App& app, const MatchRecord& record, const Json& player, const PictureMap& pictures,
                    double width);

/// Falls from the top of the screen for as long as it is there.
Ref<Image> confetti(App& app);

} // namespace glyph::matches

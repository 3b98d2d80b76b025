#pragma once

#include "account/match_record.hpp"
#include "frame/colors.hpp"
#include "frame/word_wrap.hpp"

namespace glyph::GameUtils {

/// The phrase of a decided game in quotes, as centred lines. The first child is an empty line, so the
/// phrase has one line less than the group has children.
inline Ref<Group> GetAnswerRow(App& app, const MatchGameSummary& entry) {
    return util::wrappedText(app, '"' + entry.phrase + '"', 48,
                             {.size = 11,
                              .font = app.game_config.text_font,
                              .color = cl_dark_grey,
                              .x = (gameWidth(app) - 20) / 2,
                              .align = Align::center});
}

} // namespace glyph::GameUtils

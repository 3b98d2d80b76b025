/*
 * Starts the actions a player can take towards an opponent, and passes what should follow to the
 * form or dialog as a callback.
 */
#include "menus/opponent.hpp"

#include "account/player_actions.hpp"
#include "frame/pages.hpp"
#include "kit/dialogs.hpp"
#include "kit/modal.hpp"
#include "kit/page_table.hpp"
#include "menus/message_forms.hpp"
#include "menus/names.hpp"

namespace glyph {

void writeToOpponent(App& app, const std::string& match_id) {
    const auto reopen = [&app, match_id] {
        GamePages::ChangePage(app, "matchsummary", {.match_id = match_id});
    };
    GameUtils::ShowMessagingModal(app, match_id, {.title = "Send Message", .onComplete = reopen});
}

void toggleBlock(App& app, const Json& opponent, double dialogHeight) {
    // Copied out, because the dialog's callback runs after this function has returned and must not
    // rely on `opponent`.
    const std::string id = memberText(opponent, "id");
    // The last argument is true to lift a block and false to set one.
    if (user::isBlocking(app, id)) return user::blockUser(app, id, true);

    const std::string question = "Block " + shortened(GameUtils::GetDisplayName(opponent).value_or("")) + "?";
    const auto block = [&app, id] {
        GameUtils::KillModal(app);
        user::blockUser(app, id, false);
    };
    GameUtils::ShowConfirmationModal(app, question, "", "Block", block, {.height = dialogHeight});
}

} // namespace glyph

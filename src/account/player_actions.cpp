/*
 * Sends the requests that concern other players and reacts to their answers. Each request is a
 * `ServerOperation` whose handlers `send` calls when the reply is there, long after the function
 * itself has returned; they therefore hold their listeners and ids by value. The two searches
 * share `findUser`, and blocking and favouring share `announceChange`. The two ranking requests
 * open their screen again with the reply.
 */
#include "account/player_actions.hpp"

#include "account/fetch.hpp"
#include "account/form.hpp"
#include "account/server_operation.hpp"
#include "kit/modal.hpp"

namespace glyph {

bool listsId(const Json& list, std::string_view key, const std::string& id) {
    // An entry without the key yields an absent text, which equals no id.
    return std::ranges::any_of(elements(list),
                               [&](const Json& entry) { return asText(member(entry, key)) == id; });
}

namespace user {
namespace {

void findUser(App& app, const char* action, const RequestParams& params, const PlayerListener& found) {
    // Brings the search field back into view if the form still has one, so that the player can try
    // again.
    const auto failed = [&app](const std::string& error) {
        if (const Ref<Object> field = formWidget(app, "search_friends")) field->isVisible = true;
        showFormMessage(app, error, "response");
    };
    const auto succeeded = [&app, found, failed](const Json& data) {
        const Json& player = member(data, "search_user");
        // A successful reply without a usable id counts as a failure and leaves the form open.
        if (!asText(member(player, "id"))) return failed("No response from server");
        // Closed before the listener runs, so that a modal opened by the listener is not the one
        // that gets closed.
        GameUtils::KillModal(app);
        if (found) found(player);
    };
    // `merge` is switched off because the reply describes somebody else, whose data must not reach
    // the record of the player at this device. A missing reply passes an empty error, which brings
    // the field back without a message.
    send(app, {.action = action,
               .params = params,
               .merge = std::nullopt,
               .onSuccess = succeeded,
               .onError = failed,
               .onNoReply = [failed] { failed(""); }});
}

// Called from `onSuccess`, which comes after any merge, so the refreshed page can draw on the
// changed record.
void announceChange(App& app, const std::string& notice, const Task& onComplete) {
    refreshPage(app);
    showFadingNotice(app, notice);
    if (onComplete) onComplete();
}

} // namespace

void getRandomOpponent(App& app, PlayerListener onComplete) {
    const auto drawn = [onComplete](const Json& data) {
        // Nothing is checked here, unlike in `findUser`: the listener must cope with a reply that
        // has no `random_user`.
        if (onComplete) onComplete(member(data, "random_user"));
    };
    // Without an `onNoReply`, a missing reply that carries an error would end in the error box;
    // `ignore` keeps it silent.
    send(app, {.action = "api/get_random_user", .onSuccess = drawn, .onNoReply = ignore});
}

void findUserByEmail(App& app, const std::string& text, PlayerListener found) {
    findUser(app, "api/find_user_by_email", {{"email", text}}, found);
}

void findUserByUsername(App& app, const std::string& text, PlayerListener found) {
    findUser(app, "api/find_user_by_username", {{"username", text}}, found);
}

bool isBlocking(const App& app, const std::string& id) {
    // Without a player record nobody counts as blocked.
    return app.user.info && listsId((*app.user.info)["blocks"], "blockid", id);
}

void blockUser(App& app, const std::string& id, bool unblock, Task onComplete) {
    const auto changed = [&app, unblock, onComplete](const Json&) {
        announceChange(app, unblock ? "Player unblocked" : "Player blocked", onComplete);
    };
    send(app, {.action = unblock ? "api/unblock" : "api/block",
               .params = {{"block_id", id}},
               .onSuccess = changed,
               .onNoReply = ignore});
}

void addFavorite(App& app, const std::string& id, bool remove, Task onComplete) {
    const auto changed = [&app, remove, onComplete](const Json&) {
        Registry& registry = app.globalRegistry;
        // The user list draws from its page parameters, not from the record, so they need the new
        // favourites before `announceChange` refreshes the page.
        if (registry.current_page_name == "userlist" && app.user.info)
            registry.current_page_params.users = (*app.user.info)["favorites"];
        announceChange(app, remove ? "Favorite removed" : "Favorite added", onComplete);
    };
    // Named, so that the close cannot fall on the error box or notice that follows it.
    const auto closeModal = [&app](const ReplyEnvelope&) {
        GameUtils::KillModal(app, app.globalRegistry.modal);
    };
    // `onReply` runs ahead of the other handlers and whatever the outcome, so the modal is closed
    // after a refusal too.
    send(app, {.action = remove ? "api/unfavorite" : "api/favorite",
               .params = {{"favorite_id", id}},
               .onReply = closeModal,
               .onSuccess = changed,
               .onNoReply = resetClient(app)});
}

void getLeadertypes(App& app) {
    send(app, {.action = "api/user_bests",
               .onSuccess = reenter(app, "leadertypes"),
               .onError = ignore,
               .onNoReply = resetClient(app)});
}

void getLeaders(App& app, const std::optional<LeaderQuery>& query) {
    // A query replaces the saved values as a whole. One with only a `type` sends no `dayrange`,
    // even if a range is saved.
    const LeaderQuery asked =
        query.value_or(LeaderQuery{app.appstate.last_leader_type, app.appstate.last_leader_range,
                                   app.globalRegistry.current_page_params.offset});
    RequestParams params{{"offset", asked.offset}};
    addIfPresent(params, "type", asked.type);
    addIfPresent(params, "dayrange", asked.dayrange);
    // A page that does not come leaves the screen at the offset of the page on show.
    const auto arrived = [&app, offset = asked.offset, open = reenter(app, "leaders")](const Json& data) {
        // Set before `open`, which hands these same parameters to the page change.
        app.globalRegistry.current_page_params.offset = offset;
        open(data);
    };
    send(app, {.action = "api/leaders", .params = params, .onSuccess = arrived, .onNoReply = ignore});
}

} // namespace user
} // namespace glyph

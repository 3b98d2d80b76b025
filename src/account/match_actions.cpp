/*
 * Sends the server requests for two-player matches and moves the player to the screen that
 * follows. Each function builds its parameters and gives `send` one handler for success and one
 * for a missing reply, with a handler for refusals where it needs its own. The handlers may run
 * after the function has returned, so they hold copies of the ids and tasks they use, and a
 * reference to the app, which must outlive them.
 */
#include "account/match_actions.hpp"

#include "account/form.hpp"
#include "account/server_operation.hpp"
#include "frame/pages.hpp"
#include "frame/text_input.hpp"
#include "kit/modal.hpp"

namespace glyph::user {

void createMatch(App& app, const std::string& target, bool by_social_id) {
    const bool computer = target == "0";
    RequestParams params;
    // The computer is asked for by mode and without a target. The target "42" with `by_social_id`
    // sends `target_user_id` 42 and the mode `facebook_id`.
    params[computer ? "mode" : "target_user_id"] = computer ? "computer" : target;
    if (by_social_id) params["mode"] = "facebook_id";

    const auto created = [&app](const Json& data) {
        GamePages::ChangePage(app, "setcategory", {.match_id = asText(member(data, "cur_match_id"))});
    };
    const auto refused = [&app](const std::string& error) {
        // The screen changes first, so the error box opens on `newgame` and not on the screen
        // being left.
        GamePages::ChangePage(app, "newgame");
        showErrorBox(app, error);
    };
    send(app, {.action = "api/create_match",
               .params = params,
               .onSuccess = created,
               .onError = refused,
               .onNoReply = ignore});
}

void createGame(App& app, const std::string& match_id, const std::string& category_id) {
    const auto created = [&app](const Json& data) {
        GamePages::ChangePage(app, "play",
                              {.match_id = asText(member(data, "cur_match_id")),
                               .game_id = asText(member(data, "cur_game_id"))});
    };
    // Without a reply there is no game id to play with, so the player goes to the summary of the
    // match.
    const auto lost = [&app, match_id] {
        GamePages::ChangePage(app, "matchsummary", {.match_id = match_id});
        reportMissingReply(app, "..Create Game.. ");
    };
    send(app, {.action = "api/create_game",
               .params = {{"match_id", match_id}, {"category_id", category_id}},
               .onSuccess = created,
               .onNoReply = lost});
}

void deleteMatch(App& app, const std::string& match_id) {
    const auto removed = [&app](const Json&) {
        GamePages::ChangePage(app, "mainpage");
        showFadingNotice(app, "Game removed");
    };
    send(app, {.action = "api/delete_match",
               .params = {{"match_id", match_id}},
               .onSuccess = removed,
               .onNoReply = ignore});
}

void sendMessage(App& app, const std::string& match_id, Task onComplete) {
    // Both fields must be read before closeTextField. A missing message is sent as empty text, a
    // missing avatar not at all.
    RequestParams params{{"match_id", match_id}, {"message", formText(app, "message_content").value_or("")}};
    addIfPresent(params, "avatar", formText(app, "avatar"));
    closeTextField(app);
    const auto sent = [&app, onComplete](const Json&) {
        // The modal is closed before the task runs, so one that the task opens stays. Neither a
        // refusal nor a missing reply runs the task.
        GameUtils::KillModal(app);
        if (onComplete) onComplete();
    };
    send(app, {.action = "api/match_send_message",
               .params = params,
               .onSuccess = sent,
               .onError = intoForm(app),
               .onNoReply = resetClient(app)});
}

void shuffleCategories(App& app, const std::string& match_id) {
    const auto shuffled = [&app, match_id](const Json&) {
        // Enters `setcategory` for the same match once the server has confirmed the shuffle.
        GamePages::ChangePage(app, "setcategory", {.match_id = match_id});
    };
    send(app, {.action = "api/shuffle_categories",
               .params = {{"match_id", match_id}},
               .onSuccess = shuffled,
               .onNoReply = ignore});
}

void getCategories(App& app) {
    send(app, {.action = "api/categories",
               .merge = std::nullopt,
               .onSuccess = reenter(app, "categories"),
               .onNoReply = resetClient(app)});
}

void unlockCategory(App& app, const std::string& category_id) {
    const auto unlocked = [&app, category_id](const Json& data) {
        // Looked up when the reply arrives, so the screen open at that moment decides. A player
        // who came from a match goes straight on to a game in the new category; otherwise
        // `categories` opens with the reply.
        if (const auto match = app.globalRegistry.current_page_params.bounce_to_match)
            return createGame(app, *match, category_id);
        GamePages::ChangePage(app, "categories", {.api_call = true, .result = data});
    };
    send(app, {.action = "api/unlock_category",
               .params = {{"category_id", category_id}},
               .onSuccess = unlocked,
               .onNoReply = ignore});
}

} // namespace glyph::user

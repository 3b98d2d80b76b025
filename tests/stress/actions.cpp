/*
 * Supplies a fixed list of callables that make a running game send its account, social, match,
 * purchase and screen requests. One helper fills in a form as if the player had typed it and then
 * runs the action that reads it; another just changes the screen. The list is built on the first
 * call and shared by its callers, who take the last entry, the plain sign-up, by position.
 */
#include "stress/actions.hpp"

#include "account/fetch.hpp"
#include "account/match_actions.hpp"
#include "account/player_actions.hpp"
#include "account/purchases.hpp"
#include "account/settings_actions.hpp"
#include "account/signup.hpp"
#include "account/social_actions.hpp"
#include "account/sync.hpp"
#include "engine/services/native_widgets.hpp"
#include "frame/pages.hpp"
#include "frame/requests.hpp"

namespace glyph::test {
namespace {

using Action = std::function<void(App&)>;

// The returned action owns its copies of the texts and of the inner action, so it can run many
// times. It needs a current page, because the fields are inserted there on every run.
Action withForm(std::map<std::string, std::string> typed, Action action) {
    return [typed = std::move(typed), action = std::move(action)](App& app) {
        const Ref<PageGroup> page = app.globalRegistry.current_page;
        FormRegistry form{{"error", page->insert(app.display.newText(""))}};
        for (const auto& [name, text] : typed) {
            auto field = page->insert(app.engine.services.native->newTextField(100, 20));
            field->text = text;
            form[name] = field;
        }
        // The whole form is swapped before the action runs: the action receives only the app, so
        // the typed values must already be in the registry. Names from an earlier form are gone.
        app.globalRegistry.form = std::move(form);
        action(app);
    };
}

Action opening(std::string screen) {
    return [screen = std::move(screen)](App& app) { GamePages::ChangePage(app, screen); };
}

void buyCoins(App& app) {
    // The id differs between most purchases, but a repeat is possible. Id 42 gives the receipt
    // "test receipt 42"; the secrets test searches for the part before the number.
    const std::string id = std::to_string(app.random.between(1, 1'000'000));
    user::transactionCallback(app, {{StoreTransaction::State::purchased, "10psc", id, "test receipt " + id}});
}

} // namespace

const std::vector<Action>& everyServerAction() {
    // Static storage lets the lambdas below use this without capturing it.
    static constexpr const char* email = "me@example.invalid";
    // Keep the plain sign-up last, since tests call back() to get a player first. Random ids come
    // from the app's generator, not from the test's dice; the deletion draws 3 to 40, so it never
    // picks 1 or 2.
    static const std::vector<Action> actions{
        [](App& app) { user::getUser(app); },
        [](App& app) { user::silentSync(app); },
        [](App& app) { genlog(app, "game_outcome", "0"); },
        buyCoins,
        withForm({{"username", "Somebody"}}, user::setUsername),
        withForm({{"email_address", email}}, [](App& app) { user::setEmail(app); }),
        withForm({{"password", typedPassword}, {"password_confirm", typedPassword}}, user::setPassword),
        withForm({{"email_login", email}, {"password", typedPassword}}, [](App& app) { user::login(app); }),
        withForm({{"email", email}, {"password", typedPassword}}, user::signup),
        withForm({{"email_address", email}}, user::resetPW),
        withForm({{"twitter_username", "somebody"}}, [](App& app) { user::setTwitter(app); }),
        withForm({{"cell_number", "5550100200"}}, [](App& app) { user::setCellNumber(app); }),
        [](App& app) { user::setTutorial(app, 1); },
        user::toggleRandomMatchup,
        user::toggleNotifications,
        [](App& app) { user::updateNotifications(app, "turn", "push", true); },
        [](App& app) { user::setFacebookInfo(app, "100000000000001", "Sam Sample", email); },
        [](App& app) { user::setFacebookFriends(app, {"100000000000002"}); },
        [](App& app) { user::logFacebookRequest(app, "7", {"100000000000002"}); },
        [](App& app) { user::invitePhoneNumber(app, "Sam", "5550100200"); },
        [](App& app) { user::blockUser(app, "5"); },
        [](App& app) { user::blockUser(app, "5", true); },
        [](App& app) { user::addFavorite(app, "6"); },
        [](App& app) { user::addFavorite(app, "6", true); },
        [](App& app) { user::findUserByEmail(app, email, [](const Json&) {}); },
        [](App& app) { user::findUserByUsername(app, "Somebody", [](const Json&) {}); },
        [](App& app) { user::getRandomOpponent(app); },
        [](App& app) { user::createMatch(app, "0"); },
        [](App& app) { user::shuffleCategories(app, "2"); },
        [](App& app) { user::createGame(app, "2", "1"); },
        withForm({{"message_content", "Well played"}}, [](App& app) { user::sendMessage(app, "1"); }),
        [](App& app) { user::deleteMatch(app, std::to_string(app.random.between(3, 40))); },
        opening("categories"),
        [](App& app) { user::unlockCategory(app, std::to_string(app.random.between(1, 9))); },
        opening("leadertypes"),
        opening("leaders"),
        opening("interstitial"),
        user::signup,
    };
    return actions;
}

} // namespace glyph::test

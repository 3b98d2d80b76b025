/*
 * Gives the menu tests a new player and the helpers that work the screens by touch, key press and
 * typing. The choosing helpers scroll, tap and then wait, so a test can look at the screen as soon
 * as they return. Other helpers read the last request of a kind from the network double and build
 * a match record that has the current player's id in it.
 */
#pragma once

#include "account/form.hpp"
#include "account/match_record.hpp"
#include "support/game_test.hpp"

namespace glyph::test {

/// A new player on the main page, and the moves that the menus take.
class MenuTest : public GameTest {
protected:
    static constexpr auto backIcon = "images/buttons/button_back_icon.png";
    static constexpr auto homeIcon = "images/buttons/button_home_icon.png";
    static constexpr auto refreshIcon = "images/buttons/button_refresh_icon.png";

    void SetUp() override { startAsNewPlayer(); }

    void settle() { wait(1200ms); }

    /// Scrolls the list until the text is clear of both bars.
    void scrollTo(const std::string& text) {
        // The text is looked up afresh on each pass because a drag moves it. A text that is
        // absent, or still hidden after 40 drags, ends the loop without an error, so it is the
        // caller's tap or expectation that has to notice.
        for (int drags = 0; drags < 40 && findText(text); ++drags) {
            const double y = findText(text)->contentBounds().center().y;
            if (y > 60 && y < gameHeight(app()) - 60) return;
            // A text above the clear band is pulled down from 150 to 380, any other is pushed up.
            // At y 30 the finger therefore moves down the screen.
            drag({160, y < 100 ? 150.0 : 380.0}, {160, y < 100 ? 380.0 : 150.0});
            settle();
        }
    }

    void choose(const std::string& text) {
        scrollTo(text);
        tapText(text);
        settle();
    }

    void chooseImage(const std::string& file) {
        tapImage(file);
        settle();
    }

    /// Touches the form's field and types over what it holds.
    void fill(const std::string& name, const std::string& text) {
        tap(formWidget(app(), name));
        wait(50ms);
        pressKey(KeyEvent::Key::end);
        // End puts the caret behind the last character, so that the backspaces reach the whole
        // text. The count is taken once, before the first key shortens the field.
        for (auto left = formText(app(), name)->size(); left > 0; --left) pressKey(KeyEvent::Key::backspace);
        type(text);
        wait(50ms);
    }

    // Gives the parameters of the latest request when there are several, and throws when there is
    // none, so a test stops with the action's name instead of reading an empty list.
    std::map<std::string, std::string> lastSent(const std::string& action) {
        const auto sent = network.requests(action);
        if (sent.empty()) throw Error(action + " was never sent");
        return sent.back().params;
    }

    // Needs a player record with an id, so it cannot be called after user.info has been reset.
    std::string playerId() { return *app().user.info->id(); }

    /// Against the sample player 2, who began it; the player has won its one finished game.
    MatchRecord sampleMatch() {
        const std::int64_t now = app().engine.device.clock();
        // One message has its sender and time as numbers, the other as strings, so the reader
        // meets both forms. The times count back from the device clock.
        const Json chat = {
            {{"user_id", 2},
             {"msg", "Good game! I nearly had that last one, you know."},
             {"created", now - 150},
             {"game_str", "7:Game 1"}},
            {{"user_id", playerId()}, {"msg", "Rematch?"}, {"created", std::to_string(now - 20)}}};
        const Json game = {{"game_number", 0},
                           {"phrase", "A PENNY SAVED IS A PENNY EARNED"},
                           {"user_id1", 2},
                           {"user_id2", playerId()},
                           {"user1_winnings", 300},
                           {"user2_winnings", 12500},
                           {"winning_user_id", playerId()}};
        return *readMatch({{"match",
                            {{"id", 1},
                             {"user_id1", 2},
                             {"user_id2", playerId()},
                             {"user1_avatar", 3},
                             {"num_games", 3},
                             {"num_games_completed", "1"},
                             {"next_game_starting_user_id", 2},
                             {"chat", chat}}},
                           {"opponent_user", {{"id", 2}, {"username", "AmberOtter"}}},
                           {"summary", Json::array({game})}});
    }
};

} // namespace glyph::test

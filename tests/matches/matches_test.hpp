#pragma once

#include "support/game_test.hpp"

namespace glyph::test {

/// A new player, number 66, with 25 coins and the finished sample match "1" against the computer.
class MatchesTest : public GameTest {
protected:
    void SetUp() override { startAsNewPlayer(); }

    Json& account() { return app().user.info->account; }

    void press(const std::string& text) {
        tapText(text);
        wait(700ms);
    }
    void pressButton(const std::string& name) {
        tapImage("images/buttons/" + name + ".png");
        wait(700ms);
    }
    bool hasButton(const std::string& name) { return bool(findImage("images/buttons/" + name + ".png")); }

    /// Scrolls the screen's list until the text stands in the middle, or the list ends.
    void scrollTo(const std::string& text) {
        const double distance = findText(text)->contentBounds().center().y - centerY(app());
        drag({160, gameHeight(app()) - 60}, {160, gameHeight(app()) - 60 - distance}, 3s);
        wait(2s);
    }

    void closeErrorBox() {
        tapImage("images/core/menu_pages/menu_popup_close.png");
        wait(700ms);
    }
};

} // namespace glyph::test

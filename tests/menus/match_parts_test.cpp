/*
 * Tests the pieces a match screen is built from, each on a bare page of its own: the button
 * column, the chat, the summary and strip of the last game, and the switch. The fixture registers
 * a page named "stand" whose content comes from a function, so opening "stand" again rebuilds the
 * piece from the current data. Several tests rely on this: they change a local record that the
 * function refers to, reopen the page and look at the new state. Results are read from the screen,
 * from requests, or from what a callback or the recording share sheet has noted.
 */
#include "menus/menu_test.hpp"

#include "engine/services/share_sheet.hpp"
#include "frame/pages.hpp"
#include "kit/backgrounds.hpp"
#include "menus/button_bar.hpp"
#include "menus/chat_text.hpp"
#include "menus/embossed_panel.hpp"
#include "menus/last_game.hpp"
#include "menus/switch.hpp"

namespace glyph::test {
namespace {

using namespace testing;

// Supplies the page on which a single piece can stand.
class MatchParts : public MenuTest {
protected:
    /// Opens a screen that holds what `build` makes, anew on every rebuild.
    void show(std::function<Ref<Object>()> build) {
        // The builder is copied into the page, because it runs again whenever "stand" is opened,
        // long after this call has returned. Locals that it captures by reference have to live
        // until the last opening.
        GamePages::define(app(), GamePages::PageFolder::pages, "stand",
                          [build](App& owner, const PageParams&) {
                              auto page = owner.display.newGroup<PageGroup>();
                              page->insert(GameUtils::GetBG(owner));
                              page->insert(build());
                              return page;
                          });
        // Without a transition the piece is in place at once, so positions can be measured after
        // the short wait.
        GamePages::ChangePage(app(), "stand", {.transition = Transition::none});
        wait(100ms);
    }
};

// Notes the text and reports "mail" to the listener before show returns, so a test need not wait
// for a player's choice.
struct RecordingSheet : ShareSheet {
    std::string text;
    void show(const std::string& shared, const std::optional<std::filesystem::path>&,
              ShareListener listener) override {
        text = shared;
        listener({"mail"});
    }
};

TEST_F(MatchParts, ColumnChatsBlocksAndPlays) {
    MatchRecord record = sampleMatch();
    // The record is captured by reference, so the change of the starting player further down takes
    // effect when the page is opened again.
    show([&] { return GameUtils::GetButtonBar(app(), record); });
    gallery("buttonbar-match");
    chooseImage("images/buttons/matchstats_play_IN.png");
    EXPECT_EQ(screen(), "stand") << "it is the opponent's move";

    chooseImage("images/buttons/matchstats_block_UP.png");
    EXPECT_TRUE(sees("Block AmberOtter?"));
    tapText("Block");
    // The wait covers the request and the notice after it. The button has then changed to DN, and
    // a tap on that unblocks without asking.
    wait(3s);
    EXPECT_EQ(lastSent("api/block")["block_id"], "2");
    chooseImage("images/buttons/matchstats_block_DN.png");
    EXPECT_EQ(lastSent("api/unblock")["block_id"], "2");
    wait(2s);

    app().appstate.avatars_disabled = true;
    chooseImage("images/buttons/matchstats_chat_UP.png");
    EXPECT_TRUE(sees("Send Message"));

    // An empty page under the name that play leads to: the test needs only the change of screen
    // and the match id handed over.
    GamePages::define(app(), GamePages::PageFolder::pages, "setcategory",
                      [](App& owner, const PageParams&) { return owner.display.newGroup<PageGroup>(); });
    // With the move now the player's own, the play button is drawn as UP and leads on.
    record.match.next_game_starting_user_id = playerId();
    open("stand");
    chooseImage("images/buttons/matchstats_play_UP.png");
    EXPECT_EQ(screen(), "setcategory");
    EXPECT_EQ(registry().current_page_params.match_id, "1");
}

TEST_F(MatchParts, ChatPutsTheSecondPlayerAtTheRight) {
    const ChatText chat = GameUtils::GetChatText(app(), sampleMatch());
    show([&] {
        auto panel = app().display.newGroup();
        panel->insert(GameUtils::GetEmbossedBG(app(), 100))->place(160, 100);
        panel->insert(chat.messages_group)->place(25, 110);
        return panel;
    });
    EXPECT_EQ(chat.last_chatter, "2");
    EXPECT_THAT(texts(), IsSupersetOf({"2 minutes 30 seconds ago", "Game 1"}));
    // The group is placed at x 25 and the opponent's line has to end at 290, so it is checked by
    // its right edge and not by its length.
    EXPECT_NEAR(findText("Rematch?")->contentBounds().xMax, 290, 0.5);
    gallery("chat");
    // A record without messages has no last chatter, which is an empty optional and not an empty
    // text.
    EXPECT_FALSE(GameUtils::GetChatText(app(), MatchRecord{}).last_chatter);
}

TEST_F(MatchParts, SummaryTakesThePlayersSideOfTheLastGame) {
    MatchRecord record = sampleMatch();
    // Matches the members in the order of their declaration and needs exactly five, so a member
    // added to or moved within the summary has to be followed here.
    EXPECT_THAT(GameUtils::GetLastGameSummary(app(), record),
                Optional(FieldsAre(StartsWith("A PENNY"), 12500, 300, "2", true)));
    // Renumbering this one entry is enough to leave no summary, and a count of two completed games
    // does not bring it back.
    record.summary.at(1).game_number = 1;
    EXPECT_FALSE(GameUtils::GetLastGameSummary(app(), record));
    record.match.num_games_completed = 2;
    EXPECT_FALSE(GameUtils::GetLastGameSummary(app(), record));
}

TEST_F(MatchParts, StripSlidesInAfterAWinSharesAndLeaves) {
    const auto sheet = std::make_shared<RecordingSheet>();
    app().plugin_sharing = sheet;
    LastGameSummary summary = *GameUtils::GetLastGameSummary(app(), sampleMatch());
    Ref<LastGameStrip> strip;
    // The builder hands the strip to the page and to the test at once. The test's reference turns
    // false when the strip is removed, which the checks below rely on.
    show([&] { return strip = GameUtils::GetLastGameShare(app(), summary); });
    // Long enough for the slide to end; the strip then rests 75 units above the bottom edge.
    wait(1400ms);
    EXPECT_NEAR(strip->y, gameHeight(app()) - 75, 0.01);
    gallery("last-game-strip");

    chooseImage("images/core/icons/share_white.png");
    EXPECT_EQ(sheet->text,
              "OMG! I just scored 12,500 in #GlyphTumble!! \n\n" + app().gen_config.install_link);
    // The log entry carries the name that the sheet reported to the listener.
    EXPECT_THAT(lastSent("api/genlog"), IsSupersetOf({Pair("bin", "score_share"), Pair("subbin", "mail")}));
    wait(3200ms);
    EXPECT_FALSE(strip);

    // The builder sees this change through its reference. After a loss the strip waits below the
    // screen until it is activated.
    summary.we_won = false;
    open("stand");
    settle();
    EXPECT_GT(strip->y, gameHeight(app()));
    strip->activate();
    wait(400ms);
    chooseImage("images/ex_play.png");
    EXPECT_FALSE(strip);
    // Lets time run on after the strip has gone, so that anything it had still planned would
    // happen within the test.
    wait(4s);
}

TEST_F(MatchParts, SwitchFlipsUnlessInactive) {
    std::vector<SwitchStatus> heard;
    const auto row = app().display.newGroup();
    // The new switch is inserted before the children are counted, so the three stand at x 110, 160
    // and 210.
    for (const SwitchStatus status : {SwitchStatus::on, SwitchStatus::off, SwitchStatus::inactive})
        row->insert(GameUtils::GetSwitch(app(), status, [&](SwitchStatus now) { heard.push_back(now); }))
            ->place(60 + 50.0 * row->numChildren(), 200);
    show([&] { return row; });
    gallery("switches");

    // The first switch is tapped twice, on to off and back to on; the second goes from off to on.
    // The inactive one does report the tap, but with its state unchanged.
    for (const int index : {0, 0, 1, 2}) {
        tap(row->child(index));
        wait(250ms);
    }
    EXPECT_THAT(heard,
                ElementsAre(SwitchStatus::off, SwitchStatus::on, SwitchStatus::on, SwitchStatus::inactive));
    EXPECT_FALSE(findImage("images/icons/difficulty_red.png"));
}

} // namespace
} // namespace glyph::test

/*
 * Plays phrases on the wheel's board through its keyboards and compares the board text, the
 * letters typed so far and the state of the buttons. A test deals a phrase with play, earns a turn
 * with a spin or opens the solve or vowel keyboard, and then pushes keys. In the board text an
 * underscore is a letter still hidden, and spaces are left out.
 */
#include "dormant/wheel/keyboard.hpp"
#include "wheel_test.hpp"

namespace glyph::test {
namespace {

TEST_F(WheelTest, AnyPhraseIsLaidOutOnTheScreenAndCanBeSolved) {
    struct Case {
        std::string phrase, shown, typed;
        int rows;
    };
    // Digits, punctuation and accented letters are shown from the start and are not typed, so the
    // third phrase needs just ITSCAFS. Ten characters with the space still fit one row, eleven
    // wrap to two.
    for (const auto& [phrase, shown, typed, rows] : std::vector<Case>{
             {"", "", "", 1},
             {"HELLO MOON", "_________", "HELLOMOON", 1},
             {"HELLO WORLD", "__________", "HELLOWORLD", 2},
             {"it's 4 caf\u00e9s!", "__'_4___\u00e9_!", "ITSCAFS", 2},
             {"INCOMPREHENSIBLE  ME", "__________________", "INCOMPREHENSIBLEME", 2},
         }) {
        SCOPED_TRACE(phrase);
        play(phrase);
        EXPECT_EQ(board(), shown);
        EXPECT_EQ(turn().phrase_board->row_count, rows);
        EXPECT_EQ(turn().phrase_board->width(), 320);
        press("buttons/solve_up");
        pushKeys(typed);
        if (typed.size() > 12) gallery("wheel-long-word");
        press("buttons/submit_active");
        EXPECT_TRUE(sees("You solved the puzzle!"));
    }
}

TEST_F(WheelTest, TheSolveKeyboardTypesErasesAndForgets) {
    play("CAT", 2);
    press("buttons/solve_up");
    const auto submit = turn().keyboard.as<wheel::Keyboard>()->submit;
    pushKeys("<RC"); // nothing to erase, and R is used up
    // C is the one key that counted; T follows it in the guess because the level has already given
    // that letter.
    EXPECT_EQ(turn().phrase_guess, "CT");
    EXPECT_TRUE(submit->disabled);
    // O fills the last gap, which enables submit, and X finds no room.
    pushKeys("OX");
    EXPECT_EQ(turn().phrase_guess, "COT");
    EXPECT_FALSE(submit->disabled);
    pushKeys("<");
    EXPECT_TRUE(submit->disabled);
    // Erasing O makes the middle tile the one to be filled next.
    EXPECT_TRUE(wheel::boardTiles(app())[1]->activated);

    // The next keyboard opens while this one still fades.
    tapImage("images/core/menu_pages/menu_popup_close.png");
    wait(200ms);
    press("buttons/solve_up");
    ASSERT_TRUE(turn().keyboard);
    EXPECT_EQ(turn().phrase_guess, "T");
}

TEST_F(WheelTest, AFingerSlidesToItsKeyAndLettersTurnOneASecond) {
    play("BANANA CAN");
    spinFor("300");
    // No vowel may be among the keys after a spin. An A above the status panel's lower edge is on
    // the board or panel and does not count.
    EXPECT_FALSE(findText("A") && findText("A")->contentBounds().yMin > game::statusBottom(app()));
    sounds();
    // The finger comes down on L and lifts on N, and the key under the lifting finger is the one
    // guessed.
    drag(findText("L")->contentBounds().center(), findText("N")->contentBounds().center());
    EXPECT_EQ(turn().letters_revealed, std::vector<std::string>{"N"});
    // N occurs three times in the phrase, and its tiles turn one by one, each with its own sound.
    for (const char* number : {"1", "2", "3"}) {
        wait(200ms);
        EXPECT_THAT(sounds(), Contains(std::string("sounds/fx/Spindrel_LetterAppear") + number + ".mp3"));
        wait(800ms);
    }

    call("B", "300");
    call("C", "300");
    EXPECT_TRUE(sees("There are no consonants remaining!"));
    EXPECT_TRUE(turn().action_panel->spin_btn->disabled);
}

TEST_F(WheelTest, AMissLocksTheKeysAndAWrongVowelIsPaidFor) {
    play("CAT");
    call("C", "300");
    press("buttons/vowel_up");
    pushKeys("UA");
    wait(1300ms);
    EXPECT_EQ(board(), "C__");
    // The one C earned 300 and the wrong U cost 300. The A pushed right after it found the keys
    // locked, so the board still hides it.
    EXPECT_EQ(progress().cached_winnings, 0);
    EXPECT_TRUE(sees("Busts: 2"));
    EXPECT_FALSE(findImage("images/buttons/vowel_up.png"));
}

} // namespace
} // namespace glyph::test

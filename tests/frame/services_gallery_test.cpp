/*
 * Opens the phone services' sheets, text fields and web pages in a running game and takes a
 * picture of each for the gallery. Besides the pictures, the tests check that a sheet goes away
 * when its button is tapped and that certain texts appear. The fixture starts the game in its
 * constructor, so each test begins one second into it.
 */
#include "engine/services/offer_wall.hpp"
#include "engine/services/share_sheet.hpp"
#include "engine/services/social.hpp"
#include "engine/services/store.hpp"
#include "engine/services/web_views.hpp"
#include "frame/text_input.hpp"
#include "support/game_test.hpp"

namespace glyph::test {
namespace {

/// The phone services as the running game shows them.
struct ServicesGallery : GameTest {
    ServicesGallery() {
        start();
        wait(1s);
    }

    Services& services() { return app().engine.services; }

    // Expects the sheet to be open already. The picture must come before the tap, since the button
    // has to close the sheet and leave the overlay empty for the next one.
    void showThenTap(const std::string& name, const std::string& button) {
        wait(200ms);
        gallery("service_" + name);
        tapText(button);
        wait(50ms);
        EXPECT_EQ(app().display.overlay()->numChildren(), 0u) << name;
    }
};

TEST_F(ServicesGallery, Sheets) {
    services().native->showAlert("Alert", "Your lives are back. Come and find some words!", {"OK"});
    showThenTap("alert", "OK");

    const auto picture = app().display.newImage("images/come_play.jpg");
    // The share sheet is given a file, not the display object, so the image is captured to the
    // caches folder and then removed. Without the file the next step has nothing to show, hence
    // the ASSERT.
    ASSERT_TRUE(app().engine.graphics.capture(*picture, Folder::caches, "shared.jpg"));
    picture->removeSelf();
    services().sharing->show("I scored 12 on #GlyphTumble!! \n\n " + app().settings.SERVER_URL + "install",
                             app().engine.files.pathFor(Folder::caches, "shared.jpg"), {});
    EXPECT_TRUE(findImage("shared.jpg"));
    showThenTap("share", "Cancel");

    // The store is initialised before the purchase; its events are ignored because just the sheet
    // matters here.
    services().store->init(StoreKind::apple, [](const StoreTransactionEvent&) {});
    services().store->purchase({"60psc"});
    showThenTap("purchase", "Cancel");

    services().social->login("", {});
    showThenTap("social_login", "Log in");
    services().social->showDialog("apprequests", {{"message", "You should download this game!"}});
    showThenTap("social_invite", "Send");

    services().offerWall->launch();
    showThenTap("offer_wall", "Close");
}

TEST_F(ServicesGallery, Fields) {
    app().display.newScreenRect(cl_modalbg);
    textField(app(), "Zoë Sample", 50, 60, 220);
    textField(app(), "secret", 50, 100, 130, {.secure = true});
    textField(app(), "a.very.long.address.indeed@example.invalid", 50, 140, 140);
    textBox(app(), "A box that can only be read.\nIt has two lines.", 50, 180, 220,
            {.height = 45, .readOnly = true});
    // The tap gives this box the keyboard, so the typed text goes there. The six dots expected
    // below stand for the six letters of the secure field.
    tap(textBox(app(), "", 50, 240, 220, {.height = 80}));
    type("Good game! That last word was hard to find, but I will get you next time.");
    EXPECT_TRUE(sees("••••••"));
    gallery("service_fields");
}

TEST_F(ServicesGallery, WebPages) {
    app().display.newScreenRect(cl_black);
    const auto view = services().web->newWebView(320, 250);
    view->place(Anchor::TopLeft, 0, 30);
    view->request(app().settings.SERVER_URL + "howto");
    // The page leaves its list items unclosed, as HTML allows, and sets no background, so the
    // black behind it can be seen through the popup.
    app().engine.files.write(
        Folder::temporary, "page.html",
        "<h2>A popup without a background</h2><ul><li>Plain and <b>bold</b> text"
        "<li>A <a href=missing.html>link</a> in an item that is long enough to wrap</ul>");
    services().web->showWebPopup(0, 300, 320, 160, "page.html", {Folder::temporary, false});
    wait(100ms);
    EXPECT_TRUE(sees("How to play"));
    // Starts inside the upper view, which spans 30 to 280, and scrolls it by 28 units.
    drag({160, 200}, {160, 172});
    gallery("service_web_pages");

    // The link names a file that was not written, and the view then asks for an unknown page, so
    // one picture shows both failures.
    tapText("link");
    view->request(app().settings.SERVER_URL + "no-such-page");
    wait(100ms);
    EXPECT_TRUE(sees("The server answered with status 404."));
    gallery("service_web_failures");
}

} // namespace
} // namespace glyph::test

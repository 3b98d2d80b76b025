/*
 * Builds the modal forms for password, username, email address, password reset and login. Each
 * takes a base y from the form's title and hangs the well, labels, fields, error line and button
 * on it at fixed offsets, so moving the base moves the whole form. The button only starts an
 * action in `user`, which finds the entries by the names the fields were given here. Those names
 * must therefore change on both sides together.
 */
#include "menus/account_forms.hpp"

#include "account/settings_actions.hpp"
#include "account/signup.hpp"
#include "frame/pages.hpp"
#include "frame/text.hpp"
#include "kit/table_view.hpp"
#include "menus/form.hpp"
#include "menus/names.hpp"

namespace glyph {
namespace {

// With no player loaded the answer is an empty text, so callers handle that like an empty entry.
std::string accountText(const App& app, std::string_view key) {
    return app.user.info ? app.user.info->text(key) : "";
}

/// Only the number counts here, not a text that reads the same.
bool passwordSetIs(const App& app, int number) {
    // False for every number when no player is loaded. Asking for "not 1" is therefore wider than
    // asking for 0: a missing or textual value is neither.
    return app.user.info && (*app.user.info)["password_set"] == number;
}

double formHeight(const App& app, double portrait, double landscape) {
    return app.game_config.landscape_mode ? landscape : portrait;
}

/// Logging in elsewhere loses a player who has no password to come back with. Tells where the fields begin.
double addNoPasswordWarning(App& app, Form& form) {
    // Makes room in a frame that is already built: the title moves down, the cross follows it, and
    // the background grows and shifts. The title has to move first, since the warning is placed
    // from its new position.
    ModalFrame& frame = *form.frame;
    frame.title->y += 20;
    frame.close_cross->y = frame.title->y;
    frame.modal_bg->resize(frame.panelBounds().height() + 35);
    frame.modal_bg->y += 22;

    const double y = frame.title->y + 40;
    const double width = frame.panelBounds().width() - 8;
    const std::string name = shortened(accountText(app, "username"));
    const LabelStyle style{
        .color = cl_badthings_dark, .font = app.game_config.title_font, .maxWidth = 280, .bold = true};
    // Inserted before the texts so that it lies behind them. Centred at y + 6 and 38 high, it runs
    // from y - 13 to y + 25 and takes in both lines, at y and y + 16.
    frame.insert(app.display.newRoundedRect(centerX(app), y + 6, width, 38, 4, cl_manila));
    frame.insert(centerText(app, "WARNING:", centerX(app), y, 14, style));
    frame.insert(centerText(app, (name.empty() ? "This player" : name) + " has no password", centerX(app),
                            y + 16, 12, style));
    // Counted from where the title stood before, the fields begin 20 + 40 + 41 = 101 lower.
    return y + 41;
}

} // namespace

void GameUtils::ShowPasswordModal(App& app) {
    // "Set Password" needs the number 0 in the account; a missing value gives "Modify Password".
    Form form(app, formWidth(app), formHeight(app, 270, 145),
              passwordSetIs(app, 0) ? "Set Password" : "Modify Password");
    const double y = form.titleY() + 50;
    // The first number is for portrait, the second for landscape, here and in the other forms.
    const double fieldX = form.oriented(125, 170);
    const double fieldWidth = form.oriented(130, 210);
    form.addWell(y - 20, y + 52);
    form.addLabel("Password: ", 50, y);
    form.addField("password", "", {fieldX, y - 13}, fieldWidth, {.secure = true});
    form.addLabel("Confirm: ", 50, y + 36);
    form.addField("password_confirm", "", {fieldX, y + 22}, fieldWidth, {.secure = true});
    form.addErrorLabel(y + 61);
    // The handler captures the app and not the form, because `form` is a local that is gone by the
    // time of the tap.
    form.addButton("Submit", y + 71, [&app] { user::setPassword(app); });
    form.finishInScreen();
}

void GameUtils::ShowUsernameModal(App& app) {
    Form form(app, formWidth(app), formHeight(app, 220, 135), "Change Username");
    const double y = form.titleY();
    form.addWell(y + 26, y + 82);
    form.addLabel("Username: ", 50, y + 40);
    // Starts with the present name, or empty when no player is loaded.
    form.addField("username", accountText(app, "username"), {50, y + 55}, 220);
    form.addErrorLabel(y + 88);
    form.addButton("Submit", y + 105, [&app] { user::setUsername(app); });
    form.finishInScreen();
}

void GameUtils::ShowEmailModal(App& app) {
    // The title goes by "email_username", while the field is filled from "email".
    const bool first = accountText(app, "email_username").empty();
    Form form(app, formWidth(app), 190, first ? "Set Email Address" : "Change Email Username");
    const double y = form.titleY() + 40;
    form.addWell(y - 13, y + 41);
    form.addPlainLabel("Email address: ", form.frame->panelBounds().xMin + 20, y, cl_itemtext);
    form.addField("email_address", accountText(app, "email"), {centerX(app), y + 10}, 190,
                  {.align = FieldAlign::topcenter});
    form.addErrorLabel(y + 50);
    // The list behind is locked before the request starts. The change to "settings" is left to
    // setEmail's callback, so that it does not run ahead of the request.
    form.addButton("Submit", y + 65, [&app] {
        LockTableScroll(app);
        user::setEmail(app, [&app] { GamePages::ChangePage(app, "settings"); });
    });
    form.finishInScreen();
}

void GameUtils::ShowResetPasswordModal(App& app) {
    Form form(app, formWidth(app), 230, "Forgot Password");
    app.globalRegistry.lock_close = true;
    const double y = form.titleY() + 40;
    form.addWell(y - 13, y + 41);
    form.addPlainLabel("Email address: ", 50, y, cl_modalitemtext);
    // In landscape the field stands beside its label.
    const Point at{form.oriented(centerX(app), std::max(centerX(app), 202.0)), y + form.oriented(10, -10)};
    // The field is centred on its x. In landscape that is at least 202: a centre of 160 is raised
    // to 202, and the 150 wide field then starts at 127, to the right of the label at 50; a centre
    // of 240 stays.
    form.addField("email_address", "", at, 150, {.align = FieldAlign::topcenter});
    form.addErrorLabel(y + 50);
    form.addButton("Reset it!", y + 65, [&app] {
        LockTableScroll(app);
        user::resetPW(app);
    });
    form.finishInScreen();
}

void GameUtils::ShowLoginModal(App& app) {
    // Only a loaded player can be lost by logging in, so without one there is no warning. Anything
    // but the number 1 counts as having no password.
    const bool withoutPassword = app.user.info && !passwordSetIs(app, 1);
    // The warning needs 50 more: 300 instead of 250 in portrait, 195 instead of 145 in landscape.
    Form form(app, formWidth(app), formHeight(app, 250, 145) + (withoutPassword ? 50 : 0), "Log In");
    const double y = withoutPassword ? addNoPasswordWarning(app, form) : form.titleY() + 45;
    const double fieldX = form.oriented(130, 170);
    const double fieldWidth = form.oriented(140, 210);
    form.addWell(y - 16, y + 74);
    form.addLabel("Email: ", 45, y);
    form.addLabel("(or username)", 45, y + 18, 10);
    form.addField("email_login", "", {fieldX, y - 11}, fieldWidth);
    form.addLabel("Password: ", 45, y + 56);
    form.addField("password", "", {fieldX, y + 44}, fieldWidth, {.secure = true});
    form.addErrorLabel(y + 78, 11);
    form.addButton("Submit", y + 91, [&app] { user::login(app); });
    ModalFinish(app, form.frame);
}

} // namespace glyph

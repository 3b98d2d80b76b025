/*
 * Puts together two small modal dialogs from the parts of `Form`. Both work downwards from the
 * title, lay the light well before the texts that stand on it, and name their field in the form
 * registry. The general one hands its submit action to the button as it is, while the search reads
 * the field itself and goes on to start a match with the player it finds.
 */
#include "menus/dialogs.hpp"

#include "account/match_actions.hpp"
#include "account/player_actions.hpp"
#include "frame/text.hpp"
#include "frame/word_wrap.hpp"
#include "menus/form.hpp"

namespace glyph {
namespace {

void search(App& app, const std::string& kind, const std::string& text) {
    const auto startMatch = [&app](const Json& player) {
        // A reply without an id starts nothing.
        if (const auto id = asText(member(player, "id"))) user::createMatch(app, *id);
    };
    if (kind == "email")
        user::findUserByEmail(app, text, startMatch);
    else
        user::findUserByUsername(app, text, startMatch);
}

} // namespace

void GameUtils::ShowTextboxModal(App& app, const TextboxOptions& options) {
    Form form(app, options.modal_width, options.modal_height, options.title);
    const double y = form.titleY() + 35;
    form.addWell(y - 16, y + 19);
    form.addPlainLabel(options.textbox_title, form.frame->panelBounds().xMin + 20, y, cl_itemtext);
    form.addField(options.textbox_label, options.default_text, {140, y - 11}, options.textbox_width);
    form.addErrorLabel(y + 27);
    form.addButton(options.submit_label, y + 40, options.submit_callback);
    form.finishInScreen();
}

void GameUtils::ShowSearchModal(App& app, const std::string& kind) {
    Form form(app, formWidth(app), 250, "Find User");
    auto prompt =
        util::wrappedText(app, "Find someone by " + kind + ":", 45,
                          {.size = 13, .font = app.game_config.title_font, .color = cl_modalitemtext});
    prompt->place(Anchor::TopCenter, centerX(app), form.titleY() + 20);
    // The field and all below it keep their distance from the prompt's last line.
    const double y = prompt->y + std::max(50.0, prompt->height() + 16);
    form.addWell(prompt->y + 10, y + 38);
    form.frame->insert(prompt);

    auto field = form.addField("search_friends", "", {centerX(app), y}, formWidth(app) - 30,
                               {.align = FieldAlign::center});
    form.add("response", centerText(app, "", centerX(app), y + 26, 12, {.color = {1, 0.15, 0.05}}));
    const auto searchSoon = [&app, kind, field] {
        // The text is read when the timer fires, after the tap, and not when the form is built.
        app.timers.after(1ms, [&app, kind, field] {
            if (field) search(app, kind, field->text);
        });
    };
    form.addButton("Search", y + 44, searchSoon, 20);
    // Unlike the textbox form, this one is not inserted into the current screen's group.
    ModalFinish(app, form.frame);
}

} // namespace glyph

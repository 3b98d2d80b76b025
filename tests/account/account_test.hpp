/*
 * Gives the account tests a running game with empty screens, so that a test sees little more than
 * the effects of the action it calls. A test first calls startOnBlank, opens a form with openForm
 * if the action reads one, runs the action and calls settle to let time pass for the reply. It
 * then looks at the player record, the page parameters, the count of page builds or, through sent,
 * the request that went out.
 */
#pragma once

#include "engine/services/native_widgets.hpp"
#include "frame/pages.hpp"
#include "frame/text.hpp"
#include "kit/modal.hpp"
#include "support/game_test.hpp"

namespace glyph::test {

inline Json succeeded(Json data = Json::object()) {
    return {{"success", 1}, {"data", std::move(data)}};
}

inline Json refused(const std::string& error) {
    return {{"success", 0}, {"error", error}};
}

/// The player layer with empty screens and bare forms in place of those that call it.
class AccountTest : public GameTest {
protected:
    // value() throws when no player is loaded, so a test that clears the record must not call
    // this.
    PlayerInfo& player() { return app().user.info.value(); }
    std::optional<std::string> token() { return app().appstate.api_token; }
    const PageParams& params() { return registry().current_page_params; }
    void settle() { wait(700ms); }

    void restart() {
        start();
        settle();
    }

    /// A new player on the screen "blank"; each of the named screens is as empty.
    void startOnBlank(std::vector<std::string> screens = {}) {
        startAsNewPlayer();
        screens.push_back("blank");
        for (const std::string& name : screens)
            GamePages::define(app(), GamePages::PageFolder::pages, name, [this](App& app, const PageParams&) {
                ++builds;
                return app.display.newGroup<PageGroup>();
            });
        open("blank");
        // Both are cleared last, so that builds and requests from the start and from opening the
        // page don't count in the test.
        builds = 0;
        network.forgetRequests();
    }

    Ref<ModalFrame> openForm(const std::map<std::string, std::string>& fields,
                             const std::string& label = "error") {
        GameUtils::KillAllModals(app());
        const auto frame = GameUtils::InitModal(app(), gameWidth(app()) / 1.3, 200);
        // emplace drops the fields of an earlier form, so an action can't pick up a widget of the
        // modal closed above.
        FormRegistry& form = registry().form.emplace();
        for (const auto& [name, text] : fields) {
            const auto field = frame->insert(app().engine.services.native->newTextField(100, 25));
            field->text = text;
            form[name] = field;
        }
        form[label] = frame->insert(centerText(app(), "", centerX(app()), centerY(app()), 13));
        settle();
        return frame;
    }

    /// The action's own parameters in its last request.
    std::map<std::string, std::string> sent(const std::string& action) {
        const auto requests = network.requests(action);
        if (requests.empty()) throw Error(action + " was not sent");
        auto own = requests.back().params;
        // These keys are dropped so that a test can compare the rest as a whole map and notice a
        // parameter too many as well as one missing.
        std::erase_if(own, [](const auto& entry) {
            const std::string& key = entry.first;
            return key.starts_with('_') || key == "ts" || key == "sig" || key == "user_id" ||
                   key == "api_token";
        });
        return own;
    }

    int builds = 0;
};

using Params = std::map<std::string, std::string>;

} // namespace glyph::test

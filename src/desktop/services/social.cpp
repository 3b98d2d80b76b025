/*
 * Plays a social network with one made-up player and five friends, without contacting anyone.
 * Logins and invitations ask through a sheet, while requests are answered at once from the
 * constants below. The outcomes go through `report`, which queues the listener given to `login`,
 * so nothing is heard before the first login call. `loginTime_` is the whole session state: it is
 * set on acceptance, decides whether a request is valid, and is cleared by `logout`.
 */
#include "engine/services/social.hpp"

#include "desktop/services/makers.hpp"
#include "desktop/services/sheet.hpp"
#include "desktop/services/style.hpp"

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <set>

namespace glyph::desktop {
namespace {

using nlohmann::json;
using Type = SocialEvent::Type;
using SessionPhase = SocialEvent::Phase;

constexpr const char* notice = "SIMULATED SOCIAL NETWORK";
constexpr std::int64_t tokenLifetime = 3600; // seconds
constexpr int unsupportedRequest = 100;
constexpr int invalidToken = 190;

struct Person {
    const char* id;
    const char* name;
    bool installed;
};

constexpr Person player{"100000000000001", "Sam Sample", true};
constexpr Person friends[] = {
    {"100000000000002", "Ada Example", true},   {"100000000000003", "Ben Example", true},
    {"100000000000004", "Cleo Example", true},  {"100000000000005", "Dev Example", false},
    {"100000000000006", "Elif Example", false},
};

// Nested pairs that start with a string become JSON objects, so the result reads {"error":
// {"code": ..., "message": ...}}.
json graphError(int code, const char* message) {
    return {{"error", {{"code", code}, {"message", message}}}};
}

json graphReply(const std::string& path) {
    if (path == "me") return {{"id", player.id}, {"name", player.name}, {"email", "sam@example.invalid"}};
    if (path != "me/friends")
        return graphError(unsupportedRequest, "The simulated network has no such request");
    json list = json::array();
    for (const Person& person : friends) {
        list.push_back({{"id", person.id}, {"name", person.name}});
        // The key is left out for the others rather than set to false, so a reader has to test
        // whether it is present.
        if (person.installed) list.back()["installed"] = true;
    }
    return {{"data", list}};
}

using Chosen = std::set<std::string>;

// Draws a row from x 0 to `sheetBodyWidth`, with a tick box that toggles the friend in `chosen`.
// The set is shared with the other rows and with the dialog's Send action, which is how the taps
// reach the result.
Ref<Group> friendRow(Display& display, const Person& person, const std::shared_ptr<Chosen>& chosen) {
    auto row = display.newGroup();
    row->insert(display.newRoundedRect(sheetBodyWidth / 2, 0, sheetBodyWidth, 28, 7, style::quiet));
    row->insert(display.newRoundedRect(18, 0, 16, 16, 4, style::paper))->setStroke(1.5, style::outline);
    auto mark = row->insert(display.newRoundedRect(18, 0, 10, 10, 2, style::accent));
    mark->isVisible = chosen->contains(person.id);
    auto name = row->insert(display.newText(person.name, 0, 0, {.size = 13}));
    name->place(Anchor::CenterLeft, 36, 0);
    name->fill = style::ink;
    row->onTap([mark, chosen, id = person.id](const TapEvent&) {
        // `erase` returns 0 when the friend was not chosen, and then the tap adds it; otherwise
        // the erasing was the toggle.
        if (chosen->erase(id) == 0) chosen->insert(id);
        mark->isVisible = chosen->contains(id);
        return true;
    });
    return row;
}

Ref<Group> friendPicker(Display& display, const std::shared_ptr<Chosen>& chosen) {
    auto list = display.newGroup();
    double y = 0;
    // The step is added before it is used, so the rows lie at 32, 64 and so on to 160. Being 28
    // high, they leave 4 between them.
    for (const Person& person : friends) list->insert(friendRow(display, person, chosen))->y = y += 32;
    return list;
}

/// Without recipients the result names no request, as after a cancelled dialog.
std::string requestResult(std::int64_t request, const Chosen& recipients) {
    std::string address = "fbconnect://success";
    if (!recipients.empty()) address += fmt::format("?request={}", request);
    int number = 0;
    for (const std::string& id : recipients) address += fmt::format("&to%5B{}%5D={}", number++, id);
    return address;
}

class SimulatedSocial : public Social, public std::enable_shared_from_this<SimulatedSocial> {
public:
    explicit SimulatedSocial(Engine& engine) : engine_(engine) {}

    void login(const std::string&, SocialListener listener, const std::vector<std::string>&) override {
        listener_ = std::move(listener);
        // Someone already logged in sees no sheet and gets the same token again, because it is
        // built from the unchanged `loginTime_`. The new listener has been stored by then and
        // receives the event.
        if (loginTime_) return reportLogin();
        // The buttons hold a shared pointer to the service, which keeps it alive while the sheet
        // is open. This needs an object owned by a `shared_ptr`, as `makeSimulatedSocial` creates
        // it.
        const auto refuse = [self = shared_from_this()] {
            self->report({Type::session, SessionPhase::loginCancelled});
        };
        const auto accept = [self = shared_from_this()] {
            self->loginTime_ = self->engine_.device.clock();
            self->reportLogin();
        };
        showSheet(engine_, {.notice = notice,
                            .title = fmt::format("Log in as {}?", player.name),
                            .message = "This account and its friends are made up. Nobody is contacted.",
                            .buttons = {{"Cancel", refuse}, {"Log in", accept, true}}});
    }

    void request(const std::string& path, const std::string&, const SocialParams&) override {
        // A login at 1000 is valid up to 4599 and refused from 4600 on. The token passed in is not
        // looked at.
        const bool valid = loginTime_ && engine_.device.clock() - *loginTime_ < tokenLifetime;
        const json reply =
            valid ? graphReply(path) : graphError(invalidToken, "The access token is not valid");
        // A refusal travels as JSON in the response too, without `isError`, so the listener has to
        // look for "error" in it.
        report({.type = Type::request, .response = reply.dump()});
    }

    void showDialog(const std::string& name, const SocialParams& params) override {
        if (name != "apprequests") return report({.type = Type::dialog, .isError = true});
        // One friend is chosen already, so that the dialog shows how its list works.
        const auto chosen = std::make_shared<Chosen>(Chosen{friends[0].id});
        // Cancelling also ends in a completed dialog; the missing request number in its address is
        // what tells the two apart.
        const auto cancel = [self = shared_from_this()] { self->reportInvited({}); };
        const auto send = [self = shared_from_this(), chosen] { self->reportInvited(*chosen); };
        showSheet(engine_, {.notice = notice,
                            .title = "Invite friends",
                            .message = params.contains("message") ? params.at("message") : "",
                            .body = friendPicker(engine_.display, chosen),
                            .buttons = {{"Cancel", cancel}, {"Send", send, true}}});
    }

    void logout() override {
        loginTime_.reset();
        report({Type::session, SessionPhase::logout});
    }

private:
    void report(const SocialEvent& event) {
        // The listener runs from a timer, never inside the call that caused the event. Listener
        // and event are copied, so an event already queued still goes to the listener of its time.
        if (listener_) engine_.timers.after(0ms, [listener = listener_, event] { listener(event); });
    }

    void reportLogin() {
        report({Type::session, SessionPhase::login, fmt::format("simulated-token-{}", *loginTime_)});
    }

    void reportInvited(const Chosen& recipients) {
        // The counter separates requests made within one second: the first at clock 1000 gets
        // 1000001, the next 1000002. A cancelled dialog uses up a number as well.
        const std::int64_t request = engine_.device.clock() * 1000 + ++requests_;
        report({.type = Type::dialog, .response = requestResult(request, recipients), .didComplete = true});
    }

    Engine& engine_;
    SocialListener listener_;
    std::optional<std::int64_t> loginTime_;
    int requests_ = 0;
};

} // namespace

std::shared_ptr<Social> makeSimulatedSocial(Engine& engine) {
    return std::make_shared<SimulatedSocial>(engine);
}

} // namespace glyph::desktop

/*
 * Lets lines of text drive a running game. runCommand takes the first word as the name, finds it
 * in a table and hands the rest of the line to that handler, which acts on the session's engine,
 * platform or pages. A handler with nothing to tell returns null, which becomes an empty object;
 * one that gets bad input throws, which becomes an error answer. seenTexts and errorCount supply
 * the look command and can be called from outside as well.
 */
#include "driver/driver.hpp"

#include "engine/services/native_widgets.hpp"
#include "frame/errors.hpp"
#include "frame/format.hpp"
#include "frame/pages.hpp"
#include "frame/tables.hpp"

#include <fmt/format.h>

namespace glyph {
namespace {

/// Takes the first word off the text and leaves what follows the blank after it.
std::string takeWord(std::string& text) {
    text.erase(0, text.find_first_not_of(" \t"));
    // Without a blank the search gives npos, and npos + 1 would wrap to 0 and leave the word in
    // the text. Capped, "look" gives 4 and the erase empties the text.
    const std::size_t end = std::min(text.find_first_of(" \t"), text.size());
    std::string word = text.substr(0, end);
    // Only one blank goes, so text to be typed keeps the others: "type", two blanks and "hi" types
    // " hi".
    text.erase(0, end + 1);
    return word;
}

double numberIn(const std::string& text, double lowest, double highest) {
    const auto number = toNumber(text);
    if (!number || *number < lowest || *number > highest)
        throw Error(fmt::format("expected a number from {} to {}, not \"{}\"", lowest, highest, text));
    return *number;
}

Json finger(Session& session, std::string arguments, std::initializer_list<Phase> phases) {
    constexpr double reach = 100'000;
    // x has to be taken first, which leaves y: "160 400" gives x = 160 and y = 400. Both are
    // checked before the first touch, so a bad line moves nothing.
    const double x = numberIn(takeWord(arguments), -reach, reach);
    const double y = numberIn(arguments, -reach, reach);
    // The phases follow each other at one point, with no step of the engine between them.
    for (const Phase phase : phases) session.app().engine.touch(phase, {x, y});
    return {};
}

Json wait(Session& session, std::string arguments) {
    session.platform().wait(session.app().engine, Millis(numberIn(arguments, 0, 1e9)));
    return {};
}

Json type(Session& session, std::string arguments) {
    Engine& engine = session.app().engine;
    if (!engine.services.native->keyboardFocus()) throw Error("no field has the focus");
    engine.send(KeyEvent{.text = std::move(arguments)});
    return {};
}

Json open(Session& session, std::string arguments) {
    const std::string screen = takeWord(arguments);
    if (screen.empty()) throw Error("expected the name of a screen");
    // Nothing after the name counts as {}. Text that does not parse and JSON that is no object,
    // such as [1], are refused before the page changes.
    const auto params = trim(arguments).empty() ? std::optional(Json::object()) : parseJson(arguments);
    if (!params || !params->is_object()) throw Error("the parameters must be a JSON object");
    GamePages::ChangePage(session.app(), screen, readPageParams(*params));
    return {};
}

Json event(Session& session, std::string arguments) {
    Engine& engine = session.app().engine;
    const std::string name = trim(arguments);
    if (name == "resume")
        engine.send(SystemEvent{SystemEvent::Type::applicationResume});
    else if (name == "portrait")
        session.platform().turnDevice(engine, Orientation::portrait);
    else if (name == "upside-down")
        session.platform().turnDevice(engine, Orientation::portraitUpsideDown);
    else if (name == "memory-warning")
        engine.send(MemoryWarningEvent{});
    else
        throw Error("there is no event named " + name);
    return {};
}

Json shot(Session& session, std::string arguments) {
    if (trim(arguments).empty()) throw Error("expected the name of a file");
    // The whole trimmed rest is the name, so it may contain blanks.
    session.platform().screenshot(session.app().engine, trim(arguments));
    return {};
}

Json frames(Session& session, std::string arguments) {
    // At least one frame, so the indices below are valid; a fraction is cut off, so 2.9 gives 2.
    std::vector<double> times(static_cast<std::size_t>(numberIn(arguments, 1, 1e6)));
    // Unmeasured, because the first frame also loads textures and shaders.
    session.platform().draw(session.app().engine);
    // Only drawing is timed: the engine is not stepped between the frames.
    for (double& time : times) {
        const auto start = std::chrono::steady_clock::now();
        session.platform().draw(session.app().engine);
        time = Millis(std::chrono::steady_clock::now() - start).count();
    }
    std::ranges::sort(times);
    // Of 200 sorted times these are numbers 100 and 198, counted from 0; of a single one, both are
    // number 0.
    return {{"median_ms", round(times[times.size() / 2], 3)},
            {"p99_ms", round(times[times.size() * 99 / 100], 3)}};
}

Json look(Session& session, std::string) {
    App& app = session.app();
    Json texts = Json::array();
    for (const SeenText& seen : seenTexts(app))
        texts.push_back({{"text", seen.text},
                         {"x", round(seen.at.x, 2)},
                         {"y", round(seen.at.y, 2)},
                         {"size", seen.size}});
    return {{"screen", app.globalRegistry.current_page_name},
            {"modal", app.globalRegistry.modal_mode},
            {"texts", texts},
            {"sounds", session.platform().takePlayedSounds()},
            {"opened", session.platform().takeOpenedAddresses()},
            {"objects", app.display.liveCount()},
            {"errors", errorCount(app)}};
}

// Fixes the phases at compile time, so that each gesture is a plain function whose pointer fits
// the table.
template <Phase... phases>
Json touch(Session& session, std::string arguments) {
    return finger(session, std::move(arguments), {phases...});
}

// Names are matched exactly, and a new command needs a handler of this signature and a row here.
constexpr std::pair<std::string_view, Json (*)(Session&, std::string)> commands[] = {
    {"wait", wait},
    {"down", touch<Phase::began>},
    {"move", touch<Phase::moved>},
    {"up", touch<Phase::ended>},
    {"tap", touch<Phase::began, Phase::ended>},
    {"type", type},
    {"open", open},
    {"event", event},
    {"shot", shot},
    {"frames", frames},
    {"look", look},
};

} // namespace

std::vector<SeenText> seenTexts(const App& app) {
    std::vector<SeenText> texts;
    const Transform turn = app.display.stageTurn();
    // The overlay comes after the stage because the list runs from back to front.
    for (const Ref<Group>& root : {app.display.stage(), app.display.overlay()})
        forEachShown(*root, [&](Object& object) {
            // This check is what makes the cast below valid.
            if (object.kind() != Object::Kind::text) return;
            const auto& label = static_cast<const Text&>(object);
            // The label's own origin is mapped to the content area first and then turned with the
            // stage.
            texts.push_back({label.text, turn(label.localToContent({})), label.size});
        });
    return texts;
}

int errorCount(App& app) {
    return caughtErrorCount(app) + app.engine.missingCount();
}

Json runCommand(Session& session, const std::string& line) {
    // std::getline removes only the line feed, so a line ending in CR LF still carries the CR,
    // which would stick to the last word.
    std::string arguments = line.ends_with('\r') ? line.substr(0, line.size() - 1) : line;
    const std::string name = takeWord(arguments);
    try {
        for (const auto& [known, command] : commands) {
            if (known != name) continue;
            const Json answer = command(session, std::move(arguments));
            return answer.is_null() ? Json::object() : answer;
        }
        // An empty line ends here too, with an empty name.
        throw Error("there is no command \"" + name + "\"");
    } catch (const std::exception& fault) {
        // A bad line costs one error answer, and the caller can go on with the next.
        return {{"error", fault.what()}};
    }
}

} // namespace glyph

/*
 * Runs the shared actions in two ways. The first damages the server's replies on their way in,
 * loses, doubles or delays some, and checks that the level and the tutorial flag hold. The second
 * turns on debug switches, runs the actions with developer mode off and then on, and searches the
 * console and the error reports for passwords, salts, tokens and receipts. Both begin with the
 * last action, the sign-up, to get a token.
 */
#include "account/facebook_utils.hpp"
#include "frame/encoding.hpp"
#include "frame/errors.hpp"
#include "frame/table_store.hpp"
#include "stress/actions.hpp"
#include "stress/stress_test.hpp"

namespace glyph {
namespace {

class BadReplies : public test::StressTest, public testing::WithParamInterface<int> {
protected:
    Json strangeValue() {
        static const Json values =
            Json::parse(R"([null, true, false, 0, 1, -1, 0.5, 2147483647, -2147483648, 999999999,
            1e300, 18446744073709551615, "", "0", "7", "NaN", "../../x", "é漢🙂", "file:///etc/passwd", [], {}, [[]],
            [null, 1, "a"], {"1": {}}, {"id": []}])");
        return oneIn(20) ? Json(std::string(2000, 'W')) : dice.pick(values);
    }

    /// Walks down a random path, and replaces or removes what it finds there.
    void mutate(Json& value) {
        // A scalar or an empty container has nothing to walk into, so it is replaced at once; a
        // filled one is replaced one time in twelve. Otherwise the walk goes one level deeper, so
        // it must end.
        if (!value.is_structured() || value.empty() || oneIn(12)) {
            value = strangeValue();
            return;
        }
        const auto inner = std::next(value.begin(), dice.between(0, static_cast<int>(value.size()) - 1));
        if (oneIn(10))
            value.erase(inner);
        else
            mutate(*inner);
    }

    std::string mutated(std::string text) {
        auto reply = parseJson(text);
        if (!reply || !reply->is_object()) return text;
        // Indexing adds a null "data" when the reply has none, and that null is then replaced by a
        // strange value. The object test is repeated because a change to the root may turn it into
        // something else.
        for (int changes = dice.between(1, 6); changes > 0 && reply->is_object(); --changes)
            mutate(oneIn(25) ? *reply : (*reply)["data"]);
        text = toJsonText(*reply);
        const int at = dice.between(0, static_cast<int>(text.size()) - 1);
        if (oneIn(30)) text[at] = static_cast<char>(dice.between(0, 255));
        if (oneIn(30)) text.resize(at);
        return text;
    }

    void deliverBadly(NetworkEvent reply, const NetworkListener& deliver) {
        ++replies;
        reply.response = mutated(reply.response.value_or(""));
        // One reply in 25 is lost, and one in 15 of the rest arrives twice.
        const int times = oneIn(25) ? 0 : oneIn(15) ? 2 : 1;
        // Each copy draws its own delay, so replies can overtake one another. The timer holds
        // copies of the listener and the reply, because both parameters are gone when it fires.
        for (int i = 0; i < times; ++i)
            app().timers.after(oneIn(5) ? Millis(dice.between(100, 3000)) : 0ms,
                               [deliver, reply] { deliver(reply); });
    }

    int replies = 0;
};

TEST_P(BadReplies, CrashNothingAndNeverMoveProgressBack) {
    constexpr int level = 7;
    seed(GetParam());
    startWatched();
    progress() = {.current_level = level, .seen_tutorial = true};
    appstate::Save(app());
    network.tamper = [this](const test::SentRequest& sent, NetworkEvent reply,
                            const NetworkListener& deliver) {
        // Hashing a password is slow on purpose, so the server's first good answer serves from then on.
        // On a busy machine that answer may not come in time, and then there is none to keep.
        const std::optional<Json> answer = reply.response ? parseJson(*reply.response) : std::nullopt;
        // This reads the reply before it is moved away below, and keeps the undamaged text.
        if (sent.params.contains("password") && answer && member(*answer, "success") == 1)
            network.answerText(sent.action, *reply.response);
        deliverBadly(std::move(reply), deliver);
    };

    const auto& actions = test::everyServerAction();
    for (const int wanted = setting("GLYPH_STRESS_REPLIES", 50); replies < wanted && !HasFailure();) {
        // Without a token only the sign-up is run; with one, any action may be drawn.
        const auto& signUp = actions.back();
        (app().appstate.api_token ? dice.pick(actions) : signUp)(app());
        wait(4 * frameTime);
        // The screens show whatever has got into the player's record.
        if (oneIn(3)) openAnyScreen();
        if (oneIn(100)) startWatched();
        wait(oneIn(10) ? 1s : frameTime);

        ASSERT_EQ(progress().current_level, level);
        ASSERT_TRUE(progress().seen_tutorial);
        if (HasFailure()) break;
        console.clear();
        network.forgetRequests();
    }
    // The loop watches the level in memory; this checks the saved copy as well.
    EXPECT_EQ(loadTable(app().engine, "appstate").value()["game_state"]["current_level"], level);
}

INSTANTIATE_TEST_SUITE_P(Shards, BadReplies, testing::Range(0, 8));

using Secrets = test::StressTest;

TEST_F(Secrets, ReachNeitherTheConsoleNorAReportWithEverySwitchOn) {
    // Left off: the two switches that hold requests back, and developer mode, which holds reports back
    // and so gets a round of its own.
    Json switches;
    for (const char* name :
         {"taps",          "fonts",   "map",      "ads",   "backtrack",    "api_urls",   "show_grid",
          "position_grid", "memory",  "facebook", "bg",    "console_mode", "sql",        "system_info",
          "zoom",          "time",    "store",    "spins", "playpage",     "font_names", "invisible",
          "logout",        "network", "text",     "user",  "earn"})
        switches[std::string("debug_") + name] = true;
    launch.settings.gen_config.api_salt = "s4ltyq7";
    launch.settings.gen_config.password_salt = "pepper-123";
    // A prefix is enough for values that end in something variable. "test receipt" has 12 bytes,
    // which base64 turns into 16 characters without padding, so its encoding also begins that of
    // "test receipt 42".
    std::set<std::string> secrets{
        "s4ltyq7",          "pepper-123",   test::typedPassword,      base64url(test::typedPassword),
        "simulated-token-", "test receipt", base64url("test receipt")};

    for (const bool developer : {false, true}) {
        switches["debug_devmode"] = developer;
        setDeveloperOverrides(switches);
        startWatched();
        const auto& actions = test::everyServerAction();
        actions.back()(app());
        wait(1s);
        FacebookUtils::Action(app(), "me");
        wait(1s);
        tapText("Log in");
        for (const auto& action : actions) {
            action(app());
            wait(frameTime);
            exception_handler(app(), "a condition");
            wait(11s);
            secrets.insert(app().appstate.api_token.value());
        }
    }

    ASSERT_THAT(network.requests("api/user_connect_facebook"), testing::Not(testing::IsEmpty()));
    std::string said = console;
    for (const auto& report : server().errorReports())
        said += report.error + report.traceback + report.filename;
    // Together with the Facebook check above, this shows that the request was sent and that
    // responses were logged, so finding no secret means something.
    ASSERT_THAT(said, testing::HasSubstr("******* RESPONSE ********"));
    for (const std::string& secret : secrets)
        for (const std::string& form : {secret, urlEscape(secret)}) {
            // On a hit, the message starts up to 200 characters earlier: a hit at 1000 shows text
            // from 800, a hit at 50 from 0.
            const std::size_t at = said.find(form);
            EXPECT_EQ(at, std::string::npos) << said.substr(at - std::min<std::size_t>(at, 200), 300);
        }
}

} // namespace
} // namespace glyph

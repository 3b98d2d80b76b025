/*
 * Checks how requests are built and signed, how replies are read, and how errors are reported to
 * the server. Most tests run against a simulated network that records requests and can be given
 * answers or taken offline. parse feeds raw reply text straight to the parser, while
 * reportsAfterFailing raises an error inside fxpcall and returns what the server has received.
 * Since reports are limited in time, the tests that count them depend on the waits between
 * failures.
 */
#include "frame/encoding.hpp"
#include "frame/errors.hpp"
#include "frame/log.hpp"
#include "frame/requests.hpp"
#include "support/game_test.hpp"

namespace glyph {
namespace {

using testing::HasSubstr;
using testing::Not;

class Requests : public test::GameTest {
protected:
    ReplyEnvelope parse(std::optional<std::string> text) {
        return parse_async_response(app(), {.response = std::move(text)});
    }
    // Returns all reports received so far, not just the new one, so callers compare running
    // totals. The 50 ms give the report time to arrive, and count towards the interval between two
    // failures.
    std::vector<server::ErrorReport> reportsAfterFailing() {
        ++expectedErrors;
        fxpcall(app(), [] { throw Error("it broke"); });
        wait(50ms);
        return server().errorReports();
    }
};

// Fixes every device fact and the clock, so that the URL and its signature come out the same on
// each run.
struct KnownDevice : Device {
    DeviceInfo facts{.model = "iPhone",
                     .platformName = "iPhone OS",
                     .platformVersion = "7.1",
                     .name = "Zoë's phone",
                     .architectureInfo = "iPhone5,2",
                     .pixelWidth = 640,
                     .pixelHeight = 1136};

    const DeviceInfo& info() const override { return facts; }
    Orientation orientation() const override { return Orientation::portrait; }
    std::int64_t clock() const override { return 1'400'000'000; }
    std::size_t memoryInUse() const override { return 0; }
    void hideStatusBar() override {}
    void registerForPush(const std::vector<std::string>&, const std::string&) override {}
    void vibrate() override {}
    bool openURL(const std::string&) override { return false; }
};

// The signature is what sha1sum gives for these two lines run together:
//   _app_type=free:_app_version=1.2:_architecture=iPhone5,2:_id=dev-1:_model=iPhone:
//   _name=Zoë's phone:_osname=iPhone OS:_osversion=7.1:bin=a b:ts=1400000000:abc1234
TEST_F(Requests, MatchAVectorWorkedOutByHand) {
    start();
    KnownDevice device;
    const Engine& real = app().engine;
    App known({device, real.console, real.files, real.graphics, real.audio, real.http},
              {.SERVER_URL = "https://game.invalid/quillstorm/", .gen_config = {.api_salt = "abc1234"}});
    known.ids.device_id = "dev-1";
    // The caller's ts of 1 gives way to the device clock, and its api_token is left out.
    // Parameters are sorted by name, and the signature is taken over the plain values, whereas the
    // URL carries them percent-encoded: ë becomes its two UTF-8 bytes, and even dots and hyphens
    // are escaped.
    EXPECT_EQ(
        buildRequestUrl(known, "api/genlog", {{"bin", "a b"}, {"ts", 1}, {"api_token", "the caller's"}}),
        "https://game.invalid/quillstorm/api/"
        "genlog?_app_type=free&_app_version=1%2e2&_architecture=iPhone5%2c2"
        "&_id=dev%2d1&_model=iPhone&_name=Zo%c3%ab%27s%20phone&_osname=iPhone%20OS&_osversion=7%2e1&bin=a%20b"
        "&ts=1400000000&sig=3409fcfc83fb63d038473024c08b771a8b3cb60f");
}

TEST_F(Requests, AnUnusableReplyReadsAsNoResponse) {
    start();
    // Well-formed JSON, but nested 100,000 arrays deep, so a parser that recurses without a limit
    // would exhaust the stack.
    const std::string deep =
        R"({"success":1,"data":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}";
    for (const std::string& text :
         {std::string(), std::string(R"({"success":1,"da)"), std::string("[1]"), std::string("7"),
          std::string("{}"), std::string("{\"success\":1,\"error\":\"\xff\"}"), deep}) {
        const ReplyEnvelope reply = parse(text);
        EXPECT_TRUE(reply.was_nil && reply.success == 0 && reply.error == "No response from server")
            << text.substr(0, 40);
    }
    // No text at all is a different case from an empty text: it sets no error.
    EXPECT_FALSE(parse(std::nullopt).error);

    // A field of the wrong type spoils only itself. The string "1" counts as success, the array
    // given as error is ignored, and the message list keeps its one string.
    const ReplyEnvelope odd = parse(R"({"success":"1","error":[],"message":["kept",{}],"ts":{}})");
    EXPECT_TRUE(odd.succeeded() && !odd.error);
    EXPECT_THAT(odd.message, testing::ElementsAre("kept"));
    EXPECT_FALSE(parse(R"({"success":{}})").success);
}

TEST_F(Requests, APlayerWhoseConnectionIsReallyRefusedIsToldSo) {
    // Set before start() so that the game launches with it. Nothing is expected to listen on that
    // port, so the system itself refuses the connection.
    launch.settings.SERVER_BASE_URL = "http://127.0.0.1:1";
    start();
    wait(3s);
    tapText("Play");
    wait(1s);
    EXPECT_TRUE(sees("No response from server"));
}

TEST_F(Requests, TheReplySignatureCoversTimeTextAndSalt) {
    start();
    // The signed text is ts, reply text and salt joined without separators, here "5" + "text" +
    // salt.
    const ReplyEnvelope reply{.ts = 5, .sig = sha1Hex("5text" + app().gen_config.api_salt)};
    EXPECT_TRUE(NetworkApi::validate_sig(app(), reply, "text"));
    EXPECT_FALSE(NetworkApi::validate_sig(app(), reply, "other text"));
}

TEST_F(Requests, TheBlockingFormAnswersThePayload) {
    start();
    network.answer("api/x", {{"payload", 7}});
    EXPECT_EQ(ExecuteServerAction(app(), "api/x", {}), 7);
    // Offline, the blocking call still returns, with a success of 0 in place of a payload.
    network.offline = true;
    EXPECT_EQ(ExecuteServerAction(app(), "api/x", {}), (Json{{"success", 0}}));
}

TEST_F(Requests, DebugSwitchesHoldRequestsBack) {
    start();
    // Drops the requests made by start(), so that the count begins at zero. Of the three calls
    // that follow, the first two with one switch on and the last with both, just one may get out.
    network.forgetRequests();
    app().debug.debug_step_through_api = true;
    genlog(app(), "dropped");
    ExecuteServerAction(app(), "api/user_info", {}, ignoreReply);
    app().debug.debug_quiet_mode = true;
    ExecuteServerAction(app(), "api/user_info", {}, ignoreReply);
    EXPECT_EQ(network.requests().size(), 1u);
}

TEST_F(Requests, ErrorsAreReportedAtMostOnceInTenSecondsAndNeverByADeveloper) {
    start();
    const auto first = reportsAfterFailing();
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0].error, "it broke");
    EXPECT_THAT(first[0].traceback, HasSubstr("reportsAfterFailing"));
    // The second failure comes 10.05 s after the first and is still held back; the third, at 11.1
    // s, goes through. The last wait is long enough for another report, so only devmode can
    // explain that none arrives.
    wait(10s);
    EXPECT_EQ(reportsAfterFailing().size(), 1u);
    wait(1s);
    EXPECT_EQ(reportsAfterFailing().size(), 2u);
    wait(11s);
    app().debug.debug_devmode = true;
    EXPECT_EQ(reportsAfterFailing().size(), 2u);
}

TEST_F(Requests, ReportsQuoteTheLastExchangeWithoutSecretsAndDoNotGrow) {
    setDeveloperOverrides({{"debug_api_urls", true}, {"debug_network", true}, {"debug_user", true}});
    startAsNewPlayer();
    const std::string token = *app().appstate.api_token;
    ExecuteServerAction(app(), "api/user_login_email", {{"password", "c2VjcmV0"}}, ignoreReply);
    // The reply brings a new token and 5000 characters of padding, to see that tokens in replies
    // are hidden too and that long exchanges are cut.
    parse(R"({"success":1,"data":{"api_token":"fresh-token","pad":")" + std::string(5000, 'x') + "\"}}");
    tdump(app(), {{"note", "it is " + token}, {"salt", app().gen_config.api_salt}});
    for (int i = 0; i < 8; ++i) {
        reportsAfterFailing();
        // Longer than the reporting interval, so each of the eight failures yields a report.
        wait(11s);
    }

    const auto reports = server().errorReports();
    ASSERT_EQ(reports.size(), 8u);
    EXPECT_THAT(reports[0].filename, HasSubstr("&password=&"));
    // By the second failure the last exchange is the first report itself. If each report quoted
    // the one before in full, the eighth would hold all the others, hence the limit on its size.
    EXPECT_THAT(reports[1].filename, HasSubstr("api/report_error"));
    EXPECT_LT(reports.back().filename.size(), 4100u);
    for (const std::string& secret :
         {token, app().gen_config.api_salt, std::string("c2VjcmV0"), std::string("fresh-token")}) {
        EXPECT_THAT(console, Not(HasSubstr(secret)));
        EXPECT_THAT(reports[0].filename, Not(HasSubstr(secret)));
    }
}

} // namespace
} // namespace glyph

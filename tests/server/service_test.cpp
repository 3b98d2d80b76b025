/*
 * Tests the server as a whole: signatures, its own failures, counters and error reports,
 * simultaneous requests, shutdown, and the pages and pictures it serves. Addresses made by
 * address() are signed, while those built on site() go out plain. Some tests also look behind
 * HTTP, through counter and errorReports or through a second Database opened on the same file.
 */
#include "server/database.hpp"
#include "server/served.hpp"

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include <fstream>
#include <future>

namespace glyph::server {
namespace {

using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;
using Service = Served;

TEST_F(Service, RefusesWhatIsNotProperlySignedOrKnown) {
    const Json me = signUp();
    EXPECT_EQ(refusal("no_such_action"), "Unknown action");
    // The first request gains a parameter after it was signed, and the second has no signature at
    // all.
    EXPECT_THAT(fetch(address("user_info") + "&added=1").body, HasSubstr("Invalid signature"));
    EXPECT_THAT(fetch(site() + "api/user_info").body, HasSubstr("Invalid signature"));

    // The requests are properly signed and name a real player's id, but neither may stand in for a
    // valid token.
    for (const char* wrong : {"", "0123", "' OR 1=1 --"}) {
        token = wrong;
        EXPECT_EQ(refusal("user_info", {{"user_id", me["id"].dump()}}), "Please log in again");
    }
    // From here the client signs with a different salt from the one options() gave the server.
    salt = "another";
    EXPECT_EQ(refusal("user_create_noinfo"), "Invalid signature");
}

TEST_F(Service, ItsOwnFailureIsNoRefusal) {
    signUp();
    // Renaming a table under the running server makes its query fail. That has to give status 500
    // and a body that is not JSON, so it can't be mistaken for a refusal, which arrives as status
    // 200 with success 0.
    Database(options().database).script("ALTER TABLE blocks RENAME TO gone");
    const Fetched reply = fetch(address("user_info"));
    EXPECT_EQ(reply.status, 500);
    EXPECT_FALSE(Json::accept(reply.body));

    // Once the table is back, the same server has to answer again without a restart.
    Database(options().database).script("ALTER TABLE gone RENAME TO blocks");
    EXPECT_EQ(send("user_info")["success"], 1);
}

TEST_F(Service, NamesAFileItCannotUse) {
    // The server is destroyed first, so it no longer has the file open when 4096 letters replace
    // the contents.
    server.reset();
    std::ofstream(options().database) << std::string(4096, 'x');
    EXPECT_THAT([this] { restart(); }, testing::ThrowsMessage<std::runtime_error>(HasSubstr("server.db")));
}

TEST_F(Service, KeepsCountsAndLongErrorReportsWithoutAToken) {
    ask("genlog", {{"bin", "share"}, {"subbin", "mail"}, {"increment", "1"}});
    ask("genlog", {{"bin", "share"}, {"subbin", "mail"}, {"increment", "4"}});
    ask("genlog", {{"bin", "share"}});
    // The two counts for mail add up to 1 + 4 = 5. The one without a subbin or increment is kept
    // apart and adds 1.
    EXPECT_EQ(server->counter("share", "mail"), 5);
    EXPECT_EQ(server->counter("share"), 1);

    // A quote is escaped to three characters, so this value alone takes 180,000 in the address and
    // must still arrive whole.
    const std::string last_exchange(60'000, '"');
    ask("report_error",
        {{"error", "50% ?"}, {"traceback", "a\nb"}, {"filename", last_exchange}, {"line", "-1"}});
    EXPECT_THAT(server->errorReports(),
                testing::ElementsAre(testing::FieldsAre("50% ?", "a\nb", last_exchange, "-1")));
}

TEST_F(Service, AnswersManyAtOnce) {
    std::vector<std::future<Json>> replies;
    for (int i = 0; i < 24; ++i)
        replies.push_back(std::async(std::launch::async, [this] {
            return ask("genlog", {{"bin", "burst"}});
        }));
    // get() waits for the reply and throws again whatever went wrong on that thread. A count of 24
    // then shows that no increment was lost.
    for (auto& reply : replies) reply.get();
    EXPECT_EQ(server->counter("burst"), 24);
}

TEST_F(Service, HangsUpOnASilentPeerWhenItStops) {
    // The address is copied now because it is still needed after the server has been destroyed.
    const std::string url = server->baseUrl();
    const sockaddr_in peer{.sin_family = AF_INET,
                           .sin_port = htons(std::stoi(url.substr(url.rfind(':') + 1))),
                           .sin_addr = {htonl(INADDR_LOOPBACK)}};
    const int silent = socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_EQ(connect(silent, reinterpret_cast<const sockaddr*>(&peer), sizeof peer), 0);
    // The open connection that sends nothing must not keep others from being served.
    EXPECT_EQ(fetch(url + "/").status, 200);

    server.reset();
    char byte = 0;
    // A read of 0 bytes means that the server closed its end; stopping must not wait for the peer
    // to speak.
    EXPECT_EQ(read(silent, &byte, 1), 0);
    close(silent);
    EXPECT_EQ(fetch(url + "/").status, 0);
}

TEST_F(Service, HouseAdLeadsToThisRunsPort) {
    // Asking once before the restart would expose an ad address that was stored with the earlier
    // run's port.
    ask("adconfig");
    restart();
    const Json network = ask("adconfig")["networks"].at(0);
    EXPECT_EQ(network["name"], "admediator_houseads");
    const Json ad = network["networkParams"].at(0);
    EXPECT_THAT(fetch(ad["image"]).body, StartsWith("\x89PNG"));
    EXPECT_THAT(fetch(site() + "ads/house_full.png").body, StartsWith("\x89PNG"));
    EXPECT_EQ(fetch(ad["target"].get<std::string>() + "?&uid=device").status, 200);
}

TEST_F(Service, ServesPagesWhoseLinksWork) {
    for (const char* path :
         {"", "howto", "install", "faq", "news", "store/apple", "store/android", "store/premium",
          "support/anonymous_requests/new?email=%3cscript%3e&ticket[fields][1]=x"}) {
        const Fetched page = fetch(site() + path);
        EXPECT_EQ(page.status, 200) << path;
        EXPECT_THAT(page.content_type, StartsWith("text/html"));
        EXPECT_THAT(page.body, Not(HasSubstr("script")));
        for (std::size_t at = 0; (at = page.body.find("http://", at)) != std::string::npos; ++at)
            EXPECT_EQ(fetch(page.body.substr(at, page.body.find('\'', at) - at)).status, 200) << path;
    }
}

TEST_F(Service, ServesAPortraitForDigitsOnly) {
    std::set<std::string> portraits;
    // The set drops equal pictures, so a size of 6 means the six ids have six different portraits.
    // The two bytes checked are the start of a JPEG file.
    for (int id = 1; id <= 6; ++id)
        portraits.insert(fetch(fmt::format("{}pictures/10000000000000{}/picture", site(), id)).body);
    EXPECT_THAT(portraits, testing::AllOf(testing::SizeIs(6), testing::Each(StartsWith("\xff\xd8"))));
    // These have a missing id, an empty one, and one whose escaped slashes would climb out of the
    // folder.
    for (const char* path :
         {"pictures/picture", "pictures//picture", "pictures/..%2f..%2fwords2.txt/picture"})
        EXPECT_EQ(fetch(site() + path).status, 404) << path;
}

} // namespace
} // namespace glyph::server

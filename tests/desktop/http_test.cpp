/*
 * Runs the HTTP client against a small server on loopback, so no test needs the network. Site
 * supplies the replies, good and bad, and Web keeps the events that listeners receive. Through the
 * engine, requests are started and platform.wait then lets their listeners run; with a CurlHttp
 * made by the test, runUntil has to fetch and call the finished tasks. Events are compared in
 * order of arrival, so the order in which requests are started matters.
 */
#include "rig.hpp"

#include "desktop/net/curl_http.hpp"

#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/x509.h>

namespace glyph::desktop {
namespace {

using testing::ElementsAre;

/// Answers on loopback. "/held" does so only once it is released.
class Site {
public:
    // Port 0 takes any free one; a given port lets a test bring the site back at its former
    // address. The constructor returns only when the server is running, so the first request finds
    // it ready.
    explicit Site(int wantedPort = 0) {
        server_.Get("/echo", [](const auto& request, auto& reply) {
            reply.set_content(request.get_param_value("q") + request.get_header_value("X-Tag"), "text/plain");
        });
        server_.Get("/large", [](const auto&, auto& reply) {
            reply.set_content(std::string(5000, 'x'), "text/plain");
        });
        server_.Get("/go", [](const auto& request, auto& reply) {
            reply.set_redirect(request.get_param_value("to"));
        });
        // Blocks while the flag is false and passes at once after release(), so requests that come
        // later are not held.
        server_.Get("/held", [this](const auto&, auto&) { released_.wait(false); });
        server_.Get("/cut", [](const auto&, auto& reply) {
            // Announces 100 bytes, sends 4 and gives up, so the client sees a reply that breaks
            // off.
            reply.set_content_provider(100, "text/plain",
                                       [](std::size_t, std::size_t, httplib::DataSink& sink) {
                                           sink.write("half", 4);
                                           return false;
                                       });
        });
        port = wantedPort ? wantedPort : server_.bind_to_any_port("127.0.0.1");
        if (wantedPort) server_.bind_to_port("127.0.0.1", port);
        thread_ = std::jthread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::yield();
    }

    ~Site() {
        // Has to come before stop: a handler still waiting in /held would keep the listening call
        // from returning, and the join of thread_ would hang.
        release();
        server_.stop();
    }

    void release() {
        released_ = true;
        released_.notify_all();
    }

    int port = 0;

private:
    std::atomic<bool> released_ = false;
    httplib::Server server_;
    // Declared last and therefore joined first, while the server and the flag it works with still
    // exist.
    std::jthread thread_;
};

class Web : public Rig {
protected:
    NetworkListener noting() {
        return [this](const NetworkEvent& event) { events.push_back(event); };
    }

    // Listeners run here, on the test's own thread, as the completed tasks are called. There is no
    // time limit: the loop lasts until count events have arrived.
    void runUntil(Http& http, std::size_t count) {
        while (events.size() < count) {
            for (const Task& task : http.takeCompleted()) task();
            std::this_thread::sleep_for(1ms);
        }
    }

    // Optional, so that a test can take the site down and set it up again. It must precede base,
    // whose initializer reads the port.
    std::optional<Site> site{std::in_place};
    const std::string base = fmt::format("http://127.0.0.1:{}", site->port);
    std::vector<NetworkEvent> events;
    GameClock clock;
};

TEST_F(Web, RepliesComeInTheNextFrameInOrderAndPastAnyProxy) {
    // No server is expected on port 1, so a request that obeyed this variable would fail.
    setenv("http_proxy", "http://127.0.0.1:1", 1);
    // The target decodes to /echo?q=one, and the header has to survive the redirect: "one" and "!"
    // make "one!".
    engine.http.get(base + "/go?to=/echo%3Fq%3Done", noting(), {{"X-Tag", "!"}});
    engine.http.get(base + "/absent", noting());
    EXPECT_TRUE(events.empty());
    platform.wait(engine, frameTime);
    unsetenv("http_proxy");

    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].response, "one!");
    EXPECT_EQ(events[0].status, 200);
    // A 404 is still a complete reply, so it arrives as a status and not as an error.
    EXPECT_FALSE(events[1].isError);
    EXPECT_EQ(events[1].status, 404);
    EXPECT_EQ(engine.http.getBlocking(base + "/echo?q=two").response, "two");
}

TEST_F(Web, WhatCannotBeFetchedSafelyIsAnErrorWithoutTheQuery) {
    // The limit of 1000 bytes makes the 5000 of /large too many.
    CurlHttp http(engine.files, clock, false, {.replyBytes = 1000});
    const std::string addresses[] = {"file:///etc/passwd?secret", base + "/go?to=file:///etc/passwd",
                                     base.substr(7) + "/echo",    base + "/large?secret",
                                     base + "/cut?secret",        "http://127.0.0.1:1/?secret"};
    for (const std::string& address : addresses) http.get(address, noting());
    // The line break in the value would begin a second header, so this request has to fail too.
    http.get(base + "/echo", noting(), {{"X-Tag", "a\r\nX-Other: b"}});
    runUntil(http, std::size(addresses) + 1);
    for (const NetworkEvent& event : events) {
        // Bytes that did arrive, such as the four of /cut, are withheld as well.
        EXPECT_TRUE(event.isError && event.response == "");
        EXPECT_THAT(event.error, AllOf(Not(testing::IsEmpty()), Not(testing::HasSubstr("secret"))));
    }
}

/// A key and a certificate for 127.0.0.1 that nobody vouches for.
struct SelfSigned {
    SelfSigned() {
        // Versions count from 0, so 2 stands for X.509 version 3.
        X509_set_version(certificate.get(), 2);
        ASN1_INTEGER_set(X509_get_serialNumber(certificate.get()), 1);
        X509_gmtime_adj(X509_getm_notBefore(certificate.get()), 0);
        X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
        X509_set_pubkey(certificate.get(), key.get());
        X509_NAME* name = X509_get_subject_name(certificate.get());
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                                   reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
        // Subject and issuer are the same name, which makes it self-signed. Signing comes last
        // because the signature covers the fields set before it.
        X509_set_issuer_name(certificate.get(), name);
        X509_sign(certificate.get(), key.get(), EVP_sha256());
    }

    // X509_set_pubkey takes its own reference to the key, so both owners can free what they hold
    // in either order.
    Owned<EVP_PKEY, EVP_PKEY_free> key{EVP_EC_gen("P-256")};
    Owned<X509, X509_free> certificate{X509_new()};
};

TEST_F(Web, AServerWhoseCertificateIsNotTrustedIsNotBelieved) {
    const SelfSigned credentials;
    httplib::SSLServer server(credentials.certificate.get(), credentials.key.get());
    server.Get("/echo", [](const auto&, auto& reply) { reply.set_content("believed", "text/plain"); });
    const int port = server.bind_to_any_port("127.0.0.1");
    std::jthread serving([&] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();

    const NetworkEvent event = engine.http.getBlocking(fmt::format("https://127.0.0.1:{}/echo", port));
    // Needed before the scope ends: serving is joined there, and its listening call returns only
    // once the server stops.
    server.stop();
    EXPECT_TRUE(event.isError);
    EXPECT_EQ(event.response, "");
    EXPECT_THAT(event.error, testing::HasSubstr("certificate"));
}

TEST_F(Web, InAWindowASlowReplyHoldsUpNothingAndTimesOut) {
    CurlHttp patient(engine.files, clock, false);
    // The held request starts first, so "quick" can be the first event only if the two overlap.
    patient.get(base + "/held", noting());
    patient.get(base + "/echo?q=quick", noting());
    runUntil(patient, 1);
    EXPECT_EQ(events[0].response, "quick");
    EXPECT_EQ(patient.idleTime(), 0ms);

    EXPECT_TRUE(
        CurlHttp(engine.files, clock, false, {.totalTime = 50ms}).getBlocking(base + "/held").isError);
}

TEST_F(Web, AFailedDownloadLeavesTheOlderFileOrNone) {
    // The first download succeeds and the next two must leave its content alone. Unlike in get, a
    // 404 counts as an error here, since its body is not the wanted file.
    for (const char* path : {"/echo?q=first", "/absent", "/cut"})
        engine.http.download(base + path, Folder::documents, "file", noting());
    // The name leads out of the documents folder, so the download fails although the server's
    // reply is good.
    engine.http.download(base + "/echo", Folder::documents, "../file", noting());
    engine.http.download(base + "/cut", Folder::documents, "fresh", noting());
    platform.wait(engine, frameTime);

    std::vector<bool> failed;
    for (const NetworkEvent& event : events) failed.push_back(event.isError);
    EXPECT_THAT(failed, ElementsAre(false, true, true, true, true));
    EXPECT_EQ(engine.files.read(Folder::documents, "file"), "first");
    std::vector<std::string> left;
    // Listing the folder finds more than reading "file" would: neither a piece of "fresh" nor a
    // leftover partial file may remain.
    for (const auto& entry :
         std::filesystem::directory_iterator(*engine.files.pathFor(Folder::documents, "")))
        left.push_back(entry.path().filename());
    EXPECT_THAT(left, ElementsAre("file"));
}

TEST_F(Web, ReachabilityReportsTheFirstFindingAndEachChange) {
    std::vector<bool> findings;
    engine.http.watchReachability(
        base, [&](const ReachabilityEvent& event) { findings.push_back(event.isReachable); });
    platform.wait(engine, 5min);
    // One event after five minutes: a finding that repeats the last one is not reported.
    EXPECT_THAT(findings, ElementsAre(true));

    // Saved before reset destroys the site, because the watcher goes on asking the old address.
    const int port = site->port;
    site.reset();
    platform.wait(engine, 5min);
    site.emplace(port);
    // The wait is shorter here, so a return has to be noticed within 15 seconds.
    platform.wait(engine, 15s);
    EXPECT_THAT(findings, ElementsAre(true, false, true));
}

} // namespace
} // namespace glyph::desktop

/*
 * Fetches ad pages over real HTTP from a small server on the loopback address and checks the query
 * sent, the page shown and what a tap on its link does. WebAds points the ad serving host at that
 * server before the game starts, then configures admob as the network to draw. A test sets the
 * page with serve, opens a break, and reads what reached the server with takeRequests. The server
 * answers on threads of its own, so page and request list are shared under a mutex.
 */
#include "ads/ad_test.hpp"
#include "ads/url_text.hpp"

#include <httplib.h>
#include <mutex>
#include <thread>

namespace glyph::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// An ad network on a loopback port. It answers every request with one page.
class AdHost {
public:
    struct Request {
        std::string target;
        std::string userAgent;
    };

    AdHost() {
        // One request per connection, so no connection lingers after its reply.
        http_.set_keep_alive_max_count(1);
        http_.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
            const std::scoped_lock lock(mutex_);
            requests_.push_back({request.target, request.get_header_value("User-Agent")});
            response.set_content(page_, "text/html");
        });
        // Binding comes before the thread starts because the system picks the port and the address
        // must be known when the constructor ends. The loop below then waits until the server
        // accepts requests.
        address = fmt::format("http://127.0.0.1:{}", http_.bind_to_any_port("127.0.0.1"));
        thread_ = std::jthread([this] { http_.listen_after_bind(); });
        while (!http_.is_running()) std::this_thread::yield();
    }
    // Stopping makes listen_after_bind return, without which the join in the thread's destructor
    // would wait for good.
    ~AdHost() { http_.stop(); }

    void serve(std::string page) {
        const std::scoped_lock lock(mutex_);
        page_ = std::move(page);
    }
    std::vector<Request> takeRequests() {
        const std::scoped_lock lock(mutex_);
        // Hands over the list and leaves it empty, so a second call reports only what came in
        // between.
        return std::exchange(requests_, {});
    }

    std::string address;

private:
    httplib::Server http_;
    std::mutex mutex_;
    std::string page_;
    std::vector<Request> requests_;
    // Declared last so that it is destroyed first: the thread is joined while the server, mutex
    // and list it uses still exist.
    std::jthread thread_;
};

class WebAds : public AdTest {
protected:
    AdHost host;

    WebAds() {
        // Must be set before the start below, which takes the launch settings.
        launch.settings.ad_config.ad_serving_host = host.address;
        launch.settings.ad_config.second_ad_host = "http://localhost";
        startWithoutAds();
        configure({networkDef("admob", 100, {{"publisherId", "pub1"}})});
    }

    void showAdWithLink(const std::string& link) {
        host.serve(fmt::format(R"(<html><head></head><body><a href="{}">Go</a></body></html>)", link));
        openBreak();
        // Throws away the fetch of the page itself, so later counts come from the tap alone.
        host.takeRequests();
        network.forgetRequests();
    }

    void followLink() {
        tapText("Go");
        wait(100ms);
    }
};

TEST_F(WebAds, TheQueryGoesOutInOrderAndCountsTheRequests) {
    const auto request = [this] {
        AdMediator::loadNewAd(app());
        wait(2s);
        // Throws if nothing reached the server, which ends the test at once.
        return host.takeRequests().at(0);
    };
    const AdHost::Request first = request();
    const DeviceInfo& device = app().engine.device.info();
    EXPECT_EQ(
        first.target,
        fmt::format("/mads/gma?u_audio=1&hl=en&preqs=1&app_name=com.yourcompany.yourapp&u_h=480&cap_bs=1"
                    "&u_so=p&u_w=320&ptime=1&js=afma-sdk-i-v5.0.5&slotname=pub1&platform={}&submodel={}"
                    "&u_sd=2&format=300x250_mb&output=html&region=mobile_app&u_tz=-120&ex=1&client_sdk=1"
                    "&askip=1&caps=SdkAdmobApiForAds&jsv=3",
                    ads::formEncode(device.model), ads::formEncode(device.architectureInfo)));
    EXPECT_EQ(first.userAgent, AdMediator::getUserAgentString(app()));
    // A space becomes a plus, é its two UTF-8 bytes, and a bare line feed the pair %0D%0A that
    // form encoding asks for.
    EXPECT_EQ(ads::formEncode("Phone5,2 é\n"), "Phone5%2C2+%C3%A9%0D%0A");

    for (int i = 0; i < 3; ++i) request();
    configure({networkDef("admob", 100, {{"test", true}, {"appIdentifier", "our.app"}})});
    // This is the fifth request, hence preqs=5, and the four before it took 2 s apiece, hence
    // ptime=8000. The prl value varies, so anything from 500 to 699 passes.
    EXPECT_THAT(
        request().target,
        testing::MatchesRegex(".*&preqs=5&app_name=our.app&.*&ptime=8000&.*&slotname=testpublisher00&.*"
                              "&askip=0&.*&jsv=3&prl=[56][0-9][0-9]&net=wi&adtest=on"));
}

TEST_F(WebAds, ThePageShowsWithOurViewportAndLeavesWithTheBreak) {
    host.serve(R"(<html><head><meta name="viewport" content="x"></head><body><h1>Harbour Tea</h1>
        <p>Loose leaves from small gardens, sent to your door every month.</p>
        <p><a href="https://tea.example/">Try a box</a></p></body></html>)");
    openBreak();
    // Our viewport goes in right after the head tag, and the page's own is renamed so that it no
    // longer takes effect.
    EXPECT_THAT(app().engine.files.read(Folder::temporary, "webview.html").value_or(""),
                HasSubstr("<head>" + AdMediator::viewportMetaTagForPlatform(app()) +
                          R"(<meta charset='utf-8'><meta name="viewport_disabled" content="x">)"));
    wait(4200ms);
    ASSERT_TRUE(sees("Harbour Tea"));
    gallery("ad-html");
    EXPECT_TRUE(continueByTouch());
    EXPECT_FALSE(sees("Harbour Tea"));

    openBreak();
    // Leaving by a page change instead of the continue button must remove the web page too.
    open("splash");
    EXPECT_FALSE(sees("Harbour Tea"));
}

TEST_F(WebAds, AReplyWithoutAPageIsBackfilledAndALateOneIsDropped) {
    configure({networkDef("houseads", 0, Json::array({houseAd()}), 2)});
    host.serve("no fill");
    openBreak();
    EXPECT_TRUE(adImage(app()));

    host.serve("<html>Late</html>");
    AdMediator::show(app(), {});
    // Destroyed before the reply can be handled. Clearing the host then keeps the second ad from
    // fetching the page, so "Late" could appear only through the first request.
    AdMediator::destroy(app());
    app().settings.ad_config.ad_serving_host.clear();
    AdMediator::show(app(), {});
    wait(200ms);
    EXPECT_FALSE(sees("Late"));
}

TEST_F(WebAds, OnlyWebPagesAndStoreLinksLeaveTheGame) {
    // The ampersand is escaped twice: the page's own unescaping leaves &amp;, and u must still be
    // found behind it.
    const std::string message = "gmsg://ads/open?a=1&amp;amp;u=";
    const std::pair<std::string, std::string> cases[] = {
        {"https://shop.example/?from=file://x", "https://shop.example/?from=file://x"},
        {"http://localhost@evil.example/", "http://localhost@evil.example/"},
        {"http://localhost.evil.example/", "http://localhost.evil.example/"},
        {message + "itms-apps%3A%2F%2Fapp%3Fid%3D1", "itms-apps://app?id=1"},
        {message + "file%3A%2F%2F%2Fetc%2Fpasswd%3Fhttp://", ""},
        {message + "--help", ""},
        {"ssh://evil.example/http://", ""},
        {"file:///etc/passwd", ""},
        {host.address + "/more", ""},
    };
    for (const auto& [link, handedOver] : cases) {
        SCOPED_TRACE(link);
        showAdWithLink(link);
        followLink();
        EXPECT_EQ(fmt::to_string(fmt::join(opened(), " ")), handedOver);
        if (!handedOver.empty()) {
            EXPECT_FALSE(sees("Go"));
        }
        EXPECT_EQ(host.takeRequests().size(), link.starts_with(host.address) ? 1 : 0);
        // A password file shown in the page would contain "root:".
        EXPECT_THAT(texts(), testing::Each(testing::Not(HasSubstr("root:"))));
        EXPECT_EQ(screen(), "interstitial");
    }
}

TEST_F(WebAds, AClickIsReportedOnceAndOnlyOverHttp) {
    showAdWithLink("gmsg://ads/click?u=" + ads::formEncode(host.address + "/clicked?n=1"));
    followLink();
    // The second tap must not report the click again.
    followLink();
    EXPECT_THAT(host.takeRequests(), ElementsAre(testing::Field(&AdHost::Request::target, "/clicked?n=1")));

    showAdWithLink("gmsg://ads/click?u=gopher://127.0.0.1/");
    followLink();
    EXPECT_THAT(network.requests(), IsEmpty());
}

TEST_F(WebAds, TheMediatorsOwnListenerOpensLinksAndTheBreakGoesOn) {
    configure({networkDef("admob", 0), networkDef("engine", 100)});
    // The localhost link leaves the game here although it matches the second ad host, since this
    // listener has its own rule.
    for (const auto& [link, leaves] :
         {std::pair{"smb://evil.example/", false}, {"http://localhost/", true}}) {
        openBreak();
        app().engine.send(
            AdResponseEvent{.available = true, .htmlContent = fmt::format("<a href='{}'>Go</a>", link)});
        wait(100ms);
        followLink();
        EXPECT_EQ(opened().size(), leaves ? 1 : 0);
        EXPECT_NE(sees("Go"), leaves);
        // Whether or not the link left, the break still has to be ended by the player.
        EXPECT_TRUE(continueByTouch());
    }
}

} // namespace
} // namespace glyph::test

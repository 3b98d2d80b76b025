/*
 * Requests an HTML page over HTTP as an ad, adapts it to the popup and then decides what happens
 * to the addresses the page tries to load. requestAd sends a numbered request, receive checks the
 * answer and reports it, and urlRequest handles the popup's navigation afterwards. The request
 * counter feeds both the query and the test for late replies.
 */
#include "ads/adapters/makers.hpp"
#include "ads/links.hpp"
#include "ads/url_text.hpp"
#include "engine/address.hpp"
#include "frame/device.hpp"

#include <fmt/format.h>

// HTML ads, requested from the AdMob network over plain HTTP.

namespace glyph::ads {
namespace {

/// The page is laid out for our popup, whatever viewport it asks for.
std::string withOwnViewport(App& app, const std::string& html) {
    const std::string viewport = R"(<meta name="viewport)";
    // The page's own tag is renamed first, so that its name viewport becomes viewport_disabled.
    // The other way round, the tag inserted into the head could be renamed too.
    return replaceAll(replaceAll(html, viewport, viewport + "_disabled"), "<head>",
                      "<head>" + AdMediator::viewportMetaTagForPlatform(app) + "<meta charset='utf-8'>");
}

bool isAdHost(const AdConfig& config, const std::string& host) {
    // An address without a host must not match a configured host that is empty as well.
    return !host.empty() && (host == parseAddress(config.ad_serving_host).host ||
                             host == parseAddress(config.second_ad_host).host);
}

class WebAds : public AdNetworkAdapter {
public:
    using AdNetworkAdapter::AdNetworkAdapter;

    void init(const Json& params) override {
        test_ = asFlag(member(params, "test"));
        publisherId_ = test_ ? config_.test_publisher_id : memberText(params, "publisherId");
        appIdentifier_ = asText(member(params, "appIdentifier")).value_or("com.yourcompany.yourapp");
    }

    void requestAd() override {
        if (config_.ad_serving_host.empty()) return reportNoAd();
        lastClickUrl_.clear();
        lastOpenedUrl_.clear();
        if (++requests_ == 1) firstRequestTime_ = os_time(app);
        awaited_ = requests_;
        const auto onReply = [this, request = requests_](const NetworkEvent& reply) {
            // If request 3 was given up and 4 is under way, the reply to 3 finds 4 awaited and is
            // dropped. After destroy nothing is awaited, so no number matches.
            if (awaited_ == request) receive(reply);
        };
        app.engine.http.get(requestUrl(), onReply,
                            {{"User-Agent", AdMediator::getUserAgentString(app).value_or("")}});
    }

    /// A reply that comes late must not pass for the next break's.
    void destroy() override { awaited_.reset(); }

    UrlRequestListener customWebPopupListener() override {
        return [this](const std::string& url) { return urlRequest(url); };
    }

private:
    std::string requestUrl() const {
        const DeviceInfo& device = app.engine.device.info();
        // The first request has no earlier time to measure from, so it sends ptime 1, and one made
        // 42 seconds after it sends 42000. The askip value cycles from 0 to 4, so request 7 sends
        // 2.
        const bool first = requests_ == 1;
        const std::pair<const char*, ParamValue> query[] = {
            {"u_audio", 1},
            {"hl", "en"},
            {"preqs", requests_},
            {"app_name", appIdentifier_},
            {"u_h", 480},
            {"cap_bs", 1},
            {"u_so", "p"},
            {"u_w", 320},
            {"ptime", first ? 1 : (os_time(app) - firstRequestTime_) * 1000},
            {"js", "afma-sdk-i-v5.0.5"},
            {"slotname", publisherId_},
            {"platform", formEncode(device.model)},
            {"submodel", formEncode(device.architectureInfo)},
            {"u_sd", 2},
            {"format", "300x250_mb"},
            {"output", "html"},
            {"region", "mobile_app"},
            {"u_tz", -120},
            {"ex", 1},
            {"client_sdk", 1},
            {"askip", requests_ % 5},
            {"caps", "SdkAdmobApiForAds"},
            {"jsv", 3},
        };
        std::string url = config_.ad_serving_host + "/mads/gma?";
        for (const auto& [key, value] : query) url += fmt::format("{}={}&", key, value.text);
        url.pop_back();
        if (!first) url += fmt::format("&prl={}&net=wi", app.random.between(500, 600));
        return test_ ? url + "&adtest=on" : url;
    }

    void receive(const NetworkEvent& reply) {
        const std::string html = reply.response.value_or("");
        if (reply.isError || html.find("<html>") == html.npos) return report({.htmlContent = ""});
        // Set before the report, because the report leads the mediator to show the popup.
        placeSmallAd(app, {0, 50});
        report({.available = true, .htmlContent = withOwnViewport(app, html)});
    }

    /// True loads the address in the popup.
    bool urlRequest(const std::string& url) {
        // Messages are obeyed and not loaded. Web pages off the ad hosts leave the popup, and what
        // remains, such as the ad host's own pages, loads in it.
        const AddressParts address = parseAddress(url);
        if (address.scheme == "gmsg")
            obeyMessage(address.path, queryValue(address.query, "u"));
        else if (isWebAddress(url) && !isAdHost(config_, address.host))
            leavePopupFor(app, url, "adOpenUrl2");
        else
            return true;
        return false;
    }

    /// An ad's script may send the same message several times for one tap.
    void obeyMessage(const std::string& path, const std::string& url) {
        // The exchange stores the new address and yields the old one, so a repeat compares equal
        // and is skipped, as is an empty address at the start of an ad. Sending A, B, A acts three
        // times, since just the last address is remembered.
        if (path == "/click" && std::exchange(lastClickUrl_, url) != url) reportClick(app, url);
        if (path == "/open" && std::exchange(lastOpenedUrl_, url) != url)
            leavePopupFor(app, url, "adOpenUrl");
    }

    const AdConfig& config_ = app.settings.ad_config;
    std::string publisherId_;
    std::string appIdentifier_;
    bool test_ = false;
    int requests_ = 0;
    std::optional<int> awaited_;
    std::int64_t firstRequestTime_ = 0;
    std::string lastClickUrl_;
    std::string lastOpenedUrl_;
};

} // namespace

Adapter makeWebAds(App& app) {
    return std::make_unique<WebAds>(app);
}

} // namespace glyph::ads

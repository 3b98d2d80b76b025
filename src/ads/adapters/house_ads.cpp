#include "ads/adapters/makers.hpp"
#include "ads/url_text.hpp"

#include <fmt/format.h>

// The maker's own image ads.

namespace glyph::ads {
namespace {

struct HouseAd {
    std::string image;
    std::string target;
    std::string style;
    /// Makes each request's image address differ, to get past caches.
    bool salt = false;
};

std::string withDeviceId(const App& app, std::string target) {
    if (target.find('?') == target.npos) target += '?';
    return target + "&uid=" + app.ids.device_id;
}

std::string fillPlaceholders(const DeviceIds& ids, std::string url) {
    const std::tuple<const char*, const char*, std::optional<std::string>> placeholders[] = {
        {"DEVICEID", "%D%", ids.device_id},
        {"VID", "%V%", ids.t_vendor_id},
        {"AID", "%A%", ids.t_advertiser_id},
        {"MID", "%M%", ids.t_mac_address},
    };
    for (const auto& [word, mark, id] : placeholders)
        if (id) url = replaceAll(replaceAll(url, word, *id), mark, *id);
    return url;
}

class HouseAds : public AdNetworkAdapter {
public:
    using AdNetworkAdapter::AdNetworkAdapter;

    void init(const Json& params) override {
        ads_.clear();
        next_ = 0;
        for (const Json& record : elements(params)) {
            HouseAd ad{memberText(record, "image"), memberText(record, "target"),
                       asText(member(record, "style")).value_or("300x250"), asFlag(member(record, "salt"))};
            if (!ad.image.empty()) ads_.push_back(std::move(ad));
        }
    }

    void requestAd() override {
        if (ads_.empty()) return reportNoAd();
        const HouseAd& ad = ads_[next_];
        next_ = (next_ + 1) % ads_.size();

        AdResponseEvent response{.available = true,
                                 .imageUrl = fillPlaceholders(app.ids, ad.image),
                                 .adUrl = fillPlaceholders(app.ids, withDeviceId(app, ad.target)),
                                 .style = ad.style};
        if (ad.salt)
            response.imageUrl += fmt::format("&salt={}", app.random.between(10'000'000, 999'999'999));
        if (response.isFullscreen())
            AdMediator::setPosition(app, 0, 0);
        else
            placeSmallAd(app, {centerX(app), centerY(app)});
        report(response);
    }

private:
    std::vector<HouseAd> ads_;
    std::size_t next_ = 0;
};

class SpecialOffer : public AdNetworkAdapter {
public:
    using AdNetworkAdapter::AdNetworkAdapter;

    void init(const Json& params) override {
        price_ = memberText(params, "price");
        productId_ = memberText(params, app.settings.premium_mode ? "product_id_p" : "product_id");
    }

    void requestAd() override {
        const AdConfig& config = app.settings.ad_config;
        if (config.special_offer_image.empty() || config.special_offer_target.empty() ||
            config.special_offer_style.empty())
            return reportNoAd();
        trace(app, fmt::format("Offering {} at {}", productId_, price_));
        AdMediator::setPosition(app, 0, 0);
        report({.available = true,
                .imageUrl = config.special_offer_image,
                .adUrl = withDeviceId(app, config.special_offer_target),
                .style = config.special_offer_style});
    }

private:
    std::string price_;
    std::string productId_;
};

} // namespace

Adapter makeHouseAds(App& app) {
    return std::make_unique<HouseAds>(app);
}

Adapter makeSpecialOffer(App& app) {
    return std::make_unique<SpecialOffer>(app);
}

} // namespace glyph::ads

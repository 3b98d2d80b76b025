#pragma once

#include "ads/mediator.hpp"
#include "engine/services/web_views.hpp"

namespace glyph::ads {

/// Connects the mediator to one ad network. An adapter lives as long as the app.
class AdNetworkAdapter {
public:
    explicit AdNetworkAdapter(App& owner) : app(owner) {}
    AdNetworkAdapter(const AdNetworkAdapter&) = delete;
    virtual ~AdNetworkAdapter() = default;

    /// Runs for every configuration that names the network. The parameters may have any shape.
    virtual void init(const Json& networkParams) = 0;
    /// Reports an ad or that there is none, now or later, or lets the network show its own.
    virtual void requestAd() = 0;
    virtual void destroy() {}
    /// Empty leaves the links of an HTML ad to the mediator.
    virtual UrlRequestListener customWebPopupListener() { return {}; }

protected:
    void report(const AdResponseEvent& response) const { app.engine.runtime.dispatchEvent(response); }
    void reportNoAd() const { report({.available = false}); }
    /// The mediator's listener, for a plug-in or a bridge.
    NativeAdListener adresponse() const;
    AdServices& services() const { return *app.engine.services.ads; }

    App& app;
};

/// None for a name that is not one of the sixteen.
std::unique_ptr<AdNetworkAdapter> makeAdapter(App& app, std::string_view name);

/// What start-up has loaded; nothing in an enterprise build.
struct Plugins {
    std::shared_ptr<NativeModule> tolvaneUtils;
    std::shared_ptr<AdColonyPlugin> adcolony;
    std::shared_ptr<AdBuddizPlugin> AdBuddiz;
};

/// Logs when `debug_ads` is on.
void trace(const App& app, std::string_view text);

} // namespace glyph::ads

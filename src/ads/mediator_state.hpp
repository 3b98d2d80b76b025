#pragma once

#include "ads/adapter.hpp"
#include "ads/weights.hpp"

#include <set>

namespace glyph::ads {

/// A loaded adapter with what the mediator knows of its network.
struct Network {
    std::string name;
    std::unique_ptr<AdNetworkAdapter> adapter;
    double weight = 0;
    double priority = 0;
    /// It has had no ad for the present break.
    bool failedToLoad = false;
    bool usesWebPopup = false;
};

/// Which kind of device the ads are fetched and laid out for.
enum class AdPlatform { android, iPad, other };

struct MediatorState {
    /// Never shrinks, so the pointers below outlast any change of the configuration.
    std::map<std::string, Network> loaded;
    /// The registered ones, in the order in which they were first added.
    std::vector<Network*> networks;
    std::vector<std::pair<WeightRange, Network*>> weightTable;
    std::vector<Network*> backfillList;
    /// The `idx` of each network whose plug-in holds an ad. The draw does not consult it.
    std::set<int> cachedNetworks;

    RequestParams config_params;
    /// Both absent until a configuration is applied.
    std::optional<std::int64_t> configuredAt;
    std::optional<AdPlatform> platform;

    // The present ad
    Ref<Group> adDisplayGroup;
    Task closeFunction;
    Network* asked = nullptr;
    std::string current_network;
    Point position;
    AdResponseEvent heldAd;
    bool webPopupOpen = false;

    /// The network's place in the list, counted from 1; 0 when it is not registered.
    int idx(std::string_view name) const;
};

inline MediatorState& mediator(App& app) {
    return app.attached<MediatorState>();
}

void adResponseCallback(App& app, const AdResponseEvent& event);
/// Asks for the configuration again when there is none or it is more than an hour old.
void refreshConfiguration(App& app);

} // namespace glyph::ads

/*
 * Fetches the list of ad networks from the server and turns it into the tables that the mediator
 * chooses from. init sends the request, and a good reply adds the networks one by one and then
 * rebuilds the backfill order and the weight table. The loaded map owns the networks and their
 * adapters, while the other lists hold pointers into it, so an entry must keep its address.
 * refreshConfiguration asks again once the last good reply is over an hour old.
 */
#include "ads/mediator_state.hpp"
#include "frame/device.hpp"
#include "frame/errors.hpp"
#include "frame/log.hpp"

#include <limits>

namespace glyph {
namespace ads {
namespace {

// A record without an enabled field counts as enabled, and one without a weight gets 0.
AdNetworkDef readNetworkDef(const Json& record) {
    const Json& enabled = member(record, "enabled");
    return {.name = memberText(record, "name"),
            .enabled = enabled.is_null() || asFlag(enabled),
            .weight = asNumber(member(record, "weight")).value_or(0),
            .backfillpriority = asNumber(member(record, "backfillpriority")),
            .networkParams = member(record, "networkParams")};
}

AdPlatform platformOf(const DeviceInfo& device) {
    if (device.platformName == "Android") return AdPlatform::android;
    return device.model == "iPad" || device.model == "iPad Simulator" ? AdPlatform::iPad : AdPlatform::other;
}

/// The server's list, unless the developer's replaces it.
const Json& networkList(const App& app, const Json& data) {
    const Json& served = member(data, "networks");
    if (!app.debug.debug_adnetwork.is_structured()) return served;
    for (const Json& record : elements(served)) dump(app, record, "Network Def");
    return app.debug.debug_adnetwork;
}

void buildWeightTable(MediatorState& state) {
    state.backfillList = state.networks;
    // The lowest number comes first, and the stable sort keeps equal priorities in list order.
    // Sorting the copy leaves networks in the order that matches the ranges below.
    std::ranges::stable_sort(state.backfillList, {}, &Network::priority);

    std::vector<double> weights;
    for (const Network* network : state.networks) weights.push_back(network->weight);
    weights = normalisedWeights(std::move(weights));
    const std::vector<WeightRange> ranges = weightRanges(weights);
    state.weightTable.clear();
    for (std::size_t i = 0; i < ranges.size(); ++i) {
        state.networks[i]->weight = weights[i];
        state.weightTable.emplace_back(ranges[i], state.networks[i]);
    }
}

void applyConfiguration(App& app, const NetworkEvent& event) {
    // A failed reply keeps the former networks and leaves configuredAt alone, so a stale
    // configuration is asked for again later.
    if (event.isError || event.status != 200) return;
    const Json data = parse_async_response(app, event).data;
    if (data.is_null()) return;
    if (app.debug.debug_ads) rdump(app, data, "ADCONFIG");

    MediatorState& state = mediator(app);
    state.position = {};
    // An empty platform marks the first configuration, so the listener is added once. The test
    // must come before the platform is set.
    if (!state.platform)
        app.engine.runtime.on<AdResponseEvent>(
            [&app](const auto& response) { adResponseCallback(app, response); });
    state.platform = platformOf(app.engine.device.info());
    // One network that fails to start must not keep the others out.
    for (const Json& record : elements(networkList(app, data)))
        fxpcall(app, [&] { AdMediator::addNetwork(app, readNetworkDef(record)); });
    buildWeightTable(state);
    state.configuredAt = os_time(app);
}

Network* loadNetwork(App& app, const std::string& name) {
    auto& loaded = mediator(app).loaded;
    if (const auto found = loaded.find(name); found != loaded.end()) return &found->second;
    auto adapter = makeAdapter(app, name);
    return adapter ? &(loaded[name] = {name, std::move(adapter)}) : nullptr;
}

} // namespace

// Positions count from 1, so that 0 can mean absent: the second network gives 2.
int MediatorState::idx(std::string_view name) const {
    const auto found = std::ranges::find(networks, name, &Network::name);
    return found == networks.end() ? 0 : static_cast<int>(found - networks.begin()) + 1;
}

void refreshConfiguration(App& app) {
    constexpr int lifetimeSeconds = 3600;
    const MediatorState& state = mediator(app);
    // Configured at 1000, the list is still kept at 4600 and is fetched again from 4601 on.
    if (!state.configuredAt || *state.configuredAt + lifetimeSeconds < os_time(app))
        AdMediator::init(app, state.config_params);
}

} // namespace ads

namespace AdMediator {

void init(App& app, RequestParams params) {
    const RequestParams& kept = ads::mediator(app).config_params = std::move(params);
    ExecuteServerAction(app, "api/adconfig", kept,
                        [&app](const NetworkEvent& event) { ads::applyConfiguration(app, event); });
}

void addNetwork(App& app, const AdNetworkDef& def) {
    ads::MediatorState& state = ads::mediator(app);
    if (!def.enabled) {
        // Just the listing goes. The loaded entry and its adapter stay, so enabling the network
        // later reuses them.
        std::erase_if(state.networks,
                      [&def](const ads::Network* network) { return network->name == def.name; });
        return;
    }
    ads::Network* network = ads::loadNetwork(app, def.name);
    if (!network) return ads::trace(app, "There is no ad adapter named " + def.name);
    if (state.idx(def.name) == 0) state.networks.push_back(network);
    network->weight = def.weight;
    // Without a priority the network sorts behind those that have one.
    network->priority = def.backfillpriority.value_or(std::numeric_limits<double>::infinity());
    ads::trace(app, "Initializing " + def.name);
    network->adapter->init(def.networkParams);
}

} // namespace AdMediator
} // namespace glyph

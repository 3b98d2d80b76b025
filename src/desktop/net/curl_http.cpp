/*
 * Queues HTTP requests and hands their outcomes back as tasks. Calls from get, download and the
 * reachability probes gather in waiting_; takeCompleted starts them, on the multi handle or,
 * headless, by running each to its end, and returns the tasks that complete has queued. Listeners
 * are reached only through those tasks, so whoever takes them decides when they run. The tasks
 * point into this object and its watches_, so they must not be run after it is gone.
 */
#include "desktop/net/curl_http.hpp"

#include <utility>

namespace glyph::desktop {

namespace {
// Both spans count from the moment an outcome is noted, not from the start of the probe.
constexpr Millis probeWhileReachable = 60s;
constexpr Millis probeWhileUnreachable = 10s;
} // namespace

CurlHttp::CurlHttp(Files& files, const GameClock& clock, bool headless, HttpLimits limits)
    : files_(files), clock_(clock), headless_(headless), limits_(limits) {
    prepareCurl();
}

CurlHttp::~CurlHttp() {
    // An easy handle has to leave the multi handle before it is cleaned up, which happens when
    // running_ is destroyed after this body.
    for (const auto& [handle, running] : running_) curl().multi_remove_handle(multi_.get(), handle);
}

void CurlHttp::get(const std::string& url, NetworkListener listener, const HttpHeaders& headers) {
    waiting_.push_back({{url, headers}, std::move(listener)});
}

NetworkEvent CurlHttp::getBlocking(const std::string& url) {
    return Transfer({url}, limits_).perform();
}

void CurlHttp::download(const std::string& url, Folder folder, const std::string& name,
                        NetworkListener listener) {
    get(url, [this, folder, name, listener = std::move(listener)](const NetworkEvent& event) {
        const NetworkEvent outcome = store(event, folder, name);
        if (listener) listener(outcome);
    });
}

NetworkEvent CurlHttp::store(NetworkEvent event, Folder folder, const std::string& name) {
    if (event.isError) return event;
    // Integer division groups the codes: 204 / 100 is 2 and goes on to be written, 404 / 100 is 4
    // and becomes the error "Status 404".
    if (event.status / 100 != 2)
        return {.isError = true, .status = event.status, .error = "Status " + std::to_string(event.status)};
    try {
        files_.write(folder, name, *event.response);
        return {.status = event.status};
    } catch (const Error& error) {
        return {.isError = true, .status = event.status, .error = error.what()};
    }
}

std::vector<Task> CurlHttp::takeCompleted() {
    // Probes are queued first, so that one falling due starts within this same call.
    probeWhereDue();
    for (Call& call : std::exchange(waiting_, {})) start(std::move(call));
    if (!running_.empty()) collectFinished();
    return std::exchange(completed_, {});
}

void CurlHttp::start(Call call) {
    auto transfer = std::make_unique<Transfer>(call.request, limits_);
    CURL* handle = transfer->handle();
    // A refused request has no handle to add; perform then returns the failure at once, in a
    // window too.
    if (headless_ || !handle) return complete(call, transfer->perform());
    if (!multi_) multi_.reset(curl().multi_init());
    curl().multi_add_handle(multi_.get(), handle);
    // libcurl holds the address of the Transfer for its write callback. The unique_ptr keeps that
    // address the same while the Call and Running are moved about.
    running_.emplace(handle, Running{std::move(call), std::move(transfer)});
}

void CurlHttp::collectFinished() {
    int left = 0;
    curl().multi_perform(multi_.get(), &left);
    while (const CURLMsg* message = curl().multi_info_read(multi_.get(), &left)) {
        // The extracted node keeps the transfer alive to the end of this round, past
        // multi_remove_handle. The result is read before that call, because removing the handle
        // invalidates the message.
        const auto finished = running_.extract(message->easy_handle);
        complete(finished.mapped().call, finished.mapped().transfer->finish(message->data.result));
        curl().multi_remove_handle(multi_.get(), finished.key());
    }
}

// The slash added to the watched address keeps a watch on port 80 from matching port 8080. A
// probe's own address lacks it, so probes report through noteProbe instead. An answer with status
// 500 still counts as reachable.
void CurlHttp::complete(const Call& call, NetworkEvent event) {
    // An answer from a watched server says as much as a probe, and sooner.
    for (Watch& watch : watches_)
        if (!event.isError && call.request.url.starts_with(watch.url + '/'))
            completed_.push_back([&watch] { report(watch, true); });
    if (call.listener)
        completed_.push_back([listener = call.listener, event = std::move(event)] { listener(event); });
}

bool CurlHttp::watchReachability(const std::string& url,
                                 std::function<void(const ReachabilityEvent&)> listener) {
    // Due at once, so the next takeCompleted sends the first probe. A list keeps its elements in
    // place, which the &watch captures rely on as more are added.
    watches_.push_back({.url = url, .listener = std::move(listener), .nextProbe = clock_.now()});
    return true;
}

void CurlHttp::probeWhereDue() {
    for (Watch& watch : watches_) {
        if (!watch.nextProbe || *watch.nextProbe > clock_.now()) continue;
        watch.nextProbe.reset();
        waiting_.push_back({{.url = watch.url, .connectOnly = true},
                            [this, &watch](const NetworkEvent& event) { noteProbe(watch, !event.isError); }});
    }
}

void CurlHttp::noteProbe(Watch& watch, bool reachable) {
    // Headless, minutes pass in an instant: a distant server is not called that often.
    if (!headless_ || isLoopback(watch.url))
        watch.nextProbe = clock_.now() + (reachable ? probeWhileReachable : probeWhileUnreachable);
    report(watch, reachable);
}

void CurlHttp::report(Watch& watch, bool reachable) {
    // An absent value differs from false as well as from true, so the first outcome is reported
    // either way; later ones only when they change.
    if (std::exchange(watch.reachable, reachable) == reachable) return;
    watch.listener({.address = watch.url, .isReachable = reachable, .isReachableViaWiFi = reachable});
}

std::optional<Millis> CurlHttp::idleTime() const {
    if (!waiting_.empty() || !running_.empty()) return 0ms;
    std::optional<Millis> probe;
    for (const Watch& watch : watches_) probe = sooner(probe, watch.nextProbe);
    if (!probe) return std::nullopt;
    // An overdue probe gives zero, not a negative time.
    return std::max(*probe - clock_.now(), Millis{});
}

} // namespace glyph::desktop

/*
 * Plays the network to the game in tests: each request is logged, then answered from the script or
 * passed to the real transport, and replies to get() go through one wrapper either way. Scripted
 * replies wait as tasks in ready_ until takeCompleted() hands them out, so their listener does not
 * run inside the call that asked. attach() must come first, since the forwarding calls and
 * takeCompleted() use real_.
 */
#include "support/scripted_http.hpp"

#include "engine/address.hpp"
#include "frame/format.hpp"

namespace glyph::test {
namespace {

NetworkEvent noConnection() {
    return {.isError = true, .response = "", .error = "no connection"};
}

} // namespace

void ScriptedHttp::release() {
    holding_.clear();
    // A held task calls its listener directly, so the reply skips tamper, and one that was lost on
    // arrival stays lost after restore().
    for (Task& task : std::exchange(held_, {})) ready_.push_back(std::move(task));
}

void ScriptedHttp::restore() {
    offline = false;
    tamper = {};
    answers_.clear();
    lost_.clear();
    release();
}

std::vector<SentRequest> ScriptedHttp::requests(const std::string& action) const {
    std::vector<SentRequest> found;
    std::ranges::copy_if(requests_, std::back_inserter(found),
                         [&](const auto& sent) { return sent.action == action; });
    return found;
}

Http& ScriptedHttp::attach(Http& real) {
    real_ = &real;
    // Both queues hold listeners of the previous run, so they are emptied, while the script and
    // the request log carry over.
    ready_.clear();
    held_.clear();
    return *this;
}

SentRequest ScriptedHttp::note(const std::string& url) {
    SentRequest request{url};
    const std::size_t query = std::min(url.find('?'), url.size());
    if (const auto api = url.find("/api/"); api < query)
        request.action = url.substr(api + 1, query - api - 1);
    // Splitting comes before decoding, so an encoded & stays inside its value: "?a=1%262&b" gives
    // a = "1&2", and b is dropped for want of an equals sign.
    if (query < url.size())
        for (const std::string& pair : explode('&', url.substr(query + 1)))
            if (const auto equals = pair.find('='); equals != std::string::npos)
                request.params[percentDecode(pair.substr(0, equals))] =
                    percentDecode(pair.substr(equals + 1));
    requests_.push_back(request);
    return request;
}

std::optional<NetworkEvent> ScriptedHttp::scriptedReply(const SentRequest& request) const {
    if (offline) return noConnection();
    if (answers_.contains(request.action))
        return NetworkEvent{.status = 200, .response = answers_.at(request.action)};
    return std::nullopt;
}

void ScriptedHttp::get(const std::string& url, NetworkListener listener, const HttpHeaders& headers) {
    const SentRequest request = note(url);
    // Loss is checked first, then holding, then tamper, against the settings at the moment the
    // reply arrives, not when the request was made. Answers from the script take this path too.
    const auto arrived = [this, request, listener](const NetworkEvent& real) {
        const NetworkEvent reply = lost_.contains(request.action) ? noConnection() : real;
        if (holding_.contains(request.action))
            held_.push_back([listener, reply] { listener(reply); });
        else if (tamper)
            tamper(request, reply, listener);
        else
            listener(reply);
    };
    if (const auto reply = scriptedReply(request))
        ready_.push_back([arrived, reply] { arrived(*reply); });
    else
        real_->get(url, arrived, headers);
}

NetworkEvent ScriptedHttp::getBlocking(const std::string& url) {
    // A blocking reply obeys offline and answer(), but not loss, holding or tamper.
    const auto reply = scriptedReply(note(url));
    return reply ? *reply : real_->getBlocking(url);
}

void ScriptedHttp::download(const std::string& url, Folder folder, const std::string& name,
                            NetworkListener listener) {
    note(url);
    if (offline)
        ready_.push_back([listener] { listener(noConnection()); });
    else
        real_->download(url, folder, name, std::move(listener));
}

bool ScriptedHttp::watchReachability(const std::string& url,
                                     std::function<void(const ReachabilityEvent&)> listener) {
    return real_->watchReachability(url, std::move(listener));
}

std::vector<Task> ScriptedHttp::takeCompleted() {
    std::vector<Task> tasks = std::exchange(ready_, {});
    for (Task& task : real_->takeCompleted()) tasks.push_back(std::move(task));
    return tasks;
}

} // namespace glyph::test

#pragma once

#include "engine/ports.hpp"
#include "frame/json.hpp"

#include <set>

namespace glyph::test {

struct SentRequest {
    std::string url;
    /// "api/user_info"; empty for an address that is no action of the game server.
    std::string action;
    std::map<std::string, std::string> params; // decoded
};

/// Stands between the game and the real network: it notes every request, and lets it through
/// unless the test has said otherwise for its action.
class ScriptedHttp : public Http {
public:
    /// Given the real reply, delivers whatever it likes, whenever it likes.
    using Tamper =
        std::function<void(const SentRequest&, NetworkEvent reply, const NetworkListener& deliver)>;

    /// No request leaves, and each completes as one without a connection does.
    bool offline = false;
    Tamper tamper;

    /// From now on the action never reaches the server and gets this reply.
    void answer(const std::string& action, const Json& envelope) { answerText(action, toJsonText(envelope)); }
    void answerText(const std::string& action, std::string body) { answers_[action] = std::move(body); }
    /// The action reaches the server, but its reply is lost.
    void loseReplies(const std::string& action) { lost_.insert(action); }
    /// The action reaches the server, but its replies wait for release().
    void hold(const std::string& action) { holding_.insert(action); }
    void release();
    /// Lets everything through again.
    void restore();

    /// Oldest first, across restarts.
    const std::vector<SentRequest>& requests() const { return requests_; }
    std::vector<SentRequest> requests(const std::string& action) const;
    void forgetRequests() { requests_.clear(); }

    /// For a new run of the game; replies held for the last one are dropped.
    Http& attach(Http& real);

    void get(const std::string& url, NetworkListener listener, const HttpHeaders& headers) override;
    NetworkEvent getBlocking(const std::string& url) override;
    void download(const std::string& url, Folder folder, const std::string& name,
                  NetworkListener listener) override;
    bool watchReachability(const std::string& url,
                           std::function<void(const ReachabilityEvent&)> listener) override;
    std::vector<Task> takeCompleted() override;

private:
    SentRequest note(const std::string& url);
    std::optional<NetworkEvent> scriptedReply(const SentRequest& request) const;

    Http* real_ = nullptr;
    std::vector<SentRequest> requests_;
    std::map<std::string, std::string> answers_;
    std::set<std::string> lost_, holding_;
    std::vector<Task> ready_, held_;
};

} // namespace glyph::test

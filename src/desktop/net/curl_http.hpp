#pragma once

#include "desktop/net/transfer.hpp"
#include "desktop/system/game_clock.hpp"

#include <list>

namespace glyph::desktop {

/// Requests start with the next frame. In a window they run side by side and never hold a frame up;
/// headless they run to their end there and then, in the order in which they were made.
class CurlHttp : public Http {
public:
    /// Made while the program has one thread.
    CurlHttp(Files& files, const GameClock& clock, bool headless, HttpLimits limits = {});
    ~CurlHttp() override;

    /// How long no listener can come due; absent when nothing is awaited.
    std::optional<Millis> idleTime() const;

    void get(const std::string& url, NetworkListener listener, const HttpHeaders& headers = {}) override;
    NetworkEvent getBlocking(const std::string& url) override;
    void download(const std::string& url, Folder folder, const std::string& name,
                  NetworkListener listener) override;
    bool watchReachability(const std::string& url,
                           std::function<void(const ReachabilityEvent&)> listener) override;
    std::vector<Task> takeCompleted() override;

private:
    struct Call {
        Request request;
        NetworkListener listener;
    };
    struct Running {
        Call call;
        std::unique_ptr<Transfer> transfer;
    };
    struct Watch {
        std::string url;
        std::function<void(const ReachabilityEvent&)> listener;
        std::optional<bool> reachable;
        std::optional<Millis> nextProbe; // absent while one is under way
    };

    void start(Call call);
    void collectFinished();
    void complete(const Call& call, NetworkEvent event);
    NetworkEvent store(NetworkEvent event, Folder folder, const std::string& name);
    void probeWhereDue();
    void noteProbe(Watch& watch, bool reachable);
    static void report(Watch& watch, bool reachable);

    Files& files_;
    const GameClock& clock_;
    bool headless_;
    HttpLimits limits_;
    Owned<CURLM, releaseTransfers> multi_;
    std::vector<Call> waiting_;
    std::map<CURL*, Running> running_;
    std::list<Watch> watches_;
    std::vector<Task> completed_;
};

} // namespace glyph::desktop

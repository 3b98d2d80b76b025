#pragma once

#include "desktop/system/owned.hpp"
#include "engine/ports.hpp"
#include "engine/time.hpp"

#include "desktop/net/curl_library.hpp"

namespace glyph::desktop {

struct HttpLimits {
    Millis connectTime = 10s;
    Millis totalTime = 30s;
    std::size_t replyBytes = 16 << 20;
};

struct Request {
    std::string url;
    HttpHeaders headers;
    /// Hangs up as soon as the server has answered the call.
    bool connectOnly = false;
};

/// Whether the address names this machine.
bool isLoopback(const std::string& url);

/// One request on its way.
class Transfer {
public:
    Transfer(const Request& request, const HttpLimits& limits);
    Transfer(const Transfer&) = delete;

    /// None when the request is refused; `finish` then says so.
    CURL* handle() const { return easy_.get(); }
    /// Runs it to its end on this thread.
    NetworkEvent perform();
    NetworkEvent finish(CURLcode code);

private:
    static std::size_t receive(char* data, std::size_t, std::size_t count, void* self);
    void setLimits(const HttpLimits& limits);
    void setHeaders(const HttpHeaders& headers);

    Owned<curl_slist, releaseHeaders> headers_;
    Owned<CURL, releaseTransfer> easy_;
    std::size_t maxBytes_;
    std::string body_;
};

} // namespace glyph::desktop

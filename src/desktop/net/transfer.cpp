/*
 * Checks one request and carries it out with a libcurl easy handle, gathering the reply in memory.
 * The constructor sets the handle up; after that either perform runs it on the calling thread, or
 * the owner drives it through a multi handle and passes the result to finish. Both ways end in
 * finish, which turns the result code and the body into a NetworkEvent. It moves the body out, so
 * it is to be called once.
 */
#include "desktop/net/transfer.hpp"

#include "engine/address.hpp"

namespace glyph::desktop {

namespace {

// A line break would let a value start a header line of its own, and a NUL would cut the text
// short at c_str(). The length 3 is needed for the view to include the NUL.
bool isOneLine(const std::string& text) {
    return text.find_first_of(std::string_view("\r\n\0", 3)) == std::string::npos;
}

bool isAcceptable(const Request& request) {
    const bool isWeb = isWebAddress(request.url) && !parseAddress(request.url).host.empty();
    return isWeb && isOneLine(request.url) && std::ranges::all_of(request.headers, [](const auto& header) {
               return isOneLine(header.first) && isOneLine(header.second);
           });
}

// A proxy cannot reach a server on this machine, whatever the environment says.
std::string hostsWithoutProxy() {
    // The lower-case name wins even when it is set to an empty text. A lone "*" is passed on as it
    // is, since libcurl takes it as a wildcard only when nothing else is in the list.
    const char* named = std::getenv("no_proxy");
    if (!named) named = std::getenv("NO_PROXY");
    const std::string hosts = named ? named : "";
    return hosts == "*" ? hosts : "localhost,127.0.0.0/8,::1," + hosts;
}

} // namespace

bool isLoopback(const std::string& url) {
    const std::string host = parseAddress(url).host;
    return host == "localhost" || host == "127.0.0.1" || host == "[::1]";
}

Transfer::Transfer(const Request& request, const HttpLimits& limits) : maxBytes_(limits.replyBytes) {
    if (!isAcceptable(request)) return;
    easy_.reset(curl().easy_init());
    curl().easy_setopt(handle(), CURLOPT_URL, request.url.c_str());
    // easy_setopt is variadic and converts nothing, so a flag has to be passed as a real long.
    curl().easy_setopt(handle(), CURLOPT_CONNECT_ONLY, long{request.connectOnly});
    curl().easy_setopt(handle(), CURLOPT_NOPROXY, hostsWithoutProxy().c_str());
    // An idle connection would only hold up a local server that wants to stop.
    curl().easy_setopt(handle(), CURLOPT_FORBID_REUSE, long{isLoopback(request.url)});
    curl().easy_setopt(handle(), CURLOPT_WRITEFUNCTION, &Transfer::receive);
    curl().easy_setopt(handle(), CURLOPT_WRITEDATA, this);
    setLimits(limits);
    setHeaders(request.headers);
}

void Transfer::setLimits(const HttpLimits& limits) {
    curl().easy_setopt(handle(), CURLOPT_PROTOCOLS_STR, "http,https");
    // Without this a redirect could choose from a different set of protocols than the first
    // address.
    curl().easy_setopt(handle(), CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl().easy_setopt(handle(), CURLOPT_FOLLOWLOCATION, 1L);
    curl().easy_setopt(handle(), CURLOPT_MAXREDIRS, 8L);
    curl().easy_setopt(handle(), CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(limits.connectTime.count()));
    curl().easy_setopt(handle(), CURLOPT_TIMEOUT_MS, static_cast<long>(limits.totalTime.count()));
    curl().easy_setopt(handle(), CURLOPT_NOSIGNAL, 1L);
    // A name look-up that hangs is left behind, not waited for.
    curl().easy_setopt(handle(), CURLOPT_QUICK_EXIT, 1L);
}

// slist_append takes the old head and returns the one to keep, so ownership is let go and taken
// back around each call. libcurl does not copy the list: headers_ is declared before easy_ and so
// outlives the handle.
void Transfer::setHeaders(const HttpHeaders& headers) {
    for (const auto& [name, value] : headers)
        headers_.reset(curl().slist_append(headers_.release(), (name + ": " + value).c_str()));
    curl().easy_setopt(handle(), CURLOPT_HTTPHEADER, headers_.get());
}

std::size_t Transfer::receive(char* data, std::size_t, std::size_t count, void* self) {
    auto& transfer = *static_cast<Transfer*>(self);
    // Returning less than count makes libcurl stop with CURLE_WRITE_ERROR, which finish reports as
    // too large. With the default limit a body of exactly 16,777,216 bytes passes and one more
    // byte fails.
    if (transfer.body_.size() + count > transfer.maxBytes_) return 0;
    transfer.body_.append(data, count);
    return count;
}

NetworkEvent Transfer::perform() {
    return finish(handle() ? curl().easy_perform(handle()) : CURLE_URL_MALFORMAT);
}

NetworkEvent Transfer::finish(CURLcode code) {
    // An empty text, not an absent one: that is what tells a waiting player that no response came.
    const auto failure = [](const char* why) {
        return NetworkEvent{.isError = true, .response = "", .error = why};
    };
    if (!handle()) return failure("The address or a header is not acceptable");
    if (code == CURLE_WRITE_ERROR) return failure("The reply is too large");
    if (code != CURLE_OK) return failure(curl().easy_strerror(code));
    // CURLINFO_RESPONSE_CODE writes a long. A 404 is no error at this level; callers that mind
    // have to look at the status.
    long status = 0;
    curl().easy_getinfo(handle(), CURLINFO_RESPONSE_CODE, &status);
    return {.status = static_cast<int>(status), .response = std::move(body_)};
}

} // namespace glyph::desktop

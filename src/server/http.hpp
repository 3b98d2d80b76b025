#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace glyph::server {

// Ordered by key, byte by byte, as the signature wants them.
using Params = std::map<std::string, std::string>;

struct Request {
    std::string origin; // this server's own base address
    std::string path;
    Params params;
};

struct Response {
    int status = 200;
    std::string content_type = "text/plain; charset=utf-8";
    std::string body;
};

// Answers GET requests on a free loopback port, on threads of its own, until it is destroyed.
// A handler that throws gives status 500.
class HttpListener {
public:
    using Handler = std::function<Response(const Request&)>;

    explicit HttpListener(Handler handler);
    ~HttpListener();

    const std::string& origin() const;

private:
    class Server;
    std::unique_ptr<Server> server_;
};

} // namespace glyph::server

#include "server/http.hpp"

#include <httplib.h>

#include <atomic>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>

namespace glyph::server {
namespace {

constexpr const char* loopback = "127.0.0.1";
constexpr std::size_t worker_count = 3;
constexpr std::size_t longest_query = std::size_t{4} << 20;

// The library refuses a request line above 8 KB, and an error report, which quotes the last reply, is
// several times that. This stream keeps the query to itself and passes the rest of the request on.
class QueryCutter : public httplib::Stream {
public:
    explicit QueryCutter(Stream& inner) : inner_(inner) {}

    const std::string& query() const { return query_; }

    ssize_t read(char* out, size_t size) override {
        if (!in_request_line_) return inner_.read(out, size);
        if (inner_.read(out, 1) != 1) return -1;
        if (*out == '?' && !readQuery(*out)) return -1;
        in_request_line_ = *out != '\n';
        return 1;
    }

    ssize_t write(const char* data, size_t size) override { return inner_.write(data, size); }
    bool is_readable() const override { return inner_.is_readable(); }
    bool is_writable() const override { return inner_.is_writable(); }
    socket_t socket() const override { return inner_.socket(); }
    void get_remote_ip_and_port(std::string& ip, int& port) const override {
        inner_.get_remote_ip_and_port(ip, port);
    }
    void get_local_ip_and_port(std::string& ip, int& port) const override {
        inner_.get_local_ip_and_port(ip, port);
    }

private:
    // Leaves the byte that ended the query in `next`.
    bool readQuery(char& next) {
        while (query_.size() <= longest_query && inner_.read(&next, 1) == 1) {
            if (next == ' ' || next == '\n') return true;
            query_ += next;
        }
        return false;
    }

    Stream& inner_;
    std::string query_;
    bool in_request_line_ = true;
};

} // namespace

class HttpListener::Server : public httplib::Server {
public:
    explicit Server(HttpListener::Handler handler) : handler_(std::move(handler)) {
        new_task_queue = [] { return new httplib::ThreadPool(worker_count); };
        set_tcp_nodelay(true);
        // The default options would let another process share the port.
        set_socket_options([](socket_t) {});
        set_pre_routing_handler([this](const httplib::Request& in, httplib::Response& out) {
            Response response = respond(in);
            out.status = response.status;
            out.set_content(response.body, response.content_type);
            return HandlerResponse::Handled;
        });

        const int port = bind_to_any_port(loopback);
        if (port < 0) throw std::runtime_error("the local server found no free loopback port");
        origin_ = "http://" + std::string(loopback) + ":" + std::to_string(port);
        // With the library's backlog of five, a burst of picture downloads would stall for a second.
        ::listen(svr_sock_, SOMAXCONN);
        acceptor_ = std::thread([this] {
            listen_after_bind();
            ended_ = true;
        });
    }

    ~Server() override {
        hangUp();
        // A stop that comes before the acceptor has started would be lost.
        while (!is_running() && !ended_) std::this_thread::yield();
        stop();
        acceptor_.join();
    }

    const std::string& origin() const { return origin_; }

private:
    Response respond(const httplib::Request& in) const {
        if (in.method != "GET" && in.method != "HEAD") return {.status = 405, .body = "Method not allowed"};
        try {
            return handler_({origin_, in.path, Params(in.params.begin(), in.params.end())});
        } catch (const std::exception& failure) {
            return {.status = 500, .body = std::string("The local server failed: ") + failure.what()};
        }
    }

    // One request to a connection: on loopback a new one costs nothing, and none ties up a worker.
    bool process_and_close_socket(socket_t connection) override {
        const bool served =
            admit(connection) &&
            httplib::detail::process_client_socket(connection, read_timeout_sec_, 0, write_timeout_sec_, 0,
                                                   [this](httplib::Stream& stream) { return serve(stream); });
        const std::scoped_lock lock(mutex_);
        connections_.erase(connection);
        httplib::detail::close_socket(connection);
        return served;
    }

    bool serve(httplib::Stream& stream) {
        QueryCutter cutter(stream);
        bool closed = false;
        return process_request(cutter, true, closed, [&cutter](httplib::Request& request) {
            httplib::detail::parse_query_text(cutter.query(), request.params);
            request.headers.erase("Accept-Encoding"); // compressing would only cost time here
        });
    }

    bool admit(socket_t connection) {
        const std::scoped_lock lock(mutex_);
        connections_.insert(connection);
        return !stopping_;
    }

    // Wakes the workers that wait on a silent peer.
    void hangUp() {
        const std::scoped_lock lock(mutex_);
        stopping_ = true;
        for (const socket_t connection : connections_) ::shutdown(connection, SHUT_RDWR);
    }

    HttpListener::Handler handler_;
    std::string origin_;
    std::mutex mutex_;
    std::set<socket_t> connections_;
    bool stopping_ = false;
    std::atomic<bool> ended_ = false;
    std::thread acceptor_;
};

HttpListener::HttpListener(Handler handler) : server_(std::make_unique<Server>(std::move(handler))) {}

HttpListener::~HttpListener() = default;

const std::string& HttpListener::origin() const {
    return server_->origin();
}

} // namespace glyph::server

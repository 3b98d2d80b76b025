#pragma once

#include "desktop/scratch_folder.hpp"
#include "desktop/services/services.hpp"

#include <gmock/gmock.h>

namespace glyph::desktop {

/// Holds each request until the test answers it.
struct HeldHttp : Http {
    struct Request {
        std::string url;
        NetworkListener answer;
    };
    std::vector<Request> requests;

    void get(const std::string& url, NetworkListener listener, const HttpHeaders&) override {
        requests.push_back({url, std::move(listener)});
    }
    NetworkEvent getBlocking(const std::string&) override { throw Error("a service blocked on the network"); }
    void download(const std::string&, Folder, const std::string&, NetworkListener) override {
        throw Error("a service downloaded a file");
    }
    bool watchReachability(const std::string&, std::function<void(const ReachabilityEvent&)>) override {
        return false;
    }
    std::vector<Task> takeCompleted() override { return {}; }
};

/// The headless platform with its phone services, worked by finger and keyboard.
class ServicesRig : public testing::Test {
protected:
    ServicesRig();

    /// Starts anew on the same data folder.
    void restart(std::int64_t clock = 1'000'000);
    void wait(Millis span = 200ms) { platform->wait(*engine, span); }
    void tap(Point point);
    /// Taps the text, then lets the listeners run.
    void tap(const std::string& label);
    void drag(Point from, Point to);
    void type(const std::string& text) { engine->send(KeyEvent{.text = text}); }
    void press(KeyEvent::Key key) { engine->send(KeyEvent{key}); }

    std::vector<Ref<Text>> labels() const;
    std::vector<std::string> texts() const;
    Services& services() { return engine->services; }

    ScratchFolder scratch;
    /// The blank makes every file address need its encoding.
    std::filesystem::path data = scratch.path() / "game data";
    HeldHttp http;
    std::optional<Platform> platform;
    std::optional<Engine> engine;
};

} // namespace glyph::desktop

#pragma once

#include "desktop/scratch_folder.hpp"
#include "driver/driver.hpp"
#include "support/scripted_http.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace glyph::test {

/// The whole game, headless, on a virtual clock and a data folder of its own, with the local server.
/// A test fails when the game has caught more errors than `expectedErrors` by its end.
///
/// The environment variable GLYPH_DEVICE changes the default device, to see the gallery on another.
class GameTest : public ::testing::Test {
protected:
    GameTest();
    void TearDown() override;

    /// Change these before start().
    Launch launch;
    ScriptedHttp network;
    int expectedErrors = 0;

    /// Starts the game, or restarts it on the same data folder; the splash screen is up.
    void start();
    /// Starts, taps "Play" and waits for the main page.
    void startAsNewPlayer();
    /// Writes the developer overrides for the next start.
    void setDeveloperOverrides(const Json& switches);

    Session& session();
    App& app() { return session().app(); }
    Registry& registry() { return app().globalRegistry; }
    GameState& progress() { return app().appstate.game_state; }
    server::LocalServer& server() { return *session().localServer(); }
    const std::string& screen() { return registry().current_page_name; }
    std::filesystem::path dataFolder() const { return *launch.platform.data; }

    void wait(Millis span);
    /// Waits frame by frame; false when it has not come true within `limit`.
    bool waitUntil(const std::function<bool()>& condition, Millis limit = 10s);
    /// Changes to the screen and waits until it stands, also when it is built twice.
    void open(const std::string& name, PageParams params = {});

    /// No time passes in these.
    void touch(Phase phase, Point at);
    void tap(Point at);
    void tap(const Ref<Object>& object);
    /// Taps the frontmost text that reads exactly so; throws when there is none.
    void tapText(const std::string& text);
    /// Taps the frontmost image of that file; throws when there is none.
    void tapImage(const std::string& file);
    void swipe(const std::vector<Point>& path);
    /// Drags in frame-sized steps, over `time`.
    void drag(Point from, Point to, Millis time = 200ms);
    void type(const std::string& text);
    void pressKey(KeyEvent::Key key);

    std::vector<std::string> texts();
    bool sees(const std::string& text);
    /// The frontmost one that is shown; empty when there is none.
    Ref<Text> findText(const std::string& text);
    Ref<Image> findImage(const std::string& file);
    /// Those played or opened since the last call.
    std::vector<std::string> sounds() { return session().platform().takePlayedSounds(); }
    std::vector<std::string> opened() { return session().platform().takeOpenedAddresses(); }
    /// Everything printed since the test began. It is shown when the test fails.
    std::string console;

    /// Saves what is on the screen as build/gallery/NAME.png.
    void gallery(const std::string& name);

private:
    void stop();

    desktop::ScratchFolder scratch_;
    std::unique_ptr<Session> session_;
    int errorsOfEarlierRuns_ = 0;
};

} // namespace glyph::test

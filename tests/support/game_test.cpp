/*
 * Runs a whole game for a test and drives it by touches, keys and virtual time. The constructor
 * fills the launch settings, start() builds a session from them, and stop() ends it, carrying the
 * error count and the clock over to the next. Lookups search what is shown, and taps turn the
 * result into a touch position. TearDown stops the last session before it compares the error
 * total.
 */
#include "support/game_test.hpp"

#include "frame/format.hpp"
#include "frame/pages.hpp"

#include <csignal>
#include <fstream>

namespace glyph::test {
namespace {

namespace fs = std::filesystem;

template <class T, class Matches>
Ref<T> frontmost(const App& app, Matches matches) {
    Ref<T> found;
    // The last match wins and the overlay is searched after the stage, so a match on the overlay
    // beats one on the stage.
    for (const Ref<Group>& root : {app.display.stage(), app.display.overlay()})
        forEachShown(*root, [&](Object& object) {
            if (const auto candidate = refTo(object).as<T>(); candidate && matches(*candidate))
                found = candidate;
        });
    return found;
}

} // namespace

GameTest::GameTest() {
    // By default, writing to a closed socket ends the process with this signal; when it is
    // ignored, the write just fails.
    std::signal(SIGPIPE, SIG_IGN);
    launch.platform = {
        .data = scratch_.path(), .assets = GLYPH_ASSETS_DIR, .headless = true, .clock = 1'700'000'000};
    if (const char* device = std::getenv("GLYPH_DEVICE")) launch.platform.device = device;
    launch.platform.console = [this](std::string_view line) { (console += line) += '\n'; };
    launch.wrapHttp = [this](Http& real) -> Http& { return network.attach(real); };
}

void GameTest::TearDown() {
    stop();
    // The counts must be equal, so a test that expects an error also fails when none comes.
    EXPECT_EQ(errorsOfEarlierRuns_, expectedErrors) << "errors caught, or files missing";
    if (!HasFailure()) return;
    constexpr std::size_t shown = 3000;
    // With neither marker present, the last 3000 characters are shown. In a console of 10,000, a
    // marker at 4000 shows 4000 to 7000, while one at 9500 starts the output at 7000.
    const std::size_t fault = std::min(console.find("**ERROR**"), console.find("missing or broken"));
    std::cout << "From the console:\n"
              << console.substr(std::min(fault, console.size() - std::min(console.size(), shown)), shown)
              << "\n";
}

void GameTest::stop() {
    if (!session_) return;
    errorsOfEarlierRuns_ += errorCount(app());
    // The next session takes up the clock where this one left it, plus one.
    launch.platform.clock = app().engine.device.clock() + 1;
    session_.reset();
}

void GameTest::start() {
    // The old session must be gone before a new one opens the same data folder.
    stop();
    session_ = std::make_unique<Session>(launch);
}

void GameTest::startAsNewPlayer() {
    start();
    wait(600ms);
    tapText("Play");
    wait(600ms);
    if (screen() != "mainpage") throw Error("the sign-up led to " + screen());
}

void GameTest::setDeveloperOverrides(const Json& switches) {
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // next start.
    std::ofstream(dataFolder() / "DEV.json") << switches;
}

Session& GameTest::session() {
    if (!session_) throw Error("the game has not been started");
    return *session_;
}

void GameTest::wait(Millis span) {
    session().platform().wait(app().engine, span);
}

bool GameTest::waitUntil(const std::function<bool()>& condition, Millis limit) {
    // The condition is tested before the first wait and again after the last frame; a limit of
    // zero tests it once.
    for (Millis waited{}; !condition(); waited += frameTime) {
        if (waited >= limit) return false;
        wait(frameTime);
    }
    return true;
}

void GameTest::open(const std::string& name, PageParams params) {
    GamePages::ChangePage(app(), name, std::move(params));
    wait(1100ms);
}

void GameTest::touch(Phase phase, Point at) {
    app().engine.touch(phase, at);
}

void GameTest::tap(Point at) {
    swipe({at});
}

void GameTest::tap(const Ref<Object>& object) {
    tap(app().display.stageTurn()(object->contentBounds().center()));
}

void GameTest::tapText(const std::string& text) {
    const auto label = findText(text);
    if (!label)
        throw Error(fmt::format("no text \"{}\" on {} among: {}", text, screen(), fmt::join(texts(), " | ")));
    tap(label);
}

void GameTest::tapImage(const std::string& file) {
    const auto image = findImage(file);
    if (!image) throw Error(fmt::format("no image {} on {}", file, screen()));
    tap(image);
}

void GameTest::swipe(const std::vector<Point>& path) {
    // The path needs at least one point. A single point makes a tap: began and ended, with no move
    // between.
    touch(Phase::began, path.front());
    for (std::size_t i = 1; i < path.size(); ++i) touch(Phase::moved, path[i]);
    touch(Phase::ended, path.back());
}

void GameTest::drag(Point from, Point to, Millis time) {
    const double steps = std::max(std::ceil(time / frameTime), 1.0);
    touch(Phase::began, from);
    // The last step has a ratio of 1, so the finger is exactly at the end before it lifts. Even a
    // span of zero takes one step.
    for (int step = 1; step <= steps; ++step) {
        touch(Phase::moved, {std::lerp(from.x, to.x, step / steps), std::lerp(from.y, to.y, step / steps)});
        wait(frameTime);
    }
    touch(Phase::ended, to);
}

void GameTest::type(const std::string& text) {
    app().engine.send(KeyEvent{.text = text});
}

void GameTest::pressKey(KeyEvent::Key key) {
    app().engine.send(KeyEvent{.key = key});
}

std::vector<std::string> GameTest::texts() {
    std::vector<std::string> all;
    for (SeenText& seen : seenTexts(app())) all.push_back(std::move(seen.text));
    return all;
}

bool GameTest::sees(const std::string& text) {
    return bool(findText(text));
}

Ref<Text> GameTest::findText(const std::string& text) {
    return frontmost<Text>(app(), [&text](const Text& label) { return label.text == text; });
}

Ref<Image> GameTest::findImage(const std::string& file) {
    return frontmost<Image>(
        app(), [&file](const Image& image) { return image.picture && image.picture->file == file; });
}

void GameTest::gallery(const std::string& name) {
    const char* device = std::getenv("GLYPH_DEVICE");
    const fs::path folder = fs::path(GLYPH_GALLERY_DIR) / (device ? device : "");
    fs::create_directories(folder);
    session().platform().screenshot(app().engine, folder / (name + ".png"));
}

} // namespace glyph::test

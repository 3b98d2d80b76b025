#pragma once

#include "engine/engine.hpp"

namespace glyph::desktop {

struct Options {
    /// Holds the documents, caches and temporary folders; absent means the user's XDG folders.
    std::optional<std::filesystem::path> data;
    std::filesystem::path assets;
    std::string device = "iphone5";
    std::string windowTitle;
    /// No window, no sound device and no browser; the wall clock runs with game time from `clock`.
    bool headless = false;
    std::int64_t clock = 0;
    /// Takes the console's lines in place of standard error.
    std::function<void(std::string_view)> console;
};

/// The names that Options::device takes.
std::vector<std::string> deviceNames();

/// The ports on SDL2, OpenGL ES 2 and libcurl. It must outlive the engine that uses them.
class Platform {
public:
    /// Throws a std::runtime_error with one line for the user: no display, a data folder that cannot
    /// be written or that another copy of the game is using.
    explicit Platform(const Options& options);
    Platform(const Platform&) = delete;
    ~Platform();

    Ports ports();
    /// Where DEV.json and the local server's database live.
    std::filesystem::path dataFolder() const;

    /// Runs the window until it is closed.
    void run(Engine& engine);

    /// Headless: lets game time pass frame by frame; requests under way complete before each frame.
    void wait(Engine& engine, Millis span);
    void turnDevice(Engine& engine, Orientation orientation);
    /// Draws the scene to completion, whether or not it has changed.
    void draw(Engine& engine);
    /// Draws the scene and saves it as a PNG file; throws when it cannot.
    void screenshot(Engine& engine, const std::filesystem::path& file);
    /// Draws the scene and reads the colour at a point given in design units.
    Color pixelAt(Engine& engine, Point point);
    /// Headless: the sounds played and the addresses handed to the system since the last call.
    std::vector<std::string> takePlayedSounds();
    std::vector<std::string> takeOpenedAddresses();

    std::string clipboard() const;
    void setClipboard(const std::string& text);

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

} // namespace glyph::desktop

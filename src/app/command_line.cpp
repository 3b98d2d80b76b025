/*
 * Carries the whole run of both programs, from the command line to the exit status. The options
 * and the settings file become a `Launch`, a `Session` is built from it, and the caller's function
 * gets the session. Failures travel as exceptions to `runProgram`, which prints them and picks the
 * status by how far the run had come.
 */
#include "app/command_line.hpp"

#include <CLI/CLI.hpp>

#include <fmt/format.h>

#include <csignal>
#include <ctime>
#include <fstream>

namespace glyph {
namespace {

namespace fs = std::filesystem;

/// Beside the program, or one folder up for a build in a subfolder.
fs::path assetsFolder() {
    // The link names the running program itself, so the working directory does not matter.
    const fs::path home = fs::read_symlink("/proc/self/exe").parent_path();
    for (const fs::path& folder : {home, home.parent_path()})
        if (fs::is_directory(folder / "assets" / "images")) return folder / "assets";
    throw Error("there is no folder of assets in " + home.string());
}

// Each failure names the file, and one from `readSettings` is thrown again with the name in front.
Settings settingsFrom(const std::string& file) {
    const auto text = readTextFile(file);
    if (!text) throw Error(file + ": cannot be read");
    const auto overrides = parseJson(*text);
    if (!overrides) throw Error(file + ": not valid JSON");
    try {
        return readSettings(*overrides);
    } catch (const Error& fault) {
        throw Error(file + ": " + fault.what());
    }
}

/// Absent when only the help was asked for.
std::optional<Launch> readOptions(Program program, int argc, char** argv) {
    const bool driver = program == Program::driver;
    // The clock starts at the present time; only the driver has an option to replace it.
    Launch launch{.platform = {.headless = driver, .clock = std::time(nullptr)}};
    std::optional<std::string> data;
    std::optional<std::string> settingsFile;

    CLI::App options(driver ? "Glyph Tumble, headless, driven by commands on standard input"
                            : "Glyph Tumble");
    options.add_option("--data", data, "Where the documents, caches and temporary folders live")
        ->type_name("DIR");
    options.add_option("--settings", settingsFile, "JSON that overrides settings by their names")
        ->type_name("FILE");
    options.add_option("--device", launch.platform.device, "The device that the game believes it is on")
        ->check(CLI::IsMember(desktop::deviceNames()));
    if (driver)
        options.add_option("--clock", launch.platform.clock, "The wall clock to start from")
            ->type_name("SECONDS")
            ->check(CLI::Range(std::int64_t{0}, std::int64_t{100'000'000'000}));
    try {
        options.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        fmt::print("{}", options.help());
        return std::nullopt;
    }

    if (data) launch.platform.data = *data;
    if (settingsFile) launch.settings = settingsFrom(*settingsFile);
    // Read after the settings file, which may change the game's name.
    launch.platform.windowTitle = launch.settings.gen_config.game_name;
    return launch;
}

} // namespace

std::optional<std::string> readTextFile(const fs::path& file) {
    std::error_code ignored;
    std::ifstream in(file, std::ios::binary);
    // On Linux a directory can be opened as a stream, hence the second test. An empty file gives
    // an empty text, not an absent one.
    if (!in || fs::is_directory(file, ignored)) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), {});
}

int runProgram(Program program, int argc, char** argv, const std::function<void(Session&)>& run) {
    // A peer that hangs up must fail one request, not end the game.
    std::signal(SIGPIPE, SIG_IGN);
    int statusOfFault = 2;
    try {
        auto launch = readOptions(program, argc, argv);
        if (!launch) return 0;
        // From here on the options are good, so a later failure, such as missing assets, is no
        // longer the user's input and gives 1.
        statusOfFault = 1;
        launch->platform.assets = assetsFolder();
        Session session(std::move(*launch));
        run(session);
        return 0;
    } catch (const std::exception& fault) {
        fmt::print(stderr, "{}: {}\n", program == Program::driver ? "glyph-drive" : "glyph-tumble",
                   fault.what());
        return statusOfFault;
    }
}

} // namespace glyph

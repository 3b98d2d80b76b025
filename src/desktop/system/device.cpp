/*
 * Poses as a phone or tablet picked from a fixed table, and passes addresses and console text on
 * to the desktop. At construction the chosen profile is joined with identifiers read from the data
 * folder, or made there, and the result is kept in info_. Headless, time comes from the game clock
 * and opened addresses are collected instead of launched, so a run does not depend on the day or
 * on a browser.
 */
#include "desktop/system/device.hpp"

#include "desktop/system/disk.hpp"
#include "engine/address.hpp"

#include <fmt/format.h>

#include <fstream>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace glyph::desktop {

namespace {

struct Profile {
    const char *option, *model, *platform, *version, *architecture;
    int width, height;
    double heightInInches;
};

// Option names must differ, as profileNamed takes the first match. Sizes are upright, with the
// height in inches measured along the longer side.
constexpr Profile profiles[] = {
    {"iphone5", "iPhone", "iPhone OS", "7.1", "iPhone5,2", 640, 1136, 3.48},
    {"iphone4", "iPhone", "iPhone OS", "7.1", "iPhone4,1", 640, 960, 2.94},
    {"ipad", "iPad", "iPhone OS", "7.1", "iPad2,1", 768, 1024, 7.76},
    {"android", "Android Phone", "Android", "4.4", "ARM Neon", 800, 1280, 4.49},
    {"android-tall", "Android Phone", "Android", "4.4", "ARM Neon", 720, 1280, 4.18},
    {"kindle-fire", "Kindle Fire", "Android", "2.3.4", "ARM Neon", 600, 1024, 6.04},
};

const Profile& profileNamed(const std::string& name) {
    for (const Profile& profile : profiles)
        if (name == profile.option) return profile;
    throw std::runtime_error("unknown device " + name);
}

constexpr std::size_t idDigits = 32;

/// The hexadecimal digits of three identifiers in a row.
std::string storedIdentity(const std::filesystem::path& file) {
    // A file that is missing, cut or altered counts as no identity, and a new one replaces it.
    std::string digits = readFile(file).value_or("");
    if (digits.size() == 3 * idDigits && digits.find_first_not_of("0123456789abcdef") == std::string::npos)
        return digits;
    std::random_device chance;
    // Zero padding makes each draw exactly 8 digits, so 12 draws fill the 96 that the check above
    // demands.
    for (digits.clear(); digits.size() < 3 * idDigits;) digits += fmt::format("{:08x}", chance());
    replaceFile(file, digits);
    return digits;
}

std::string asUuid(std::string digits) {
    // Inserts from the back so that the earlier positions do not shift; 32 digits become groups of
    // 8, 4, 4, 4 and 12.
    for (const int at : {20, 16, 12, 8}) digits.insert(digits.begin() + at, '-');
    return digits;
}

DeviceInfo describe(const Profile& profile, const std::string& identity) {
    DeviceInfo info{.deviceID = identity.substr(0, idDigits),
                    .model = profile.model,
                    .platformName = profile.platform,
                    .platformVersion = profile.version,
                    .name = fmt::format("Desktop {}", profile.model),
                    .architectureInfo = profile.architecture,
                    .build = "desktop",
                    .pixelWidth = profile.width,
                    .pixelHeight = profile.height,
                    .heightInInches = profile.heightInInches,
                    .maxTextureSize = 4096};
    // The first 32 digits are the device's, the next 32 the vendor's and the last 32 the
    // advertiser's. On other platforms the latter two are left unset.
    if (info.platformName == "iPhone OS") {
        info.vendorID = asUuid(identity.substr(idDigits, idDigits));
        info.advertiserID = asUuid(identity.substr(2 * idDigits));
    }
    return info;
}

// True means only that the opener was started, not that it could show the address. `url` is a copy
// because the argument array needs writable text.
bool launchOpener(std::string url) {
    std::string program = "xdg-open";
    char* const arguments[] = {program.data(), url.data(), nullptr};
    pid_t child = 0;
    if (::posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments, environ) != 0) return false;
    // The opener may live as long as the browser does, so it is reaped off the game's thread.
    std::thread([child] {
        while (::waitpid(child, nullptr, 0) < 0 && errno == EINTR) continue;
    }).detach();
    return true;
}

} // namespace

std::vector<std::string> deviceNames() {
    std::vector<std::string> names;
    for (const Profile& profile : profiles) names.emplace_back(profile.option);
    return names;
}

// Throws for an unknown device name, or when a new identity cannot be saved. The data folder must
// already exist.
SimulatedDevice::SimulatedDevice(const Options& options, const std::filesystem::path& dataFolder,
                                 const GameClock& gameClock)
    : info_(describe(profileNamed(options.device), storedIdentity(dataFolder / "device-id"))),
      headless_(options.headless), clockAtStart_(options.clock), gameClock_(gameClock) {}

// Headless, a start of 1000 and 2.5 seconds of game time give 1002.
std::int64_t SimulatedDevice::clock() const {
    if (!headless_) return std::time(nullptr);
    // Sixty frames may add up to a hair less than a second.
    return clockAtStart_ + std::chrono::floor<std::chrono::seconds>(gameClock_.now() + 1us).count();
}

std::size_t SimulatedDevice::memoryInUse() const {
    // statm counts pages, so 2000 resident pages of 4096 bytes give 8192000. Both stay 0 if it
    // cannot be read.
    std::size_t mappedPages = 0, residentPages = 0;
    std::ifstream("/proc/self/statm") >> mappedPages >> residentPages;
    return residentPages * static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
}

// A zero byte is refused too, because the opener would see the text end there.
bool SimulatedDevice::openURL(const std::string& url) {
    // Without a scheme the opener would take the text for an option or for a file's name.
    if (schemeOf(url).empty() || url.find('\0') != std::string::npos) return false;
    if (!headless_) return launchOpener(url);
    opened_.push_back(url);
    return true;
}

void TextConsole::print(std::string_view text) {
    if (taker_) return taker_(text);
    // Joined first so that one call writes the whole line, and another thread's output cannot fall
    // between text and line break. A taker gets no line break.
    const std::string line = std::string(text) + '\n';
    std::fwrite(line.data(), 1, line.size(), stderr);
}

void TextConsole::flush() {
    std::fflush(stderr);
}

} // namespace glyph::desktop

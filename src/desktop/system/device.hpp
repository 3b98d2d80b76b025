#pragma once

#include "desktop/platform.hpp"
#include "desktop/system/game_clock.hpp"

#include <utility>

namespace glyph::desktop {

/// One of the phones and tablets that the game can believe it is on.
class SimulatedDevice : public Device {
public:
    /// The identifiers are made at the first start and kept in `dataFolder`.
    SimulatedDevice(const Options& options, const std::filesystem::path& dataFolder,
                    const GameClock& gameClock);

    void turn(Orientation orientation) { orientation_ = orientation; }
    std::vector<std::string> takeOpenedAddresses() { return std::exchange(opened_, {}); }

    const DeviceInfo& info() const override { return info_; }
    Orientation orientation() const override { return orientation_; }
    std::int64_t clock() const override;
    std::size_t memoryInUse() const override;
    bool openURL(const std::string& url) override;

    // A desktop has no status bar, push service or vibrator.
    void hideStatusBar() override {}
    void registerForPush(const std::vector<std::string>&, const std::string&) override {}
    void vibrate() override {}

private:
    DeviceInfo info_;
    bool headless_;
    std::int64_t clockAtStart_;
    const GameClock& gameClock_;
    Orientation orientation_ = Orientation::portrait;
    std::vector<std::string> opened_;
};

/// Standard error, unless someone else takes the lines.
class TextConsole : public Console {
public:
    explicit TextConsole(std::function<void(std::string_view)> taker) : taker_(std::move(taker)) {}

    void print(std::string_view text) override;
    void flush() override;

private:
    std::function<void(std::string_view)> taker_;
};

} // namespace glyph::desktop

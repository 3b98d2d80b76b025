#pragma once

#include "desktop/sound/mixer.hpp"
#include "desktop/system/game_clock.hpp"

#include <utility>

namespace glyph::desktop {

/// Keeps the channels by game time, so that sounds take as long in silence as when they are heard.
class ChannelAudio : public Audio {
public:
    /// Headless, it opens no device and notes what is played.
    ChannelAudio(const Files& files, const GameClock& clock, bool headless)
        : files_(files), clock_(clock), headless_(headless) {}

    /// How long no completion can come; absent when none is awaited.
    std::optional<Millis> idleTime() const;
    void setPaused(bool paused);
    std::vector<std::string> takePlayed() { return std::exchange(played_, {}); }

    std::shared_ptr<Sound> load(Folder folder, const std::string& name, bool stream) override;
    std::optional<int> freeChannel() override;
    void play(std::shared_ptr<Sound> sound, Playback playback) override;
    void stop(int channel) override;
    void stopAll() override;
    void collectGarbage() override;
    std::vector<Task> takeCompleted() override;

    // A desktop always mixes its programs' sounds and does not say who else is playing.
    bool otherAudioIsPlaying() const override { return false; }
    void setAmbientMode() override {}

private:
    struct Playing {
        std::shared_ptr<SoundFile> sound;
        std::optional<Millis> end; // absent for an endless loop
        Task onComplete;
    };
    struct Loaded {
        std::shared_ptr<SoundFile> sound;
        Millis lastUsed;
    };

    std::shared_ptr<SoundFile> open(Folder folder, const std::string& name, bool stream) const;
    Mixer* mixer();

    const Files& files_;
    const GameClock& clock_;
    bool headless_;
    std::optional<std::unique_ptr<Mixer>> mixer_; // absent until the first sound, empty without a device
    std::map<std::pair<std::string, bool>, Loaded> resources_;
    std::map<int, Playing> channels_;
    std::vector<Task> completed_;
    std::vector<std::string> played_;
};

} // namespace glyph::desktop

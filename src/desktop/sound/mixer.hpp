#pragma once

#include "engine/ports.hpp"
#include "engine/time.hpp"

struct Mix_Chunk;

namespace glyph::desktop {

inline constexpr int channelCount = 32;

struct SoundFile : Sound {
    std::string name;
    std::filesystem::path path;
    Millis length{};
    bool stream = false;
    std::shared_ptr<Mix_Chunk> samples; // decoded when it is first heard
};

/// The sound device. Channels count from 1.
class Mixer {
public:
    /// None where there is no device.
    static std::unique_ptr<Mixer> open();
    ~Mixer();

    void play(SoundFile& sound, const Playback& playback);
    void stop(int channel);
    bool isPlaying(int channel) const;
    void setPaused(bool paused);

private:
    struct Stream;

    Mixer();
    bool isStreaming(int channel) const;

    std::unique_ptr<Stream> stream_; // the library streams one file at a time
};

} // namespace glyph::desktop

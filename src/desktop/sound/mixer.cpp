#include "desktop/sound/mixer.hpp"

#include "desktop/system/owned.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>

namespace glyph::desktop {

struct Mixer::Stream {
    Owned<Mix_Music, Mix_FreeMusic> music;
    int channel;
};

Mixer::Mixer() = default;

std::unique_ptr<Mixer> Mixer::open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(channelCount);
    return std::unique_ptr<Mixer>(new Mixer);
}

Mixer::~Mixer() {
    stream_.reset();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Mixer::play(SoundFile& sound, const Playback& playback) {
    const auto volume = static_cast<int>(std::lround(std::clamp(playback.volume, 0.0, 1.0) * MIX_MAX_VOLUME));
    if (sound.stream && !stream_) {
        stream_.reset(new Stream{{Mix_LoadMUS(sound.path.c_str()), {}}, playback.channel});
        Mix_VolumeMusic(volume);
        // For a stream the library counts passes, not repeats.
        Mix_PlayMusic(stream_->music.get(), playback.loops < 0 ? -1 : playback.loops + 1);
        return;
    }
    if (!sound.samples) sound.samples.reset(Mix_LoadWAV(sound.path.c_str()), Mix_FreeChunk);
    Mix_Volume(playback.channel - 1, volume);
    Mix_PlayChannel(playback.channel - 1, sound.samples.get(), playback.loops);
}

bool Mixer::isStreaming(int channel) const {
    return stream_ && stream_->channel == channel;
}

void Mixer::stop(int channel) {
    if (isStreaming(channel))
        stream_.reset();
    else
        Mix_HaltChannel(channel - 1);
}

bool Mixer::isPlaying(int channel) const {
    return (isStreaming(channel) ? Mix_PlayingMusic() : Mix_Playing(channel - 1)) != 0;
}

void Mixer::setPaused(bool paused) {
    if (paused) {
        Mix_Pause(-1);
        Mix_PauseMusic();
    } else {
        Mix_Resume(-1);
        Mix_ResumeMusic();
    }
}

} // namespace glyph::desktop

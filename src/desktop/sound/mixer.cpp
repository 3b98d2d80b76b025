/*
 * Plays sounds through SDL_mixer, whose functions are looked up at run time. Mixer::open must
 * succeed first, because the playing methods call through mix(), which dereferences the table
 * without a check. A streamed file goes to the library's single music player, while other sounds
 * are decoded whole and mixed on numbered channels. stop and isPlaying choose between the two by
 * asking isStreaming whether the channel belongs to stream_.
 */
#include "desktop/sound/mixer.hpp"

#include "desktop/system/owned.hpp"
#include "desktop/system/shared_library.hpp"
#include "engine/error.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <optional>

namespace glyph::desktop {

namespace {

/// The mixer's library, opened with the sound device: the headless game never needs it.
struct MixerLibrary {
    // decltype takes the signature from the SDL_mixer header without using the function itself, so
    // nothing has to be linked.
    decltype(&Mix_OpenAudio) OpenAudio;
    decltype(&Mix_CloseAudio) CloseAudio;
    decltype(&Mix_Quit) Quit;
    decltype(&Mix_AllocateChannels) AllocateChannels;
    decltype(&Mix_LoadWAV_RW) LoadWAV_RW;
    decltype(&Mix_FreeChunk) FreeChunk;
    decltype(&Mix_LoadMUS) LoadMUS;
    decltype(&Mix_FreeMusic) FreeMusic;
    decltype(&Mix_Volume) Volume;
    decltype(&Mix_VolumeMusic) VolumeMusic;
    decltype(&Mix_PlayChannelTimed) PlayChannelTimed;
    decltype(&Mix_PlayMusic) PlayMusic;
    decltype(&Mix_HaltChannel) HaltChannel;
    decltype(&Mix_Playing) Playing;
    decltype(&Mix_PlayingMusic) PlayingMusic;
    decltype(&Mix_Pause) Pause;
    decltype(&Mix_PauseMusic) PauseMusic;
    decltype(&Mix_Resume) Resume;
    decltype(&Mix_ResumeMusic) ResumeMusic;
};

/// Absent where the library is missing, which plays on in silence as if there were no device.
const MixerLibrary* mixerLibrary() {
    // Runs once, on the first call. An Error becomes nullopt inside the initialiser, so a failed
    // lookup is remembered too and not tried again.
    static const std::optional<MixerLibrary> calls = []() -> std::optional<MixerLibrary> {
        try {
            static const SharedLibrary library("libSDL2_mixer-2.0.so.0");
// GLYPH_MIX(Volume) fills .Volume with the function named "Mix_Volume". Designated initialisers
// must keep the order of the fields above.
#define GLYPH_MIX(name) .name = library.function<decltype(&Mix_##name)>("Mix_" #name)
            return MixerLibrary{
                GLYPH_MIX(OpenAudio),
                GLYPH_MIX(CloseAudio),
                GLYPH_MIX(Quit),
                GLYPH_MIX(AllocateChannels),
                GLYPH_MIX(LoadWAV_RW),
                GLYPH_MIX(FreeChunk),
                GLYPH_MIX(LoadMUS),
                GLYPH_MIX(FreeMusic),
                GLYPH_MIX(Volume),
                GLYPH_MIX(VolumeMusic),
                GLYPH_MIX(PlayChannelTimed),
                GLYPH_MIX(PlayMusic),
                GLYPH_MIX(HaltChannel),
                GLYPH_MIX(Playing),
                GLYPH_MIX(PlayingMusic),
                GLYPH_MIX(Pause),
                GLYPH_MIX(PauseMusic),
                GLYPH_MIX(Resume),
                GLYPH_MIX(ResumeMusic),
            };
#undef GLYPH_MIX
        } catch (const Error&) {
            return std::nullopt;
        }
    }();
    return calls ? &*calls : nullptr;
}

/// Only called once the library is open.
const MixerLibrary& mix() {
    return *mixerLibrary();
}

void freeMusic(Mix_Music* music) {
    mix().FreeMusic(music);
}

} // namespace

// Destroying it frees the music, which also halts it if it is still playing.
struct Mixer::Stream {
    Owned<Mix_Music, freeMusic> music;
    int channel;
};

Mixer::Mixer() = default;

std::unique_ptr<Mixer> Mixer::open() {
    if (!mixerLibrary() || SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
    if (mix().OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        // SDL counts its subsystem starts, so the successful one above has to be undone.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // Without this the library has its default of 8 channels, and 9 to 32 would stay silent.
    mix().AllocateChannels(channelCount);
    return std::unique_ptr<Mixer>(new Mixer);
}

Mixer::~Mixer() {
    // Has to come before CloseAudio and Quit; the member's own destruction would come after them.
    stream_.reset();
    mix().CloseAudio();
    mix().Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Mixer::play(SoundFile& sound, const Playback& playback) {
    // Clamped, then scaled to the library's 0 to 128: 0.5 gives 64 and 1.7 gives 128.
    const auto volume = static_cast<int>(std::lround(std::clamp(playback.volume, 0.0, 1.0) * MIX_MAX_VOLUME));
    // While a stream is held, a second streamed file is decoded whole instead. stream_ outlives
    // the end of its music, until stop is called for its channel.
    if (sound.stream && !stream_) {
        stream_.reset(new Stream{{mix().LoadMUS(sound.path.c_str()), {}}, playback.channel});
        mix().VolumeMusic(volume);
        // For a stream the library counts passes, not repeats.
        mix().PlayMusic(stream_->music.get(), playback.loops < 0 ? -1 : playback.loops + 1);
        return;
    }
    // The samples stay with the SoundFile for later plays. The 1 has the library close the file.
    if (!sound.samples)
        sound.samples.reset(mix().LoadWAV_RW(SDL_RWFromFile(sound.path.c_str(), "rb"), 1),
                            [](Mix_Chunk* samples) { mix().FreeChunk(samples); });
    mix().Volume(playback.channel - 1, volume);
    // The library's channels count from 0. Here loops are repeats: 2 plays three times, and a
    // stream passes 3 for the same.
    mix().PlayChannelTimed(playback.channel - 1, sound.samples.get(), playback.loops, -1);
}

bool Mixer::isStreaming(int channel) const {
    return stream_ && stream_->channel == channel;
}

void Mixer::stop(int channel) {
    if (isStreaming(channel))
        stream_.reset();
    else
        mix().HaltChannel(channel - 1);
}

bool Mixer::isPlaying(int channel) const {
    return (isStreaming(channel) ? mix().PlayingMusic() : mix().Playing(channel - 1)) != 0;
}

void Mixer::setPaused(bool paused) {
    if (paused) {
        // -1 means all channels, but the music player is not among them and is paused apart.
        mix().Pause(-1);
        mix().PauseMusic();
    } else {
        mix().Resume(-1);
        mix().ResumeMusic();
    }
}

} // namespace glyph::desktop

/*
 * Plays sounds on numbered channels and works out from their lengths when they end, so completion
 * works even without an audio device. `play` and `stop` keep `channels_` in step with the mixer; a
 * stopped sound's callback moves to `completed_`, and the caller fetches it with `takeCompleted`.
 * `idleTime` tells how long it can wait before doing so.
 */
#include "desktop/sound/channel_audio.hpp"

#include "desktop/sound/sound_length.hpp"

namespace glyph::desktop {

namespace {
constexpr Millis keepUnusedFor = 60s;
} // namespace

std::shared_ptr<SoundFile> ChannelAudio::open(Folder folder, const std::string& name, bool stream) const {
    const auto length = soundLength(files_.read(folder, name).value_or(""));
    if (!length) return nullptr;
    auto sound = std::make_shared<SoundFile>();
    sound->name = name;
    sound->path = *files_.pathFor(folder, name);
    sound->length = *length;
    sound->stream = stream;
    return sound;
}

std::shared_ptr<Sound> ChannelAudio::load(Folder folder, const std::string& name, bool stream) {
    // A file outside the resources may be another one by the next time.
    if (folder != Folder::resource) return open(folder, name, stream);
    // Streamed and unstreamed forms of a file are separate entries. A failed load leaves an empty
    // one, so the next call tries again.
    Loaded& loaded = resources_[{name, stream}];
    if (!loaded.sound) loaded.sound = open(folder, name, stream);
    loaded.lastUsed = clock_.now();
    return loaded.sound;
}

std::optional<int> ChannelAudio::freeChannel() {
    for (int channel = 1; channel <= channelCount; ++channel)
        if (!channels_.contains(channel)) return channel;
    return std::nullopt;
}

Mixer* ChannelAudio::mixer() {
    // Opened on first use. The optional records that this was tried and the pointer inside whether
    // it succeeded, so a failure is not tried again.
    if (!mixer_) mixer_ = headless_ ? nullptr : Mixer::open();
    return mixer_->get();
}

void ChannelAudio::play(std::shared_ptr<Sound> sound, Playback playback) {
    const auto file = std::dynamic_pointer_cast<SoundFile>(sound);
    if (playback.channel == 0) playback.channel = freeChannel().value_or(0);
    if (!file || playback.channel < 1 || playback.channel > channelCount) return;

    // The sound replaced here still gets its completion callback.
    stop(playback.channel);
    if (headless_) played_.push_back(file->name);
    if (mixer()) mixer()->play(*file, playback);
    Playing& playing = channels_[playback.channel] = {.sound = file, .onComplete = playback.onComplete};
    // A sound of 2 s with 2 loops ends after 2 * 3 = 6 s. Negative loops leave `end` unset: it
    // plays until stopped.
    if (playback.loops >= 0) playing.end = clock_.now() + file->length * (playback.loops + 1.0);
}

void ChannelAudio::stop(int channel) {
    const auto playing = channels_.extract(channel);
    if (!playing) return;
    if (mixer()) mixer()->stop(channel);
    // Only queued, so a callback cannot start or stop sounds in the middle of this.
    if (playing.mapped().onComplete) completed_.push_back(std::move(playing.mapped().onComplete));
}

void ChannelAudio::stopAll() {
    while (!channels_.empty()) stop(channels_.begin()->first);
}

void ChannelAudio::setPaused(bool paused) {
    // Looks at `mixer_` directly, because `mixer()` would open the device just to pause it.
    if (mixer_ && *mixer_) mixer()->setPaused(paused);
}

void ChannelAudio::collectGarbage() {
    std::erase_if(resources_, [this](const auto& entry) {
        // A count of 1 is the cache's own reference, 0 a failed load.
        return entry.second.sound.use_count() <= 1 && clock_.now() - entry.second.lastUsed > keepUnusedFor;
    });
}

std::vector<Task> ChannelAudio::takeCompleted() {
    for (auto next = channels_.begin(); next != channels_.end();) {
        // Steps on before `stop` removes the current entry, which would invalidate the iterator.
        const auto& [channel, playing] = *next++;
        const bool due = playing.end && *playing.end <= clock_.now();
        // The device may lag behind the clock, so a sound the mixer still plays is left for a
        // later call.
        if (due && !(mixer() && mixer()->isPlaying(channel))) stop(channel);
    }
    return std::exchange(completed_, {});
}

std::optional<Millis> ChannelAudio::idleTime() const {
    // Waiting callbacks are due at once. Otherwise the soonest end counts, with 0 if it has
    // passed, and nothing is returned when no sound has an end.
    if (!completed_.empty()) return 0ms;
    std::optional<Millis> end;
    for (const auto& [channel, playing] : channels_) end = sooner(end, playing.end);
    if (!end) return std::nullopt;
    return std::max(*end - clock_.now(), Millis{});
}

} // namespace glyph::desktop

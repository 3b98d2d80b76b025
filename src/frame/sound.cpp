/*
 * Plays sounds, menu music and vibration, each behind its own switch. Sounds go through playSound,
 * whose handle has a channel only if something started; the registry holds the repeat timers and
 * the menu music's handle.
 */
#include "frame/sound.hpp"

namespace glyph {
namespace {

// With no player loaded, or no number in `audio_enabled`, only the device's switch counts.
bool soundIsOff(const App& app) {
    return app.appstate.audio_disabled || (app.user.info && asNumber((*app.user.info)["audio_enabled"]) == 0);
}

} // namespace

SoundHandle playSound(App& app, const std::string& path, double volume, SoundOptions options) {
    if (soundIsOff(app)) return {};
    Audio& audio = app.engine.audio;
    auto sound = audio.load(Folder::resource, path, options.stream);
    if (!sound) sound = audio.load(Folder::documents, path, options.stream);
    if (!sound) {
        app.engine.reportMissing(path);
        return {};
    }
    const auto channel = audio.freeChannel();
    if (!channel) return {};

    const Playback playback{*channel, volume, options.loops, std::move(options.onComplete)};
    audio.play(sound, playback);
    if (options.repeatEvery) {
        Timer& timer = app.globalRegistry.page_timers["audioPlay" + path];
        // Assigning over a running timer would leave it running, so the earlier repeat of this
        // path is cancelled first.
        timer.cancel();
        timer = app.timers.every(*options.repeatEvery, [&audio, sound, playback] {
            // Each repeat reuses the first channel and cuts off a run that is still sounding.
            audio.stop(playback.channel);
            audio.play(sound, playback);
        });
    }
    return {channel};
}

void playTapSound(App& app) {
    playSound(app, "sounds/tap.mp3", 0.5);
}

void startMenuMusic(App& app) {
    if (app.appstate.music_disabled || app.globalRegistry.menu_audio) return;
    const SoundHandle music = playSound(app, app.game_config.menu_music, 0.25, {.loops = 1, .stream = true});
    // Stored only if it started, so a later call can try again.
    if (music.channel) app.globalRegistry.menu_audio = music;
}

void stopAllSound(App& app) {
    app.engine.audio.stopAll();
    // Without this, startMenuMusic would take the music for still playing.
    app.globalRegistry.menu_audio.reset();
}

bool vibrate(App& app) {
    if (app.appstate.vibrate_disabled) return false;
    app.engine.device.vibrate();
    return true;
}

} // namespace glyph

#pragma once

#include "frame/app.hpp"

namespace glyph {

struct SoundOptions {
    int loops = 0; // repeats after the first time
    bool stream = false;
    /// Starts it again at this period until the screen changes.
    std::optional<Millis> repeatEvery;
    Task onComplete;
};

/// Plays a file of the resources, or else of the documents folder, unless the device's or the
/// player's switch is off. With every channel busy the sound is dropped.
SoundHandle playSound(App& app, const std::string& path, double volume = 1, SoundOptions options = {});
void playTapSound(App& app);

/// Starts the menu music, unless it is switched off or some music is playing already.
void startMenuMusic(App& app);
/// Stops every sound, the menu music too.
void stopAllSound(App& app);

/// False when vibration is switched off.
bool vibrate(App& app);

} // namespace glyph

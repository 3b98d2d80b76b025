/*
 * Plays one spin click at a time, stopping the former before the next starts.
 */
#include "dormant/wheel/click_sound.hpp"

#include "frame/sound.hpp"

namespace glyph::wheel {

void ClickSound::play(App& app, int number) {
    if (playing == number) return;
    stop(app);
    playing = number;
    // A fresh handle per sound lets a late completion clear only its own channel, not the newer
    // sound's.
    sound_ = std::make_shared<SoundHandle>();
    *sound_ = playSound(app, "sounds/fx/spinclick_" + std::to_string(number) + ".wav", 0.5,
                        {.loops = 1, .onComplete = [sound = sound_] { sound->channel.reset(); }});
}

void ClickSound::stop(App& app) {
    playing.reset();
    if (const auto channel = std::exchange(sound_->channel, std::nullopt)) app.engine.audio.stop(*channel);
}

} // namespace glyph::wheel

#pragma once

#include "frame/app.hpp"

namespace glyph::wheel {

/// The clicking of a spin, from the fastest, 1, to the slowest, 4.
class ClickSound {
public:
    /// Absent outside a spin.
    std::optional<int> playing;

    /// Nothing changes when that number is playing already.
    void play(App& app, int number);
    void stop(App& app);

private:
    /// Emptied when the sound ends, since another sound may then take the channel.
    std::shared_ptr<SoundHandle> sound_ = std::make_shared<SoundHandle>();
};

} // namespace glyph::wheel

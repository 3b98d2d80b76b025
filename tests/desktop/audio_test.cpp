/*
 * Plays short sounds through the desktop audio and checks when channels are taken, freed and
 * reported complete. Most tests use the rig's audio and move time with platform.wait; the last
 * builds its own ChannelAudio and steps a clock by hand. The count in completed is raised by the
 * callback that play attaches.
 */
#include "rig.hpp"

#include "desktop/sound/channel_audio.hpp"

#include <thread>

namespace glyph::desktop {
namespace {

class Sounds : public Rig {
protected:
    Sounds() {
        // A tenth of a second of 8-bit mono at 8000 samples a second.
        constexpr char header[] = "RIFF\x44\x03\0\0WAVEfmt \x10\0\0\0\x01\0\x01\0\x40\x1f\0\0\x40\x1f\0\0"
                                  "\x01\0\x08\0data\x20\x03\0\0";
        // The subtraction drops the closing zero of the literal but keeps those inside the header.
        // 800 samples at 0x80, the middle of unsigned 8-bit sound, are silence.
        addResource("tenth.wav", std::string(header, sizeof header - 1) + std::string(800, '\x80'));
    }

    void play(Audio& audio, const std::string& name, int loops, bool stream = false) {
        // With no channel free, value() throws.
        audio.play(
            audio.load(Folder::resource, name, stream),
            {.channel = audio.freeChannel().value(), .loops = loops, .onComplete = [this] { ++completed; }});
    }

    int completed = 0;
};

TEST_F(Sounds, ASoundHoldsItsChannelForItsLengthInGameTime) {
    // Nine loops mean ten plays of 0.1 s, so the end falls at 1 s, between the checks at 980 and
    // 1040 ms.
    play(engine.audio, "tenth.wav", 9);
    platform.wait(engine, 980ms);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(engine.audio.freeChannel(), 2);
    platform.wait(engine, 60ms);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(engine.audio.freeChannel(), 1);

    play(engine.audio, "sounds/tap.mp3", 0);
    platform.wait(engine, 30ms);
    EXPECT_EQ(completed, 1);
    platform.wait(engine, 1s);
    EXPECT_EQ(completed, 2);
    EXPECT_THAT(platform.takePlayedSounds(), testing::ElementsAre("tenth.wav", "sounds/tap.mp3"));
}

TEST_F(Sounds, EndlessLoopsCompleteOnlyWhenStopped) {
    while (engine.audio.freeChannel()) play(engine.audio, "tenth.wav", -1);
    platform.wait(engine, 1h);
    EXPECT_EQ(completed, 0);
    engine.audio.stopAll();
    // Completions arrive with the next frame, not inside stopAll.
    platform.wait(engine, frameTime);
    EXPECT_EQ(completed, channelCount);
}

TEST_F(Sounds, MissingAndBrokenFilesLoadAsNone) {
    addResource("text.mp3", "no sound at all");
    // The sizes in this header claim far more data than the file holds.
    addResource("cut.wav", "RIFF\xff\xff\xff\xffWAVEfmt \xff\xff\xff\xff");
    for (const char* name : {"absent.mp3", "text.mp3", "cut.wav"})
        EXPECT_FALSE(engine.audio.load(Folder::resource, name, false)) << name;
}

TEST_F(Sounds, SoundsAndStreamsCompleteWithADeviceAndWithoutOne) {
    for (const char* driver : {"dummy", "no-such-driver"}) {
        // Set before the audio object is made, so that it opens with this driver.
        setenv("SDL_AUDIODRIVER", driver, 1);
        GameClock clock;
        ChannelAudio audio(engine.files, clock, false);
        completed = 0;
        play(audio, "tenth.wav", 0);
        play(audio, "sounds/tap.mp3", 1, true);
        play(audio, "sounds/tap.mp3", 0, true);
        // Gives up after 3000 rounds, about 15 s of real time.
        for (int round = 0; round < 3000 && completed < 3; ++round) {
            clock.step(engine, 1s);
            // Finished sounds are handed over as tasks and run here, so completed changes on this
            // thread alone.
            for (const Task& task : audio.takeCompleted()) task();
            std::this_thread::sleep_for(5ms);
        }
        EXPECT_EQ(completed, 3) << driver;
    }
    unsetenv("SDL_AUDIODRIVER");
}

} // namespace
} // namespace glyph::desktop

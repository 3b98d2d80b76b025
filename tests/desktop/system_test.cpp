/*
 * Tests what the desktop platform provides from the operating system: files confined to their
 * folders, shared libraries, the device's identity and size, the clock and the opening of
 * addresses. Most tests use the engine the rig has already started. Those about restarts or
 * several copies construct more Platforms on other folders under the scratch path, because a data
 * folder admits one Platform at a time and frees it on destruction.
 */
#include "rig.hpp"

#include "desktop/system/shared_library.hpp"

#include <csignal>
#include <sys/resource.h>

namespace glyph::desktop {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;
using System = Rig;

TEST_F(System, FilesStayInsideTheirFolder) {
    engine.files.write(Folder::documents, "kept", "x");
    // The second name starts inside the folder and then climbs out of it. The last one is built
    // with its length, so the null byte stays in; as a plain C string it would end at "kept" and
    // name the file that exists.
    const std::string outside[] = {"../device-id", "a/../../device-id", (platform.dataFolder() / "device-id"),
                                   std::string("kept\0x", 6)};
    for (const std::string& name : outside) {
        EXPECT_FALSE(engine.files.pathFor(Folder::documents, name));
        EXPECT_FALSE(engine.files.exists(Folder::documents, name));
        EXPECT_FALSE(engine.files.read(Folder::documents, name));
        EXPECT_FALSE(engine.files.remove(Folder::documents, name));
        EXPECT_FALSE(engine.files.rename(Folder::documents, "kept", name));
        EXPECT_FALSE(engine.files.makeFolders(Folder::documents, name));
        // Writing reports a refused name by throwing, while the calls above return a false or
        // empty result.
        EXPECT_THROW(engine.files.write(Folder::documents, name, "y"), Error);
    }
    // Resources can be neither written nor removed, even under a valid name.
    addResource("fixed", "x");
    EXPECT_THROW(engine.files.write(Folder::resource, "fixed", "y"), Error);
    EXPECT_FALSE(engine.files.remove(Folder::resource, "fixed"));
    EXPECT_FALSE(engine.files.remove(Folder::caches, ""));
}

TEST(SharedLibrary, GivesItsFunctionsAndNamesWhatIsMissing) {
    const SharedLibrary curl("libcurl.so.4");
    EXPECT_THAT(curl.function<const char* (*)()>("curl_version")(), testing::StartsWith("libcurl/"));
    // The lookup itself throws, so the function type given here is not used for a call.
    EXPECT_THAT([&] { curl.function<void (*)()>("curl_no_such_thing"); },
                ThrowsMessage<Error>(HasSubstr("libcurl.so.4 has no curl_no_such_thing")));
    EXPECT_THAT([] { SharedLibrary("libno-such-library.so.1"); },
                ThrowsMessage<Error>(HasSubstr("libno-such-library.so.1 cannot be opened")));
}

TEST_F(System, FilesAndFoldersAreTheOwnersAlone) {
    ASSERT_TRUE(engine.files.makeFolders(Folder::documents, "a/b"));
    engine.files.write(Folder::documents, "a/b/c", "secret");
    // Clearing the owner's bits must leave nothing: modes 0600 and 0700 pass, while 0644 would
    // leave 0044. The walk also covers what the platform itself put into the folder.
    for (const auto& entry : fs::recursive_directory_iterator(platform.dataFolder()))
        EXPECT_EQ(entry.status().permissions() & ~fs::perms::owner_all, fs::perms::none) << entry.path();
}

TEST_F(System, AWriteThatFailsHalfwayLeavesTheOlderFileAndNothingElse) {
    engine.files.write(Folder::documents, "state", "old");
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Just the soft limit is lowered. Keeping the hard one allows the process to raise the limit
    // again afterwards.
    const rlimit tight{100, usual.rlim_max};
    // By default this signal ends the process when a write passes the limit; ignored, it lets the
    // write fail with an error. The 1000 bytes then break off after at most 100.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    EXPECT_THROW(engine.files.write(Folder::documents, "state", std::string(1000, 'n')), Error);
    // Restored before the checks, since limit and handler hold for the whole process and would
    // affect later tests.
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, handler);

    EXPECT_EQ(engine.files.read(Folder::documents, "state"), "old");
    // One entry means that the failed write left no partial file beside "state".
    EXPECT_EQ(std::distance(fs::directory_iterator(platform.dataFolder() / "documents"), {}), 1);
}

TEST_F(System, AStartClearsAwayASaveThatAKillCutShort) {
    const Options options = optionsIn(scratch.path() / "other");
    // Each temporary Platform is destroyed at the end of its statement, which frees the folder for
    // the next. The second name is planted as a leftover, which the following start must remove
    // while keeping "state".
    for (const char* name : {"state", ".saving-a1B2c3"})
        Platform(options).ports().files.write(Folder::documents, name, "token");
    Platform next(options);
    EXPECT_TRUE(next.ports().files.exists(Folder::documents, "state"));
    EXPECT_FALSE(next.ports().files.exists(Folder::documents, ".saving-a1B2c3"));
}

TEST_F(System, ADataFolderServesOneCopyAtATimeAndKeepsItsDeviceId) {
    const Options options = optionsIn(scratch.path() / "other");
    std::string firstId;
    {
        // The inner scope ends the first copy, so that the folder can be opened again below. While
        // it lives, a second one must throw.
        Platform first(options);
        firstId = first.ports().device.info().deviceID;
        EXPECT_THAT([&] { Platform second(options); },
                    ThrowsMessage<std::runtime_error>(HasSubstr("another copy")));
    }
    // The id comes back on a new start in the same folder, whereas the rig's own folder has a
    // different one.
    EXPECT_EQ(Platform(options).ports().device.info().deviceID, firstId);
    EXPECT_NE(engine.device.info().deviceID, firstId);
}

TEST_F(System, EachDeviceGetsItsContentArea) {
    std::vector<double> heights;
    for (const std::string& name : deviceNames())
        heights.push_back(
            contentAreaFor(Platform(optionsIn(scratch.path() / name, name)).ports().device.info()).height);
    // The heights follow the order of deviceNames(), so a new device needs its value at the same
    // place here.
    EXPECT_THAT(heights, ElementsAre(568, 480, 480, 512, 570, 512));
}

TEST_F(System, TwoPlatformsDrawSideBySide) {
    display.newText("I", 50, 50, {.size = 100})->fill = red;
    EXPECT_THAT(at(50, 50), Shows(red));
    {
        Platform other(optionsIn(scratch.path() / "other"));
        Engine otherEngine(other.ports());
        otherEngine.display.newText("I", 50, 50, {.size = 100})->fill = green;
        EXPECT_THAT(other.pixelAt(otherEngine, {50, 50}), Shows(green));
        EXPECT_THAT(at(50, 50), Shows(red));
    }
    // Looked at once more after the other platform is gone, as its teardown must not take anything
    // from this one.
    EXPECT_THAT(at(50, 50), Shows(red));
}

TEST_F(System, WaitingPlaysEveryFrameThatMattersAndMovesTheWallClock) {
    std::int64_t clockAtFiring = 0;
    int frames = 0;
    engine.timers.after(5min, [&] {
        clockAtFiring = engine.device.clock();
        // With no delay the timer fires about once a frame, so 1000 repeats are more than the
        // remaining second can use and some 60 are counted.
        engine.timers.repeat(0ms, 1000, [&](int) { ++frames; });
    });
    platform.wait(engine, 5min + 1s);
    // Five minutes are 300 seconds, so the clock must have started at 1000. The extra second makes
    // 1301.
    EXPECT_EQ(clockAtFiring, 1300);
    EXPECT_EQ(engine.device.clock(), 1301);
    EXPECT_NEAR(frames, 60, 1);
}

TEST_F(System, OnlyAddressesWithASchemeAreOpened) {
    // "-x:y" has a colon but no scheme, because a scheme has to begin with a letter.
    for (const char* address :
         {"", "--manual", "/etc/passwd", "-x:y", "https://example.com/a?b", "market://x"})
        engine.device.openURL(address);
    EXPECT_THAT(platform.takeOpenedAddresses(), ElementsAre("https://example.com/a?b", "market://x"));
}

} // namespace
} // namespace glyph::desktop

/*
 * Follows pictures from file to screen and back: choosing among size variants, scaling, sprite
 * frames, damaged files, texture lifetime and captures. Pictures are generated from a colour
 * function and written either as resources or into the documents folder, then shown and read back
 * by pixel. Flat colours tell which file or frame a pixel came from.
 */
#include "rig.hpp"

#include "desktop/graphics/bitmap.hpp"

namespace glyph::desktop {
namespace {

using Pictures = Rig;

auto plain(Color color) {
    return [color](int, int) { return color; };
}

TEST_F(Pictures, ThePlainFileGivesTheSizeAndTheBestVariantThePixels) {
    const std::pair<const char*, Color> files[] = {{"a.png", red}, {"a@2x.png", green}, {"a@4x.png", blue},
                                                   {"b.jpg", red}, {"b@4x.jpg", blue},  {"c.png", red}};
    // Variants are 40 by 10 against 20 by 10 for the plain file. Their height does not fit their
    // suffix, as 10 / 2 is 5, so a size taken from a variant would be noticed.
    for (const auto& [name, color] : files) addPicture(name, name[1] == '@' ? 40 : 20, 10, plain(color));

    // For "a" the @2x file wins over @4x, for "b" @4x is the only larger one, and "c" has just the
    // plain file.
    for (const auto& [name, color] : {std::pair("a.png", green), {"b.jpg", blue}, {"c.png", red}}) {
        const auto image = display.newImage(name);
        image->place(50, 50);
        EXPECT_EQ(image->width(), 20);
        EXPECT_EQ(image->height(), 10);
        EXPECT_THAT(at(50, 50), Shows(color)) << name;
    }
}

TEST_F(Pictures, FinePatternsShrinkToTheirAverage) {
    addPicture("stripes.png", 240, 240, [](int x, int) { return x % 2 ? white : black; });
    // At two pixels a unit, 240 columns fall on 80 pixels, three on each. Picking single columns
    // would give black or white instead of grey.
    display.newImageRect("stripes.png", 40, 40)->place(50, 50);
    for (double x = 40; x < 43; x += 0.5) EXPECT_THAT(at(x, 50), Shows(Color{0.5, 0.5, 0.5}));
}

TEST_F(Pictures, ASpriteFrameShowsNothingOfItsNeighbours) {
    addPicture("sheet.png", 150, 50, [](int x, int) { return x / 50 == 1 ? green : red; });
    const auto sprite = display.newSprite({.file = "sheet.png", .width = 50, .height = 50, .numFrames = 3});
    // Frames count from 0, so 1 is the green one between two red neighbours.
    sprite->setFrame(1);
    sprite->place(160, 200);
    // Enlarging to 200 and shrinking to 6 both tempt the filter to mix in pixels from beyond the
    // frame, and the samples sit 0.2 inside its edges to catch that.
    for (const double side : {200, 6}) {
        sprite->setSize(side, side);
        EXPECT_THAT(at(160 - side / 2 + 0.2, 200), Shows(green)) << side;
        EXPECT_THAT(at(160 + side / 2 - 0.2, 200), Shows(green)) << side;
    }
}

TEST_F(Pictures, ABrokenDownloadIsNoPicture) {
    for (const std::string name : {"face.png", "face.jpg"}) {
        const std::string whole =
            pictureFile(name, 64, 64, [](int x, int y) { return x * y % 7 ? red : blue; });
        // A file cut to three quarters, a web page in place of a picture, and an empty file.
        for (const std::string& broken : {whole.substr(0, whole.size() * 3 / 4), std::string("<html>"), {}}) {
            engine.files.write(Folder::documents, name, broken);
            EXPECT_FALSE(display.tryImage(name, Folder::documents)) << name << broken.size();
        }
        // The same name now holds a good file, so an earlier failure must not be remembered.
        engine.files.write(Folder::documents, name, whole);
        EXPECT_TRUE(display.tryImage(name, Folder::documents));
    }
}

TEST_F(Pictures, AReplacedFileChangesNewImagesOnly) {
    // Both rounds write the same name. The second image has to read the new content, while the
    // first keeps the old.
    for (const auto& [x, color] : {std::pair(50, red), {100, green}}) {
        engine.files.write(Folder::documents, "face.png", pictureFile("face.png", 20, 20, plain(color)));
        display.newImage("face.png", Folder::documents)->place(x, 50);
    }
    EXPECT_THAT(at(50, 50), Shows(red));
    EXPECT_THAT(at(100, 50), Shows(green));
}

TEST_F(Pictures, TexturesAreMadeWhenDrawnAndReleasedWhenLongUnused) {
    addPicture("a.png", 20, 20, plain(red));
    // Unused textures are released through collectGarbage, which this timer calls every second
    // during the waits.
    engine.timers.every(1s, [this] { engine.collectGarbage(); });
    const auto image = display.newImage("a.png");
    EXPECT_EQ(engine.graphics.textureBytes(), 0u);

    platform.draw(engine);
    platform.wait(engine, 60s);
    // The image is still on the display, so a minute of collecting must leave its 20 * 20 pixels
    // of 4 bytes.
    EXPECT_EQ(engine.graphics.textureBytes(), 20u * 20 * 4);

    image->removeSelf();
    platform.wait(engine, 60s);
    EXPECT_EQ(engine.graphics.textureBytes(), 0u);
}

TEST_F(Pictures, ACaptureHoldsTheObjectAloneEvenWhenCoveredOrOffScreen) {
    const auto group = display.newGroup();
    // The boxes join to x from -50 to 50 and y from -10 to 30. These 100 by 40 units give 200 by
    // 80 pixels, though half of them lie off screen.
    group->insert(display.newRect(0, 0, 100, 20, red));
    group->insert(display.newRect(0, 20, 100, 20, blue));
    display.newScreenRect(green);
    ASSERT_TRUE(engine.graphics.capture(*group, Folder::caches, "shot.jpg"));
    EXPECT_FALSE(engine.graphics.capture(*group, Folder::caches, "../shot.jpg"));
    EXPECT_FALSE(engine.graphics.capture(*display.newGroup(), Folder::caches, "empty.jpg"));

    const auto saved = decodePicture(engine.files.read(Folder::caches, "shot.jpg").value(), Bitmap::rgba);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->size, (PixelSize{200, 80}));
    // JPEG is lossy, hence a lower bound rather than exactly 255.
    EXPECT_GT(saved->at(5, 5)[0], 240);
    EXPECT_GT(saved->at(195, 75)[2], 240);
}

} // namespace
} // namespace glyph::desktop

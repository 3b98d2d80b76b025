/*
 * Checks text both by its measured size and by what is drawn. ink() takes a screenshot and returns
 * the box around the bright pixels, to be compared with where the letters should be; measure()
 * asks the engine for a size without drawing. Since ink() sees the whole screen, a test using it
 * puts up just the text in question.
 */
#include "rig.hpp"

#include "desktop/graphics/bitmap.hpp"
#include "desktop/system/disk.hpp"

namespace glyph::desktop {
namespace {

class Texts : public Rig {
protected:
    /// The box around all that is lit on the screen, in design units.
    Bounds ink() {
        platform.screenshot(engine, scratch.path() / "shot.png");
        const Bitmap shot =
            decodePicture(readFile(scratch.path() / "shot.png").value(), Bitmap::grey).value();
        std::optional<Bounds> box;
        // The pointer runs straight through the rows, which relies on one byte per pixel and no
        // padding between them.
        const std::uint8_t* pixel = shot.bytes.data();
        for (int y = 0; y < shot.size.height; ++y) {
            for (int x = 0; x < shot.size.width; ++x) {
                // Pixels darker than half are skipped, so faint smoothed edges do not widen the
                // box.
                if (*pixel++ < 128) continue;
                // The picture has two pixels to a design unit: pixel 3 covers 1.5 to 2.
                const Bounds lit{x / 2.0, y / 2.0, (x + 1) / 2.0, (y + 1) / 2.0};
                box = box.value_or(lit).joined(lit);
            }
        }
        return box.value_or(Bounds{});
    }

    Size measure(const std::string& text, double boxWidth = 0, const std::string& font = "System") {
        return engine.graphics.measure({.text = text, .font = font, .size = 10, .boxWidth = boxWidth});
    }
};

TEST_F(Texts, CapitalsAreCentredOnTheTextsPosition) {
    const auto text = display.newText("HIM", 160, 55, {.font = "Superclarendon-Light", .size = 62});
    for (const double scale : {1.0, 0.5}) {
        text->setScale(scale);
        const Bounds box = ink();
        EXPECT_NEAR(box.center().x, 160, 1);
        EXPECT_NEAR(box.center().y, 54.5, 0.6);
        EXPECT_NEAR(box.height(), 44 * scale, 1);
        EXPECT_NEAR(box.width(), text->contentWidth(), 6 * scale);
    }
}

TEST_F(Texts, ABoxAlignsItsLinesAndCutsThoseThatDoNotFit) {
    const auto text = display.newText("H\nH\nH", 160, 100, {.size = 20, .width = 200, .height = 50});
    // The box is 200 wide around x 160, from 60 to 260. Ink starts just inside the left edge and,
    // once aligned right, ends just inside the other.
    EXPECT_NEAR(ink().xMin, 61.5, 1);
    text->align = Align::right;
    const Bounds box = ink();
    EXPECT_NEAR(box.xMax, 258.5, 1);
    // Two lines of 24 fit into a height of 50 and a third would need 72. The ink is one line step
    // of 24 plus a capital of 14; three lines would give 62.
    EXPECT_NEAR(box.height(), 24 + 14, 1);
}

TEST_F(Texts, LinesBreakAtSpacesAndInsideOverlongWords) {
    const double word = measure("word").width;
    EXPECT_EQ(measure(""), (Size{0, 12}));
    EXPECT_EQ(measure("word\nword"), (Size{word, 24}));
    // A box of 2.5 words takes two on the first line, hence two lines of 12; one of 1.5 words
    // takes one each, hence three. Without a space "wordword" is split inside, and where not even
    // one letter fits, each still gets a line of its own.
    EXPECT_DOUBLE_EQ(measure("word word word", word * 2.5).height, 24);
    EXPECT_DOUBLE_EQ(measure("word word word", word * 1.5).height, 36);
    EXPECT_DOUBLE_EQ(measure("wordword", word * 1.5).height, 24);
    EXPECT_DOUBLE_EQ(measure("ab", 1).height, 24);
    // An unknown font falls back to the metrics of System.
    EXPECT_EQ(measure("word", 0, "No Such Font").width, word);
    EXPECT_NE(measure("word", 0, "Superclarendon-Black").width, word);
}

TEST_F(Texts, BrokenUtf8StillDraws) {
    // The length is given because of the null byte in the middle, which would otherwise end the
    // string.
    display.newText(std::string("\xff\xc3(\0\xe2\x82", 6), 160, 100);
    EXPECT_GT(ink().width(), 20);
}

TEST_F(Texts, AnAnimatedScaleDoesNotFillTheAtlas) {
    const auto text = display.newText("GLYPH TUMBLE", 160, 100, {.size = 30});
    // The first draw brings the letters into the atlas, so the size is read after it. About a
    // hundred scales from 0.5 to 1.5 must then add nothing.
    platform.draw(engine);
    const std::size_t before = engine.graphics.textureBytes();
    for (double scale = 0.5; scale < 1.5; scale += 0.01) {
        text->setScale(scale);
        platform.draw(engine);
        ASSERT_EQ(engine.graphics.textureBytes(), before);
    }
}

} // namespace
} // namespace glyph::desktop

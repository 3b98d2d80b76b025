/*
 * Plays a lost level through the house ad and back into the same level, then wins it to reach the
 * next one; an ad chance of 100 percent takes luck out of the path.
 */
#include "ads/ad_test.hpp"
#include "support/play_test.hpp"

namespace glyph::test {
namespace {

using AdJourney = PlayTest;

TEST_F(AdJourney, ALostLevelPassesThroughTheHouseAdAndIsPlayedAgain) {
    startAtLevel(4);
    app().user.info->fail_ad_percent = 100;
    loseLevel();
    tapAndWait("Try Again");
    ASSERT_EQ(screen(), "interstitial");
    wait(4500ms);
    EXPECT_TRUE(adImage(app()));

    tapImage(continueImage);
    wait(1200ms);
    ASSERT_EQ(screen(), "play");
    EXPECT_EQ(registry().current_page_params.level, 4);
    EXPECT_FALSE(adImage(app()));
    EXPECT_THAT(opened(), testing::IsEmpty());
    winLevel();
    EXPECT_EQ(progress().current_level, 5);
}

} // namespace
} // namespace glyph::test

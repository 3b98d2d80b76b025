/*
 * Checks the text and table helpers with fixed inputs and exact results: numbers, durations,
 * splitting and wrapping, markup, and the emptying of secrets. Several tests run a table of cases
 * through one loop, so a new case there is a new row. Some texts hold characters of more than one
 * byte, which must not be changed or cut in part.
 */
#include "frame/encoding.hpp"
#include "frame/format.hpp"
#include "frame/log.hpp"
#include "frame/markup.hpp"
#include "frame/redact.hpp"
#include "frame/tables.hpp"
#include "frame/word_wrap.hpp"

#include <gmock/gmock.h>

namespace glyph {
namespace {

using testing::ElementsAre;

TEST(Format, Numbers) {
    EXPECT_EQ(number_format(1234567), "1,234,567");
    EXPECT_EQ(number_format(-1234.5), "-1,234.5");
    EXPECT_EQ(number_format(-999), "-999");
    EXPECT_EQ(number_format(99'999'999'999'999), "99,999,999,999,999");
    // Large values are written out in full, without an exponent. The next one is 2 to the power of
    // 53, up to which a double holds every whole number.
    EXPECT_EQ(number_format(1e14), "100,000,000,000,000");
    EXPECT_EQ(number_format(-9'007'199'254'740'992.0), "-9,007,199,254,740,992");
    EXPECT_EQ(number_format(5, 2), "05");
    EXPECT_EQ(numberText(1'700'000'000), "1700000000");
    // A half goes toward the larger value, not away from zero.
    EXPECT_EQ(round(-2.5, 0), -2);
    EXPECT_EQ(round(1.256, 2), 1.26);
    EXPECT_EQ(floor0(-0.5), 0);
    // Trailing text, an overflow and the names of non-finite values are refused, as is an empty
    // text.
    for (const char* text : {"", "1x", "nan", "inf", "1e999"}) EXPECT_FALSE(toNumber(text)) << text;
}

TEST(Format, Durations) {
    // Minutes and days take over only past their own length: 60 is still 60s and 86400 still 24h,
    // while 86460 is 1d60s. The short form shows two units at most: 90061 is a day, an hour, a
    // minute and a second, and gives 1d1h. The stopwatch pads seconds but not minutes, as in
    // 1:2:05.
    const std::tuple<double, const char*, const char*, const char*, const char*> cases[] = {
        {0, "", "0:00", "Just now!", "Just now!"},
        {60, "60s", "1:00", "60 seconds ", "60 seconds "},
        {61, "1m1s", "1:01", "1 minute 1 seconds ", "1 minute "},
        {181, "3m1s", "3:01", "3 minutes ", "3 minutes "},
        {3725, "1h2m", "1:2:05", "1 hour 2 minutes ", "1 hour "},
        {86400, "24h", "24:0:00", "24 hours ", "24 hours "},
        {86460, "1d60s", "1 1:00", "1 day ", "1 day "},
        {90061, "1d1h", "1 1:1:01", "1 day 1 hour ", "1 day "},
    };
    for (const auto& [seconds, units, stopwatch, words, largest] : cases) {
        EXPECT_EQ(prettyTime(seconds), units);
        EXPECT_EQ(prettyTime(seconds, TimeFormat::stopwatch), stopwatch);
        EXPECT_EQ(prettyTimeLong(seconds), words);
        EXPECT_EQ(prettyTimeLong(seconds, false, 1), largest);
    }
    EXPECT_EQ(prettyTime(5.3, TimeFormat::stopwatch_tenths), "0:05.3");
    EXPECT_EQ(prettyTimeLong(150, true), "2 minutes 30 seconds ago");
    EXPECT_TRUE(toNumber(zeroTime()));
}

TEST(Format, Texts) {
    // Empty parts are kept, also the last one, but a text that is just the separator comes back as
    // it is.
    EXPECT_THAT(explode(',', "a,,b,"), ElementsAre("a", "", "b", ""));
    EXPECT_THAT(explode(',', ","), ElementsAre(","));
    EXPECT_THAT(util::explode("--", "a----b"), ElementsAre("a", "", "b"));
    // "McCOY" has a small letter in it and keeps its capitals.
    EXPECT_EQ(lowercase("THE McCOY, A-OK"), "the McCOY, a-ok");
    // Letters and digits are hidden, while spaces and the exclamation mark stay. The backslash
    // keeps the last three characters from forming a trigraph.
    EXPECT_EQ(toHidden("Go 4 it!"), "?? ? ?\?!");
    EXPECT_EQ(capitalize("éa"), "éa");
    // The second character takes two bytes and would be split by a cut at 2, so it is left out
    // whole.
    EXPECT_EQ(cutTo("aé", 2), "a");
    // Plain base64 gives +/8= for these bytes. The two signs that have a meaning in URLs are
    // swapped, and the padding stays.
    EXPECT_EQ(base64url("\xfb\xff"), "-_8=");
}

TEST(Format, WordWrap) {
    EXPECT_EQ(util::wrap("one two six", 7), "one two\nsix");
    EXPECT_EQ(util::wrap("one two six", 6), "one\ntwo\nsix");
    // The indent counts toward the width: "  one two" has 9 characters, more than 7, so each word
    // gets its own line. In the next case the first line has no indent and holds two words.
    EXPECT_EQ(util::wrap("one two six", 7, "  "), "  one\n  two\n  six");
    EXPECT_EQ(util::wrap("one two six ", 7, "  ", ""), "one two\n  six ");
    // A word longer than the width stays whole and overruns it.
    EXPECT_EQ(util::wrap("unbreakable a", 4), "unbreakable\na");
}

TEST(Tables, ListsAndMaps) {
    std::map<std::string, std::string> table{{"a", "5"}, {"b", "7"}};
    // The number 7 finds the text "7".
    EXPECT_EQ(get_table_key(7, table), "b");
    EXPECT_EQ(implode(",", table), "5,7");
    EXPECT_EQ(key_implode("&", table), "a&b");
    EXPECT_TRUE(in_table("5", table) && in_table_keys("a", table));
    EXPECT_EQ(nested_count(std::vector<std::vector<int>>{{1, 2}, {3}}), 3);
    killTable(table);
    // An empty table gives no text at all, which differs from an empty text.
    EXPECT_FALSE(implode(",", table));

    Random random(1);
    std::set<std::vector<int>> orders;
    // Runs until all six orders of three items have turned up, so an order that could not arise
    // would show as a loop that does not end.
    for (std::vector<int> list{1, 2, 3}; count(orders) < 6;) {
        orders.insert(shuffle_array(random, shuffle(random, list)));
        ASSERT_THAT(list, testing::UnorderedElementsAre(1, 2, 3));
    }
}

TEST(Markup, BuildsATreeOrSaysWhatDoesNotNest) {
    // A "<" followed by a space is text. The space after br makes no node, which leaves two
    // children.
    const auto nodes = util::collect(R"(1 < 2 <a href="x=y" id='7'>go<br/> </a>)");
    ASSERT_EQ(nodes.size(), 2u);
    EXPECT_EQ(nodes[0].text, "1 < 2 ");
    EXPECT_EQ(nodes[1].xarg, (util::Attributes{{"href", "x=y"}, {"id", "7"}}));
    ASSERT_EQ(nodes[1].children.size(), 2u);
    EXPECT_TRUE(nodes[1].children[1].empty);

    // With several tags open, the message names the innermost one.
    const std::pair<const char*, const char*> broken[] = {{"<a><b>", "unclosed b"},
                                                          {"</a>", "nothing to close with a"},
                                                          {"<a></b>", "trying to close a with b"}};
    for (const auto& [text, fault] : broken)
        EXPECT_THAT([text = text] { util::collect(text); }, testing::ThrowsMessage<Error>(fault));
}

TEST(Redaction, EmptiesSecretsInEveryFormTheyTravelIn) {
    // has_fb_token keeps its value although its name ends like a secret's. An escaped quote does
    // not end a value, a value cut off before its closing quote is emptied to the end, and the
    // word "password" in plain prose is left alone.
    const std::pair<const char*, const char*> cases[] = {
        {"a?api_token=S&password=S%3d&has_fb_token=1&transaction_receipt=S",
         "a?api_token=&password=&has_fb_token=1&transaction_receipt="},
        {R"({"api_token" : "S\"S", "id":"7"})", R"({"api_token" : "", "id":"7"})"},
        {R"({"facebook_access_token":12345})", R"({"facebook_access_token":})"},
        {R"({"x":"{\"api_token\":\"S\"}"})", R"({"x":"{\"api_token\":\""}"})"},
        {R"({"api_token":"cut sho)", R"({"api_token":")"},
        {"Enter a password: now", "Enter a password: now"},
    };
    for (const auto& [text, kept] : cases) EXPECT_EQ(redactText(text), kept);
    EXPECT_EQ(rdumpText({{"user", {{"id", 1}, {"receipt", "S"}}}}, "L"),
              "**L**\nuser - table\n  id - 1\nreceipt - \n\n____");
}

} // namespace
} // namespace glyph

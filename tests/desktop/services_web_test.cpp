/*
 * Checks how HTML is read into paragraphs, and how web views and popups load and show the result.
 * The first test calls readWebPage directly and flattens its paragraphs with outline; the rest use
 * the fixture. There open() makes a view, requests an address, waits and then answers by hand,
 * which lets a test choose the order in which replies arrive. popUp() records the addresses its
 * callback is asked about and refuses those that begin with "https:".
 */
#include "desktop/services/web_page.hpp"
#include "desktop/services_rig.hpp"
#include "engine/services/web_views.hpp"

#include <fmt/format.h>
#include <regex>

namespace glyph::desktop {
namespace {

using namespace testing;

// Expected as a label of its own, ahead of the one that gives the reason.
constexpr const char* failure = "This page could not be loaded";

// The pattern is formatted anew with each index, so "<b id={}>" yields ids 0, 1, 2 and so on. One
// without {} simply repeats, as fmt ignores the spare argument. A literal brace would have to be
// doubled.
std::string repeated(const std::string& pattern, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += fmt::format(fmt::runtime(pattern), i);
    return text;
}

/// One line for each paragraph, with *bold* and [text](link).
std::string outline(const WebPage& page) {
    std::string text;
    for (const Paragraph& paragraph : page) {
        // The line break is left out while the text is still empty, so the outline does not begin
        // with one.
        text += (text.empty() ? "" : "\n") + paragraph.marker;
        // A link is tested before bold, so a bold link would show without its asterisks.
        for (const TextRun& run : paragraph.runs)
            text += run.link   ? fmt::format("[{}]({})", run.text, *run.link)
                    : run.bold ? "*" + run.text + "*"
                               : run.text;
    }
    return text;
}

TEST(WebPages, KeepTextAndLinksAndNothingElse) {
    // Among the rules held here: a "<" before a space is text, script content ends at its own
    // closing tag, and a link to JavaScript or to an anchor keeps its words but loses its target.
    // An image with neither link nor alt text disappears. In the last case \xED\xA0\x80 encodes a
    // surrogate, which UTF-8 forbids, and gives three replacement characters, one for each byte,
    // while \x01 is dropped.
    const std::pair<const char*, const char*> cases[] = {
        {"<!DOCTYPE html><title>T</title><H1>Hi</H1>\n<p>a \n b<br>c &amp; 1 < 2", "*Hi*\na b\nc & 1 < 2"},
        {"<script>if (a<b) x('<p>no')</SCRIPT ><style>p{}</style><!-- <p>no -->yes", "yes"},
        {"<a onclick=\"a>b\" HREF = 'x?a=1&amp;b=\"2\"'>go</a> <i>on</i>", "[go](x?a=1&b=\"2\") on"},
        {"<a href=' JavaScript:run()'>dead</a><a href=#top>end</a>", "deadend"},
        {"<a href=ad><img src=x></a><img src=pixel><img alt=Logo>", "[[picture]](ad)Logo"},
        {"<ol><li>a<li><p>b<ul><li>c</ul></ol>", "1.a\n2.b\n•c"},
        {"<table><tr><td>a<td>b<tr><td>c</table>", "a b\nc"},
        {"caf\xE9 \xED\xA0\x80\x01", "caf\uFFFD \uFFFD\uFFFD\uFFFD"},
    };
    for (const auto& [html, expected] : cases) EXPECT_EQ(outline(readWebPage(html)), expected) << html;
}

struct WebViewing : ServicesRig {
    // The earlier view goes first, or its labels would be among the texts of the next page. The
    // address has a folder and a query so that relative links have something to resolve against.
    void open(const NetworkEvent& reply) {
        if (view) view->removeSelf();
        view = services().web->newWebView(320, 200);
        view->place(Anchor::TopLeft, 0, 100);
        view->request("http://site.test/help/start?x=1");
        // Waiting before the answer lets the request reach http, so that back() is the one this
        // view made.
        wait();
        http.requests.back().answer(reply);
    }
    void openPage(const std::string& html) { open({.status = 200, .response = html}); }

    void popUp(const std::string& url, std::optional<Folder> base = Folder::temporary) {
        // The address is noted before the decision, so refused ones are in the list too.
        const auto decide = [this](const std::string& address) {
            asked.push_back(address);
            return !address.starts_with("https:");
        };
        services().web->showWebPopup(0, 100, 320, 250, url, {.baseFolder = base, .urlRequest = decide});
        wait();
    }

    Ref<WebView> view;
    // Grows over the popups of one test, in the order of asking.
    std::vector<std::string> asked;
};

TEST_F(WebViewing, FollowsLinksAndIgnoresOvertakenReplies) {
    openPage("<p>See <a href='../faq?q=1'>the answers</a>");
    tap("the answers");
    // From /help/start the ".." leads up to the root, and the base's own query is dropped.
    EXPECT_EQ(http.requests.back().url, "http://site.test/faq?q=1");
    view->request("http://site.test/news");
    wait();
    // Request 0 opened the page, 1 came from the tap and 2 from the news. The newer one is
    // answered first, so the older reply arrives when it has been overtaken and must not replace
    // "News".
    http.requests[2].answer({.status = 200, .response = "News"});
    http.requests[1].answer({.status = 200, .response = "Answers"});
    EXPECT_THAT(texts(), ElementsAre("News"));

    view->removeSelf();
    wait();
    // A reply to a view that is gone must not create anything on the display.
    http.requests[2].answer({.status = 200, .response = "Late"});
    EXPECT_EQ(engine->display.liveCount(), 0u);
}

TEST_F(WebViewing, SaysWhyAPageIsNotShown) {
    open({.isError = true, .error = "No connection"});
    EXPECT_THAT(texts(), ElementsAre(failure, "No connection"));
    // The body of an error reply is not shown: the two labels are the heading and a reason with
    // the status.
    open({.status = 404, .response = "Gone"});
    EXPECT_THAT(texts(), ElementsAre(failure, HasSubstr("404")));
    openPage("<script>document.write('made')</script>");
    EXPECT_THAT(texts(), Contains("This page has no text"));
}

TEST_F(WebViewing, ScrollsBetweenItsEndsAndDrawsNothingOutsideItsFrame) {
    // A red ground behind the view, which covers y from 100 to 300, so that text drawn outside it
    // would show.
    engine->display.newScreenRect({1, 0, 0});
    openPage(repeated("<p><a href=next>Line {} ██████</a>", 100));
    drag({100, 150}, {100, 400});
    EXPECT_THAT(texts().front(), StartsWith("Line 0 "));

    // Moving up by 26 pushes the first line partly over the upper edge. At y 97, inside the
    // label's bounds but 3 units above the view, the ground must still be red and a tap must not
    // follow the link: the one request is that of the page itself.
    drag({100, 250}, {100, 224});
    const Bounds cut = labels().front()->contentBounds();
    ASSERT_LT(cut.yMin, 96);
    for (double x = cut.xMin; x < cut.xMin + 30; x += 2)
        EXPECT_EQ(platform->pixelAt(*engine, {x, 97}), (Color{1, 0, 0}));
    tap(Point{cut.center().x, 97});
    wait();
    EXPECT_THAT(http.requests, SizeIs(1));

    // The drags offer 20 times 240, or 4800 units of travel. The last line must come to rest about
    // 16 units above the view's lower edge at 300 and not run on.
    for (int i = 0; i < 20; ++i) drag({100, 290}, {100, 50});
    EXPECT_THAT(texts().back(), StartsWith("Line 99 "));
    EXPECT_NEAR(labels().back()->contentBounds().yMax, 284, 5);
}

TEST_F(WebViewing, AHostilePageStaysSmallOnTheDisplay) {
    std::string noise;
    for (int i = 0; i < 200'000; ++i) noise += static_cast<char>(engine->random.between(0, 255));
    // The pages are outsized or malformed in different ways: deep nesting, thousands of attributes
    // or paragraphs, a single word of 8 MiB, tags left open, random bytes. Each must still show
    // some text with fewer than 600 live objects, also after scrolling.
    const std::string pages[] = {
        repeated("<div>", 100'000),
        repeated("<ul><li><b>x", 100'000),
        "<p>" + repeated("<b id={}>", 5000) + repeated("<p>x", 5000),
        "<a " + repeated("a{}=1 ", 100'000) + ">x",
        std::string(8 << 20, 'W'),
        repeated("<b>\u200B</b>\u200B", 5000),
        repeated("<", 500'000),
        "<table><math><th><mi><select></table><svg/><html><desc><![CDATA[x]]><template><frameset><isindex>",
        "<a href='never closed",
        noise,
    };
    for (const std::string& page : pages) {
        openPage(page);
        drag({100, 290}, {100, 50});
        EXPECT_THAT(texts(), Not(IsEmpty())) << page.substr(0, 30);
        EXPECT_LT(engine->display.liveCount(), 600u) << page.substr(0, 30);
    }
    // Index 4 is the 8 MiB word. The asterisk at the end shows that the notice is in bold.
    EXPECT_THAT(outline(readWebPage(pages[4])), EndsWith("too long to show.*"));
}

TEST_F(WebViewing, ThePopupAsksBeforeEachLoadAndCanBeRefused) {
    engine->files.write(Folder::temporary, "ad.html",
                        "<a href='https://shop.test/'>Buy</a><p><a href=more.html>More</a>");
    engine->files.write(Folder::temporary, "more.html", "Small print");
    popUp("ad.html?123");
    // The refusal of the shop's address leaves the page as it was, so "More" can still be tapped.
    tap("Buy");
    tap("More");
    EXPECT_THAT(asked, ElementsAre(AllOf(StartsWith("file:///"), HasSubstr("/ad.html")), "https://shop.test/",
                                   EndsWith("/more.html")));
    EXPECT_THAT(texts(), ElementsAre("Small print"));
    EXPECT_THAT(http.requests, IsEmpty());

    // Cancels the popup from inside its own callback and then allows the load; nothing may be left
    // on the display.
    const auto close = [this](const std::string&) {
        services().web->cancelWebPopup();
        return true;
    };
    services().web->showWebPopup(0, 0, 100, 100, "http://site.test/", {.urlRequest = close});
    wait();
    EXPECT_EQ(engine->display.liveCount(), 0u);
}

TEST_F(WebViewing, ThePopupReadsNoFileOutsideItsBaseFolder) {
    engine->files.write(Folder::documents, "secret", "The token");
    const std::filesystem::path secret = *engine->files.pathFor(Folder::documents, "secret");
    // The way from the temporary folder to the secret, beginning with "../". Below, substr(2) cuts
    // off the two dots and substr(3) the slash as well, so that each can be put back
    // percent-encoded.
    const std::string climb =
        secret.lexically_relative(engine->files.pathFor(Folder::temporary, "x")->parent_path());
    const std::string absolute = "file://" + std::regex_replace(secret.string(), std::regex(" "), "%20");
    // With the right base folder the same address works, which shows that the refusals below are
    // due to the folder and not to a malformed address.
    popUp(absolute, Folder::documents);
    ASSERT_THAT(texts(), ElementsAre("The token"));

    for (const std::string& url : {climb, "%2e%2e" + climb.substr(2), "..%2f" + climb.substr(3), absolute,
                                   secret.string(), std::string("ftp://site.test/")}) {
        popUp(url);
        EXPECT_THAT(texts(), Contains(failure)) << url;
    }
    // Without a base folder a file address is refused as well.
    popUp(absolute, std::nullopt);
    EXPECT_THAT(texts(), Contains(failure));
}

} // namespace
} // namespace glyph::desktop

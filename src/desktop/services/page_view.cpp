/*
 * Loads a page from the web or from one folder and shows it as scrolling text with links. A
 * request or a tapped link passes through follow, which resolves the address and asks the
 * listener, then load, which fetches it. Whatever comes of that, a page, a notice or a failure,
 * ends in show, which replaces the layout and scrolls to the top. scrollTo then keeps rows_ in
 * step with the lines in sight, and drag and tapAt work on that state.
 */
#include "desktop/services/page_view.hpp"

#include "desktop/services/style.hpp"
#include "desktop/services/web_address.hpp"
#include "engine/address.hpp"

#include <fmt/format.h>
#include <utility>

namespace glyph::desktop {
namespace {

constexpr double margin = 16;
constexpr double maskOpening = 254; // the white square of the mask's picture

} // namespace

PageView::PageView(Engine& engine, Size frame, WebPopupOptions options)
    : WebView(frame), engine_(engine), options_(std::move(options)) {}

Ref<PageView> PageView::make(Engine& engine, Size frame, WebPopupOptions options) {
    Display& display = engine.display;
    const Color ground = options.hasBackground ? style::paper : style::clear;
    auto view = display.make<PageView>(engine, frame, std::move(options));
    auto glass = view->insert(display.newRect(0, 0, frame.width, frame.height, ground));

    auto window = view->insert(display.newGroup());
    Mask& mask = window->setMask("images/core/masks/frame_mask.png");
    // Stretches the opening over the whole frame: a frame 508 wide gives a scale of 2.
    mask.xScale = frame.width / maskOpening;
    mask.yScale = frame.height / maskOpening;
    view->sheet_ = window->insert(display.newGroup());

    // The glass listens, not the view: a line that is half out of the frame must take no touch there.
    glass->onTouch([view](const TouchEvent& touch) {
        view->drag(touch);
        return true;
    });
    glass->onTap([view](const TapEvent& tap) {
        view->tapAt({tap.x, tap.y});
        return true;
    });
    // An empty page gives layout_ a value, which scrollTo relies on even if a drag comes before
    // the first request.
    view->show({});
    return view;
}

std::optional<std::filesystem::path> PageView::baseFolder() const {
    // pathFor wants a file name, so "page" serves as one and parent_path takes it off again.
    const auto inside =
        options_.baseFolder ? engine_.files.pathFor(*options_.baseFolder, "page") : std::nullopt;
    if (!inside) return std::nullopt;
    return std::filesystem::absolute(*inside).lexically_normal().parent_path();
}

void PageView::request(const std::string& url) {
    const auto folder = baseFolder();
    follow(folder ? folderAddress(*folder) : "", url);
}

void PageView::follow(const std::string& base, const std::string& link) {
    const auto address = resolveAddress(base, link);
    if (!address) return showFailure("Its address is not valid.");
    // The listener is asked from a timer, not inside the call. By then the view may be gone, hence
    // the first test of it; without a listener every valid address is loaded.
    engine_.timers.after(0ms, [view = refTo(*this), ask = options_.urlRequest, address] {
        // The listener may close the view.
        if (view && (!ask || ask(*address)) && view) view->load(*address);
    });
}

void PageView::load(const std::string& address) {
    address_ = address;
    // Counted before any of the returns below, so that a file or a failure also makes a pending
    // web reply stale.
    ++loads_;
    if (schemeOf(address) == "file") return loadFile(address);
    if (!isWebAddress(address)) return showFailure("Its address is not that of a web page.");

    show({{.runs = {{"Loading…"}}}});
    engine_.http.get(address, [view = refTo(*this), load = loads_](const NetworkEvent& reply) {
        if (view && view->loads_ == load) view->receive(reply);
    });
}

void PageView::loadFile(const std::string& address) {
    const auto folder = baseFolder();
    // A name exists only when there is a base folder, which is what allows options_.baseFolder to
    // be dereferenced below.
    const auto name = folder ? nameInFolder(*folder, address) : std::nullopt;
    if (!name) return showFailure("It is a file that this view may not read.");
    const auto html = engine_.files.read(*options_.baseFolder, *name);
    html ? showHtml(*html) : showFailure("The file is missing.");
}

void PageView::receive(const NetworkEvent& reply) {
    if (reply.isError || !reply.response) return showFailure(reply.error);
    // Whole-number division leaves the class of the status: 204 gives 2 and passes, 404 gives 4
    // and fails.
    if (reply.status / 100 != 2)
        return showFailure(fmt::format("The server answered with status {}.", reply.status));
    showHtml(*reply.response);
}

void PageView::showHtml(std::string_view html) {
    WebPage page = readWebPage(html);
    if (page.empty()) page = messagePage("This page has no text", "Only text and links are shown here.");
    show(std::move(page));
}

void PageView::showFailure(const std::string& reason) {
    show(messagePage("This page could not be loaded", reason));
}

void PageView::show(WebPage page) {
    // Rows are known by line number, and the numbers mean other lines in the new layout, so none
    // may be carried over.
    for (const auto& [number, row] : std::exchange(rows_, {})) row->removeSelf();
    layout_.emplace(engine_.graphics, std::move(page), width() - 2 * margin);
    scrollAtTouch_ = 0;
    scrollTo(0);
}

void PageView::scrollTo(double position) {
    // The layout must reach below the wanted view before the clamp reads its height; otherwise
    // lines not yet laid out would look like the end of the page.
    layout_->extendTo(std::max(position, 0.0) + height());
    // With a layout 1000 high and a view of 480, the furthest scroll is 1000 + 32 - 480 = 552. A
    // page shorter than the view stays at 0.
    scroll_ = std::clamp(position, 0.0, std::max(0.0, layout_->height() + 2 * margin - height()));
    // The view's origin is its middle, so half its size is taken off to start from the top left
    // corner.
    sheet_->place(margin - width() / 2, margin - height() / 2 - scroll_);

    const std::vector<PageLine>& lines = layout_->lines();
    const double top = scroll_ - margin;
    std::map<std::size_t, Ref<Group>> before = std::exchange(rows_, {});
    // Lines run downwards in order, so a binary search finds the first whose bottom lies below the
    // top of the view.
    for (auto line = std::ranges::upper_bound(lines, top, {}, &PageLine::bottom);
         line != lines.end() && line->top < top + height(); ++line) {
        const auto number = static_cast<std::size_t>(line - lines.begin());
        // A line that stays in sight keeps its group; what remains in `before` has left the view
        // and is removed after the loop.
        const auto kept = before.extract(number);
        rows_[number] = sheet_->insert(kept ? kept.mapped() : drawLine(*line));
    }
    for (const auto& [number, row] : before) row->removeSelf();
}

Ref<Group> PageView::drawLine(const PageLine& line) {
    // Without a background of its own the page lies on the game's dark screens.
    const Color textColor = options_.hasBackground ? style::ink : style::paper;
    const Color linkColor = options_.hasBackground ? style::accent : style::accentOnDark;
    auto row = display().newGroup();
    // The row's origin is the middle of the line. Labels are centred on it, and a link's underline
    // lies half a font size below.
    row->y = line.top + line.height / 2;
    for (const auto& [run, left, extent] : line.pieces) {
        auto label =
            row->insert(display().newText(run.text, 0, 0, {.font = fontOf(run), .size = line.fontSize}));
        label->place(Anchor::CenterLeft, left, 0);
        label->fill = run.link ? linkColor : textColor;
        if (run.link)
            row->insert(display().newRect(left + extent / 2, line.fontSize / 2, extent, 1, linkColor));
    }
    return row;
}

void PageView::drag(const TouchEvent& touch) {
    if (touch.phase == Phase::began) {
        display().setFocus(touch.target);
        scrollAtTouch_ = scroll_;
    }
    if (touch.phase != Phase::moved || display().focus() != touch.target) return;
    // Both points are converted to the view's own units and measured from where the touch began,
    // so steps do not add up errors. A finger 30 higher than its start scrolls 30 further down.
    const double moved =
        contentToLocal({touch.x, touch.y}).y - contentToLocal({touch.xStart, touch.yStart}).y;
    scrollTo(scrollAtTouch_ - moved);
}

void PageView::tapAt(Point content) {
    constexpr double reach = 4;
    const Point point = sheet_->contentToLocal(content);
    for (const auto& [number, row] : rows_) {
        const PageLine& line = layout_->lines()[number];
        // A link from 50 to 80 takes taps from 46 to 84. The first match ends the search, so a tap
        // follows one link at most.
        for (const auto& [run, left, extent] : line.pieces)
            if (run.link &&
                Bounds{left - reach, line.top, left + extent + reach, line.bottom()}.contains(point))
                return follow(address_, *run.link);
    }
}

} // namespace glyph::desktop

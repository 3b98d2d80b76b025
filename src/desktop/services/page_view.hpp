#pragma once

#include "desktop/services/page_layout.hpp"
#include "engine/engine.hpp"
#include "engine/services/web_views.hpp"

namespace glyph::desktop {

/// Shows a page's text and links, and scrolls by dragging. Only the lines in sight are display objects.
class PageView : public WebView {
public:
    static Ref<PageView> make(Engine& engine, Size frame, WebPopupOptions options = {});
    PageView(Engine& engine, Size frame, WebPopupOptions options);

    void request(const std::string& url) override;

private:
    std::optional<std::filesystem::path> baseFolder() const;
    void follow(const std::string& base, const std::string& link);
    void load(const std::string& address);
    void loadFile(const std::string& address);
    void receive(const NetworkEvent& reply);
    void showHtml(std::string_view html);
    void showFailure(const std::string& reason);
    void show(WebPage page);

    void scrollTo(double position);
    Ref<Group> drawLine(const PageLine& line);
    void drag(const TouchEvent& touch);
    void tapAt(Point content);

    Engine& engine_;
    WebPopupOptions options_;
    std::string address_;
    unsigned loads_ = 0; // tells the newest request's reply from an overtaken one
    std::optional<PageLayout> layout_;
    double scroll_ = 0;
    double scrollAtTouch_ = 0;
    Ref<Group> sheet_;                       // the page, which moves behind the frame
    std::map<std::size_t, Ref<Group>> rows_; // the lines in sight, by number
};

} // namespace glyph::desktop

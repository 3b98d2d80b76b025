/*
 * Creates the desktop's web views: free ones for the caller to place, and a popup that the service
 * places in the overlay itself. There is at most one popup on show, since `showWebPopup` first
 * removes the one before; `popup_` remembers it for that purpose and for `cancelWebPopup`.
 */
#include "desktop/services/makers.hpp"
#include "desktop/services/page_view.hpp"

namespace glyph::desktop {
namespace {

class DesktopWebViews : public WebViews {
public:
    explicit DesktopWebViews(Engine& engine) : engine_(engine) {}

    Ref<WebView> newWebView(double width, double height) override {
        return PageView::make(engine_, {width, height});
    }

    void showWebPopup(double left, double top, double width, double height, const std::string& url,
                      WebPopupOptions options) override {
        cancelWebPopup();
        popup_ = PageView::make(engine_, {width, height}, std::move(options));
        engine_.display.overlay()->insert(0, popup_); // behind any alert
        popup_->place(Anchor::TopLeft, left, top);
        // The page is requested once the view is in the overlay and in place.
        popup_->request(url);
    }

    void cancelWebPopup() override {
        if (popup_) popup_->removeSelf();
    }

private:
    Engine& engine_;
    Ref<PageView> popup_;
};

} // namespace

std::shared_ptr<WebViews> makeWebViews(Engine& engine) {
    return std::make_shared<DesktopWebViews>(engine);
}

} // namespace glyph::desktop

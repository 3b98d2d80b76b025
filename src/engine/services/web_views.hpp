#pragma once

#include "engine/object.hpp"
#include "engine/ports.hpp"

namespace glyph {

/// Asked, in a later frame, before each page is loaded, the first one too. The address is absolute; that
/// of a local file begins with "file://". True loads it; false leaves the popup open as it is.
using UrlRequestListener = std::function<bool(const std::string& url)>;

struct WebPopupOptions {
    /// Where a relative address is looked for. The popup reads no file outside it, and none without it.
    std::optional<Folder> baseFolder;
    bool hasBackground = true;
    UrlRequestListener urlRequest;
};

/// A web page among the display objects. It is placed by its anchor, like a rectangle of its size; its
/// children are the platform's own.
class WebView : public Group {
public:
    /// Loads an http or https address. A page that fails says so in the view.
    virtual void request(const std::string& url) = 0;

    Bounds localBounds() const override { return Bounds::centred(frame_); }

protected:
    explicit WebView(Size frame) : frame_(frame) { anchorChildren = true; }

private:
    Size frame_;
};

class WebViews : public Port {
public:
    virtual Ref<WebView> newWebView(double width, double height) = 0;
    /// There is one popup, in front of the stage; showing another replaces it.
    virtual void showWebPopup(double left, double top, double width, double height, const std::string& url,
                              WebPopupOptions options = {}) = 0;
    /// Does nothing when none is open.
    virtual void cancelWebPopup() = 0;
};

} // namespace glyph

#pragma once

#include "frame/app.hpp"

// Link buttons, which scroll the container that they stand in.

namespace glyph::util {

/// Attached to an object for aLink.
struct Link {
    std::string link;
};

/// Opens the link of the object in the system.
void aLink(App& app, const Ref<Object>& touched);

/// A group that its link buttons drag up and down, and that coasts on when they let go.
class LinkScroller : public Group {
public:
    double top = 0;
    double bottom = 0;
    double velocity = 0; // units for each millisecond
    Animation tween;
    Timer coasting;
};

using LinkListener = std::function<bool(const TouchEvent&)>;

struct LinkOptions {
    std::string defaultImage;
    std::optional<std::string> over;
    LinkListener onPress;
    LinkListener onRelease;
    std::string buttonID;
    double x = 0, y = 0;
};

class LinkButton : public Group {
public:
    LinkOptions options;
    Ref<Image> defaultImage, over;
};

/// Empty unless an image and `onRelease` are given. Insert it into a LinkScroller.
Ref<LinkButton> newLink(App& app, const LinkOptions& options);

} // namespace glyph::util

#pragma once

#include "frame/app.hpp"

namespace glyph {

struct ActionItemOptions;

struct ListPageOptions {
    /// Where the list rests, and the room left after its end.
    double top = 70;
    double bottom = 120;
    bool button_bar = true;
    bool menu_music = true;
    /// The bars go to the page's `skip_slide`, and so stand still during a slide.
    bool still_bars = false;
};

/// Builds a menu screen: the background, content that scrolls as one piece, and the two bars.
///
///     ListPage list(app);
///     list.addTab("Got Your Back");
///     list.addPanel(128);
///     list.addRow("How to Play", {...}, 3);
///     return list.finish();
class ListPage {
public:
    explicit ListPage(App& app, double firstY = 20);

    const Ref<PageGroup> page;
    const Ref<Group> content;
    /// The running y in the content. Only rows move it.
    double y;

    /// A tab that stands on the running y. Only layout 2 has tabs; in any other the handle is empty.
    Ref<Group> addTab(const std::string& label, double width = 100);
    /// A panel with its top at the running y.
    Ref<Group> addPanel(double height);
    /// A row `gap` below the running y, which becomes the row's y plus `step`. Rows are 60 high, so at
    /// the default 58 apart they just clear each other; 50 apart, each would hide the foot of the last.
    Ref<Group> addRow(const std::string& label, const ActionItemOptions& options, double gap = 8,
                      double step = 50);

    /// Puts the content into its list and adds the bars.
    Ref<PageGroup> finish(const ListPageOptions& options = {});

private:
    App& app_;
};

/// The first pass of a screen that fetches its content: the background alone. Should the fetch end
/// without opening the screen again, the top bar appears, to try again or go back.
Ref<PageGroup> waitingPage(App& app);

} // namespace glyph

/*
 * Wraps work into tasks that can run later, one tied to a screen and one that changes the page.
 */
#include "saga/screen_tasks.hpp"

#include "frame/pages.hpp"

namespace glyph::saga {

Task whileOn(App& app, const Ref<PageGroup>& screen, Task task) {
    return [&app, screen, task = std::move(task)] {
        // The comparison is made when the task runs, not when it is wrapped. An empty `screen`
        // matches nothing.
        if (screen && screen == app.globalRegistry.current_page) task();
    };
}

Task goTo(App& app, const std::string& name, PageParams params) {
    return [&app, name, params = std::move(params)] { GamePages::ChangePage(app, name, params); };
}

} // namespace glyph::saga

#include "frame/pages.hpp"

#include "frame/display_utils.hpp"
#include "frame/errors.hpp"
#include "frame/log.hpp"
#include "frame/memory_monitor.hpp"
#include "frame/operations.hpp"
#include "frame/page_transitions.hpp"
#include "frame/tables.hpp"
#include "frame/text_input.hpp"

namespace glyph::GamePages {
namespace {

struct PageManager {
    std::map<std::string, Constructor> pages, pages_core;
    /// The screen being left, while the next is built. A change begun by that constructor takes it over.
    Ref<PageGroup> leaving;
    unsigned changes = 0;
};

Constructor findConstructor(App& app, const std::string& name) {
    const PageManager& manager = app.attached<PageManager>();
    for (const auto* folder : {&manager.pages, &manager.pages_core})
        if (const auto found = folder->find(name); found != folder->end()) return found->second;
    throw Error("there is no screen named " + name);
}

void leaveCurrentScreen(App& app, const PageParams& params) {
    Registry& registry = app.globalRegistry;
    if (!registry.current_page) return;
    Ref<PageGroup>& leaving = app.attached<PageManager>().leaving;
    killGroup(leaving);
    leaving = std::exchange(registry.current_page, {});
    if (app.debug.debug_invisible) leaving->isVisible = true;
    registry.current_text_bubble = {};
    if (!params.api_call || params.backtracking) {
        registry.previous_page_name = registry.current_page_name;
        registry.previous_page_params = registry.current_page_params;
    }
}

void recordHistory(App& app, const std::string& name, const PageParams& params) {
    constexpr std::size_t longest = 5;
    auto& history = app.globalRegistry.backtrack_registry;
    if (!params.backtracking) {
        const bool again = name == app.globalRegistry.previous_page_name || params.api_call;
        if (again && !history.empty()) history.pop_back();
        history.push_back({name, params});
        if (history.size() > longest) history.pop_front();
    }
    if (!app.debug.debug_backtrack) return;
    Json entries = Json::array();
    for (const HistoryEntry& entry : history)
        entries.push_back({{"page_name", entry.page_name}, {"params", toJson(entry.params)}});
    rdump(app, entries);
}

void cancelPageWork(Registry& registry) {
    std::exchange(registry.idle_transition, {}).cancel();
    for (const auto& [name, animation] : std::exchange(registry.page_transitions, {})) animation.cancel();
    for (const auto& [name, timer] : std::exchange(registry.page_timers, {})) timer.cancel();
}

void tearDown(App& app) {
    Registry& registry = app.globalRegistry;
    registry.shrink_these.clear();
    killGroup(std::exchange(registry.webview, {}));
    if (registry.modal_mode) {
        logLine(app, "****Killing modal***");
        app.ops->KillModal(app);
    }
    std::exchange(registry.game_clock, {}).cancel();
    registry.fb_icons_needed.clear();
    app.ops->HideActivityIndicator(app);
    closeTextField(app);
    for (const auto& clearField : registry.registeredPageItems) clearField(registry);
    registry.registeredPageVariables = {};
    registry.form.reset();
    cancelPageWork(registry);
}

/// Takes the input that no control of the screen takes, so that none reaches a screen underneath.
void addBackstop(App& app, const Ref<PageGroup>& page) {
    const auto component = [&app] { return app.random.between(0, 250) / 255.0; };
    auto backstop = app.display.newScreenRect({component(), component(), component(), 0.05});
    backstop->swallowInput();
    page->insert(0, backstop);
}

void reveal(App& app, const PageGroup& page) {
    for (int i = 0; i < count(page.to_reveal); ++i)
        popIn(app, page.to_reveal[i], i * 70ms, std::to_string(i + 1));
}

void schedulePictureFetches(App& app) {
    Registry& registry = app.globalRegistry;
    Millis delay{};
    for (const std::string& id : registry.registeredPageVariables.fb_icons_needed) {
        Timer& timer = registry.page_timers["fbIcon" + id];
        timer.cancel();
        timer = app.timers.after(delay += 100ms, [&app, id] { app.ops->FetchFBIcon(app, id); });
    }
}

/// Also runs for a change that a later one has overtaken, whose new screen may be gone already.
void finish(App& app, const Ref<PageGroup>& old, const Ref<PageGroup>& page, const Ref<Group>& aprons,
            const Task& onLoad) {
    if (page && page->loadingCallback) fxpcall(app, Task(page->loadingCallback));
    if (page && onLoad) fxpcall(app, onLoad);
    if (page && aprons)
        page->insert(aprons);
    else
        killGroup(aprons);
    if (page && page == app.globalRegistry.current_page) {
        reveal(app, *page);
        schedulePictureFetches(app);
    }
    killGroup(old);
    app.engine.collectGarbage();
}

void present(App& app, const Ref<PageGroup>& page) {
    Registry& registry = app.globalRegistry;
    addBackstop(app, page);
    page->page_name = registry.current_page_name;
    const Ref<Group> aprons = app.ops->GetScreenAprons(app);
    app.ops->CleanTempVariables(app);
    if (app.debug.debug_memory) takeCensus(app);
    registry.current_page = page;

    const PageParams params = registry.current_page_params;
    const Ref<PageGroup> old = std::exchange(app.attached<PageManager>().leaving, {});
    runTransition(app, old, page, params, [&app, old, page, aprons, onLoad = params.onLoad] {
        finish(app, old, page, aprons, onLoad);
    });
    if (app.debug.debug_invisible && registry.current_page) registry.current_page->isVisible = false;
}

/// After a constructor has failed: clears away what it left, and the old screen is the current one again.
void abandon(App& app, const std::vector<Ref<Object>>& stageBefore, PageParams oldParams) {
    Registry& registry = app.globalRegistry;
    cancelPageWork(registry);
    for (const Ref<Object>& object : app.display.stage()->children())
        if (!in_table(object, stageBefore) && object != registry.modal) killGroup(object);
    registry.current_page = std::exchange(app.attached<PageManager>().leaving, {});
    if (!registry.current_page) return;
    registry.current_page_name = registry.current_page->page_name;
    registry.current_page_params = std::move(oldParams);
}

void change(App& app, const std::string& name, PageParams params) {
    Registry& registry = app.globalRegistry;
    PageManager& manager = app.attached<PageManager>();
    if (app.debug.debug_api_urls || app.debug.debug_devmode) dump(app, name);
    const Constructor constructor = findConstructor(app, name);
    if (name == "splash") params.transition = Transition::none;

    const unsigned thisChange = ++manager.changes;
    leaveCurrentScreen(app, params);
    recordHistory(app, name, params);
    tearDown(app);
    registry.current_page_name = name;
    PageParams oldParams = std::exchange(registry.current_page_params, params);
    if (app.debug.debug_devmode) dump(app, name);

    const std::vector<Ref<Object>> stageBefore = app.display.stage()->children();
    Ref<PageGroup> page;
    fxpcall(app, [&] {
        page = constructor(app, params);
        if (!page && manager.changes == thisChange) throw Error("the screen " + name + " was not built");
    });
    if (manager.changes != thisChange)
        killGroup(page);
    else if (page)
        present(app, page);
    else
        abandon(app, stageBefore, std::move(oldParams));
}

} // namespace

void define(App& app, PageFolder folder, const std::string& name, Constructor constructor) {
    PageManager& manager = app.attached<PageManager>();
    (folder == PageFolder::pages ? manager.pages : manager.pages_core)[name] = std::move(constructor);
}

std::vector<std::string> screenNames(App& app) {
    const PageManager& manager = app.attached<PageManager>();
    auto all = manager.pages;
    all.insert(manager.pages_core.begin(), manager.pages_core.end());
    return array_keys(all);
}

void ChangePage(App& app, std::string name, PageParams params) {
    fxpcall(app, [&] { change(app, name, std::move(params)); });
}

} // namespace glyph::GamePages

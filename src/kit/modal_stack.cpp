#include "frame/display_utils.hpp"
#include "frame/operations.hpp"
#include "kit/activity.hpp"
#include "kit/modal.hpp"

namespace glyph::GameUtils {
namespace {

struct Layer {
    Ref<Group> modal;
    bool leaving = false;
    /// The form that it covers.
    std::optional<FormRegistry> stash;
    /// Its own `lock_close`, kept while another modal covers it.
    bool locked = false;
    /// Hidden by the modal that covers it.
    bool hidden = false;
};

struct ModalStack {
    std::vector<Layer> layers; // the topmost last
};

/// Marks a widget that is hidden only because its form is stashed.
struct AutoHidden {};

std::vector<Layer>& layersOf(App& app) {
    return app.attached<ModalStack>().layers;
}

Layer* layerOf(App& app, const Ref<Group>& modal) {
    auto& layers = layersOf(app);
    const auto found =
        std::ranges::find_if(layers, [&modal](const Layer& layer) { return layer.modal == modal; });
    return found == layers.end() ? nullptr : &*found;
}

Layer* topOpenLayer(App& app) {
    Layer* top = nullptr;
    for (Layer& layer : layersOf(app))
        if (layer.modal && !layer.leaving) top = &layer;
    return top;
}

/// Forgets the modals that are gone, whoever destroyed them, and tells the registry what is left.
void publish(App& app) {
    auto& layers = layersOf(app);
    std::erase_if(layers, [](const Layer& layer) { return !layer.modal; });
    app.globalRegistry.modal = layers.empty() ? Ref<Group>() : layers.back().modal;
    app.globalRegistry.modal_mode = topOpenLayer(app) != nullptr;
}

void dismiss(App& app, Layer& layer) {
    layer.leaving = true;
    kit::slideOut(app, layer.modal, [&app, modal = layer.modal] {
        killGroup(modal);
        publish(app);
    });
}

/// Gives the form and the lock back to whatever the closed modal covered.
void uncover(App& app, const Layer* closed) {
    Registry& registry = app.globalRegistry;
    if (closed) registry.subForm = closed->stash;
    ShowForm(app);
    if (Layer* beneath = topOpenLayer(app)) {
        if (std::exchange(beneath->hidden, false)) beneath->modal->isVisible = true;
        registry.lock_close = beneath->locked;
        registry.subForm = beneath->stash;
    } else if (app.ops->ShrinkItems) {
        ShrinkItems(app, true);
    }
}

void close(App& app, const Ref<Group>& modal) {
    Layer* layer = layerOf(app, modal);
    const bool wasOnTop = layer == topOpenLayer(app);
    if (layer) dismiss(app, *layer);
    if (wasOnTop) uncover(app, layer);
    publish(app);
}

/// A screen change drops the close, since it closes everything itself.
void onNextFrame(App& app, const std::string& name, Task task) {
    Timer& pending = app.globalRegistry.page_timers[name];
    if (!pending) pending = app.timers.after(0ms, std::move(task));
}

} // namespace

void RegisterModal(App& app, const Ref<Group>& modal) {
    Registry& registry = app.globalRegistry;
    if (!layerOf(app, modal)) layersOf(app).push_back({.modal = modal, .stash = registry.subForm});
    publish(app);
    if (registry.current_page) return;
    // A screen under construction may yet be put in front of it.
    app.timers.after(0ms, [modal] {
        if (modal) modal->toFront();
    });
}

bool IsModalOpen(App& app) {
    publish(app);
    return app.globalRegistry.modal_mode;
}

bool IsModalOpen(App& app, const Ref<Group>& modal) {
    const Layer* layer = layerOf(app, modal);
    return modal && layer && !layer->leaving;
}

void KillModal(App& app) {
    onNextFrame(app, "killModal", [&app] {
        publish(app);
        close(app, Ref<Group>(app.globalRegistry.modal));
    });
}

void KillModal(App& app, const Ref<Group>& modal) {
    if (!IsModalOpen(app, modal)) return;
    app.timers.after(0ms, [&app, modal] {
        if (IsModalOpen(app, modal)) close(app, modal);
    });
}

void KillAllModals(App& app) {
    for (Layer& layer : layersOf(app))
        if (layer.modal && !layer.leaving) dismiss(app, layer);
    // They belong to the screen that is ending: no later close may act on them.
    layersOf(app).clear();
    publish(app);
}

void HideForm(App& app) {
    Registry& registry = app.globalRegistry;
    if (!registry.form) return;
    for (const auto& [name, widget] : *registry.form) {
        if (!widget || !widget->isVisible) continue;
        widget->isVisible = false;
        widget->attached<AutoHidden>();
    }
    registry.subForm = std::exchange(registry.form, std::nullopt);
}

void ShowForm(App& app) {
    Registry& registry = app.globalRegistry;
    registry.form = registry.subForm;
    if (!registry.form) return;
    for (const auto& [name, widget] : *registry.form) {
        if (!widget || !widget->findAttached<AutoHidden>()) continue;
        widget->isVisible = true;
        widget->detach<AutoHidden>();
    }
}

void PrepareForModal(App& app) {
    Registry& registry = app.globalRegistry;
    if (Layer* covered = topOpenLayer(app)) {
        covered->locked = registry.lock_close;
        // What lies beneath the covered modal stays stashed with that one.
        registry.subForm.reset();
    }
    HideForm(app);
    registry.lock_close = false;
}

void HideCoveredModal(App& app) {
    Layer* covered = topOpenLayer(app);
    if (!covered) return;
    covered->modal->isVisible = false;
    covered->hidden = true;
}

} // namespace glyph::GameUtils

#pragma once

#include "frame/pages.hpp"
#include "kit/backgrounds.hpp"
#include "support/game_test.hpp"

namespace glyph::test {

/// The game on a screen that holds only a background, at the smallest content height.
class KitTest : public GameTest {
protected:
    void SetUp() override {
        launch.platform.device = "iphone4";
        startOnBlank();
    }

    void startOnBlank() {
        start();
        GamePages::define(app(), GamePages::PageFolder::pages, "blank", [this](App& app, const PageParams&) {
            if (onBuild) std::exchange(onBuild, {})();
            auto page = app.display.newGroup<PageGroup>();
            page->insert(GameUtils::GetBG(app));
            return page;
        });
        open("blank");
    }

    void changeScreen() { GamePages::ChangePage(app(), "blank"); }

    template <class T>
    Ref<T> add(Ref<T> object) {
        return registry().current_page->insert(object);
    }
    Ref<Rect> addSquare() { return add(app().display.newRect(50, 50, 20, 20)); }

    /// Runs once, in the next build of the screen.
    Task onBuild;
};

} // namespace glyph::test

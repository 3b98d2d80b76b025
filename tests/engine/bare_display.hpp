/*
 * Lets the engine's display, timers, animations and touch input run in a test with no device
 * behind them. A test moves time with step(), which fires due timers, updates animations and then
 * releases what was destroyed, and it finds caught exceptions in faults.
 */
#pragma once

#include "engine/engine.hpp"

#include <gmock/gmock.h>

namespace glyph {

/// The engine's parts without a platform: there is one picture, "sheet", and no text has a size.
class BareDisplay : public testing::Test {
protected:
    struct NoGraphics : Graphics {
        std::shared_ptr<const Picture> picture(Folder, const std::string& name) override {
            if (name != "sheet") return nullptr;
            auto sheet = std::make_shared<Picture>();
            sheet->size = {20, 20};
            return sheet;
        }
        Size measure(const TextLayout&) override { return {}; }
        std::vector<std::string> fontNames() const override { return {}; }
        bool capture(const Object&, Folder, const std::string&) override { return false; }
        std::size_t textureBytes() const override { return 0; }
        void collectGarbage() override {}
    };

    void step(Millis elapsed) {
        timers.advance(elapsed, [this] { animations.update(); });
        display.releaseDestroyed();
    }

    // The order of these members counts: guard writes into faults, and later members are handed
    // references to earlier ones.
    std::vector<std::string> faults;
    Guard guard{[this](const std::exception& fault) { faults.emplace_back(fault.what()); }};
    NoGraphics graphics;
    Timers timers{guard};
    Animations animations{timers};
    Display display{graphics, timers, {.model = "iPhone", .pixelWidth = 640, .pixelHeight = 960}};
    TouchInput input{display, guard};
};

} // namespace glyph

/*
 * Stacks three pictures into a panel and scales the finished stack to its width.
 */
#include "menus/embossed_panel.hpp"

#include "frame/display_utils.hpp"

namespace glyph {

Ref<Group> GameUtils::GetEmbossedBG(App& app, double height, std::optional<double> width) {
    auto panel = app.display.newGroup();
    const auto addPiece = [&](const std::string& file, double y) {
        auto piece = panel->insert(app.display.newImage(file));
        piece->place(Anchor::TopCenter, 0, y);
        return piece;
    };
    const auto top = addPiece("images/menu_pages/embossed_bg_top.png", 0);
    const auto middle = addPiece("images/menu_pages/embossed_bg_mid.png", top->height() - 1);
    // Set before the whole stack is scaled: with an asset scale of 0.5, a height of 100 becomes
    // 200 here, and halving the stack brings it back to 100.
    middle->setHeight(height / GetAssetScale(app));
    addPiece("images/menu_pages/embossed_bg_bot.png", top->height() + middle->height() - 1);
    return scaleWidthTo(panel, app.game_config.landscape_mode ? width.value_or(240) : 290);
}

double GameUtils::GetAssetScale(const App& app) {
    return app.game_config.asset_scale.value_or(0.5);
}

} // namespace glyph

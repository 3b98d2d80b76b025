/*
 * Opens the platform's store page, or shares a message with a picture and logs the share.
 */
#include "game/promotion.hpp"

#include "engine/services/share_sheet.hpp"
#include "frame/device.hpp"
#include "frame/requests.hpp"
#include "menus/share_picture.hpp"

namespace glyph::game {

void openStorePage(App& app) {
    app.engine.device.openURL(isAndroid(app) ? app.gen_config.android_store_url
                                             : app.gen_config.apple_store_url);
}

void shareInvitation(App& app, const std::string& message) {
    const auto countShare = [&app](const ShareEvent& event) {
        genlog(app, "general_share", event.type.value_or(""));
    };
    // The sheet opens from the callback, once the picture's path is known, so the message is
    // copied into it. Without a sharing plugin nothing is shown.
    GameUtils::GetShareScoreImage(app, [&app, message, countShare](const std::filesystem::path& picture) {
        if (app.plugin_sharing)
            app.plugin_sharing->show(message + " \n\n " + app.gen_config.install_link, picture, countShare);
    });
}

} // namespace glyph::game

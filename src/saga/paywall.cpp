/*
 * Builds the modal that faces a player whose attained level is a wall, with friends to invite
 * above and level bumps to buy below. ShowPaywall adds the parts from top to bottom and then
 * activates the modal. The products may come from the store by callback, so their rows can be
 * added after ShowPaywall has returned. The refresh icon fetches the user again and reloads the
 * page, which then calls ShowPaywall once more.
 */
#include "saga/paywall.hpp"

#include "account/fetch.hpp"
#include "account/lives.hpp"
#include "account/pictures.hpp"
#include "account/purchases.hpp"
#include "engine/services/store.hpp"
#include "frame/display_utils.hpp"
#include "frame/format.hpp"
#include "frame/sound.hpp"
#include "frame/tables.hpp"
#include "kit/buttons.hpp"
#include "kit/widgets.hpp"
#include "saga/invitations.hpp"
#include "saga/level_modal.hpp"
#include "saga/lives.hpp"
#include "saga/picture_button.hpp"
#include "saga/progress.hpp"
#include "saga/screen_tasks.hpp"

namespace glyph::GameUtils {
namespace {

void addRefreshIcon(App& app, const Ref<ModalFrame>& frame) {
    const Bounds panel = frame->panelBounds();
    const auto icon =
        frame->insert(scaleWidthTo(app.display.newImage("images/buttons/button_refresh_icon.png"), 30));
    icon->place(Anchor::TopLeft, panel.xMin + 3, panel.yMin + 3);
    makeTapable(icon, [&app] {
        playTapSound(app);
        // The page is noted at the tap, so a reply that comes after the player has moved on does
        // nothing. `onLoad` has to be set before refreshPage is called. If the wall has been
        // passed by then, ShowPaywall finds none and the reloaded page stays without the modal.
        user::getUser(app, saga::whileOn(app, app.globalRegistry.current_page, [&app] {
                          app.globalRegistry.current_page_params.onLoad = [&app] { ShowPaywall(app); };
                          user::refreshPage(app);
                      }));
    });
}

// A place beyond the invited friends gets the plain user icon. A friend's picture is used when its
// file is already in the documents folder; otherwise a placeholder notes the file name and joins
// `fb_icons_needed`, the list of images that still wait for their picture.
Ref<Image> friendPicture(App& app, int place) {
    std::vector<std::string> files;
    if (app.user.info) files = app.user.info->attached<InvitedFriends>().invited_user_fb_images;
    if (place >= count(files)) return app.display.newImage("images/icons/usr_img_light.png");
    if (auto picture = app.display.tryImage(files[place], Folder::documents)) return picture;

    auto placeholder = app.display.newImage("images/core/icons/avatars/avatar_smile.png");
    placeholder->attached<AwaitedPicture>().fb_imagename = files[place];
    app.globalRegistry.fb_icons_needed.push_back(placeholder);
    return placeholder;
}

void addInvitePart(App& app, const Ref<ModalFrame>& frame) {
    const double top = frame->panelBounds().yMin;
    for (int place = 0; place < 3; ++place) {
        // A pop-in would undo the picture's own scale, so a group pops in for it.
        const auto holder = frame->insert(app.display.newGroup());
        // The three places lie at -60, 0 and 60 from the centre.
        holder->place(centerX(app) + 60 * (place - 1), top + 78);
        holder->insert(scaleWidthTo(friendPicture(app, place), 50));
        // With lives left the pictures are visible from the start. Without any, each holder begins
        // transparent and waits in `to_reveal`, so both steps belong together.
        if (saga::livesLeft(app) > 0) continue;
        holder->alpha = 0;
        frame->to_reveal.push_back(holder);
    }
    const auto invite =
        saga::pictureButton(app, "images/buttons/invite",
                            saga::closeThen(app, frame, std::nullopt, [&app] { saga::inviteFriends(app); }));
    invite->place(centerX(app), top + 134);
    saga::addPoppingControl(frame, invite, 0.8);
}

void addProductRow(App& app, const Ref<ModalFrame>& frame, const StoreProduct& product, double y) {
    const Bounds panel = frame->panelBounds();
    // The title wraps in the room that the word on its left and the button on its right leave it.
    frame->insert(leftText(app, cutTo(product.title, 36), panel.xMin + 78, y,
                           app.game_config.landscape_mode ? 14 : 11,
                           {.color = cl_white, .font = app.game_config.title_font, .width = 80}));
    // The id is copied, since the list that `product` refers to need not live until the tap.
    const auto buy = [&app, id = product.productIdentifier] { user::startPurchase(app, id); };
    frame
        ->insert(GetButton(app, product.localizedPrice, 80, 25,
                           {.onTap = saga::closeThen(app, frame, std::nullopt, buy)}))
        ->place(panel.xMax - 48, y);
}

/// An id for which the store has no product gets no row.
void addLevelBumps(App& app, const Ref<ModalFrame>& frame, const std::vector<StoreProduct>& products) {
    // The player may have closed the modal while the store was loading.
    if (!IsModalOpen(app, frame)) return;
    const Bounds panel = frame->panelBounds();
    // Across the panel and no further: a longer line would cross the dimmed screen beside it.
    frame->insert(GetBreak(app, centerX(app), panel.yMin + 168, panel.width(), 1, cl_modalitemtext));
    double y = panel.yMin + 202;
    frame->insert(leftText(app, "- OR -", panel.xMin + 10, y, 20,
                           {.color = cl_modalitemtext, .font = app.game_config.title_font}));
    // Rows follow the order of the configured ids, not that of the store's answer. An id without a
    // product leaves no gap, because `y` moves on only after a row is drawn.
    for (const std::string& id : app.gen_config.leveling_product_ids) {
        const auto product = std::ranges::find(products, id, &StoreProduct::productIdentifier);
        if (product == products.end()) continue;
        addProductRow(app, frame, *product, y);
        // Each row needs 25 below its centre: the first, at 202 from the top, needs 227, the
        // second 267. `panel` holds the bounds from before any extension, which still works
        // because `y` only grows, so every row after the first that did not fit extends the modal
        // too.
        if (y + 25 > panel.yMax) ExtendModalTo(app, frame, y + 25);
        y += 40;
    }
}

void offerLevelBumps(App& app, const Ref<ModalFrame>& frame) {
    const std::vector<std::string>& ids = app.gen_config.leveling_product_ids;
    const auto& store = app.engine.services.store;
    // Without ids the dividing line and the "- OR -" are still drawn, with no row beneath.
    if (ids.empty()) return addLevelBumps(app, frame, {});
    // With no store able to load products, the first id gets a fixed title and price, and its
    // button starts a purchase of that same id.
    if (!store || !store->canLoadProducts())
        return addLevelBumps(app, frame,
                             {{ids.front(), "Level bump", "Go to the next level", "0.99", "$0.99"}});
    store->loadProducts(ids, [&app, frame](const auto& products) { addLevelBumps(app, frame, products); });
}

} // namespace

bool ShowPaywall(App& app) {
    if (!saga::isWall(app, user::currentAttainedLevel(app))) return false;
    const auto frame = saga::openLevelModal(app, "Keep the journey Alive!");
    addRefreshIcon(app, frame);
    addInvitePart(app, frame);
    offerLevelBumps(app, frame);
    ModalActivate(app);
    return true;
}

} // namespace glyph::GameUtils

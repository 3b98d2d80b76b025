/*
 * Builds a picture for the player to share and writes it to the caches folder as a .jpg file. With
 * a score it shows that score and a boast; without one it is a plain invitation. The picture is
 * put on the current page in an invisible group and captured 100 ms later, and the file's path
 * then goes to the listener.
 */
#include "saga/share_picture.hpp"

#include "frame/display_utils.hpp"
#include "frame/format.hpp"
#include "frame/text.hpp"

namespace glyph::saga {
namespace {

constexpr std::array boasts{
    "pts. Beat THAT!",         " points!",   "pts. BOOM!", "pts. What do you got??", "pts. I'm lucky :)",
    "pts. Beginner's luck ;)", "pts!!!!!1!", ". Easy."};

Ref<Group> compose(App& app, const ShareImageOptions& options) {
    auto picture = app.display.newGroup();
    auto ground = app.display.newImage(options.score ? "images/share_score.jpg" : "images/come_play.jpg");
    picture->insert(scaleWidthTo(ground, 300))->place(Anchor::TopLeft, 0, 0);
    if (!options.score) return picture;
    // The text joins the number directly, so any space must be part of it: 950 gives "950 points!"
    // or "950. Easy."
    const std::string boast = options.suffix ? *options.suffix : app.random.pick(boasts);
    picture->insert(leftText(app, number_format(*options.score) + boast, 60, 23, 22,
                             {.color = cl_black, .font = app.game_config.title_font, .maxWidth = 190}));
    return picture;
}

} // namespace

void saveSharePicture(App& app, SharePictureListener onSaved, const ShareImageOptions& options) {
    // Hidden as well as at the back, since a screen's own background may be translucent.
    auto backstage = app.display.newGroup();
    backstage->isVisible = false;
    app.globalRegistry.current_page->insert(0, backstage);
    const Ref<Group> picture = backstage->insert(compose(app, options));

    const std::string file = options.score ? "highscore.jpg" : "invite_img.jpg";
    app.timers.after(100ms, [&app, picture, file, onSaved = std::move(onSaved)] {
        // If the picture is gone by then, nothing is saved and the listener is not called.
        if (!picture) return;
        if (!app.engine.graphics.capture(*picture, Folder::caches, file)) throw Error("cannot save " + file);
        if (onSaved) onSaved(app.engine.files.pathFor(Folder::caches, file).value());
    });
}

} // namespace glyph::saga

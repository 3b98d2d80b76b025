/*
 * Shows the shared text on a sheet, with a picture if one can be previewed, and offers to copy the
 * text to the clipboard. The listener, if there is one, hears of either button: an empty result
 * for cancel, the type "copy" after the clipboard is set.
 */
#include "engine/services/share_sheet.hpp"

#include "desktop/services/makers.hpp"
#include "desktop/services/sheet.hpp"

namespace glyph::desktop {
namespace {

/// Empty when the path is no picture in one of the game's folders.
Ref<Image> preview(Engine& engine, const std::filesystem::path& path) {
    constexpr double tallest = 150;
    const std::string name = path.filename();
    for (const Folder folder : {Folder::caches, Folder::documents, Folder::temporary}) {
        // Only the bare name is looked up, so the full path must match too; a file of the same
        // name elsewhere gives no preview.
        if (engine.files.pathFor(folder, name) != path) continue;
        auto image = engine.display.tryImage(name, folder);
        // The smaller ratio keeps the proportions within both limits: a picture 600 high is scaled
        // to 0.25 or less.
        if (image) image->setScale(std::min(sheetBodyWidth / image->width(), tallest / image->height()));
        return image;
    }
    return {};
}

class DesktopShareSheet : public ShareSheet {
public:
    DesktopShareSheet(Engine& engine, Platform& platform) : engine_(engine), platform_(platform) {}

    void show(const std::string& text, const std::optional<std::filesystem::path>& picture,
              ShareListener listener) override {
        const auto cancel = [listener] {
            if (listener) listener({});
        };
        // The button is pressed after show has returned, so the text and listener are copied.
        const auto copy = [&platform = platform_, text, listener] {
            platform.setClipboard(text);
            if (listener) listener({.type = "copy"});
        };
        showSheet(engine_, {.title = "Share",
                            .message = text,
                            .body = picture ? preview(engine_, *picture) : Ref<Image>(),
                            .buttons = {{"Cancel", cancel}, {"Copy text", copy, true}}});
    }

private:
    Engine& engine_;
    Platform& platform_;
};

} // namespace

std::shared_ptr<ShareSheet> makeShareSheet(Engine& engine, Platform& platform) {
    return std::make_shared<DesktopShareSheet>(engine, platform);
}

} // namespace glyph::desktop

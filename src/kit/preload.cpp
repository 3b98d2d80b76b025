/*
 * Fetches a set of content files and reports once all have arrived. PreloadContent checks the
 * manifest and every path, reduces the list to what is missing, and starts one download per file.
 * The downloads share a Batch, in which finishDownload counts arrivals and from which it calls the
 * caller's handlers, while showProgress updates the activity indicator.
 */
#include "kit/preload.hpp"

#include "frame/device.hpp"
#include "frame/format.hpp"
#include "frame/word_wrap.hpp"
#include "kit/activity.hpp"

#include <fmt/format.h>

namespace glyph::GameUtils {
namespace {

constexpr char noManifest[] =
    "There was an error downloading content for that room.  Please check for an app update.  Code X2";
constexpr char unreadableManifest[] =
    "There was an error downloading content for that room.  Please check for an app update.  Code F3.";
constexpr char badPath[] = "There was an error downloading content for that room.  A file name is not valid.";
constexpr char tryAgain[] =
    "There was an error downloading content for that room.  Please try again in a little while.  ";

// Shared by the download callbacks, so it outlives the call that started them.
struct Batch {
    Task onDone;
    std::function<void(const std::string&)> onError;
    std::size_t needed = 0;
    std::size_t downloaded = 0;

    // Answers false so that a check can report and return in one statement.
    bool fail(const std::string& why) const {
        if (onError) onError(why);
        return false;
    }
};

// Does nothing when no indicator is up, or when it carries no message text.
void showProgress(App& app, const std::string& text) {
    const Ref<Group>& indicator = app.globalRegistry.activity_indicator;
    const auto* message = indicator ? indicator->findAttached<IndicatorMessage>() : nullptr;
    if (message && message->text) message->text->text = text;
}

void finishDownload(App& app, Batch& batch, const NetworkEvent& event) {
    // A failed file is not counted, so onDone cannot follow: with one failure among 3 files,
    // downloaded stops at 2. Each failed file calls onError, which must therefore bear several
    // calls.
    if (event.isError) {
        batch.fail(tryAgain + event.error);
    } else if (++batch.downloaded == batch.needed && batch.onDone) {
        showProgress(app, "Download Complete");
        batch.onDone();
    } else {
        showProgress(app, fmt::format("Downloading: {} of {}", batch.downloaded, batch.needed));
    }
}

} // namespace

bool PreloadContent(App& app, const std::vector<std::string>& files, const std::string& baseUrl,
                    const std::string& manifest, Task onDone,
                    std::function<void(const std::string&)> onError) {
    // The indicator is up before the checks, so onError has to hide it even when nothing was
    // fetched.
    ToggleActivityIndicator(app, true, {.content = "Downloading"});
    const auto batch = std::make_shared<Batch>(Batch{std::move(onDone), std::move(onError)});
    Files& storage = app.engine.files;
    if (!storage.exists(Folder::resource, manifest)) return batch->fail(noManifest);
    const std::optional<std::string> shipped = storage.read(Folder::resource, manifest);
    if (!shipped) return batch->fail(unreadableManifest);

    // A set, so that a path listed twice is fetched and counted once.
    std::set<std::string> needed;
    for (const std::string& path : files) {
        if (!storage.pathFor(Folder::documents, path)) return batch->fail(badPath);
        if (!storage.exists(Folder::documents, path)) needed.insert(path);
    }
    // The manifest names one path per line. Of a, b and c, with b already in documents and c in
    // the manifest, only a is left to fetch.
    for (const std::string& line : util::explode("\n", *shipped)) needed.erase(trim(line));

    // Set before the first download starts, since every callback compares its count with it.
    batch->needed = needed.size();
    for (const std::string& path : needed) {
        mkdir(app, std::filesystem::path(path).parent_path().string(), Folder::documents);
        // The two parts are joined as they are, so any slash between them must come from the
        // caller.
        app.engine.http.download(
            baseUrl + path, Folder::documents, path,
            [&app, batch](const NetworkEvent& event) { finishDownload(app, *batch, event); });
    }
    // With nothing to fetch no callback will ever come, so onDone runs here, before the function
    // returns.
    if (needed.empty() && batch->onDone) batch->onDone();
    return true;
}

} // namespace glyph::GameUtils

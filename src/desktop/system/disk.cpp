/*
 * Reads and replaces whole files through POSIX calls. replaceFile writes a temporary file beside
 * the target and renames it over, so a reader finds either the old content or the new. If the
 * process dies in between, the leftover is known by asidePrefix, which removeUnfinishedFiles looks
 * for.
 */
#include "desktop/system/disk.hpp"

#include "engine/error.hpp"

#include <fmt/format.h>

#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace glyph::desktop {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view asidePrefix = ".saving-";

bool writeAll(int file, std::string_view content) {
    while (!content.empty()) {
        // A write may take only part of the content, so the rest is offered again.
        const ssize_t written = ::write(file, content.data(), content.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        content.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Makes a rename outlast a power cut. Some file systems cannot, and the file is whole either way.
void syncFolder(const fs::path& folder) {
    const Descriptor handle(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (handle.get() >= 0) ::fsync(handle.get());
}

} // namespace

Descriptor::~Descriptor() {
    if (number_ >= 0) ::close(number_);
}

std::optional<std::string> readFile(const fs::path& path, std::size_t limit) {
    // O_NONBLOCK keeps the open from hanging on a pipe without a writer; the check for a regular
    // file then turns it away.
    const Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    struct stat status {};
    if (file.get() < 0 || ::fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;

    std::string content(std::min(static_cast<std::size_t>(status.st_size), limit), '\0');
    for (std::size_t done = 0; done < content.size();) {
        const ssize_t count = ::read(file.get(), content.data() + done, content.size() - done);
        if (count < 0 && errno == EINTR) continue;
        // The size was fixed beforehand, so a file that shrinks meanwhile gives nothing rather
        // than a padded result.
        if (count <= 0) return std::nullopt;
        done += static_cast<std::size_t>(count);
    }
    return content;
}

void replaceFile(const fs::path& path, std::string_view content) {
    // In the target's own folder, because a rename cannot cross file systems.
    std::string aside = path.parent_path() / fmt::format("{}XXXXXX", asidePrefix);
    const Descriptor file(::mkostemp(aside.data(), O_CLOEXEC)); // made with mode 0600
    // The sync comes before the rename; otherwise a power cut could leave the new name on missing
    // content.
    if (file.get() >= 0 && writeAll(file.get(), content) && ::fsync(file.get()) == 0 &&
        ::rename(aside.c_str(), path.c_str()) == 0)
        return syncFolder(path.parent_path());

    // Taken before unlink, which may overwrite errno.
    const std::string reason = std::strerror(errno);
    if (file.get() >= 0) ::unlink(aside.c_str());
    throw Error(fmt::format("cannot write {}: {}", path.filename().string(), reason));
}

void removeUnfinishedFiles(const fs::path& folder) {
    std::error_code ignored;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, ignored))
        if (entry.path().filename().string().starts_with(asidePrefix)) fs::remove(entry.path(), ignored);
}

bool makePrivateFolders(const fs::path& path) {
    fs::path partial;
    // For /a/b this tries /, /a and /a/b. Failures are ignored, as existing folders cause them
    // too; the check at the end decides.
    for (const fs::path& step : path) ::mkdir((partial /= step).c_str(), 0700);
    std::error_code ignored;
    return fs::is_directory(path, ignored);
}

} // namespace glyph::desktop

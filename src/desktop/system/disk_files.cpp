/*
 * Maps the game's four folders onto the disk and keeps names inside them. Names pass through
 * pathFor, which refuses those that lead out; operations on single files that change the disk go
 * through changeablePath first, which also refuses the resource folder and a folder's own root.
 * The constructor takes the lock before it prepares the folders, and lock_ holds it until the
 * object is destroyed.
 */
#include "desktop/system/disk_files.hpp"

#include <fcntl.h>
#include <sys/file.h>

namespace glyph::desktop {

namespace fs = std::filesystem;

namespace {

// A relative path in the variable is ignored. With HOME as /home/me and .cache below it, the
// result is /home/me/.cache/glyph-tumble.
fs::path userFolder(const char* variable, const char* belowHome) {
    const char* chosen = std::getenv(variable);
    if (chosen && fs::path(chosen).is_absolute()) return fs::path(chosen) / "glyph-tumble";
    const char* home = std::getenv("HOME");
    if (!home || !*home) throw std::runtime_error("there is no home folder: name a data folder with --data");
    return fs::absolute(home) / belowHome / "glyph-tumble";
}

std::runtime_error unwritable(const fs::path& folder) {
    return std::runtime_error("cannot write to the data folder " + folder.string());
}

// A folder that could not be made shows up as a negative descriptor, which the constructor checks.
int openLockFile(const fs::path& data) {
    makePrivateFolders(data);
    // O_CLOEXEC matters for the lock: a started program that inherited the descriptor could hold
    // it after the game has ended.
    return ::open((data / ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
}

// An absolute name would replace the root when joined to it. Only a whole ".." step is refused, so
// "a..b" passes and "a/../b" does not.
bool staysInside(const std::string& name) {
    if (name.find('\0') != std::string::npos) return false;
    const fs::path path(name);
    return !path.is_absolute() && std::find(path.begin(), path.end(), "..") == path.end();
}

} // namespace

// Members are initialised in the order of their declaration, and both disposable_ and lock_ need
// data_ to be set.
DiskFiles::DiskFiles(const std::optional<fs::path>& data, const fs::path& assets)
    : assets_(assets), data_(data ? fs::absolute(*data) : userFolder("XDG_DATA_HOME", ".local/share")),
      disposable_(data ? data_ : userFolder("XDG_CACHE_HOME", ".cache")), lock_(openLockFile(data_)) {
    if (lock_.get() < 0) throw unwritable(data_);
    // Does not wait for the lock. It must be held before the clean-up below, which could otherwise
    // delete what another copy is still writing.
    if (::flock(lock_.get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
        throw std::runtime_error("another copy of the game is using the data folder " + data_.string());
    for (const Folder folder : {Folder::documents, Folder::caches, Folder::temporary})
        if (!makePrivateFolders(rootOf(folder))) throw unwritable(rootOf(folder));
    // Such a copy of the saved state would keep the token after a log-out.
    removeUnfinishedFiles(rootOf(Folder::documents));
}

fs::path DiskFiles::rootOf(Folder folder) const {
    switch (folder) {
    case Folder::documents: return data_ / "documents";
    case Folder::caches: return disposable_ / "caches";
    case Folder::temporary: return disposable_ / "temporary";
    case Folder::resource: break;
    }
    return assets_;
}

std::optional<fs::path> DiskFiles::pathFor(Folder folder, const std::string& name) const {
    if (!staysInside(name)) return std::nullopt;
    return name.empty() ? rootOf(folder) : rootOf(folder) / name;
}

std::optional<fs::path> DiskFiles::changeablePath(Folder folder, const std::string& name) const {
    const bool isTheFolderItself = name.empty() || fs::path(name).lexically_normal() == ".";
    if (folder == Folder::resource || isTheFolderItself) return std::nullopt;
    return pathFor(folder, name);
}

bool DiskFiles::exists(Folder folder, const std::string& name) const {
    const auto path = pathFor(folder, name);
    std::error_code ignored;
    return path && fs::exists(*path, ignored);
}

std::optional<std::string> DiskFiles::read(Folder folder, const std::string& name) const {
    const auto path = pathFor(folder, name);
    return path ? readFile(*path) : std::nullopt;
}

// Makes no folders: those in the name must exist already, or replaceFile throws.
void DiskFiles::write(Folder folder, const std::string& name, std::string_view content) {
    const auto path = changeablePath(folder, name);
    if (!path) throw Error("cannot write a file of that name in that folder");
    replaceFile(*path, content);
}

// An existing file at the target is replaced.
bool DiskFiles::rename(Folder folder, const std::string& from, const std::string& to) {
    const auto source = changeablePath(folder, from);
    const auto target = changeablePath(folder, to);
    return source && target && std::rename(source->c_str(), target->c_str()) == 0;
}

// Also removes a folder, but only an empty one.
bool DiskFiles::remove(Folder folder, const std::string& name) {
    const auto path = changeablePath(folder, name);
    return path && std::remove(path->c_str()) == 0;
}

// Uses pathFor, so an empty path is allowed here and means the folder's own root.
bool DiskFiles::makeFolders(Folder folder, const std::string& path) {
    const auto full = pathFor(folder, path);
    return folder != Folder::resource && full && makePrivateFolders(*full);
}

} // namespace glyph::desktop

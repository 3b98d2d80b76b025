/*
 * Converts between page links, file addresses and folder paths with libcurl's URL functions,
 * behind the small `Address` wrapper that owns the handle. `folderAddress` makes the base against
 * which `resolveAddress` completes relative links, and `nameInFolder` leads from a file address
 * back to a name.
 */
#include "desktop/services/web_address.hpp"

#include "desktop/net/curl_library.hpp"
#include "desktop/system/owned.hpp"
#include "engine/address.hpp"

namespace glyph::desktop {
namespace {

class Address {
public:
    /// Setting a relative CURLUPART_URL resolves it against the address held.
    bool set(CURLUPart part, const std::string& value, unsigned flags = 0) {
        return curl().url_set(handle_.get(), part, value.c_str(), flags) == CURLUE_OK;
    }

    std::optional<std::string> get(CURLUPart part, unsigned flags = 0) const {
        char* value = nullptr;
        if (curl().url_get(handle_.get(), part, &value, flags) != CURLUE_OK) return std::nullopt;
        // libcurl allocates the text and the caller has to free it; the returned string is copied
        // out before `owned` does so.
        const Owned<char, releaseText> owned(value);
        return value;
    }

private:
    Owned<CURLU, releaseAddress> handle_{curl().url()};
};

} // namespace

std::optional<std::string> resolveAddress(const std::string& base, const std::string& link) {
    // A link with a scheme of its own is returned as it stands, without being parsed.
    if (!schemeOf(link).empty()) return link;
    Address address;
    // The base has to be set first. From a/b.html the link c.html then leads to a/c.html.
    if (!address.set(CURLUPART_URL, base) || !address.set(CURLUPART_URL, link, CURLU_ALLOW_SPACE))
        return std::nullopt;
    return address.get(CURLUPART_URL);
}

std::string folderAddress(const std::filesystem::path& folder) {
    Address address;
    address.set(CURLUPART_URL, "file:///");
    // Appending "" ends the path with a slash. Without it, resolving a name would replace the
    // folder's last part instead of going below it.
    address.set(CURLUPART_PATH, folder / "", CURLU_URLENCODE);
    return address.get(CURLUPART_URL).value_or("");
}

std::optional<std::string> nameInFolder(const std::filesystem::path& folder, const std::string& fileAddress) {
    Address address;
    if (!address.set(CURLUPART_URL, fileAddress)) return std::nullopt;
    const auto path = address.get(CURLUPART_PATH, CURLU_URLDECODE);
    if (!path) return std::nullopt;
    // Works on the decoded path, so an encoded ".." is folded like a plain one: /a/b/../c.txt
    // becomes /a/c.txt, which relative to /a/b is ../c.txt and is refused. The comparison is
    // purely textual; the disk is not consulted and symbolic links are not followed.
    const auto name = std::filesystem::path(*path).lexically_normal().lexically_relative(folder);
    if (name.empty() || *name.begin() == "..") return std::nullopt;
    return name;
}

} // namespace glyph::desktop

#include "desktop/net/curl_library.hpp"

#include "desktop/system/shared_library.hpp"

#include <cstdlib>

namespace glyph::desktop {

const CurlLibrary& curl() {
    static const CurlLibrary calls = [] {
        static const SharedLibrary library("libcurl.so.4");
#define GLYPH_CURL(name) .name = library.function<decltype(&curl_##name)>("curl_" #name)
        return CurlLibrary{
            GLYPH_CURL(easy_init),
            GLYPH_CURL(easy_setopt),
            GLYPH_CURL(easy_perform),
            GLYPH_CURL(easy_getinfo),
            GLYPH_CURL(easy_strerror),
            GLYPH_CURL(easy_cleanup),
            GLYPH_CURL(slist_append),
            GLYPH_CURL(slist_free_all),
            GLYPH_CURL(multi_init),
            GLYPH_CURL(multi_add_handle),
            GLYPH_CURL(multi_remove_handle),
            GLYPH_CURL(multi_perform),
            GLYPH_CURL(multi_info_read),
            GLYPH_CURL(multi_cleanup),
            GLYPH_CURL(url),
            GLYPH_CURL(url_set),
            GLYPH_CURL(url_get),
            GLYPH_CURL(url_cleanup),
            GLYPH_CURL(free),
        };
#undef GLYPH_CURL
    }();
    return calls;
}

void prepareCurl() {
    // The library brings GnuTLS along for streaming protocols that the game never allows. Left to
    // itself, GnuTLS readies its whole machinery, and most of a megabyte, the moment it is loaded.
    ::setenv("GNUTLS_NO_IMPLICIT_INIT", "1", 0);
}

void releaseTransfer(CURL* handle) {
    curl().easy_cleanup(handle);
}

void releaseTransfers(CURLM* handle) {
    curl().multi_cleanup(handle);
}

void releaseHeaders(curl_slist* list) {
    curl().slist_free_all(list);
}

void releaseAddress(CURLU* handle) {
    curl().url_cleanup(handle);
}

void releaseText(char* text) {
    curl().free(text);
}

} // namespace glyph::desktop

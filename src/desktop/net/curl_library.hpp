#pragma once

#include <curl/curl.h>

namespace glyph::desktop {

/// The parts of libcurl that the game calls. The library is opened by the first call of `curl()`,
/// which throws Error where it cannot be.
struct CurlLibrary {
    decltype(&curl_easy_init) easy_init;
    decltype(&curl_easy_setopt) easy_setopt;
    decltype(&curl_easy_perform) easy_perform;
    decltype(&curl_easy_getinfo) easy_getinfo;
    decltype(&curl_easy_strerror) easy_strerror;
    decltype(&curl_easy_cleanup) easy_cleanup;
    decltype(&curl_slist_append) slist_append;
    decltype(&curl_slist_free_all) slist_free_all;
    decltype(&curl_multi_init) multi_init;
    decltype(&curl_multi_add_handle) multi_add_handle;
    decltype(&curl_multi_remove_handle) multi_remove_handle;
    decltype(&curl_multi_perform) multi_perform;
    decltype(&curl_multi_info_read) multi_info_read;
    decltype(&curl_multi_cleanup) multi_cleanup;
    decltype(&curl_url) url;
    decltype(&curl_url_set) url_set;
    decltype(&curl_url_get) url_get;
    decltype(&curl_url_cleanup) url_cleanup;
    decltype(&curl_free) free;
};

const CurlLibrary& curl();

/// To be called while the program has one thread, before the library is first used: it changes the
/// environment, which other threads may be reading.
void prepareCurl();

// For Owned.
void releaseTransfer(CURL* handle);
void releaseTransfers(CURLM* handle);
void releaseHeaders(curl_slist* list);
void releaseAddress(CURLU* handle);
void releaseText(char* text);

} // namespace glyph::desktop

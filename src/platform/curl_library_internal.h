#pragma once
// libcurl, opened on the first request instead of at the start: the library
// and what it brings (two TLS libraries, Kerberos, LDAP, SSH, some thirty in
// all) would otherwise cost every start, which makes no request before its
// first frame, a good part of its time.
#include <curl/curl.h>

namespace platform::internal {

struct CurlLibrary {
  decltype(&::curl_easy_cleanup) easy_cleanup = nullptr;
  decltype(&::curl_easy_getinfo) easy_getinfo = nullptr;
  decltype(&::curl_easy_init) easy_init = nullptr;
  decltype(&::curl_easy_setopt) easy_setopt = nullptr;
  decltype(&::curl_easy_strerror) easy_strerror = nullptr;
  decltype(&::curl_global_init) global_init = nullptr;
  decltype(&::curl_mime_addpart) mime_addpart = nullptr;
  decltype(&::curl_mime_filedata) mime_filedata = nullptr;
  decltype(&::curl_mime_free) mime_free = nullptr;
  decltype(&::curl_mime_init) mime_init = nullptr;
  decltype(&::curl_mime_name) mime_name = nullptr;
  decltype(&::curl_mime_type) mime_type = nullptr;
  decltype(&::curl_multi_add_handle) multi_add_handle = nullptr;
  decltype(&::curl_multi_info_read) multi_info_read = nullptr;
  decltype(&::curl_multi_init) multi_init = nullptr;
  decltype(&::curl_multi_perform) multi_perform = nullptr;
  decltype(&::curl_multi_poll) multi_poll = nullptr;
  decltype(&::curl_multi_remove_handle) multi_remove_handle = nullptr;
  decltype(&::curl_multi_setopt) multi_setopt = nullptr;
  decltype(&::curl_multi_socket_action) multi_socket_action = nullptr;
  decltype(&::curl_multi_wakeup) multi_wakeup = nullptr;
  decltype(&::curl_share_init) share_init = nullptr;
  decltype(&::curl_share_setopt) share_setopt = nullptr;
  decltype(&::curl_slist_append) slist_append = nullptr;
  decltype(&::curl_slist_free_all) slist_free_all = nullptr;
};

// The library's functions, every one found and the library set up, or null
// when the library cannot be opened. Opened once, on the first call; a call
// made while it opens beside the loop waits for that opening.
const CurlLibrary* OpenCurl();

// Opens the library on a thread of its own, so that the first request (the
// tap that begins the start) does not wait 10 to 40 ms for the library, the
// TLS library and its settings to load. Once at most.
//
// The opening must be over before the process ends: the TLS library
// registers its clean-up to run at exit part way through its own start, and
// an exit that overtook the opening ran that clean-up under it and crashed.
// Whoever calls this calls FinishOpeningCurl before the process ends; only
// the application's loop does (RunApp), which joins it once the loop is over.
void OpenCurlAside();
// Waits for an opening begun by OpenCurlAside; nothing when none was begun.
void FinishOpeningCurl();

}  // namespace platform::internal

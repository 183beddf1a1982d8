/*
 * Loads libcurl at run time and hands out a table of its functions, either on first use or ahead
 * of time on a helper thread. Both ways go through the same one-time initialisation, so whichever
 * thread arrives first does the work and the other waits for its result. The helper thread must be
 * joined before the process ends.
 */
#include <dlfcn.h>

#include <thread>
#include <type_traits>

#include "platform/curl_library_internal.h"

namespace platform::internal {

const CurlLibrary* OpenCurl() {
  // The result is kept even when it is null: a failed opening is not tried again in this process.
  static const CurlLibrary* library = []() -> const CurlLibrary* {
    // The name of the library's interface, as the linker would have found it.
    void* handle = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
    if (!handle) return nullptr;
    auto* c = new CurlLibrary;  // lives for the process
    bool all = true;
    // Casts each symbol to the type of the field it fills; one missing name leaves `all` false, so
    // callers never get a partly filled table.
    auto find = [&](auto& fn, const char* name) {
      fn = reinterpret_cast<std::remove_reference_t<decltype(fn)>>(dlsym(handle, name));
      all = all && fn;
    };
    find(c->easy_cleanup, "curl_easy_cleanup");
    find(c->easy_getinfo, "curl_easy_getinfo");
    find(c->easy_init, "curl_easy_init");
    find(c->easy_setopt, "curl_easy_setopt");
    find(c->easy_strerror, "curl_easy_strerror");
    find(c->global_init, "curl_global_init");
    find(c->mime_addpart, "curl_mime_addpart");
    find(c->mime_filedata, "curl_mime_filedata");
    find(c->mime_free, "curl_mime_free");
    find(c->mime_init, "curl_mime_init");
    find(c->mime_name, "curl_mime_name");
    find(c->mime_type, "curl_mime_type");
    find(c->multi_add_handle, "curl_multi_add_handle");
    find(c->multi_info_read, "curl_multi_info_read");
    find(c->multi_init, "curl_multi_init");
    find(c->multi_perform, "curl_multi_perform");
    find(c->multi_poll, "curl_multi_poll");
    find(c->multi_remove_handle, "curl_multi_remove_handle");
    find(c->multi_setopt, "curl_multi_setopt");
    find(c->multi_socket_action, "curl_multi_socket_action");
    find(c->multi_wakeup, "curl_multi_wakeup");
    find(c->share_init, "curl_share_init");
    find(c->share_setopt, "curl_share_setopt");
    find(c->slist_append, "curl_slist_append");
    find(c->slist_free_all, "curl_slist_free_all");
    if (!all) {
      delete c;
      return nullptr;
    }
    // Run inside the static's initialiser, so that no caller gets the table before this call has
    // returned.
    c->global_init(CURL_GLOBAL_DEFAULT);
    return c;
  }();
  return library;
}

namespace {
// The thread that opens the library beside the loop; only the loop's thread
// starts and joins it.
struct CurlOpener {
  std::thread* thread = nullptr;
  bool begun = false;
};
CurlOpener curlOpener;
}  // namespace

void OpenCurlAside() {
  // `begun` stays true after the join, when `thread` is null again, so a later call starts no
  // second thread.
  if (curlOpener.begun) return;
  curlOpener.begun = true;
  curlOpener.thread = new std::thread([] { OpenCurl(); });
}

void FinishOpeningCurl() {
  if (!curlOpener.thread) return;
  curlOpener.thread->join();
  delete curlOpener.thread;
  // Makes a second call return early instead of joining a deleted thread.
  curlOpener.thread = nullptr;
}

}  // namespace platform::internal

#pragma once
// HTTP and HTTPS requests on the event loop. Certificates are verified, the
// address is sent exactly as written (no rewriting of %2e or %2f), only
// http and https are spoken, and no command, save or upload is ever sent
// again behind the caller's back: each goes out on a fresh connection of its
// own. Picture downloads alone (a GET with downloadFile and pictureOnly) keep
// a few connections open to each host and take turns on them; the library
// sends such a GET once more, on a fresh connection, when the kept one turns
// out to have been closed before any reply. Every request shares the TLS
// sessions, so a fresh connection to a host seen before resumes its session.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/lifetime.h"

namespace platform {

struct HttpRequest {
  std::string method = "GET";  // GET or POST
  std::string url;
  std::vector<std::pair<std::string, std::string>> headers;
  std::string body;
  // On the platform clock, so a virtual clock decides when a request times
  // out; zero or less: no time-out.
  double timeoutMs = 60000;
  // Sends this file as the body (an upload) instead of `body`.
  std::string uploadFile;
  // Multipart upload: the form field name that carries `uploadFile`. A
  // "Content-Type" header then names the file's type within the form.
  std::string uploadField;
  // Writes the reply into this file (a download) instead of `response`. The
  // file is put in place, readable by its owner alone, only when the whole
  // reply has arrived with a 2xx status; otherwise the file that was there
  // stays as it was.
  std::string downloadFile;
  // With downloadFile: the file is a picture or nothing. The reply is put in
  // place only when it also decodes as a picture, and a reply that is none
  // (an error status, or a page or a text sent with a 2xx status) removes
  // the file that was there; a transport failure leaves it.
  bool pictureOnly = false;
  // Uploads and downloads report progress events, counting the bytes of the
  // upload when there is one, else of the reply.
  bool progress = false;
};

struct HttpEvent {
  // The request failed: no reply arrived (no connection, a refused
  // certificate, a dropped connection, a time-out, an address that is not
  // http(s)), or the reply's status was not 2xx (a server's failure, a
  // refusal, a redirect, which is never followed). Such a reply's body
  // reaches nobody.
  bool isError = false;
  // The reply's HTTP status; 0 when no reply arrived.
  int status = 0;
  std::string response;  // the body, or the failure's description
  // "began", "progress" or "ended" for requests that report progress;
  // "ended" for the rest.
  std::string phase = "ended";
  int64_t bytesTransferred = 0;
  int64_t bytesEstimated = 0;
  bool timedOut = false;
};

// Never 0, so 0 can stand for "no request".
using RequestId = uint64_t;

// Starts a request. The callback is dropped when the owner has gone; the
// request itself carries on. Every event arrives after Send returns, even for
// a request refused at once (a method other than GET or POST, a GET with a
// body, a file that cannot be read, a header holding a line break).
RequestId SendHttp(const Guard& owner, HttpRequest request, std::function<void(const HttpEvent&)> callback);
// Ends a request; its callback is not called.
void CancelHttp(RequestId id);
// Requests started and not yet completed or cancelled.
int HttpInFlight();

// Extra certificate authority trusted besides the system's (the demo home's
// is configured this way). Empty: the system's alone.
void SetExtraCaFile(const std::string& path);

// Escaping as the home's server expects: every byte other than an ASCII
// letter, digit or "_" becomes "%" and two lower-case hex digits.
std::string EscapeForServer(std::string_view text);
// Turns every "%" and two hex digits back into its byte; "+" stays.
std::string Unescape(std::string_view text);

// A test hook: the system's bundle of certificate authorities (empty for
// none) and its folder, in place of those the library was built to use;
// both empty, those again.
void SetSystemCertificates(const std::string& bundle, const std::string& folder);

// Opens the network library now. The running application opens it beside
// its loop once its first frame is painted, so that no request waits for it;
// a measure of the screens, which runs no such loop, calls this first to
// open them as a carer meets them. False when the library cannot be opened.
bool OpenNetworkLibrary();

// A test hook: called with each request just before it is sent.
void SetHttpObserver(std::function<void(const HttpRequest&)> observer);

}  // namespace platform

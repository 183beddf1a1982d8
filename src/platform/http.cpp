#include "platform/http.h"

#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <strings.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QObject>
#include <QSocketNotifier>
#include <QThreadPool>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

#include "platform/curl_library_internal.h"
#include "platform/file_stamp_internal.h"
#include "platform/frame_trace_internal.h"
#include "platform/loop.h"
#include "platform/loop_internal.h"
#include "platform/picture_file.h"
#include "platform/pictures_internal.h"

namespace platform {
namespace {

// A safety net for a host that never completes a connection; the request's
// own time-out, on the platform clock, normally ends it long before.
constexpr long kConnectTimeoutMs = 120000;
constexpr const char* kTimedOut = "Timed out";
constexpr const char* kNoLibrary = "The network library (libcurl) cannot be loaded";
// Used when the library reports no folder of system certificates.
constexpr const char* kFallbackCaPath = "/etc/ssl/certs";
// The groups a TLS handshake may agree its key in, the cheapest first: the
// client sends its share for the first, which a server that allows it takes
// at once, and a server that allows only a later one asks for that one. A
// system may list the same groups with the dearest first (P-384's exchange
// costs several times X25519's, on both sides, at every fresh connection of
// every command).
constexpr const char* kKeyExchangeGroups = "X25519:P-256:P-384:P-521";

struct Lane;

struct Transfer {
  RequestId id = 0;
  HttpRequest request;
  Guard owner;
  std::function<void(const HttpEvent&)> callback;
  CURL* easy = nullptr;
  Lane* lane = nullptr;  // where the handle was added
  // A picture's download that goes to the picture thread, and whether that
  // thread has it now: the loop then leaves the handle, its files and its
  // body alone until the thread hands it back.
  bool threaded = false, away = false;
  curl_slist* headers = nullptr;
  curl_mime* mime = nullptr;
  FILE* upload = nullptr;
  FILE* download = nullptr;
  // The download is written here and renamed over downloadFile once complete.
  std::string aside;
  // A picture's download is kept in `body` while it is small: it is judged
  // and compared with the kept file there, and only a new picture is written.
  bool inMemory = false;
  std::string body;
  TimerHandle deadline;
  // Byte counts as the library last reported them, and as the owner last heard.
  bool began = false;
  int64_t done = 0, total = 0, toldDone = -1, toldTotal = -1;

  ~Transfer() { Release(); }
  // Frees the handle and files; an unfinished download leaves no file behind.
  void Release();
};

// One multi handle of the library, with its own timer on real time.
struct Lane {
  CURLM* multi = nullptr;
  QTimer* timer = nullptr;
};

// A descriptor's notifiers, kept for the descriptor's reuse and disabled
// while the library has no interest in it (deleting one inside its own
// signal would be unsafe), and the lane that last named it.
struct Watch {
  QSocketNotifier* reader = nullptr;
  QSocketNotifier* writer = nullptr;
  Lane* lane = nullptr;
};

// The most connections that picture downloads keep open to one host, and
// use side by side; a board's further pictures wait for one of them.
constexpr long kPictureConnections = 6;

// Picture downloads that report no progress go on a thread of their own: a
// multi handle that it alone calls, with the same kept connections. A board
// of sixty portraits otherwise read each reply and sent each next request
// on the loop, half of the loop's time in opening it. The loop hands each
// download over and hears when it has ended; a download cancelled meanwhile
// is handed back once the thread has let go of it.
struct PictureThread {
  CURLM* multi = nullptr;
  std::mutex mutex;  // guards the three below
  std::vector<std::shared_ptr<Transfer>> added, cancelled;
  bool stopping = false;
  std::thread* thread = nullptr;  // lives for the process; joined at its end
};

// The longest the thread sleeps with nothing to do; a handed-over download
// or the library's own timers wake it sooner.
constexpr int kPictureThreadIdleMs = 1000;

struct HttpState {
  // Every request but a picture's download, each on a connection of its own.
  Lane fresh;
  // Picture downloads, over the few connections they keep.
  Lane pictures;
  // The TLS sessions and name lookups that every request shares, so that a
  // fresh connection to a host seen before resumes its session.
  CURLSH* share = nullptr;
  QObject* anchor = nullptr;  // parent and context of the loop objects below
  std::map<curl_socket_t, Watch> sockets;
  std::map<RequestId, std::shared_ptr<Transfer>> transfers;
  RequestId nextId = 1;
  Lifetime lifetime;
  std::string extraCa;
  // The system's authorities, as the library was built to find them: a
  // bundle (empty when it has none that can be read) and a folder.
  std::string systemCaFile;
  std::string systemCaPath;
  bool systemCaChosen = false;
  std::function<void(const HttpRequest&)> observer;
  // Set when a request has been handed to the library on the loop and the
  // library has not yet been given a turn before a frame.
  bool added = false;
};

HttpState& S() {
  static HttpState* state = new HttpState;  // lives for the process
  return *state;
}

// The library, once a request has opened it (a handle exists only then).
const internal::CurlLibrary& C() { return *internal::OpenCurl(); }

void Transfer::Release() {
  if (away) return;  // the picture thread hands it back first
  if (easy) {
    if (lane) C().multi_remove_handle(lane->multi, easy);
    lane = nullptr;
    C().easy_cleanup(easy);
    easy = nullptr;
  }
  if (mime) C().mime_free(mime);
  mime = nullptr;
  if (headers) C().slist_free_all(headers);
  headers = nullptr;
  if (upload) std::fclose(upload);
  upload = nullptr;
  if (download) std::fclose(download);
  download = nullptr;
  if (!aside.empty()) std::remove(aside.c_str());
  aside.clear();
  platform::Cancel(deadline);
}

std::shared_ptr<Transfer> Find(RequestId id) {
  auto it = S().transfers.find(id);
  return it == S().transfers.end() ? nullptr : it->second;
}

void Tell(const std::shared_ptr<Transfer>& t, const HttpEvent& event) {
  if (!t->callback || !Alive(t->owner)) return;
  Invoke([&] { t->callback(event); });
}

void Drop(const std::shared_ptr<Transfer>& t);

// Ends a request that got no reply: no connection, a time-out, a request that
// could not be made.
void Fail(RequestId id, const std::string& description, bool timedOut) {
  std::shared_ptr<Transfer> t = Find(id);
  if (!t) return;
  S().transfers.erase(id);
  Drop(t);
  Tell(t, HttpEvent{.isError = true, .response = description, .timedOut = timedOut});
}

void TellProgress(RequestId id) {
  std::shared_ptr<Transfer> t = Find(id);
  if (!t) return;
  if (!t->began) {
    t->began = true;
    Tell(t, HttpEvent{.phase = "began"});
    if (!Find(id)) return;  // cancelled by its own handler
  }
  bool nothingKnown = t->done == 0 && t->total == 0;
  if (nothingKnown || (t->done == t->toldDone && t->total == t->toldTotal)) return;
  t->toldDone = t->done;
  t->toldTotal = t->total;
  Tell(t, HttpEvent{.phase = "progress", .bytesTransferred = t->done, .bytesEstimated = t->total});
}

// A picture no larger than this is downloaded into memory; a larger one goes
// on into its aside file.
constexpr size_t kPictureInMemory = 1 << 20;
// The most room kept for a body before its bytes come.
constexpr size_t kReplyReservedAtMost = 16 << 20;

// Opens the aside file of a download, readable by the owner alone from the
// start, as every file of the client is; a leftover of that name is narrowed
// too. False, with no file left, when it cannot be written.
bool OpenAside(Transfer& t) {
  t.aside = t.request.downloadFile + "." + std::to_string(t.id) + ".part";
  int fd = ::open(t.aside.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR);
  if (fd >= 0 && ::fchmod(fd, S_IRUSR | S_IWUSR) == 0) t.download = ::fdopen(fd, "wb");
  if (t.download) return true;
  if (fd >= 0) ::close(fd);
  std::remove(t.aside.c_str());
  t.aside.clear();
  return false;
}

// Writes a download kept in memory into its aside file; false when that fails.
bool WriteAside(Transfer& t) {
  if (!OpenAside(t)) return false;
  bool whole = std::fwrite(t.body.data(), 1, t.body.size(), t.download) == t.body.size();
  bool closed = std::fclose(t.download) == 0;
  t.download = nullptr;
  return whole && closed;
}

// Whether the file holds these bytes (a missing one holds none alike).
bool FileHolds(const std::string& path, const std::string& bytes) {
  std::error_code error;
  if (std::filesystem::file_size(path, error) != bytes.size() || error) return false;
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> f(std::fopen(path.c_str(), "rb"), &std::fclose);
  if (!f) return false;
  std::string held(bytes.size(), '\0');
  return std::fread(held.data(), 1, held.size(), f.get()) == held.size() && held == bytes;
}

// Whether two files hold the same bytes (a missing one holds none alike).
bool SameBytes(const std::string& a, const std::string& b) {
  std::error_code error;
  auto size = std::filesystem::file_size(a, error);
  if (error || std::filesystem::file_size(b, error) != size || error) return false;
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> fa(std::fopen(a.c_str(), "rb"), &std::fclose),
      fb(std::fopen(b.c_str(), "rb"), &std::fclose);
  if (!fa || !fb) return false;
  char pa[8192], pb[8192];
  for (;;) {
    size_t na = std::fread(pa, 1, sizeof pa, fa.get()), nb = std::fread(pb, 1, sizeof pb, fb.get());
    if (na != nb || std::memcmp(pa, pb, na) != 0) return false;
    if (na < sizeof pa) return std::ferror(fa.get()) == 0 && std::ferror(fb.get()) == 0;
  }
}

// A picture kept in memory, judged, compared with the kept file and put in
// place beside the loop: for a board of sixty portraits those steps, and the
// writing of each new one, are most of what its downloads cost the loop.
struct PictureLanding {
  RequestId id = 0;
  std::string body, file, aside;
  HttpEvent event;
  // The kept file holds these bytes already: it is made new here, and the
  // loop records it as unchanged.
  bool unchanged = false;
  internal::UnchangedTouch touch;
};

// Any thread; touches nothing shared.
void Land(PictureLanding& l) {
  if (!PictureBytesSize(l.body)) {
    // The home has no such picture: none stays under its name.
    std::remove(l.file.c_str());
    return;
  }
  if (FileHolds(l.file, l.body)) {
    // As below for a picture on disk: the kept file is only marked as new;
    // the loop keeps the record of files so marked.
    l.unchanged = true;
    l.touch = internal::TouchFile(l.file);
    return;
  }
  int fd = ::open(l.aside.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR);
  bool written = fd >= 0 && ::fchmod(fd, S_IRUSR | S_IWUSR) == 0;
  for (size_t at = 0; written && at < l.body.size();) {
    ssize_t n = ::write(fd, l.body.data() + at, l.body.size() - at);
    if (n <= 0)
      written = false;
    else
      at += static_cast<size_t>(n);
  }
  if (fd >= 0 && ::close(fd) != 0) written = false;
  if (!written || std::rename(l.aside.c_str(), l.file.c_str()) != 0) {
    std::remove(l.aside.c_str());
    l.event = HttpEvent{.isError = true, .response = C().easy_strerror(CURLE_WRITE_ERROR)};
  }
}

QThreadPool* LandingPool() {
  static QThreadPool* pool = [] {
    auto* p = new QThreadPool;
    p->setMaxThreadCount(2);
    return p;
  }();
  return pool;
}

// A reply whose status is not one of success: the server heard the request
// and failed or refused it, or sent the client elsewhere (a redirect is
// never followed). Whatever its body says, it is no answer: the body reaches
// nobody.
HttpEvent FailedStatus(long status) {
  return HttpEvent{.isError = true,
                   .status = static_cast<int>(status),
                   .response = "the server answered with HTTP status " + std::to_string(status)};
}

// What a finished transfer tells its owner. Only a reply with a 2xx status
// is completed; any other is a failed request. A download is put in place
// only when it is whole and the status says success, so that an error page
// never stands in for the file. A picture must also decode as one, and a
// reply that is no picture leaves none.
HttpEvent Outcome(Transfer& t, CURLcode result) {
  HttpEvent event;
  if (result == CURLE_OPERATION_TIMEDOUT)  // the connect safety net
    return HttpEvent{.isError = true, .response = kTimedOut, .timedOut = true};
  if (result != CURLE_OK) return HttpEvent{.isError = true, .response = C().easy_strerror(result)};
  long status = 0;
  C().easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
  event.status = static_cast<int>(status);
  bool success = status >= 200 && status <= 299;
  if (t.request.downloadFile.empty()) {
    if (!success) return FailedStatus(status);
    event.response = std::move(t.body);
    return event;
  }
  bool written = t.inMemory || std::fclose(t.download) == 0;
  t.download = nullptr;
  bool picture = written && (t.inMemory ? PictureBytesSize(t.body) : PictureFileSize(t.aside));
  if (t.request.pictureOnly && (!success || (written && !picture))) {
    // The home has no such picture: none stays under its name.
    std::remove(t.request.downloadFile.c_str());
    return success ? event : FailedStatus(status);
  }
  if (!success) return FailedStatus(status);  // Release removes the aside file
  bool same =
      written && (t.inMemory ? FileHolds(t.request.downloadFile, t.body) : SameBytes(t.aside, t.request.downloadFile));
  if (same) {
    // A picture fetched afresh is most often the one already kept: the
    // kept file is only marked as new (its age counts from now), and the
    // aside file goes (Release). Renaming over it would make the file
    // system write the new copy out at once and drop the old one, the
    // dearest step of a screen that fetches sixty pictures.
    internal::TouchUnchangedFile(t.request.downloadFile);
    return event;
  }
  if (t.inMemory) written = WriteAside(t);
  if (!written || std::rename(t.aside.c_str(), t.request.downloadFile.c_str()) != 0)
    return HttpEvent{.isError = true, .response = C().easy_strerror(CURLE_WRITE_ERROR)};
  t.aside.clear();
  return event;
}

// A request as the frame trace names it: its page and command, never its
// parameters.
std::string TracedName(const Transfer& t) {
  const std::string& url = t.request.url;
  size_t host = url.find("://");
  size_t path = url.find('/', host == std::string::npos ? 0 : host + 3);
  std::string name = t.request.method + " " + url.substr(path, url.find('?', path) - path);
  if (size_t command = url.find("Command="); command != std::string::npos)
    name += " " + url.substr(command + 8, url.find('&', command) - command - 8);
  return "#" + std::to_string(t.id) + " " + name;
}

void TraceFinished(const Transfer& t) {
  curl_off_t total = 0, connect = 0, tls = 0, first = 0;
  C().easy_getinfo(t.easy, CURLINFO_TOTAL_TIME_T, &total);
  C().easy_getinfo(t.easy, CURLINFO_CONNECT_TIME_T, &connect);
  C().easy_getinfo(t.easy, CURLINFO_APPCONNECT_TIME_T, &tls);
  C().easy_getinfo(t.easy, CURLINFO_STARTTRANSFER_TIME_T, &first);
  internal::TraceHttp(TracedName(t) + " done: connected " + std::to_string(connect / 1000) + " ms, TLS " +
                      std::to_string(tls / 1000) + " ms, first byte " + std::to_string(first / 1000) + " ms, all " +
                      std::to_string(total / 1000) + " ms");
}

// Hands a whole picture kept in memory, with a status of success, to the
// landing threads; its owner hears once it is in place. True when handed.
bool LandBeside(Transfer& t, CURLcode result) {
  if (result != CURLE_OK || !t.inMemory || !t.request.pictureOnly || t.request.downloadFile.empty()) return false;
  long status = 0;
  C().easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
  if (status < 200 || status > 299) return false;
  auto landing = std::make_shared<PictureLanding>();
  landing->id = t.id;
  landing->body = std::move(t.body);
  landing->file = t.request.downloadFile;
  landing->aside = t.request.downloadFile + "." + std::to_string(t.id) + ".part";
  landing->event.status = static_cast<int>(status);
  t.Release();
  LandingPool()->start([landing] {
    Land(*landing);
    QMetaObject::invokeMethod(
        S().anchor,
        [landing] {
          if (landing->unchanged) internal::RecordUnchangedTouch(landing->file, landing->touch);
          std::shared_ptr<Transfer> t = Find(landing->id);
          if (!t) return;  // cancelled meanwhile
          S().transfers.erase(landing->id);
          Tell(t, landing->event);
        },
        Qt::QueuedConnection);
  });
  return true;
}

void Finish(RequestId id, CURLcode result) {
  if (std::shared_ptr<Transfer> t = Find(id); t && t->request.progress) TellProgress(id);
  std::shared_ptr<Transfer> t = Find(id);
  if (!t) return;
  if (internal::FrameTraceOn() && t->easy) TraceFinished(*t);
  if (LandBeside(*t, result)) return;
  HttpEvent event = Outcome(*t, result);
  S().transfers.erase(id);
  t->Release();
  Tell(t, event);
}

// On the loop: a download that the picture thread has let go of, ended with
// `result`, or taken out after it was cancelled (no result).
void BackFromThread(const std::shared_ptr<Transfer>& t, std::optional<CURLcode> result) {
  t->away = false;
  if (!result || Find(t->id) != t) {
    t->Release();
    return;
  }
  Finish(t->id, *result);
}

// The downloads that the picture thread has handed back and the loop has
// not yet taken. They wait here rather than in the posted call: the thread
// that posts a call may be the last to let go of it, and a transfer must
// never end on the picture thread (its clean-up cancels the loop's timers).
struct HandedBack {
  std::mutex mutex;
  std::deque<std::pair<std::shared_ptr<Transfer>, std::optional<CURLcode>>> waiting;
};
HandedBack& Handed() {
  static auto* h = new HandedBack;  // lives for the process
  return *h;
}

// On the loop.
void TakeHandedBack() {
  for (;;) {
    std::pair<std::shared_ptr<Transfer>, std::optional<CURLcode>> next;
    {
      std::lock_guard lock(Handed().mutex);
      if (Handed().waiting.empty()) return;
      next = std::move(Handed().waiting.front());
      Handed().waiting.pop_front();
    }
    BackFromThread(next.first, next.second);
  }
}

// On the picture thread.
void HandBack(std::shared_ptr<Transfer> t, std::optional<CURLcode> result) {
  {
    std::lock_guard lock(Handed().mutex);
    Handed().waiting.emplace_back(std::move(t), result);
  }
  QMetaObject::invokeMethod(
      S().anchor, [] { TakeHandedBack(); }, Qt::QueuedConnection);
}

void RunPictureThread(PictureThread& p) {
  // Signals are the loop's to take; a send never raises SIGPIPE here either.
  sigset_t all;
  sigfillset(&all);
  pthread_sigmask(SIG_BLOCK, &all, nullptr);
  std::map<CURL*, std::shared_ptr<Transfer>> running;
  for (;;) {
    std::vector<std::shared_ptr<Transfer>> added, cancelled;
    {
      std::lock_guard lock(p.mutex);
      if (p.stopping) return;
      added.swap(p.added);
      cancelled.swap(p.cancelled);
    }
    for (std::shared_ptr<Transfer>& t : added) {
      C().multi_add_handle(p.multi, t->easy);
      running.emplace(t->easy, std::move(t));
    }
    for (std::shared_ptr<Transfer>& t : cancelled) {
      // Found by the transfer, never by its handle: one handed back already
      // may have been freed on the loop and its handle's address reused.
      auto it = std::find_if(running.begin(), running.end(), [&](const auto& entry) { return entry.second == t; });
      if (it != running.end()) {
        C().multi_remove_handle(p.multi, it->first);
        running.erase(it);
      }
      HandBack(std::move(t), std::nullopt);
    }
    int left = 0;
    C().multi_perform(p.multi, &left);
    std::vector<std::pair<CURL*, CURLcode>> done;
    while (CURLMsg* message = C().multi_info_read(p.multi, &left))
      if (message->msg == CURLMSG_DONE) done.emplace_back(message->easy_handle, message->data.result);
    for (auto [easy, result] : done) {
      C().multi_remove_handle(p.multi, easy);
      auto it = running.find(easy);
      if (it == running.end()) continue;
      HandBack(std::move(it->second), result);
      running.erase(it);
    }
    C().multi_poll(p.multi, nullptr, 0, kPictureThreadIdleMs, nullptr);
  }
}

PictureThread& Pictures() {
  static PictureThread* p = [] {
    auto* made = new PictureThread;  // lives for the process
    made->multi = C().multi_init();
    C().multi_setopt(made->multi, CURLMOPT_MAX_HOST_CONNECTIONS, kPictureConnections);
    C().multi_setopt(made->multi, CURLMOPT_MAXCONNECTS, kPictureConnections);
    made->thread = new std::thread([made] { RunPictureThread(*made); });
    // The thread stops before the process's end takes the libraries down
    // (the TLS library's own clean-up was registered before this).
    std::atexit([] {
      PictureThread& q = Pictures();
      {
        std::lock_guard lock(q.mutex);
        q.stopping = true;
      }
      C().multi_wakeup(q.multi);
      q.thread->join();
    });
    return made;
  }();
  return *p;
}

void HandToThread(const std::shared_ptr<Transfer>& t) {
  PictureThread& p = Pictures();
  t->away = true;
  bool wake = false;
  {
    std::lock_guard lock(p.mutex);
    // A board hands sixty over in one turn of the loop: the thread, woken
    // by the first, takes all that are there when it looks.
    wake = p.added.empty() && p.cancelled.empty();
    p.added.push_back(t);
  }
  if (wake) C().multi_wakeup(p.multi);
}

// Ends a request that its owner or its time-out gave up: at once, or, for a
// download on the picture thread, once the thread has let go of it.
void Drop(const std::shared_ptr<Transfer>& t) {
  if (!t->away) {
    t->Release();
    return;
  }
  platform::Cancel(t->deadline);
  PictureThread& p = Pictures();
  bool wake = false;
  {
    std::lock_guard lock(p.mutex);
    wake = p.added.empty() && p.cancelled.empty();
    p.cancelled.push_back(t);
  }
  if (wake) C().multi_wakeup(p.multi);
}

// Runs after every call into the library, never inside one: handlers may
// start and cancel requests, which the library forbids from its callbacks.
void DeliverWhatCurlFinished() {
  std::vector<std::pair<RequestId, CURLcode>> finished;
  for (Lane* lane : {&S().fresh, &S().pictures}) {
    int left = 0;
    while (CURLMsg* message = C().multi_info_read(lane->multi, &left)) {
      if (message->msg != CURLMSG_DONE) continue;
      char* owner = nullptr;
      C().easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &owner);
      if (owner) finished.emplace_back(reinterpret_cast<Transfer*>(owner)->id, message->data.result);
    }
  }
  std::vector<RequestId> reporting;
  for (const auto& [id, t] : S().transfers)
    if (t->request.progress && t->easy) reporting.push_back(id);
  for (RequestId id : reporting) TellProgress(id);
  for (auto [id, result] : finished) Finish(id, result);
}

void SocketAction(Lane& lane, curl_socket_t socket, int flags) {
  int running = 0;
  C().multi_socket_action(lane.multi, socket, flags, &running);
  DeliverWhatCurlFinished();
}

// A descriptor's event, for the lane that last named it.
void SocketReady(curl_socket_t socket, int flags) {
  auto it = S().sockets.find(socket);
  if (it != S().sockets.end() && it->second.lane) SocketAction(*it->second.lane, socket, flags);
}

int OnCurlSocket(CURL*, curl_socket_t socket, int what, void* lane, void*) {
  Watch& watch = S().sockets[socket];
  watch.lane = static_cast<Lane*>(lane);
  if (!watch.reader) {
    watch.reader = new QSocketNotifier(socket, QSocketNotifier::Read, S().anchor);
    watch.writer = new QSocketNotifier(socket, QSocketNotifier::Write, S().anchor);
    QObject::connect(watch.reader, &QSocketNotifier::activated, S().anchor,
                     [socket] { SocketReady(socket, CURL_CSELECT_IN); });
    QObject::connect(watch.writer, &QSocketNotifier::activated, S().anchor,
                     [socket] { SocketReady(socket, CURL_CSELECT_OUT); });
  }
  watch.reader->setEnabled(what == CURL_POLL_IN || what == CURL_POLL_INOUT);
  watch.writer->setEnabled(what == CURL_POLL_OUT || what == CURL_POLL_INOUT);
  return 0;
}

// The library's timer runs on real time even when the platform clock is
// virtual: connecting and sending must go on while virtual time stands still.
int OnCurlTimer(CURLM*, long ms, void* lane) {
  QTimer* timer = static_cast<Lane*>(lane)->timer;
  if (ms < 0)
    timer->stop();
  else
    timer->start(static_cast<int>(ms));
  return 0;
}

size_t OnBody(char* data, size_t size, size_t count, void* user) {
  auto* t = static_cast<Transfer*>(user);
  size_t bytes = size * count;
  if (t->inMemory && t->body.size() + bytes > kPictureInMemory) {
    // Too large to keep in memory: on into the aside file.
    if (!OpenAside(*t)) return 0;
    t->inMemory = false;
    bool whole = std::fwrite(t->body.data(), 1, t->body.size(), t->download) == t->body.size();
    t->body.clear();
    if (!whole) return 0;
  }
  if (t->download) return std::fwrite(data, 1, bytes, t->download);
  if (t->body.empty()) {
    // Room for the whole body at once where the reply names its length: a
    // reply of most of a megabyte, grown a piece at a time, was copied again
    // at each doubling. A length past the bound is not taken on trust.
    curl_off_t length = -1;
    C().easy_getinfo(t->easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    if (length > 0) t->body.reserve(std::min(static_cast<size_t>(length), kReplyReservedAtMost));
  }
  t->body.append(data, bytes);
  return bytes;
}

int OnProgress(void* user, curl_off_t downTotal, curl_off_t downNow, curl_off_t upTotal, curl_off_t upNow) {
  auto* t = static_cast<Transfer*>(user);
  bool uploading = !t->request.uploadFile.empty();
  t->done = uploading ? upNow : downNow;
  t->total = uploading ? upTotal : downTotal;
  return 0;
}

std::mutex& ShareLock(curl_lock_data data) {
  static std::mutex* locks = new std::mutex[CURL_LOCK_DATA_LAST];
  return locks[data < CURL_LOCK_DATA_LAST ? data : 0];
}
void LockShare(CURL*, curl_lock_data data, curl_lock_access, void*) { ShareLock(data).lock(); }
void UnlockShare(CURL*, curl_lock_data data, void*) { ShareLock(data).unlock(); }

// False when the library cannot be opened: every request then fails.
void StartLane(Lane& lane) {
  lane.multi = C().multi_init();
  C().multi_setopt(lane.multi, CURLMOPT_SOCKETFUNCTION, OnCurlSocket);
  C().multi_setopt(lane.multi, CURLMOPT_SOCKETDATA, &lane);
  C().multi_setopt(lane.multi, CURLMOPT_TIMERFUNCTION, OnCurlTimer);
  C().multi_setopt(lane.multi, CURLMOPT_TIMERDATA, &lane);
  lane.timer = new QTimer(S().anchor);
  lane.timer->setSingleShot(true);
  lane.timer->setTimerType(Qt::PreciseTimer);
  QObject::connect(lane.timer, &QTimer::timeout, S().anchor, [&lane] { SocketAction(lane, CURL_SOCKET_TIMEOUT, 0); });
}

}  // namespace

bool OpenNetworkLibrary() { return internal::OpenCurl() != nullptr; }

namespace {

bool EnsureStarted() {
  HttpState& s = S();
  if (s.fresh.multi) return true;
  if (!s.anchor) s.anchor = new QObject;
  if (!internal::OpenCurl()) return false;
  StartLane(s.fresh);
  StartLane(s.pictures);
  C().multi_setopt(s.pictures.multi, CURLMOPT_MAX_HOST_CONNECTIONS, kPictureConnections);
  C().multi_setopt(s.pictures.multi, CURLMOPT_MAXCONNECTS, kPictureConnections);
  // The loop and the picture thread use the share, each datum under a lock.
  s.share = C().share_init();
  C().share_setopt(s.share, CURLSHOPT_LOCKFUNC, LockShare);
  C().share_setopt(s.share, CURLSHOPT_UNLOCKFUNC, UnlockShare);
  C().share_setopt(s.share, CURLSHOPT_SHARE, CURL_LOCK_DATA_SSL_SESSION);
  C().share_setopt(s.share, CURLSHOPT_SHARE, CURL_LOCK_DATA_DNS);
  LandingPool()->start(internal::LoadPictureReaders);
  return true;
}

// The system's authorities, as the library was built to find them.
void FindSystemCa() {
  HttpState& s = S();
  if (s.systemCaChosen) return;
  s.systemCaChosen = true;
  CURL* probe = C().easy_init();
  char *caFile = nullptr, *caPath = nullptr;
  if (probe) C().easy_getinfo(probe, CURLINFO_CAINFO, &caFile);
  if (probe) C().easy_getinfo(probe, CURLINFO_CAPATH, &caPath);
  std::error_code error;
  s.systemCaFile = caFile && std::filesystem::is_regular_file(caFile, error) ? caFile : "";
  s.systemCaPath = caPath ? caPath : kFallbackCaPath;
  C().easy_cleanup(probe);
}

bool IsHttpAddress(const std::string& url) {
  size_t end = url.find("://");
  if (end == std::string::npos) return false;
  std::string scheme = url.substr(0, end);
  return strcasecmp(scheme.c_str(), "http") == 0 || strcasecmp(scheme.c_str(), "https") == 0;
}

// A picture's download, which alone may use a kept connection: the library
// sends a request again by itself when a kept connection turns out closed
// before any reply, which a picture's GET bears and a post must never meet.
bool IsPictureDownload(const HttpRequest& r) { return r.pictureOnly && r.method == "GET" && !r.downloadFile.empty(); }

bool HasLineBreak(const std::string& text) { return text.find_first_of("\r\n") != std::string::npos; }

bool IsReadableFile(const std::string& path) {
  std::error_code error;
  return std::filesystem::is_regular_file(path, error);
}

// Sets the handle up; returns the description of what makes the request
// impossible, or nothing.
std::string Prepare(Transfer& t) {
  const HttpRequest& r = t.request;
  const char* cannotRead = C().easy_strerror(CURLE_READ_ERROR);
  bool post = r.method == "POST";
  if (!post && r.method != "GET") return "Unsupported method";
  if (!IsHttpAddress(r.url)) return C().easy_strerror(CURLE_UNSUPPORTED_PROTOCOL);
  if (!post && (!r.body.empty() || !r.uploadFile.empty())) return "A GET request carries no body";
  for (const auto& [name, value] : r.headers)
    if (name.empty() || HasLineBreak(name) || HasLineBreak(value)) return "Bad header";

  CURL* e = t.easy = C().easy_init();
  if (!e) return C().easy_strerror(CURLE_OUT_OF_MEMORY);
  C().easy_setopt(e, CURLOPT_PRIVATE, &t);
  C().easy_setopt(e, CURLOPT_URL, r.url.c_str());
  C().easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
  C().easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  C().easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L);
  C().easy_setopt(e, CURLOPT_PATH_AS_IS, 1L);
  C().easy_setopt(e, CURLOPT_SHARE, S().share);
  if (IsPictureDownload(r)) {
#ifdef MSG_NOSIGNAL
    // The library otherwise sets SIGPIPE aside and back around each of its
    // steps, system calls at every socket event of a board's sixty
    // pictures. Where sends can say that they raise no signal, its own
    // sends (and the TLS library's, which go through them) never do; names
    // are looked up on a thread of the library's, with no alarm.
    C().easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
#endif
    // One that reports its progress stays on the loop, which tells it.
    t.threaded = !r.progress;
    t.lane = t.threaded ? nullptr : &S().pictures;
  } else {
    // A request on a reused connection that turns out dead is sent again by
    // the library without a word; a post sent twice is a record filed twice.
    C().easy_setopt(e, CURLOPT_FRESH_CONNECT, 1L);
    C().easy_setopt(e, CURLOPT_FORBID_REUSE, 1L);
    t.lane = &S().fresh;
  }
  C().easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, kConnectTimeoutMs);
  C().easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
  C().easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
  C().easy_setopt(e, CURLOPT_SSL_EC_CURVES, kKeyExchangeGroups);
  FindSystemCa();
  if (!S().extraCa.empty()) {
    // The extra file replaces the default bundle; the system's folder of
    // certificates keeps the system's trust beside it. Read again at every
    // connection: a home made afresh writes its new authority over the file.
    C().easy_setopt(e, CURLOPT_CAINFO, S().extraCa.c_str());
    C().easy_setopt(e, CURLOPT_CAPATH, S().systemCaPath.c_str());
  } else if (!S().systemCaFile.empty()) {
    // The system's bundle alone, which holds the authorities of its folder:
    // the library keeps the store that it reads from a lone file for the
    // lane's later connections, where the folder named beside it had the
    // whole bundle read again at every connection (30 to 55 ms of processor
    // time a command).
    C().easy_setopt(e, CURLOPT_CAINFO, S().systemCaFile.c_str());
    C().easy_setopt(e, CURLOPT_CAPATH, static_cast<const char*>(nullptr));
  } else {
    // No bundle to read: the folder alone.
    C().easy_setopt(e, CURLOPT_CAINFO, static_cast<const char*>(nullptr));
    C().easy_setopt(e, CURLOPT_CAPATH, S().systemCaPath.c_str());
  }

  std::string partType;
  bool hasExpect = false;
  for (const auto& [name, value] : r.headers) {
    bool isContentType = strcasecmp(name.c_str(), "Content-Type") == 0;
    if (isContentType && !r.uploadField.empty() && !r.uploadFile.empty()) {
      partType = value;  // the form carries its own type; this one is the file's
      continue;
    }
    hasExpect = hasExpect || strcasecmp(name.c_str(), "Expect") == 0;
    std::string line = name + ": ";
    line += value;
    t.headers = C().slist_append(t.headers, line.c_str());
  }
  // Servers seldom answer "100 Continue"; waiting for it only delays a post.
  if (!hasExpect) t.headers = C().slist_append(t.headers, "Expect:");
  C().easy_setopt(e, CURLOPT_HTTPHEADER, t.headers);

  if (!r.uploadFile.empty() && !IsReadableFile(r.uploadFile)) return cannotRead;
  if (!r.uploadFile.empty() && !r.uploadField.empty()) {
    t.mime = C().mime_init(e);
    curl_mimepart* part = C().mime_addpart(t.mime);
    C().mime_name(part, r.uploadField.c_str());
    if (C().mime_filedata(part, r.uploadFile.c_str()) != CURLE_OK) return cannotRead;
    if (!partType.empty()) C().mime_type(part, partType.c_str());
    C().easy_setopt(e, CURLOPT_MIMEPOST, t.mime);
  } else if (!r.uploadFile.empty()) {
    std::error_code error;
    auto size = std::filesystem::file_size(r.uploadFile, error);
    t.upload = std::fopen(r.uploadFile.c_str(), "rb");
    if (error || !t.upload) return cannotRead;
    C().easy_setopt(e, CURLOPT_POST, 1L);
    C().easy_setopt(e, CURLOPT_READDATA, t.upload);
    C().easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(size));
  } else if (post) {
    C().easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(r.body.size()));
    C().easy_setopt(e, CURLOPT_COPYPOSTFIELDS, r.body.c_str());
  }

  if (r.pictureOnly && !r.downloadFile.empty()) {
    // Kept in memory, but refused at once, as a file would be, when its
    // folder cannot be written.
    std::string folder = std::filesystem::path(r.downloadFile).parent_path().string();
    if (::access(folder.empty() ? "." : folder.c_str(), W_OK | X_OK) != 0) return C().easy_strerror(CURLE_WRITE_ERROR);
    t.inMemory = true;
  } else if (!r.downloadFile.empty() && !OpenAside(t)) {
    return C().easy_strerror(CURLE_WRITE_ERROR);
  }
  C().easy_setopt(e, CURLOPT_WRITEFUNCTION, OnBody);
  C().easy_setopt(e, CURLOPT_WRITEDATA, &t);
  if (r.progress) {
    C().easy_setopt(e, CURLOPT_NOPROGRESS, 0L);
    C().easy_setopt(e, CURLOPT_XFERINFOFUNCTION, OnProgress);
    C().easy_setopt(e, CURLOPT_XFERINFODATA, &t);
  }
  return {};
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

RequestId SendHttp(const Guard& owner, HttpRequest request, std::function<void(const HttpEvent&)> callback) {
  bool started = EnsureStarted();
  auto t = std::make_shared<Transfer>();
  RequestId id = t->id = S().nextId++;
  t->owner = owner;
  t->callback = std::move(callback);
  t->request = std::move(request);
  S().transfers.emplace(id, t);
  if (std::string problem = started ? Prepare(*t) : kNoLibrary; !problem.empty()) {
    t->Release();
    // Even a request refused at once is answered after this call returns.
    QTimer::singleShot(0, S().anchor, [id, problem] { Fail(id, problem, false); });
    return id;
  }
  if (S().observer) {
    auto observer = S().observer;
    Invoke([&] { observer(t->request); });
    if (!Find(id)) return id;  // the observer cancelled it
  }
  if (t->request.timeoutMs > 0)
    t->deadline = internal::Housekeeping(
        S().lifetime.guard(), t->request.timeoutMs, [id] { Fail(id, kTimedOut, true); }, 1);
  if (internal::FrameTraceOn()) internal::TraceHttp(TracedName(*t) + " sent");
  if (t->threaded) {
    HandToThread(t);
  } else {
    C().multi_add_handle(t->lane->multi, t->easy);
    S().added = true;
  }
  return id;
}

namespace internal {

// The library would start a request that was just added at the loop's next
// turn and send it at the turn after, when the connection is open: the frame
// that the screen asked for meanwhile is painted first, and the home works
// on the request only once that frame is done. Given a turn here, as the
// frame begins, the library opens the connection and sends the request on
// it when it is open already (a home on the same machine answers the
// opening at once), and the home works while the frame is painted. What the
// library ends meanwhile is told at the loop's next turn, never inside a
// frame.
void SendRequestsBeforeFrame() {
  HttpState& s = S();
  if (!s.added) return;
  s.added = false;
  for (Lane* lane : {&s.fresh, &s.pictures}) {
    if (!lane->multi) continue;
    int running = 0;
    C().multi_socket_action(lane->multi, CURL_SOCKET_TIMEOUT, 0, &running);
    std::vector<curl_socket_t> waiting;
    for (const auto& [socket, watch] : s.sockets)
      if (watch.lane == lane && watch.writer && watch.writer->isEnabled()) waiting.push_back(socket);
    for (curl_socket_t socket : waiting) {
      pollfd ready{.fd = socket, .events = POLLOUT, .revents = 0};
      if (::poll(&ready, 1, 0) == 1 && (ready.revents & POLLOUT))
        C().multi_socket_action(lane->multi, socket, CURL_CSELECT_OUT, &running);
    }
  }
  QTimer::singleShot(0, s.anchor, [] { DeliverWhatCurlFinished(); });
}

}  // namespace internal

void CancelHttp(RequestId id) {
  std::shared_ptr<Transfer> t = Find(id);
  if (!t) return;
  S().transfers.erase(id);
  Drop(t);
}

int HttpInFlight() { return static_cast<int>(S().transfers.size()); }

void SetExtraCaFile(const std::string& path) { S().extraCa = path; }

void SetSystemCertificates(const std::string& bundle, const std::string& folder) {
  S().systemCaFile = bundle;
  S().systemCaPath = folder;
  // Both empty: the library's own again, found at the next request.
  S().systemCaChosen = !bundle.empty() || !folder.empty();
}

std::string EscapeForServer(std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  out.reserve(text.size() * 3);
  for (unsigned char c : text) {
    bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    if (plain) {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

std::string Unescape(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  // Copied a stretch at a time between escapes: replies of megabytes have few.
  size_t i = 0;
  while (i < text.size()) {
    size_t percent = text.find('%', i);
    if (percent == std::string_view::npos) percent = text.size();
    out.append(text.substr(i, percent - i));
    i = percent;
    if (i == text.size()) break;
    if (i + 2 < text.size() && HexDigit(text[i + 1]) >= 0 && HexDigit(text[i + 2]) >= 0) {
      out += static_cast<char>(HexDigit(text[i + 1]) * 16 + HexDigit(text[i + 2]));
      i += 3;
    } else {
      out += '%';
      ++i;
    }
  }
  return out;
}

void SetHttpObserver(std::function<void(const HttpRequest&)> observer) { S().observer = std::move(observer); }

}  // namespace platform

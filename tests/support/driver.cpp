#include "tests/support/driver.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <map>
#include <optional>
#include <stdexcept>
#include <vector>

#include "core/config.h"
#include "core/navigation/navigation.h"
#include "core/offline/offline.h"
#include "core/state/session.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/modal_list.h"
#include "demo/home.h"
#include "platform/app.h"
#include "platform/clipboard.h"
#include "platform/clock/calendar_clock.h"
#include "platform/device.h"
#include "platform/files.h"
#include "platform/frames.h"
#include "platform/http.h"
#include "platform/inspect.h"
#include "platform/keyboard.h"
#include "platform/loop.h"
#include "platform/scene.h"
#include "platform/stage.h"
#include "platform/transition.h"
#include "platform/web_view.h"
#include "platform/widget_text.h"
#include "tests/support/speech_double.h"
#include "tests/support/tour.h"

namespace driver {
namespace {

using platform::Value;
using Clock = std::chrono::steady_clock;

std::string Trim(const std::string& s) {
  size_t a = s.find_first_not_of(" \t\r\n"), b = s.find_last_not_of(" \t\r\n");
  return a == std::string::npos ? "" : s.substr(a, b - a + 1);
}

std::string BaseName(const std::string& s) {
  auto slash = s.find_last_of('/');
  return slash == std::string::npos ? s : s.substr(slash + 1);
}

Value FromJson(const Json& j) {
  if (j.is_null()) return Value();
  if (j.is_boolean()) return Value(j.get<bool>());
  if (j.is_number()) return Value(j.get<double>());
  if (j.is_string()) return Value(j.get<std::string>());
  if (j.is_array()) {
    platform::List list;
    for (const auto& item : j) list.push_back(FromJson(item));
    return Value(std::move(list));
  }
  auto table = std::make_shared<platform::Table>();
  for (auto it = j.begin(); it != j.end(); ++it) table->insert_or_assign(it.key(), FromJson(it.value()));
  return Value(table);
}

Json ToJson(const Value& v) {
  if (v.IsEmpty()) return nullptr;
  if (v.IsBool()) return v.Flag();
  if (v.IsNumber()) return *v.Number();
  if (v.IsText()) return v.Text();
  if (v.IsList()) {
    Json a = Json::array();
    for (const auto& item : v.AsList()) a.push_back(ToJson(item));
    return a;
  }
  Json o = Json::object();
  for (const auto& [k, item] : *v.AsTable()) o[k] = ToJson(item);
  return o;
}

platform::Params ParamsFrom(const Json& j) {
  if (!j.is_object()) return nullptr;
  return FromJson(j).AsTable();
}

struct StandIns {
  // A scan to come: its code, or nothing for a scanner that is cancelled.
  std::deque<std::optional<std::string>> scans;
  std::deque<std::string> photos;
  std::deque<platform::VideoInfo> videos;
};
StandIns& Queue() {
  static StandIns q;
  return q;
}

// The configuration as the first driver found it: tests that point the
// client elsewhere change it.
const core::Config& StartingConfig() {
  static const core::Config config = core::GetConfig();
  return config;
}

// The scenes registered at start-up, each with how many registrations of its
// name there were then.
std::optional<std::map<std::string, int>>& StartingScenes() {
  static std::optional<std::map<std::string, int>> names;
  return names;
}

// Takes away the scenes registered after KeepStartingScenes and left so, and
// the stand-ins that a test put over a real scene, which it uncovers.
void ForgetTestScenes() {
  if (!StartingScenes()) return;
  const auto& own = *StartingScenes();
  for (const auto& name : platform::RegisteredScenes()) {
    auto it = own.find(name);
    int keep = it == own.end() ? 0 : it->second;
    while (platform::SceneRegistrations(name) > keep) platform::UnregisterScene(name);
  }
}

std::vector<Seen> Collect(platform::VisibleItem::Kind kind) {
  std::vector<Seen> out;
  for (auto& item : platform::VisibleItems()) {
    bool wanted = kind == platform::VisibleItem::Kind::Text ? item.kind != platform::VisibleItem::Kind::Picture
                                                            : item.kind == platform::VisibleItem::Kind::Picture;
    if (!wanted) continue;
    out.push_back(
        {item.text, item.bounds.xMin, item.bounds.yMin, item.bounds.Width(), item.bounds.Height(), item.object});
  }
  return out;
}

}  // namespace

void KeepStartingScenes() {
  std::map<std::string, int> names;
  for (const auto& name : platform::RegisteredScenes()) names[name] = platform::SceneRegistrations(name);
  StartingScenes() = std::move(names);
}

std::vector<Seen> VisibleTexts() { return Collect(platform::VisibleItem::Kind::Text); }
std::vector<Seen> VisiblePictures() { return Collect(platform::VisibleItem::Kind::Picture); }

int64_t Driver::StartingInstantMs() { return platform::LocalInstantMs(2026, 12, 30, 14, 7); }

void Driver::SetCalendar(int year, int month, int day, int hour, int minute, int second) {
  platform::PinCalendar(platform::LocalInstantMs(year, month, day, hour, minute, second), &platform::NowMs);
}

Driver::Driver(DriverOptions options) : options_(std::move(options)) {
  platform::UseVirtualClock();
  // Before the demo home makes its data, whose dates follow the calendar.
  platform::PinCalendar(StartingInstantMs(), &platform::NowMs);
  if (options_.data.empty()) {
    std::string pattern = (std::filesystem::temp_directory_path() / "tendwick-drive-XXXXXX").string();
    dataRoot_ = mkdtemp(pattern.data()) ? pattern : "/tmp/tendwick-drive";
    ownsData_ = true;
  } else {
    dataRoot_ = options_.data;
  }
  platform::SetDataRoot(dataRoot_);
  if (options_.server.empty()) {
    home_ = std::make_unique<demo::Home>(demo::HomeOptions{.dataDir = dataRoot_ + "/demo", .fill = options_.fill});
    home_->Start();
    home_->SetClock([] { return platform::NowMs(); });
    platform::SetExtraCaFile(home_->CaFile());
    home_->KeepCopy();
  }
  StartTest();
}

SpeechDouble& Speech() {
  static auto* speech = new SpeechDouble;  // lives for the process
  return *speech;
}

void Driver::InstallStandIns() {
  // A fresh double, so that nothing that a test heard is heard by the next.
  Speech() = SpeechDouble();
  platform::SetSpeechEngine(std::shared_ptr<platform::SpeechEngine>(&Speech(), [](platform::SpeechEngine*) {}));
  platform::DeviceStandIns standIns;
  standIns.memoryKeyring = true;
  standIns.scan = [](std::function<void(bool, const std::string&)> done, std::function<void()> cancelled) {
    if (Queue().scans.empty()) return done(false, "");
    std::optional<std::string> text = Queue().scans.front();
    Queue().scans.pop_front();
    if (!text) return cancelled();
    done(true, *text);
  };
  auto photo = [](const std::string& fileName, std::function<void(bool)> done) {
    if (Queue().photos.empty()) return done(false);
    std::string source = Queue().photos.front();
    Queue().photos.pop_front();
    auto content = platform::ReadPath(source);
    done(content && platform::WriteFile(fileName, platform::Folder::Temporary, *content));
  };
  standIns.takePhoto = [photo](platform::CameraSide, const std::string& f, std::function<void(bool)> d) {
    photo(f, d);
  };
  standIns.choosePhoto = photo;
  // A queued video is what the camera records or the library yields next;
  // with none queued the user cancels.
  standIns.video = [](std::function<void(const platform::VideoInfo&)> done) {
    if (Queue().videos.empty()) return done(platform::VideoInfo{});
    platform::VideoInfo info = Queue().videos.front();
    Queue().videos.pop_front();
    done(info);
  };
  standIns.browser = [this](const std::string& url) {
    if (!browser_) return false;
    opened_.push_back(url);
    return true;
  };
  platform::SetDeviceStandIns(std::move(standIns));
  // Web views load nothing; a test plays what their pages ask for.
  platform::UseStandInWebViews(true);
  platform::SetClipboardStandIn([this](const std::string& text) { copied_.push_back(text); });
}

Driver::~Driver() {
  platform::ResetScenes();
  platform::CancelAllTimers();
  platform::CancelAllTransitions();
  if (home_) home_->Stop();
  platform::SetDeviceStandIns({});
  platform::UseStandInWebViews(false);
  platform::SetClipboardStandIn(nullptr);
  platform::SetSpeechEngine(nullptr);
  ForgetTestScenes();
  platform::UseRealClock();
  if (ownsData_) {
    std::error_code ec;
    std::filesystem::remove_all(dataRoot_, ec);
  }
}

demo::Home* Driver::Home() const {
  if (!home_) throw std::logic_error("the demo home runs in another process (--server): this needs its own");
  return home_.get();
}

void Driver::Pair() {
  auto& s = core::State();
  s.InitVariables();
  std::string host = "127.0.0.1", port;
  if (home_) {
    port = std::to_string(home_->HttpPort());
    s.SiteCode = home_->SiteCode();
  } else {
    auto colon = options_.server.rfind(':');
    host = options_.server.substr(0, colon);
    port = colon == std::string::npos ? "80" : options_.server.substr(colon + 1);
    s.SiteCode = "SIT-DEMO";
  }
  s.GUID = s.SiteCode;
  s.TabletName = "Lounge Tablet";
  s.IPAddress = host;
  s.PortNumber = port;
  s.UseSSL = "";
  s.UserLocalIPAddress = 1;
  platform::WriteFile("settings.txt", platform::Folder::Documents,
                      "SiteCode:" + s.SiteCode.Text() + ";DeviceName:" + s.TabletName.Text() +
                          ";LocalIPAddress:1;IPAddress:" + host + ";PortNumber:" + port +
                          ";HomePage:home2;PinchZoom:No;AutoSignIn:0;FacialSupport:0\n");
}

void Driver::Reset() {
  platform::ResetScenes();
  platform::CancelAllTimers();
  platform::CancelAllTransitions();
  core::ClearDialogs();
  // Pictures, panels and notices put straight on the stage, and what holds
  // the keyboard, would lie over the next screen and take its touches.
  platform::DisplayObject root = platform::StageRoot();
  for (int i = root.NumChildren() - 1; i >= 0; --i)
    if (!(root.Child(i) == platform::SceneLayer())) root.Child(i).Remove();
  platform::SceneLayer().RemoveChildren();
  platform::ClearKeyboardFocus();
  // The client installs these as it starts; a test may have swapped them.
  core::InstallModalListOpener();
  core::InstallOfflineStore();
  Pair();
}

void Driver::StartTest() {
  platform::UseVirtualClock();
  platform::PinCalendar(StartingInstantMs(), &platform::NowMs);
  platform::SetDataRoot(dataRoot_);
  platform::SetHttpObserver(nullptr);
  platform::SetUncaughtFailureListener(nullptr);
  // A request that a test before this one left going (a screen's load with
  // no server to answer, failed and sent once more after its test ended)
  // ends here, before this test watches the requests or opens a screen. A
  // held answer that only the clock lets go is not waited for long.
  auto limit = std::chrono::steady_clock::now() + std::chrono::milliseconds(250);
  while (platform::HttpInFlight() > 0 && std::chrono::steady_clock::now() < limit) platform::ProcessEvents(2);
  platform::SetWriteObserver(nullptr);
  core::SetConfig(StartingConfig());
  browser_ = true;
  InstallStandIns();
  Queue() = {};
  opened_.clear();
  copied_.clear();
  Reset();
  core::State() = core::SessionState();
  if (ownsData_) {
    // The client's folders and whatever a test put beside them; the demo
    // home's certificates stay.
    std::error_code ec;
    std::vector<std::filesystem::path> left;
    for (const auto& entry : std::filesystem::directory_iterator(dataRoot_, ec))
      if (entry.path().filename() != "demo") left.push_back(entry.path());
    for (const auto& path : left) std::filesystem::remove_all(path, ec);
    platform::SetDataRoot(dataRoot_);
  }
  if (home_) {
    home_->RestoreCopy();
    home_->ClearRequests();
    home_->ClearScripts();
  }
  Pair();
}

void Driver::Settle() {
  // The steps in between are not looked at: only the settled screen is
  // painted, once, at the end.
  {
    struct Held {
      Held() { platform::HoldFrames(true); }
      ~Held() { platform::HoldFrames(false); }
      Held(const Held&) = delete;
      Held& operator=(const Held&) = delete;
    } held;
    SettleHeld();
  }
  platform::ProcessEvents(0);
}

void Driver::SettleHeld() {
  auto lastProgress = Clock::now();
  // Virtual time spent running timers, which bounds a chain of timers that
  // never ends (a clock that ticks each second). Time spent waiting for a
  // late reply or a time-out is not counted: a screen whose replies were
  // slow still runs the timers that follow them, as it would on a device.
  double timersMs = 0;
  int inFlightBefore = platform::HttpInFlight();
  for (int step = 0; step < 200000; ++step) {
    platform::ProcessEvents(0);
    int inFlight = platform::HttpInFlight();
    if (inFlight != inFlightBefore) lastProgress = Clock::now(), inFlightBefore = inFlight;
    if (inFlight > 0) {
      platform::ProcessEvents(2);
      if (home_ && home_->HeldReplies() > 0) {
        // The demo home holds a late answer on our clock: move the clock on
        // to whichever comes first, the answer or a timer (a time-out).
        double target = home_->NextHeldDue().value_or(platform::NowMs() + 100);
        double timer = platform::NextOneShotDue();
        if (timer >= 0 && timer < target) target = timer;
        platform::AdvanceClock(std::max(1.0, target - platform::NowMs()));
        lastProgress = Clock::now();
      } else if (Clock::now() - lastProgress > std::chrono::seconds(65)) {
        // Nothing came in real time: let the requests' time-outs run.
        platform::AdvanceClock(60000);
        lastProgress = Clock::now();
      }
      continue;
    }
    if (platform::RunningTransitions() > 0) {
      platform::AdvanceClock(1000.0 / 30);
      continue;
    }
    double due = platform::NextOneShotDue();
    double now = platform::NowMs();
    if (due >= 0 && due - now <= 5000 && timersMs < 120000) {
      double ahead = std::max(0.0, due - now) + 0.01;
      platform::AdvanceClock(ahead);
      timersMs += ahead;
      continue;
    }
    break;
  }
}

void Driver::Open(const std::string& scene, platform::Params params) {
  core::LoadScreen(scene, {.params = std::move(params)});
  Settle();
}

void Driver::Overlay(const std::string& scene, platform::Params params) {
  core::OverlayShow(scene, "fade", std::move(params));
  Settle();
}

std::optional<Seen> Driver::Find(const std::string& wanted, int nth) const {
  std::string target = Trim(wanted);
  std::vector<Seen> matches;
  for (auto& t : VisibleTexts())
    if (Trim(t.text) == target) matches.push_back(t);
  for (auto& p : VisiblePictures())
    if (p.text == target || BaseName(p.text) == target) matches.push_back(p);
  std::stable_sort(matches.begin(), matches.end(), [](const Seen& a, const Seen& b) {
    if (std::abs(a.y - b.y) > 4) return a.y < b.y;
    return a.x < b.x;
  });
  if (nth < 1 || nth > static_cast<int>(matches.size())) return std::nullopt;
  return matches[nth - 1];
}

bool Driver::Tap(const std::string& text, int nth) {
  auto seen = Find(text, nth);
  if (!seen) return false;
  TapAt(seen->x + seen->w / 2, seen->y + seen->h / 2);
  return true;
}

void Driver::TapAt(double x, double y) {
  platform::DispatchTouch(platform::TouchPhase::Began, 1, x, y);
  platform::AdvanceClock(60);
  platform::DispatchTouch(platform::TouchPhase::Ended, 1, x, y);
  Settle();
}

bool Driver::TapAndWatch(const std::string& text, double ms) {
  auto seen = Find(text, 1);
  if (!seen) return false;
  double x = seen->x + seen->w / 2, y = seen->y + seen->h / 2;
  platform::DispatchTouch(platform::TouchPhase::Began, 1, x, y);
  platform::AdvanceClock(60);
  platform::DispatchTouch(platform::TouchPhase::Ended, 1, x, y);
  // A step at a time, so that what each step starts runs at its own time.
  for (double watched = 0; watched < ms; watched += 100) {
    platform::ProcessEvents(0);
    platform::AdvanceClock(std::min(100.0, ms - watched));
  }
  platform::ProcessEvents(0);
  return true;
}

void Driver::Drag(double x1, double y1, double x2, double y2) {
  platform::DispatchTouch(platform::TouchPhase::Began, 1, x1, y1);
  const int steps = 12;
  for (int i = 1; i <= steps; ++i) {
    platform::AdvanceClock(16);
    platform::DispatchTouch(platform::TouchPhase::Moved, 1, x1 + (x2 - x1) * i / steps, y1 + (y2 - y1) * i / steps);
  }
  platform::AdvanceClock(16);
  platform::DispatchTouch(platform::TouchPhase::Ended, 1, x2, y2);
  Settle();
}

bool Driver::Type(const std::string& text) {
  bool ok = platform::TypeIntoFocusedField(text);
  Settle();
  return ok;
}

void Driver::Wait(double ms) {
  // A second at a time, and a request that a timer sent on the way is
  // answered before the clock moves on, as it would be in real time: one
  // long jump would run the request's time-out before its reply could come.
  double target = platform::NowMs() + std::max(0.0, ms);
  while (platform::NowMs() < target) {
    platform::AdvanceClock(std::min(1000.0, target - platform::NowMs()));
    if (platform::HttpInFlight() > 0) Settle();
  }
  Settle();
}

bool Driver::Shot(const std::string& path) { return platform::Screenshot(path); }

std::vector<Seen> Driver::Texts() const { return VisibleTexts(); }
std::vector<Seen> Driver::Pictures() const { return VisiblePictures(); }
bool Driver::Sees(const std::string& text) const { return Find(text, 1).has_value(); }
std::string Driver::Scene() const { return platform::CurrentSceneName(); }
std::string Driver::OverlayName() const { return platform::OverlayName(); }

Json Driver::Answer(bool ok, const std::string& error, double ms) {
  Json a = Json::object();
  a["ok"] = ok;
  a["error"] = error;
  a["scene"] = Scene();
  a["overlay"] = OverlayName();
  a["ms"] = ms;
  a["opened"] = opened_;
  Json texts = Json::array(), pictures = Json::array();
  for (const auto& t : Texts()) texts.push_back({{"text", t.text}, {"x", t.x}, {"y", t.y}, {"w", t.w}, {"h", t.h}});
  for (const auto& p : Pictures())
    pictures.push_back({{"name", p.text}, {"x", p.x}, {"y", p.y}, {"w", p.w}, {"h", p.h}});
  a["texts"] = texts;
  a["pictures"] = pictures;
  return a;
}

Json Driver::Run(const Json& command) {
  auto start = Clock::now();
  auto ms = [&] { return std::chrono::duration<double, std::milli>(Clock::now() - start).count(); };
  if (!command.is_array() || command.empty() || !command[0].is_string())
    return Answer(false, "a command is a JSON array whose first item is its name", ms());
  std::string name = command[0];
  auto arg = [&](size_t i) { return i < command.size() ? command[i] : Json(); };
  try {
    if (name == "scenes") {
      Json a = Answer(true, "", ms());
      a["value"] = platform::RegisteredScenes();
      return a;
    }
    if (name == "set") {
      // One copy of the fields: begin and end must come from the same object.
      const Json fields = arg(1);
      if (!fields.is_object()) return Answer(false, "set takes an object of fields", ms());
      for (auto it = fields.begin(); it != fields.end(); ++it) {
        Value* field = core::State().Find(it.key());
        if (!field) return Answer(false, "no shared-state field is called " + it.key(), ms());
        *field = FromJson(it.value());
      }
      return Answer(true, "", ms());
    }
    if (name == "get") {
      Value* field = core::State().Find(arg(1).is_string() ? arg(1).get<std::string>() : "");
      if (!field) return Answer(false, "no such shared-state field", ms());
      Json a = Answer(true, "", ms());
      a["value"] = ToJson(*field);
      return a;
    }
    if (name == "open" || name == "overlay" || name == "tour") {
      if (!arg(1).is_string()) return Answer(false, name + " takes a scene name", ms());
      std::string scene = arg(1);
      if (!platform::IsSceneRegistered(scene)) return Answer(false, "no scene is registered as " + scene, ms());
      if (name == "open") Open(scene, ParamsFrom(arg(2)));
      if (name == "overlay") Overlay(scene, ParamsFrom(arg(2)));
      if (name == "tour") {
        const TourRow* row = FindTourRow(scene);
        if (!row) return Answer(false, "the tour has no row for " + scene, ms());
        // As the tour's own tests open a row: the answers that the row before
        // scripted are forgotten, and so are the requests the demo home kept
        // (nothing here reads them, and a long run would keep every one).
        if (home_) {
          home_->ClearScripts();
          home_->ClearRequests();
        }
        OpenTourRow(*this, *row);
      }
      return Answer(true, "", ms());
    }
    if (name == "tap") {
      if (!arg(1).is_string()) return Answer(false, "tap takes a text or a picture name", ms());
      int nth = arg(2).is_number() ? arg(2).get<int>() : 1;
      bool found = Tap(arg(1), nth);
      return Answer(found, found ? "" : "nothing visible matches " + arg(1).get<std::string>(), ms());
    }
    if (name == "tapAt" && arg(1).is_number() && arg(2).is_number()) {
      TapAt(arg(1), arg(2));
      return Answer(true, "", ms());
    }
    if (name == "drag" && arg(4).is_number()) {
      Drag(arg(1), arg(2), arg(3), arg(4));
      return Answer(true, "", ms());
    }
    if (name == "type" && arg(1).is_string()) {
      bool ok = Type(arg(1));
      return Answer(ok, ok ? "" : "no text field has the focus", ms());
    }
    if (name == "wait" && arg(1).is_number()) {
      Wait(arg(1));
      return Answer(true, "", ms());
    }
    if (name == "scan" && arg(1).is_string()) {
      Queue().scans.push_back(arg(1).get<std::string>());
      return Answer(true, "", ms());
    }
    if (name == "scanCancel") {
      Queue().scans.push_back(std::nullopt);
      return Answer(true, "", ms());
    }
    // The page of the web view asks for an address.
    if (name == "web" && arg(1).is_string()) {
      bool ok = platform::RequestInWebView(arg(1));
      Settle();
      return Answer(ok, ok ? "" : "no web view is open", ms());
    }
    if (name == "photo" && arg(1).is_string()) {
      Queue().photos.push_back(arg(1));
      return Answer(true, "", ms());
    }
    if (name == "video" && arg(1).is_string()) {
      std::error_code ec;
      auto size = std::filesystem::file_size(arg(1).get<std::string>(), ec);
      Queue().videos.push_back({.ok = !ec,
                                .path = arg(1),
                                .durationSeconds = arg(2).is_number() ? arg(2).get<double>() : 10,
                                .sizeBytes = ec ? 0 : static_cast<int64_t>(size)});
      return Answer(true, "", ms());
    }
    if (name == "shot" && arg(1).is_string()) {
      Settle();
      bool ok = Shot(arg(1));
      return Answer(ok, ok ? "" : "the screenshot could not be written", ms());
    }
    return Answer(false, "unknown command or arguments: " + command.dump(), ms());
  } catch (const std::exception& e) {
    return Answer(false, e.what(), ms());
  }
}

}  // namespace driver

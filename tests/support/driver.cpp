#include "tests/support/driver.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <istream>
#include <map>
#include <optional>
#include <regex>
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
#include "platform/widget_picker.h"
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
  std::string scanPrompt;  // the last scanner's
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
    out.push_back({item.text, item.bounds.xMin, item.bounds.yMin, item.bounds.Width(), item.bounds.Height(),
                   item.object, item.covered});
  }
  return out;
}

// Whether `object` lies in `group` (or is it).
bool HeldIn(platform::DisplayObject object, const platform::DisplayObject& group) {
  for (; object.Exists(); object = object.Parent())
    if (object == group) return true;
  return false;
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

std::string Driver::SetCalendar(const std::string& instant) {
  static const std::regex form(R"((\d{4})-(\d{2})-(\d{2}) (\d{2}):(\d{2})(?::(\d{2}))?)");
  std::smatch m;
  const std::string wanted = "give the local date and time as YYYY-MM-DD HH:MM or YYYY-MM-DD HH:MM:SS";
  if (!std::regex_match(instant, m, form)) return "a malformed instant \"" + instant + "\": " + wanted;
  int year = std::stoi(m[1]), month = std::stoi(m[2]), day = std::stoi(m[3]);
  int hour = std::stoi(m[4]), minute = std::stoi(m[5]), second = m[6].matched ? std::stoi(m[6]) : 0;
  static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  int days = month >= 1 && month <= 12 ? kDays[month - 1] + (month == 2 && leap) : 0;
  if (year < 1971 || day < 1 || day > days || hour > 23 || minute > 59 || second > 59)
    return "a malformed instant \"" + instant + "\": no such date or time of day";
  int64_t ms = platform::LocalInstantMs(year, month, day, hour, minute, second);
  // A time that the local clock skips (the hour that the clocks go forward)
  // would come back as another.
  std::tm back = platform::LocalTimeOf(static_cast<std::time_t>(ms / 1000));
  if (back.tm_hour != hour || back.tm_min != minute || back.tm_mday != day)
    return "the instant \"" + instant + "\" never shows on the local clock (the clocks go forward over it)";
  platform::PinCalendar(ms, &platform::NowMs);
  return "";
}

std::string Driver::CalendarText() {
  std::tm now = platform::LocalCalendar();
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &now);
  return text;
}

Driver::Driver(DriverOptions options) : options_(std::move(options)), config_(StartingConfig()) {
  if (!options_.config.empty() && !core::ReadConfigFile(options_.config, config_))
    throw std::runtime_error("the configuration file " + options_.config + " cannot be read or is not a JSON object");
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
  // The client trusts the one authority that its configuration names: the
  // tester's servers', when the file names one.
  if (!config_.caFile.empty()) platform::SetExtraCaFile(config_.caFile);
  StartTest();
}

SpeechDouble& Speech() {
  static auto* speech = new SpeechDouble;  // lives for the process
  return *speech;
}

std::string Driver::ScanPrompt() { return Queue().scanPrompt; }

void Driver::InstallStandIns() {
  // A fresh double, so that nothing that a test heard is heard by the next.
  Speech() = SpeechDouble();
  platform::SetSpeechEngine(std::shared_ptr<platform::SpeechEngine>(&Speech(), [](platform::SpeechEngine*) {}));
  platform::DeviceStandIns standIns;
  standIns.memoryKeyring = true;
  standIns.scan = [](const std::string& prompt, std::function<void(bool, const std::string&)> done,
                     std::function<void()> cancelled) {
    Queue().scanPrompt = prompt;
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

std::string Driver::StoredFiles() const {
  std::string all;
  const std::filesystem::path server = std::filesystem::path(dataRoot_) / "demo";
  std::error_code ec;
  for (auto it = std::filesystem::recursive_directory_iterator(dataRoot_, ec);
       it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
    if (it->path() == server) {
      it.disable_recursion_pending();
      continue;
    }
    if (it->is_regular_file() && it->file_size() < 1 << 20)
      all += it->path().filename().string() + platform::ReadPath(it->path().string()).value_or("");
  }
  return all;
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
  core::SetConfig(config_);
  browser_ = true;
  settling_ = true;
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
      if (home_ && home_->HeldReplies() > 0 && inFlight <= home_->HeldReplies()) {
        // The demo home holds a late answer on our clock, and works on
        // nothing else: move the clock on to whichever comes first, the
        // answer or a timer (a time-out). While another request is still
        // being answered the clock waits for it, so that an answer sent at
        // once comes before a late one however busy the machine is.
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

void Driver::Done() {
  if (settling_)
    Settle();
  else
    Frame();
}

void Driver::Frame() {
  // What is due now runs; the frame it leaves is painted.
  platform::ProcessEvents(0);
  if (platform::NeedsRepaint()) platform::PaintNow();
}

void Driver::SetSettling(bool settle) {
  settling_ = settle;
  if (settle) Settle();
}

void Driver::Open(const std::string& scene, platform::Params params) {
  core::LoadScreen(scene, {.params = std::move(params)});
  Done();
}

void Driver::Overlay(const std::string& scene, platform::Params params) {
  core::OverlayShow(scene, "fade", std::move(params));
  Done();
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
  std::optional<Seen> seen;
  if (nth > 0) {
    seen = Find(text, nth);
  } else {
    // The first match that a finger can reach.
    for (int n = 1; (seen = Find(text, n)) && seen->covered; ++n) {
    }
  }
  if (!seen || seen->covered) return false;
  TapAt(seen->x + seen->w / 2, seen->y + seen->h / 2);
  return true;
}

void Driver::Press(double x, double y) {
  platform::DispatchTouch(platform::TouchPhase::Began, 1, x, y);
  platform::AdvanceClock(60);
  platform::DispatchTouch(platform::TouchPhase::Ended, 1, x, y);
}

void Driver::TapAt(double x, double y) {
  Press(x, y);
  Done();
}

bool Driver::TapAndWatch(const std::string& text, double ms) {
  std::optional<Seen> seen;
  for (int n = 1; (seen = Find(text, n)) && seen->covered; ++n) {
  }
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
  Done();
}

bool Driver::Type(const std::string& text) {
  bool ok = platform::TypeIntoFocusedField(text);
  Done();
  return ok;
}

bool Driver::Clear() {
  bool ok = platform::ClearFocusedField();
  Done();
  return ok;
}

bool Driver::Key(const std::string& key) {
  bool ok = platform::PressKey(key);
  Done();
  return ok;
}

std::string Driver::TurnWheel(int column, const std::string& value) {
  std::vector<platform::PickerWheel> wheels = platform::PickerWheels();
  std::vector<Seen> texts = VisibleTexts();
  // The wheel on show is the newest whose rows a finger can reach.
  for (auto it = wheels.rbegin(); it != wheels.rend(); ++it) {
    if (!it->Exists()) continue;
    platform::DisplayObject view = it->View();
    bool open =
        std::any_of(texts.begin(), texts.end(), [&](const Seen& t) { return !t.covered && HeldIn(t.object, view); });
    if (open) return Turn(*it, column, value);
  }
  return "no wheel picker is open";
}

std::string Driver::TurnWheel(const std::string& caption, const std::string& value) {
  std::vector<platform::PickerWheel> wheels = platform::PickerWheels();
  std::vector<Seen> texts = VisibleTexts();
  for (auto it = wheels.rbegin(); it != wheels.rend(); ++it) {
    if (!it->Exists()) continue;
    platform::DisplayObject view = it->View();
    bool open =
        std::any_of(texts.begin(), texts.end(), [&](const Seen& t) { return !t.covered && HeldIn(t.object, view); });
    if (!open) continue;
    // A caption is a text of its own just above a column, over its middle.
    platform::PickerPlace place = it->Place();
    std::string wanted = Trim(caption);
    for (size_t c = 0; c < place.columns.size(); ++c) {
      const platform::Bounds& strip = place.columns[c];
      for (const Seen& t : texts) {
        double middle = t.x + t.w / 2, foot = t.y + t.h;
        if (t.covered || HeldIn(t.object, view) || Trim(t.text) != wanted) continue;
        if (middle >= strip.xMin && middle <= strip.xMax && foot <= strip.yMin + 4 && foot >= strip.yMin - 60)
          return Turn(*it, static_cast<int>(c) + 1, value);
      }
    }
    return "the open wheel has no column captioned \"" + caption + "\"";
  }
  return "no wheel picker is open";
}

std::string Driver::Turn(const platform::PickerWheel& wheel, int column, const std::string& value) {
  platform::PickerPlace place = wheel.Place();
  int columns = static_cast<int>(place.columns.size());
  if (column < 1 || column > columns)
    return "the open wheel has " + std::to_string(columns) + " columns, counted from 1: there is no column " +
           std::to_string(column);
  const std::vector<std::string>& labels = place.labels[column - 1];
  std::vector<int> rows;
  for (size_t i = 0; i < labels.size(); ++i)
    if (Trim(labels[i]) == Trim(value)) rows.push_back(static_cast<int>(i) + 1);
  if (rows.empty()) {
    std::string shown;
    for (size_t i = 0; i < labels.size() && i < 12; ++i) shown += (i ? ", " : "") + labels[i];
    if (labels.size() > 12) shown += ", ...";
    return "column " + std::to_string(column) + " of the open wheel has no row \"" + value + "\" (it shows " + shown +
           ")";
  }
  const platform::Bounds& strip = place.columns[column - 1];
  double x = (strip.xMin + strip.xMax) / 2;
  // A tap on a row that shows turns that row to the band: as far as the
  // rows that show above and below it reach.
  int reach = std::max(1, static_cast<int>(std::floor(strip.Height() / place.rowHeight / 2)));
  for (size_t taps = 0; taps <= labels.size() + 2; ++taps) {
    int at = wheel.Values()[column - 1].index;
    int target =
        *std::min_element(rows.begin(), rows.end(), [&](int a, int b) { return std::abs(a - at) < std::abs(b - at); });
    if (at == target) {
      Done();
      return "";
    }
    int step = std::clamp(target - at, -reach, reach);
    Press(x, place.bandY + step * place.rowHeight);
    // The column comes to rest, in the time that it takes.
    for (int frame = 0; frame < 90 && wheel.Turning(); ++frame) {
      platform::AdvanceClock(1000.0 / 30);
      platform::ProcessEvents(0);
    }
    if (!wheel.Exists()) return "the wheel closed while it was turned";
    if (wheel.Values()[column - 1].index == at) {
      Done();
      return "column " + std::to_string(column) + " of the open wheel did not turn: something lies over it";
    }
  }
  Done();
  return "column " + std::to_string(column) + " of the open wheel did not come to \"" + value + "\"";
}

void Driver::Wait(double ms) {
  if (!settling_) return WaitExactly(ms);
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

void Driver::WaitExactly(double ms) {
  const double begun = platform::NowMs();
  double target = begun + std::max(0.0, ms);
  // How long, in real time, a reply may take that the demo home sends at once.
  std::chrono::milliseconds patience(10000);
  // Turns of waiting on a server of the tester's own, which may hold a reply
  // back where the driver cannot see it: there real time keeps pace with the
  // clock, a turn for each turn's length that the clock has moved (and one),
  // so that a wait costs about the time that it moves and no more.
  int turns = 0;
  while (platform::NowMs() < target) {
    platform::AdvanceClock(std::min(1000.0 / 30, target - platform::NowMs()));
    platform::ProcessEvents(0);
    if (!home_) {
      int due = static_cast<int>((platform::NowMs() - begun) / kServerTurnMs) + 1;
      for (; platform::HttpInFlight() > 0 && turns < due; ++turns) platform::ProcessEvents(kServerTurnMs);
      continue;
    }
    // A reply that comes at once is in before the clock moves on, as it would
    // be in real time; one that the demo home holds back (a late reply)
    // comes when the clock reaches it.
    auto waiting = [&] {
      std::optional<double> due = home_->NextHeldDue();
      return platform::HttpInFlight() > home_->HeldReplies() || (due && *due <= platform::NowMs());
    };
    auto start = Clock::now();
    for (; waiting() && Clock::now() - start < patience; ++turns) platform::ProcessEvents(kServerTurnMs);
    patience -= std::min(patience, std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start));
  }
  serverTurns_ += turns;
  Frame();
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
  for (const auto& t : Texts())
    texts.push_back({{"text", t.text}, {"x", t.x}, {"y", t.y}, {"w", t.w}, {"h", t.h}, {"covered", t.covered}});
  for (const auto& p : Pictures())
    pictures.push_back({{"name", p.text}, {"x", p.x}, {"y", p.y}, {"w", p.w}, {"h", p.h}, {"covered", p.covered}});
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
  auto refuse = [&](const std::string& error) { return Answer(false, error, ms()); };
  auto answer = [&](bool ok, const std::string& error) { return Answer(ok, ok ? "" : error, ms()); };
  try {
    if (name == "scenes") {
      Json a = Answer(true, "", ms());
      a["value"] = platform::RegisteredScenes();
      return a;
    }
    if (name == "set") {
      // One copy of the fields: begin and end must come from the same object.
      const Json fields = arg(1);
      if (!fields.is_object()) return refuse("set takes an object of fields");
      for (auto it = fields.begin(); it != fields.end(); ++it) {
        Value* field = core::State().Find(it.key());
        if (!field) return refuse("no shared-state field is called " + it.key());
        *field = FromJson(it.value());
      }
      return Answer(true, "", ms());
    }
    if (name == "get") {
      if (arg(1) == "calendar") {
        Json a = Answer(true, "", ms());
        a["value"] = CalendarText();
        return a;
      }
      Value* field = core::State().Find(arg(1).is_string() ? arg(1).get<std::string>() : "");
      if (!field) return refuse("no such shared-state field");
      Json a = Answer(true, "", ms());
      a["value"] = ToJson(*field);
      return a;
    }
    if (name == "calendar") {
      if (!arg(1).is_string()) return refuse("calendar takes a local instant, \"YYYY-MM-DD HH:MM[:SS]\"");
      std::string error = SetCalendar(arg(1).get<std::string>());
      Json a = Answer(error.empty(), error, ms());
      a["value"] = CalendarText();
      return a;
    }
    if (name == "settle") {
      if (!arg(1).is_boolean()) return refuse("settle takes true or false");
      SetSettling(arg(1).get<bool>());
      return Answer(true, "", ms());
    }
    if (name == "open" || name == "overlay" || name == "tour") {
      if (!arg(1).is_string()) return refuse(name + " takes a scene name");
      std::string scene = arg(1);
      if (!platform::IsSceneRegistered(scene)) return refuse("no scene is registered as " + scene);
      if (name == "open") Open(scene, ParamsFrom(arg(2)));
      if (name == "overlay") Overlay(scene, ParamsFrom(arg(2)));
      if (name == "tour") {
        const TourRow* row = FindTourRow(scene);
        if (!row) return refuse("the tour has no row for " + scene);
        // As the tour's own tests open a row: the answers that the row before
        // scripted are forgotten, and so are the requests the demo home kept
        // (nothing here reads them, and a long run would keep every one).
        if (home_) {
          home_->ClearScripts();
          home_->ClearRequests();
        }
        // A row opens its scene as the tour does, settled whatever the mode.
        bool settling = settling_;
        settling_ = true;
        try {
          OpenTourRow(*this, *row);
        } catch (...) {
          settling_ = settling;
          throw;
        }
        settling_ = settling;
      }
      return Answer(true, "", ms());
    }
    if (name == "tap") {
      if (!arg(1).is_string()) return refuse("tap takes a text or a picture name");
      if (arg(2).is_number() && arg(2).get<int>() < 1) return refuse("tap counts the matches from 1");
      int nth = arg(2).is_number() ? arg(2).get<int>() : 0;
      std::string wanted = arg(1);
      if (Tap(wanted, nth)) return Answer(true, "", ms());
      if (!Find(wanted, std::max(1, nth))) return refuse("nothing visible matches " + wanted);
      std::string which = nth > 0 ? "match " + std::to_string(nth) + " of " + wanted : "every match of " + wanted;
      return refuse(which + " lies under a cover (a dialog's, an alert's or an overlay's): it cannot be tapped");
    }
    if (name == "tapAt") {
      if (!arg(1).is_number() || !arg(2).is_number()) return refuse("tapAt takes x and y");
      TapAt(arg(1), arg(2));
      return Answer(true, "", ms());
    }
    if (name == "drag") {
      for (size_t i = 1; i <= 4; ++i)
        if (!arg(i).is_number()) return refuse("drag takes x1, y1, x2 and y2");
      Drag(arg(1), arg(2), arg(3), arg(4));
      return Answer(true, "", ms());
    }
    if (name == "type") {
      if (!arg(1).is_string()) return refuse("type takes a text");
      return answer(Type(arg(1)), "no text field has the focus");
    }
    if (name == "clear") return answer(Clear(), "clear: no text field has the focus (tap one first)");
    if (name == "key") {
      bool known =
          arg(1).is_string() && (arg(1) == "Backspace" || arg(1) == "Enter" || arg(1) == "Back" || arg(1) == "Tab");
      if (!known) return refuse("key takes \"Backspace\", \"Enter\", \"Back\" or \"Tab\"");
      return answer(Key(arg(1)), "the key could not be pressed: no window");
    }
    if (name == "wheel") {
      if (!(arg(1).is_number_integer() || arg(1).is_string()) || !arg(2).is_string())
        return refuse("wheel takes a column (from 1, or its caption) and the value to turn it to");
      std::string error =
          arg(1).is_string() ? TurnWheel(arg(1).get<std::string>(), arg(2)) : TurnWheel(arg(1).get<int>(), arg(2));
      return answer(error.empty(), error);
    }
    if (name == "wait") {
      if (!arg(1).is_number()) return refuse("wait takes milliseconds");
      Wait(arg(1));
      return Answer(true, "", ms());
    }
    if (name == "scan") {
      if (!arg(1).is_string()) return refuse("scan takes the text that the scanner yields");
      Queue().scans.push_back(arg(1).get<std::string>());
      return Answer(true, "", ms());
    }
    if (name == "scanCancel") {
      Queue().scans.push_back(std::nullopt);
      return Answer(true, "", ms());
    }
    // The page of the web view asks for an address.
    if (name == "web") {
      if (!arg(1).is_string()) return refuse("web takes an address");
      bool ok = platform::RequestInWebView(arg(1));
      Done();
      return answer(ok, "no web view is open");
    }
    if (name == "photo") {
      if (!arg(1).is_string()) return refuse("photo takes a picture file");
      Queue().photos.push_back(arg(1));
      return Answer(true, "", ms());
    }
    if (name == "video") {
      if (!arg(1).is_string()) return refuse("video takes a video file and, optionally, its seconds");
      std::error_code ec;
      auto size = std::filesystem::file_size(arg(1).get<std::string>(), ec);
      Queue().videos.push_back({.ok = !ec,
                                .path = arg(1),
                                .durationSeconds = arg(2).is_number() ? arg(2).get<double>() : 10,
                                .sizeBytes = ec ? 0 : static_cast<int64_t>(size)});
      return Answer(true, "", ms());
    }
    if (name == "shot") {
      if (!arg(1).is_string()) return refuse("shot takes the picture file to write");
      Done();
      bool ok = Shot(arg(1));
      return answer(ok, "the screenshot could not be written");
    }
    return refuse("unknown command: " + name);
  } catch (const std::exception& e) {
    return Answer(false, e.what(), ms());
  }
}

Json Driver::RunLine(const std::string& line) {
  Json command;
  try {
    command = Json::parse(line);
  } catch (const std::exception& e) {
    return Answer(false, std::string("the line is not JSON: ") + e.what(), 0);
  }
  return Run(command);
}

void Serve(Driver& drive, std::istream& in, const std::function<void(const std::string&)>& answer) {
  std::string line;
  while (std::getline(in, line)) {
    if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
    answer(drive.RunLine(line).dump(-1, ' ', false, Json::error_handler_t::replace));
  }
}

}  // namespace driver

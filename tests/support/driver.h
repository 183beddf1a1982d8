#pragma once
// The driver runs the real client headless on a virtual clock and acts as a
// person does: it finds things by their visible text or picture and sends
// real touches through hit-testing, so a covered button cannot be tapped. It
// stands in for the camera, the scanner, the browser and the keyring.
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "demo/fill.h"
#include "platform/display.h"
#include "platform/value.h"

namespace demo {
class Home;
}

namespace driver {

using Json = nlohmann::ordered_json;

struct DriverOptions {
  // "HOST:PORT": talk plain HTTP to that server instead of a fresh demo home.
  std::string server;
  // Keep DIR/documents and DIR/temporary instead of throw-away folders.
  std::string data;
  // A fresh demo home made larger than its seed.
  demo::FillOptions fill;
};

struct Seen {
  std::string text;  // a text's content, or a picture's name
  double x = 0, y = 0, w = 0, h = 0;
  platform::DisplayObject object;
};

class Driver {
 public:
  explicit Driver(DriverOptions options = {});
  ~Driver();
  Driver(const Driver&) = delete;
  Driver& operator=(const Driver&) = delete;

  // One command as tendwick-drive takes it; the answer as it gives it.
  Json Run(const Json& command);

  // The same, for tests written in C++. Each waits until requests and
  // transitions have settled.
  void Open(const std::string& scene, platform::Params params = nullptr);
  void Overlay(const std::string& scene, platform::Params params = nullptr);
  bool Tap(const std::string& textOrPicture, int nth = 1);
  void TapAt(double x, double y);
  void Drag(double x1, double y1, double x2, double y2);
  bool Type(const std::string& text);
  void Wait(double ms);
  // Taps, then watches the screen for `ms` of the clock and stops there,
  // without waiting for it to settle: a screen that moves on by itself (a
  // camera counting down to its photo) is left as a person sees it then.
  bool TapAndWatch(const std::string& textOrPicture, double ms);
  void Settle();
  bool Shot(const std::string& path);

  std::vector<Seen> Texts() const;
  std::vector<Seen> Pictures() const;
  bool Sees(const std::string& text) const;
  std::string Scene() const;
  std::string OverlayName() const;
  std::vector<std::string> Opened() const { return opened_; }
  // Whether the device has a browser (it has, at the start of every test):
  // without one, an address to open goes nowhere and is not in Opened().
  void SetBrowser(bool present) { browser_ = present; }
  // What the client put on the clipboard, in order.
  std::vector<std::string> Copied() const { return copied_; }

  // The demo home the client talks to. With --server it runs elsewhere and
  // asking for it throws, so that a tour row that prepares the home is
  // refused rather than opened half prepared.
  demo::Home* Home() const;
  std::string DataRoot() const { return dataRoot_; }

  // The calendar that the client and the demo home read. Every test starts
  // at the same local instant, a Wednesday afternoon, and the calendar then
  // moves with the virtual clock; a test that needs another instant sets it
  // (the demo home's data keep the dates they were made with).
  static int64_t StartingInstantMs();
  static void SetCalendar(int year, int month, int day, int hour, int minute, int second = 0);

  // Makes the client a paired device of the demo home, nobody signed in.
  void Pair();
  // Closes every scene, dialog, timer and transition, takes away whatever
  // else lies on the stage and the keyboard focus, then pairs afresh: the
  // client started again. Files and the demo home's data are kept.
  void Reset();
  // Everything as a fresh process finds it, before each test: Reset, and
  // also the demo home's data as it was made, no requests or scripts, empty
  // folders (when the driver made them), the session's every field, the
  // device stand-ins, configuration and hooks that tests swap out.
  void StartTest();

 private:
  Json Answer(bool ok, const std::string& error, double ms);
  void InstallStandIns();
  void SettleHeld();
  std::optional<Seen> Find(const std::string& text, int nth) const;

  DriverOptions options_;
  std::unique_ptr<demo::Home> home_;
  std::string dataRoot_;
  bool ownsData_ = false;
  std::vector<std::string> opened_, copied_;
  bool browser_ = true;
};

// Notes the scenes registered now (those the program registers as it
// loads). A scene that a test registers later and leaves registered is
// taken away when a driver ends.
void KeepStartingScenes();

// The visible texts and pictures under a group, as the user sees them.
std::vector<Seen> VisibleTexts();
std::vector<Seen> VisiblePictures();

}  // namespace driver

#pragma once
// The driver runs the real client headless on a virtual clock and acts as a
// person does: it finds things by their visible text or picture and sends
// real touches through hit-testing, so a covered button cannot be tapped. It
// stands in for the camera, the scanner, the browser and the keyring.
#include <functional>
#include <iosfwd>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "core/config.h"
#include "demo/fill.h"
#include "platform/display.h"
#include "platform/value.h"
#include "platform/widget_picker.h"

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
  // The client's configuration file, read as the client reads it, over the
  // configuration that the process started with; empty: that alone. A file
  // that cannot be read, or is not a JSON object, is refused (the driver
  // throws) rather than left for the defaults.
  std::string config;
};

struct Seen {
  std::string text;                   // a text's content, or a picture's name
  double x = 0, y = 0, w = 0, h = 0;  // what shows of it, on the canvas
  platform::DisplayObject object;
  // A dialog's, an alert's or an overlay's cover lies over it: it can be
  // read through the dim, not touched.
  bool covered = false;
};

class Driver {
 public:
  explicit Driver(DriverOptions options = {});
  ~Driver();
  Driver(const Driver&) = delete;
  Driver& operator=(const Driver&) = delete;

  // One command as tendwick-drive takes it; the answer as it gives it.
  Json Run(const Json& command);
  // One line of tendwick-drive's input (a JSON array), answered; a line
  // that is not JSON gets an answer that says so.
  Json RunLine(const std::string& line);

  // The same, for tests written in C++. Each waits until requests and
  // transitions have settled (see SetSettling).
  void Open(const std::string& scene, platform::Params params = nullptr);
  void Overlay(const std::string& scene, platform::Params params = nullptr);
  // Taps the nth match on show, counted top to bottom and left to right,
  // or without n the first match that a finger can reach. False when there
  // is none, or when the nth lies under a cover (it is seen, as Sees tells,
  // but a finger would only reach the cover).
  bool Tap(const std::string& textOrPicture, int nth = 0);
  void TapAt(double x, double y);
  void Drag(double x1, double y1, double x2, double y2);
  bool Type(const std::string& text);
  // Empties the field that has the focus, as the user selects and deletes
  // what it holds; false when no field has it.
  bool Clear();
  // Presses "Backspace", "Enter", "Tab" or "Back"; false for another name.
  bool Key(const std::string& key);
  // Turns a column of the wheel picker on show (the topmost one that a
  // finger can reach) to the row that reads `value`, by tapping the rows
  // next to the band as the user does. The column is counted from 1, or
  // named by the caption shown just above it. Empty when turned, else what
  // stopped it.
  std::string TurnWheel(int column, const std::string& value);
  std::string TurnWheel(const std::string& caption, const std::string& value);
  // Settling on (the start of every test): each action waits for requests
  // and transitions and runs the timers due within five seconds, and Wait
  // moves the clock on in seconds with each request answered on the way.
  // Off: an action ends on the next painted frame, leaving later timers,
  // transitions and requests in flight for later, and Wait moves the clock
  // exactly that far, in frames. Turning it on settles at once.
  void SetSettling(bool settle);
  bool Settling() const { return settling_; }
  void Wait(double ms);
  // Taps, then watches the screen for `ms` of the clock and stops there,
  // without waiting for it to settle: a screen that moves on by itself (a
  // camera counting down to its photo) is left as a person sees it then.
  bool TapAndWatch(const std::string& textOrPicture, double ms);
  void Settle();
  bool Shot(const std::string& path);

  // How long an unsettled wait blocks, at most, each time it waits for the
  // server to answer; and how many such turns the unsettled waits have
  // spent since the driver was made.
  static constexpr int kServerTurnMs = 2;
  int ServerTurns() const { return serverTurns_; }

  std::vector<Seen> Texts() const;
  std::vector<Seen> Pictures() const;
  bool Sees(const std::string& text) const;
  std::string Scene() const;
  std::string OverlayName() const;
  std::vector<std::string> Opened() const { return opened_; }
  // The prompt of the scanner opened last ("" for none).
  static std::string ScanPrompt();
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
  // Every file of the device's data folder under a megabyte, each name
  // followed by its bytes: for looking for what the client must never store.
  // The demo home's own folder is the server's, not the device's, and is left
  // out (its keys are new random text each run, where any few characters may
  // turn up).
  std::string StoredFiles() const;

  // The calendar that the client and the demo home read. Every test starts
  // at the same local instant, a Wednesday afternoon, and the calendar then
  // moves with the virtual clock; a test that needs another instant sets it
  // (the demo home's data keep the dates they were made with).
  static int64_t StartingInstantMs();
  static void SetCalendar(int year, int month, int day, int hour, int minute, int second = 0);
  // The same from "YYYY-MM-DD HH:MM" or "YYYY-MM-DD HH:MM:SS"; empty when
  // set, else what is wrong with the text.
  static std::string SetCalendar(const std::string& instant);
  // The calendar now, as "YYYY-MM-DD HH:MM:SS" local.
  static std::string CalendarText();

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
  // After an action: settles, or paints the next frame (SetSettling).
  void Done();
  void Frame();
  void WaitExactly(double ms);
  void Press(double x, double y);
  std::string Turn(const platform::PickerWheel& wheel, int column, const std::string& value);
  std::optional<Seen> Find(const std::string& text, int nth) const;

  DriverOptions options_;
  core::Config config_;
  bool settling_ = true;
  std::unique_ptr<demo::Home> home_;
  std::string dataRoot_;
  bool ownsData_ = false;
  std::vector<std::string> opened_, copied_;
  bool browser_ = true;
  int serverTurns_ = 0;
};

// Notes the scenes registered now (those the program registers as it
// loads). A scene that a test registers later and leaves registered is
// taken away when a driver ends.
void KeepStartingScenes();

// The visible texts and pictures under a group, as the user sees them.
std::vector<Seen> VisibleTexts();
std::vector<Seen> VisiblePictures();

// tendwick-drive's loop: each line of `in` run as a command, its answer
// handed to `answer` as one line of JSON (without the line's end); blank
// lines are skipped.
void Serve(Driver& drive, std::istream& in, const std::function<void(const std::string&)>& answer);

}  // namespace driver

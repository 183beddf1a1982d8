#pragma once
// The frame of a screen that edits one record: the header, the title band,
// a form area (scrolling or not), and a foot bar of named buttons; it reads
// what the form needs, one request after another, checks, asks, posts and
// steps back. The staff records, the rota, the kitchen, the console, the
// maintenance forms and the custom form stand on it as the care plan's
// editors do.
//
// The contract:
//   - Create calls Opening(), then draws the ground, the header, the band,
//     the form area and the foot bar, then calls DrawStill(): the screen can
//     be left (back, Home or a foot button) whatever the replies are.
//   - Once shown (once a visit), the loads run in order with navigation
//     held; a load of parts (LoadStep::together: requests side by side, a
//     window that waits for the person's choice) frees it until its parts
//     have ended. A reply that failed, is a web page or says "User Not Active"
//     shows its alert and stops the loading; so does a `read` that gives
//     false. Either way the screen is freed, nothing is drawn into the form
//     and nothing can be saved; after a refused reply LoadRefused() runs.
//   - After the last load, DrawForm draws the form once; the page fades in
//     if asked, the screen is freed and Built() is true.
//   - Save() (a foot button's step) does nothing while a request is out or
//     navigation is held; then Check() runs, the question is asked (unless
//     Asks() says not), and on "Yes" (after postDelayMs, and once
//     BeforePost has called on) SaveRequest() is posted. A refused save shows its alert and keeps every entry; a taken
//     one shows its notice and steps back, or opens `afterSave` by name, or
//     hands its reply to `afterSaveReply`.
//   - Cancel() steps back unless a request is out or a post is waiting.
//   - Reload() takes the form away as leaving does (LeaveForm(), the
//     drop-downs, the multi-line texts, all that Form() holds) and runs the
//     loads again from the first, navigation held, so that DrawForm draws a
//     fresh form: a screen that shows a record again after saving it.
//   - Leaving calls LeaveForm(), empties the drop-downs named in the options
//     and, if asked, the multi-line texts.
//
// A screen is its options and a few overrides:
//
//   class StaffEditor final : public core::EditorScreen {
//    public:
//     StaffEditor() : EditorScreen({.band = {.title = "Edit Staff Member"},
//                                   .form = core::EditorForm{},
//                                   .foot = {{"Cancel Changes", core::EditorStep::Cancel},
//                                            {"Save Changes", core::EditorStep::Save}},
//                                   .loads = {{.command = "GetStaffMember", .read = ...}}}) {}
//    private:
//     void DrawForm() override { ... into Form() ... }
//     bool Check() override { ... }
//     std::optional<core::SaveOptions> SaveRequest() override { return core::SaveOptions{...}; }
//   };
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/screen.h"
#include "core/toolkit/foot_bar.h"
#include "platform/display.h"
#include "platform/widget_scroll.h"

namespace core {

// The band under the header: its colour, an optional title along its left
// and an optional badge (a picture, with a caption on it) at its right.
struct EditorBand {
  platform::Color color = theme::kFamilyBand;
  std::string title;
  double titleLeft = 64, titleWidth = 900, titleSize = 19;
  platform::Color titleColor = theme::kNavy;
  std::string badge, badgeCaption;
  double badgeWidth = 0, badgeHeight = 0;  // 0: the picture's own size
};

// The form area. A form that does not scroll shows all of itself.
struct EditorForm {
  double left = 50, top = 142, width = 924, height = 548;
  bool scrolls = true;
  platform::Color ground = theme::kPage;
  double topPadding = 0, bottomPadding = 20;
};

// What a foot button does: a step of the frame or the screen's own act.
enum class EditorStep { Own, Cancel, Save };
struct EditorButton {
  std::string caption;
  EditorStep step = EditorStep::Own;
  std::function<void()> act;  // for EditorStep::Own
  std::optional<double> x;    // none: placed from the right
  double width = 180, fontSize = 0;
  // When it acts: as the finger lifts, or (Began) as soon as it is down.
  platform::TouchPhase actsOn = platform::TouchPhase::Ended;
  // Hidden at first, for a button offered only once the form allows it
  // (OfferButton).
  bool hidden = false;
};

// One request of the loading, run by the screen base's ordered load; a
// read may take later loads out of the options, or add more after it,
// while the loading runs.
using EditorLoad = LoadStep;

struct EditorOptions {
  // The header's buttons (HeaderButtonSet); none: "Get Help" alone.
  std::optional<int> headerButtons = 1;
  // False for a screen in the kit's card layout: no standard header and no
  // band are drawn (the screen draws its card and title in DrawStill), and
  // the foot's buttons are the way off.
  bool standardHeader = true;
  // The header without its back arrow, for a screen left only by its own
  // foot button (which asks before unsaved work is lost).
  bool hideBack = false;
  // Laid beneath everything; none: the stage's own.
  std::optional<platform::Color> ground;
  EditorBand band;
  // None: the screen lays out on Page() alone.
  std::optional<EditorForm> form;
  std::vector<EditorButton> foot;
  FootBarOptions footBar;  // its buttons are `foot`
  std::vector<EditorLoad> loads;
  // After a save: back to the opener, or, when given, this scene by name,
  // or what afterSaveOpen does (a scene with parameters, say), or what
  // afterSaveReply makes of the save's reply (a note that it names).
  std::string afterSave;
  std::function<void()> afterSaveOpen;
  std::function<void(const std::string& reply)> afterSaveReply;
  std::string questionTitle = "Continue?", questionText = "Are you sure the information entered is correct?";
  // The post goes this long after "Yes" (ms); Save and Cancel wait for it.
  double postDelayMs = 0;
  // The page (form area and Page()) shows only once the form is drawn,
  // fading in over this long (ms); 0: at once.
  double fadeInMs = 0;
  // Named drop-downs of the form, emptied when the screen opens and goes.
  std::vector<std::string> dropDowns;
  // The form's texts are in the multi-line registry, emptied on leaving.
  bool multiLineTexts = false;
};

class EditorScreen : public Screen {
 public:
  explicit EditorScreen(EditorOptions options) : options_(std::move(options)) {}

 protected:
  // Draws the form, once every load has been read (into Form() or Page()).
  virtual void DrawForm() = 0;
  // The checks in order; the first failure shows its alert and gives false.
  virtual bool Check() { return true; }
  // Whether this save asks the question first (a draft kept as it stands
  // need not).
  virtual bool Asks() const { return true; }
  // The save of what the form holds now; none sends nothing.
  virtual std::optional<SaveOptions> SaveRequest() { return std::nullopt; }
  // What must go before the post once "Yes" is given (a signature
  // uploaded): it calls `post` when done, or never, when it failed and its
  // alert is up, so that the form stays for another try.
  virtual void BeforePost(std::function<void()> post) { post(); }
  // What the screen must take away besides what the frame does.
  virtual void LeaveForm() {}
  // The first thing Create does, before the frame is drawn: read the
  // parameters, and change the options if they follow from them.
  virtual void Opening(const platform::Params&) {}
  // The last thing Create does: what stands before any reply (captions,
  // empty groups), into Page().
  virtual void DrawStill() {}
  // A load was refused (its alert is up) and the loading stopped: a screen
  // that has nothing to show without it may step back from here.
  virtual void LoadRefused() {}

  // The scrolling form's content (empty without a form area).
  platform::DisplayObject Form() const { return scroll_.Content(); }
  platform::ScrollView& FormArea() { return scroll_; }
  // A group between the band and the foot, for rows that stand still.
  platform::DisplayObject Page() const { return page_; }
  platform::DisplayObject Band() const { return band_; }
  platform::DisplayObject Foot() const { return foot_; }
  void SetTitle(const std::string& title);
  // Shows or hides the foot's button of this caption.
  void OfferButton(const std::string& caption, bool offered);
  bool Built() const { return built_; }
  EditorOptions& Options() { return options_; }

  void Save();
  void Cancel();
  void Reload();

 private:
  void Create(const platform::Params& params) final;
  void Show(platform::Phase phase) final;
  void Destroy() final;

  void Load();
  void FormLoaded();
  void GoAhead();
  void Post();
  void PostRequest();
  void TakeFormAway();

  EditorOptions options_;
  platform::ScrollView scroll_;
  platform::DisplayObject page_, band_, title_, foot_;
  std::vector<platform::DisplayObject> footButtons_;  // as the foot's options list them
  bool loading_ = false, built_ = false, posting_ = false;
};

}  // namespace core

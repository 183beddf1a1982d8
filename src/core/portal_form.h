#pragma once
// The frame of the manager portal's small forms: the rota model's cell, row,
// week-copy, new-model and processing overlays, the extra shift, and the
// absence and cover forms. Each is a window over the page whose drawn
// picture carries its title, one close cross, a strip of buttons along the
// window's foot, and a form of captioned rows built once the form's lists
// have come, one request after another. A change is posted, judged, and on
// success sets ForceRefresh and closes the window, so that the screen
// beneath reads its data again.
//
// What tells the forms apart is data:
//
//   - the window picture, the window's place and the buttons, each with the
//     touch phase it answers (some act as the finger lands, most as it
//     lifts); no button acts while a request is out;
//   - the lists to load (PortalLoad): the command, its pairs, which entities
//     the reply decodes ("&amp;" for some commands, "&lt;" and "&gt;" for
//     others), and what the rows fill;
//   - each change (PortalChange): its command and pairs, the question asked
//     first if any, how its reply is judged (a reply holding "Completed", or
//     any reply that arrived), and the alert of a refusal.
//
// The contract:
//   - DrawStill draws the picture and the buttons before any request goes,
//     so the close cross and the buttons stand whatever the replies are.
//   - On showing, the lists load in order; a failed, refused or HTML reply
//     stops the chain with its alert (the portal call shows it and clears
//     HaltNav), the form stays unbuilt and the close cross still works.
//     When every list has come, BuildForm() draws the rows and HaltNav is
//     cleared. Every opening starts afresh.
//   - Change() asks when asked to, posts, and on success runs the change's
//     own `done` or, by default, sets ForceRefresh and closes with a fade of
//     400 ms. A refusal shows its alert and leaves every choice as it was.
//   - The close cross closes the form and sets nothing.
//   - Drop fields (DropField) are the toolkit's caption-less boxes; at most
//     one list is open at a time, and a touch on any box while another's
//     list is open only closes that list. MayOpenList() lets a form say no
//     (a wheel being open), after closing what it must.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/link/portal.h"
#include "core/overlay_screen.h"
#include "core/toolkit/combo_drop_list.h"
#include "platform/display.h"

namespace core {

// One list a form reads before it is built.
struct PortalLoad {
  std::string command;
  portal::PortalPairs pairs;  // after "guid=", escaped by the call
  portal::Entities entities = portal::Entities::Angles;
  std::function<void(const Rows& rows)> read;
};

// How the reply to a change is judged.
enum class PortalVerdict {
  Completed,  // a reply holding "Completed" is done; any other is refused
  // Any reply that arrived is done: for a change that has no word of
  // success. A failed request (an HTTP error status among them) or a web
  // page is not.
  Arrived,
};

struct PortalChange {
  std::string command;
  portal::PortalPairs pairs;
  PortalVerdict verdict = PortalVerdict::Completed;
  // Asked first when given; "Yes" posts, "No" does nothing.
  std::string questionTitle, questionText;
  std::string refusedTitle = "Error Saving Processing";
  std::string refusedText = "There was a processing error.  Please contact support.";
  // What success does; by default Done().
  std::function<void(const std::string& reply)> done;
};

// How a drop field looks and answers, where a form differs.
struct DropFieldStyle {
  double width = 0;  // 0: the form's own width
  platform::TouchPhase opensOn = platform::TouchPhase::Began;
  // The strip above the list that closes it; none when empty.
  std::string header;
};

struct PortalFormButton {
  std::string caption;
  platform::TouchPhase phase = platform::TouchPhase::Ended;
  std::function<void()> act;
};

// The window most portal forms use: room for eight rows of fields.
inline constexpr OverlayWindow kPortalFormWindow{.left = 162, .top = 90, .width = 700, .height = 590};

struct PortalFormOptions {
  // The window picture, drawn along the title row: "Images/newRotaModel.png".
  std::string picture;
  OverlayWindow window = kPortalFormWindow;
  std::vector<PortalFormButton> buttons;
};

class PortalForm : public OverlayScreen {
 public:
  explicit PortalForm(PortalFormOptions options);

 protected:
  // The lists to read, in order; asked each time the form shows.
  virtual std::vector<PortalLoad> Loads() { return {}; }
  // Draws the rows, once every list has come.
  virtual void BuildForm() {}
  // Whether a drop field's list may open now; a form closes its own open
  // wheel here and says no. By default it may.
  virtual bool MayOpenList() { return true; }
  // What else stands drawn once the picture and the buttons are: the title
  // line, say.
  virtual void DrawFrame() {}

  bool Busy() const;
  bool Built() const { return built_; }
  void Change(PortalChange change);
  // A change took: the screen beneath reloads.
  void Done();

  // The form's rows: a caption along the left and its value or field beside.
  double RowY(int row) const;
  double FieldX() const { return Options().window.left + kFieldInset; }
  double FieldWidth() const { return Options().window.width - kFieldInset - 40; }
  platform::DisplayObject Caption(int row, const std::string& text);
  platform::DisplayObject Value(int row, const std::string& text);
  // A caption-less drop field at a row, with the names of its list;
  // `chosen` hears the position of the row picked.
  ComboDropList& DropField(int row, std::vector<std::string> names, std::function<void(size_t)> chosen,
                           double width = 0);
  ComboDropList& DropField(int row, std::vector<std::string> names, std::function<void(size_t)> chosen,
                           const DropFieldStyle& style);
  // Takes a drop field away, its list with it.
  void RemoveDropField(ComboDropList* field);
  // A line across the form at a row: a heading or a notice.
  platform::DisplayObject Line(int row, const std::string& text);
  void CloseLists();
  bool AnyListOpen() const;

  static constexpr double kFieldInset = 260;

  // A form that overrides this calls it too.
  void Left() override;

 private:
  void DrawStill() final;
  void Show(platform::Phase phase) final;
  void LoadFrom(size_t next);

  PortalFormOptions form_;
  std::vector<PortalLoad> loads_;
  std::vector<std::unique_ptr<ComboDropList>> lists_;
  bool built_ = false;
};

}  // namespace core

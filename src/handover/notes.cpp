// The older list of every resident's care notes over a span of hours,
// chosen among six options: the resident, when, the note and who entered
// it. It only reads.
#include "core/link/builders.h"
#include "core/link/server_link.h"
#include "core/screen.h"
#include "core/state/session.h"
#include "core/toolkit/header.h"
#include "core/toolkit/placed_text.h"
#include "core/toolkit/replies.h"
#include "core/toolkit/table_lists.h"
#include "core/toolkit/theme.h"
#include "platform/loop.h"
#include "platform/scene.h"
#include "platform/widget_scroll.h"

namespace theme = core::theme;

namespace handover {
namespace {

using core::State;
using platform::Color;
using platform::DisplayObject;

// The hours each option sends; 0 and -1 are spans that the home knows.
constexpr int kHours[] = {0, 8, 24, 48, 72, -1};
// The options' middles run from 197 in steps of 120 to 797; at 110 wide each, 10 is left between
// neighbours. The list ends at 182 + 45 + 6 * 80 = 707.
constexpr double kStripY = 142, kOptionLeft = 197, kOptionStep = 120, kListTop = 182, kRowHeight = 80;
// The columns are set against each other: the note ends at 230 + 480 = 710, before the author at
// 740, whose column ends at 860 within the list's 900.
constexpr double kNameX = 12, kNoteX = 230, kNoteWidth = 480, kAuthorX = 740, kAuthorWidth = 120;
// The resident's name stands out in bold navy on every row: red would say
// that something is wrong, and a name says nothing of the kind.
constexpr Color kNameInk = core::theme::kNavy;

// The pictures are numbered from one and the options from zero: option 0 when lit is
// "Images/FilterOption1On.png", option 5 unlit is "Images/FilterOption6.png".
std::string OptionPicture(size_t option, bool on) {
  return "Images/FilterOption" + std::to_string(option + 1) + (on ? "On.png" : ".png");
}

// Read fills these by position, from fields 1 to 4 of a reply's row, so the order of the members
// must stay that of the reply.
struct ClientNoteRow {
  std::string ClientName, NoteDate, Note, RecordedBy;
};

// Create builds the empty screen and Show chooses the first option. Each choice sends one request,
// Read turns its reply into notes_ and table rows, and DrawRow looks a row's note up in notes_
// when the table asks for it.
class Notes final : public core::Screen {
  void Create(const core::Params&) override {
    RemovePrevious();
    DisplayObject back = platform::NewImage("Images/homeStatusBack.png", 1024, 706);
    back.SetAnchor(0, 0).SetPosition(0, 62);
    View().Insert(back);
    DisplayObject strap = platform::NewImage("Images/notesStrapLine.png", 1024, 44);
    strap.SetAnchor(0, 0).SetPosition(0, 62);
    View().Insert(strap);
    View().Insert(core::CreateStandardHeader({.buttonSet = 1, .staffName = State().StaffName.Text()}));
    DisplayObject strip = platform::NewImage("Images/NoteFilterOptions.png", 760, 64);
    strip.SetPosition(512, kStripY);
    View().Insert(strip);
    options_ = platform::NewGroup();
    View().Insert(options_);
    list_ = core::CreateListView({.left = 62,
                                  .top = kListTop,
                                  .width = 900,
                                  // Whole rows, so that none is cut at the foot.
                                  .height = 45 + 6 * kRowHeight,
                                  .onRowRender = [this](const platform::TableRow& row) { DrawRow(row); }});
    View().Insert(list_.View());
    // No option is active yet, so all six are drawn unlit until Show chooses one.
    DrawOptions();
  }

  void Show(platform::Phase phase) override {
    // Choose returns at once if option 0 is already the active one, so showing the screen again
    // then sends nothing.
    if (phase == platform::Phase::Did) Choose(0);
  }

  void Destroy() override { list_.DeleteAllRows(); }

  void DrawOptions() {
    options_.RemoveChildren();
    for (size_t i = 0; i < std::size(kHours); ++i) {
      bool on = active_ == i;
      DisplayObject option = platform::NewImage(OptionPicture(i, on), 110, 56);
      option.SetPosition(kOptionLeft + kOptionStep * static_cast<double>(i), kStripY);
      // The lit option gets no listener, so only a change of span can be asked for by touch.
      if (!on)
        option.OnTouch([this, i](const platform::TouchEvent& e) {
          // Choose redraws the options and so removes the very picture that is being touched. It
          // is put off until this listener has returned, and bound to the screen's guard.
          if (e.phase == platform::TouchPhase::Ended && !State().GuardUp())
            platform::Soon(guard(), [this, i] { Choose(i); });
          return true;
        });
      options_.Insert(option);
    }
  }

  void Choose(size_t option) {
    // This also stops a second choice of the same option that was already waiting in the loop.
    if (active_ == option) return;
    active_ = option;
    DrawOptions();
    core::NetworkParamsBuilder body;
    // The span goes as hours, not as the option's number: option 2 sends 24, option 5 sends -1.
    body.AppendRaw("StaffID", State().StaffIndex.Text()).AppendRaw("s", std::to_string(kHours[option]));
    // A refusal leaves the rows shown before.
    core::SaveOptions ask =
        core::ReadingPost("ClientNotes", body.postString(), [this](const std::string& reply) { Read(reply); });
    ask.holds = true;
    ConfirmAndSave(std::move(ask));
  }

  void Read(const std::string& reply) {
    notes_.clear();
    for (const auto& row : core::GetListDatasetFromResponse(core::DecodeReply(reply), true, "|", "¬"))
      notes_.push_back({row[1], row[2], row[3], row[4]});
    // notes_ is complete before any row is inserted, since a row may be drawn as soon as it is in.
    // The heading goes in even for a reply without notes, which then shows alone.
    list_.DeleteAllRows();
    list_.InsertRow({.height = 45, .isCategory = true, .rowColor = theme::kNavy});
    for (size_t i = 0; i < notes_.size(); ++i) list_.InsertRow({.height = kRowHeight});
  }

  void DrawRow(const platform::TableRow& row) {
    DisplayObject g(row.group);
    if (row.index == 1) {
      for (auto [text, x] :
           {std::pair{"Event Date / Time", kNameX}, {"Note Details", kNoteX}, {"Entered By", kAuthorX}})
        g.Insert(
            core::PlacedText(text, {.x = x, .y = 13, .size = 15, .font = "Arial-Bold", .color = theme::kInkOnDark}));
      return;
    }
    // The table counts from 1 and row 1 is the heading, so row 2 is notes_[0] and row 7 is
    // notes_[5]. Row 1 has returned above, so the subtraction cannot fall below zero.
    size_t i = static_cast<size_t>(row.index - 2);
    if (i >= notes_.size()) return;
    const ClientNoteRow& n = notes_[i];
    g.Insert(core::PlacedText(
        n.ClientName,
        {.x = kNameX, .y = 10, .size = 17, .font = "Arial-Bold", .color = kNameInk, .width = kNoteX - kNameX - 10}));
    g.Insert(core::PlacedText(n.NoteDate, {.x = kNameX, .y = 40, .size = 13}));
    // The window is 50 high in a row of 80; a longer note is scrolled up and down inside its own
    // row. The text wraps at 472, 8 short of the window's width.
    platform::ScrollView note({.left = kNoteX,
                               .top = 15,
                               .width = kNoteWidth,
                               .height = 50,
                               .horizontalScrollDisabled = true,
                               .backgroundColor = std::nullopt});
    note.Content().Insert(core::PlacedText(n.Note, {.size = 14, .width = kNoteWidth - 8}));
    g.Insert(note.View());
    g.Insert(core::PlacedText(n.RecordedBy, {.x = kAuthorX, .y = 15, .size = 14, .width = kAuthorWidth}));
  }

  // The largest size_t stands for no option. Starting at 0 would make the first Choose(0) return
  // without asking for any notes.
  std::size_t active_ = static_cast<size_t>(-1);
  std::vector<ClientNoteRow> notes_;
  platform::TableView list_;
  DisplayObject options_;
};

platform::SceneRegistrar<Notes> registrar("notes");

}  // namespace
}  // namespace handover

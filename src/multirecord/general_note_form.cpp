// A dated note about the resident: written by hand or built from the
// home's shortcut notes, with an optional photo, a red flag for some days,
// flags for sections of the next care review and a health issue it is
// about. Unlike the other forms it is filed under the resident, not under
// a monitoring of theirs.
#include "core/navigation/navigation.h"
#include "core/state/session.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/keep.h"
#include "core/toolkit/red_flags.h"
#include "multirecord/care_form.h"
#include "multirecord/form_photos.h"
#include "platform/scene.h"
#include "recording/monitoring_save.h"
#include "recording/record_lists.h"

namespace multirecord {
namespace {

using core::State;

// The right column has a fixed width and the left one takes what remains, so a narrower space
// shrinks the date, shortcut and comment fields only.
constexpr double kRightColumn = 300, kColumnGap = 16;

// A shortcut note: its title, shown and chosen, and the text it adds.
struct Shortcut {
  std::string title, detail;
};

// Queue's replies fill dates_, shortcuts_ and issues_. BuildForm copies them into pick lists once,
// so a reply stored after it has run would not show. SaveRecord works from the fields and the
// session.
class GeneralNote final : public CareForm {
 public:
  GeneralNote()
      : CareForm({.title = "General Note",
                  .saveText = "Save Note",
                  .reply = {.savedText = "Your note record has been saved."}}),
        choices_(EntryRule::Shortcut) {}

 private:
  void Queue(core::NetworkCallQueue& q) override {
    q.AddNetworkCall(Read([this](const std::string& reply) { dates_ = recording::DateListRows(reply); }), "BathDates");
    q.AddNetworkCall(Read([this](const std::string& reply) {
                       // Column 0 is ignored, 1 is the title and 2 the text that is added.
                       for (const core::Row& row : recording::PipeRows(reply)) shortcuts_.push_back({row[1], row[2]});
                     }),
                     "GetShortcutNotes");
    q.AddNetworkCall(Read([this](const std::string& reply) { issues_ = recording::HealthIssueChoices(reply); }),
                     "HealthIssues", {State().ClientID.Text(), "MedVisit"});
  }

  void BuildForm() override {
    // Going down the form, y is moved to the middle of each field before it is drawn and past its
    // lower half afterwards.
    double left = Left(), width = Width() - kRightColumn - kColumnGap, y = Top();
    // The 6 taken off here is half of the 12 between the two fields: a width of 500 gives the date
    // 344 and the time 144, and 344 + 12 + 144 fills the row exactly.
    double dateWidth = width * 0.7 - 6;
    Caption("Date:", left, y + kCaptionHeight / 2);
    Caption("Time:", left + dateWidth + 12, y + kCaptionHeight / 2);
    y += kCaptionHeight + kFieldHeight / 2;
    date_ = DateDropDown(left, y, dateWidth, recording::Choices(dates_));
    time_ = TimeField(left + dateWidth + 12, y, width - dateWidth - 12);
    y += kFieldHeight / 2 + 6;
    Caption("Shortcut Note:", left, y + kCaptionHeight / 2);
    y += kCaptionHeight + kFieldHeight / 2;
    core::ChoiceList shortcuts;
    // Row values count from 1, which leaves 0 free to mean that no shortcut is chosen.
    for (size_t i = 0; i < shortcuts_.size(); ++i)
      shortcuts.push_back({platform::Value(static_cast<double>(i + 1)), platform::Value(shortcuts_[i].title)});
    auto shortcut = DropDown("Shortcut Note:", shortcuts, left, y, width, "", [this](const core::ListRowParams& row) {
      // Turns the row's value back into an index: 3 picks shortcuts_[2], while 0, a value that is
      // no number or one past the end passes on an empty text.
      size_t n = static_cast<size_t>(row.value.NumberOr(0));
      choices_.Shortcut(n >= 1 && n <= shortcuts_.size() ? shortcuts_[n - 1].detail : "");
    });
    choices_.Clears(shortcut);
    y += kFieldHeight / 2 + kFormGap;
    // The button above the comment box is handed comment_, so the box is created first, with its
    // top worked out past the button's height, a gap and the box's own caption.
    double boxTop = y + kFieldHeight + kFormGap + kCaptionHeight;
    comment_ = CommentBox(left, boxTop, width, Bottom() - boxTop,
                          "Please enter your comment here, or build a comment by selecting a shortcut from the "
                          "dropdown above.");
    AddToCommentButton(left, y + kFieldHeight / 2, width, choices_, comment_);
    Caption("*Comment:", left, boxTop - kCaptionHeight / 2 - 2);

    double x = left + width + kColumnGap, top = Top();
    Caption("Optional photo upload", x, top + kCaptionHeight / 2, kRightColumn);
    // The height kept free under the photo for the red flag, the button and the health issue. It
    // is more than they take up, so a margin stays below them.
    double rest = 3 * (kCaptionHeight + kFieldHeight + 8) + kFieldHeight + 12;
    // The photo slot gives way first: it has its full height only where the column is tall enough.
    double slot = std::min(kSlotHeight, Bottom() - top - kCaptionHeight - 8 - rest);
    photos_.AddSlot(Form(), View(), x + kSlotWidth / 2, top + kCaptionHeight + 4 + slot / 2, slot);
    y = top + kCaptionHeight + 12 + slot;
    Caption("Red Flag Note", x, y + kCaptionHeight / 2);
    y += kCaptionHeight + kFieldHeight / 2;
    redFlag_ = DropDown("Red Flag", core::RedFlagChoices(), x, y, kRightColumn);
    y += kFieldHeight / 2 + 8;
    auto flag = core::NewStandardButton({.x = x + kRightColumn / 2,
                                         .y = y + kFieldHeight / 2,
                                         .width = kRightColumn,
                                         .height = kFieldHeight,
                                         .onClickListener =
                                             [](const platform::TouchEvent&) {
                                               // Its Confirm leaves the chosen sections in RefList.
                                               core::OverlayShow("crRef", "fade", platform::MakeParams());
                                             },
                                         .label = std::string("Flag Note")});
    // No member holds this button, so its life is tied to its view; otherwise the object would go
    // when BuildForm returns.
    core::KeepAliveWith(flag->View(), flag);
    Form().Insert(flag->View());
    y += kFieldHeight + 8;
    Caption("Link to Health Issue", x, y + kCaptionHeight / 2);
    y += kCaptionHeight + kFieldHeight / 2;
    issue_ = DropDown("Link to Health Issue", recording::Choices(issues_), x, y, kRightColumn);
  }

  void SaveRecord() override {
    // Checked before the photo is dealt with, so Attach is not started for a note that cannot be
    // filed.
    std::string date = date_->value.Text();
    if (date.empty())
      return core::ShowSimpleAlert("No Date Available",
                                   "There is no date to record this against.  Please try again later.");
    // The post waits for the photo ids because the record carries one. The date is copied now,
    // while the time, comment, flags and health issue are read when the callback runs.
    photos_.Attach(
        guard(),
        [this, date](const std::vector<std::string>& ids) {
          auto& s = State();
          recording::MonitoringSave record{.StaffGuid = s.StaffGuid.Text(),
                                           .DateValue = date + " " + time_->text,
                                           .Comment = comment_->GetText(),
                                           .SiteSave = {{s.SiteGUID.Text(), s.ClientID.Text()}},
                                           .siteKey = "SiteGUID"};
          // The id "0" goes out as the JSON number 0 and any other id as a string. BuildForm adds
          // a single slot, so only the first id is read.
          record.extra["ImageID1"] = ids[0] == "0" ? nlohmann::ordered_json(0) : nlohmann::ordered_json(ids[0]);
          // With nothing chosen, the red flag is sent as "0" but the health issue as "-1"; the two
          // defaults are not interchangeable.
          record.extra["RedFlag"] = redFlag_->value.IsEmpty() ? std::string("0") : redFlag_->value.Text();
          record.extra["HealthIssue"] = issue_->value.IsEmpty() ? std::string("-1") : issue_->value.Text();
          record.extra["RefList"] = s.RefList.Text();
          Post("AddResidentNoteJSON", recording::MonitoringSavePostData(record),
               {.date = DayAndMonth(date), .time = time_->text});
        },
        nullptr);
  }

  // Care review flags belong to one note: a later form starts with none.
  void Hide(platform::Phase phase) override {
    // The flags survive the Will phase and go at Did. The multi-record screen calls both phases
    // when it closes a form, so this also runs there.
    if (phase == platform::Phase::Did) State().RefList = "";
  }

  CommentChoices choices_;
  FormPhotos photos_;
  std::vector<recording::DateListRow> dates_;
  // The shortcut rows hold positions in this vector, so its order must not change after BuildForm.
  std::vector<Shortcut> shortcuts_;
  std::vector<recording::HealthIssueChoice> issues_;
  std::shared_ptr<core::DropDownObject> date_, redFlag_, issue_;
  std::shared_ptr<core::FieldBoxObject> time_;
  std::shared_ptr<core::TextBoxObject> comment_;
};

// The multi-record screen builds this name from "multiRecord_" and the area's uriSegment, so the
// two must stay in step.
platform::SceneRegistrar<GeneralNote> registrar("multiRecord_generalNote");

}  // namespace
}  // namespace multirecord

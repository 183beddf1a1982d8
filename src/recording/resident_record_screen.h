#pragma once
// The one-resident records: a bowel movement, a behaviour chart, a fluid
// intake, a mattress check... The frame fetches the dates and the
// resident's health issues, lets the member build its form from shared
// rows, checks it, asks, posts the record and goes back once the home has
// it. A member is a RecordShape and three overrides:
//
//   class Bowel final : public ResidentRecordScreen {
//    public:
//     Bowel() : ResidentRecordScreen(kBowel) {}
//    private:
//     void BuildForm(RecordForm& form) override {
//       form.DateTimeAndHealthIssue();
//       stool_ = form.PictureChoiceList(kStoolPictures, 60);
//       form.Comment("Comment (Optional):");
//       form.RedFlag();
//     }
//     std::optional<Alert> Check() const override { ... }
//     std::string SaveFields(const RecordForm& form) const override { ... }
//   };
//
// It is opened with the pickers' parameters: ClientID (the monitoring
// instance id, MCID), ClientName, ClientSex and RealClientID (the client id).
// Without a monitoring instance there is nobody to record for: the screen
// says so, fetches nothing and can only be left.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/screen.h"
#include "core/toolkit/theme.h"
#include "platform/color.h"
#include "recording/record_form.h"
#include "recording/wording.h"

namespace recording {

// The resident a record is for, as the opener handed it over.
struct RecordedResident {
  std::string MCID;  // this resident's monitoring of this kind
  std::string ClientName, ClientSex;
  std::string RealClientID;  // the client id
};

struct RecordShape {
  // The title, followed by the resident's name; with no name its closing
  // " for " is left out.
  std::string title;
  // The band under the header and the title's colour on it.
  platform::Color band = core::theme::kTitleBand;
  platform::Color titleColor = platform::colors::kBlack;
  double titleSize = 20;
  // Whether the form offers the dates a record may be given (BathDates).
  bool dates = true;
  // The health-issue kind asked for; "" asks for none. The issues are
  // asked by the monitoring instance id, or with this by the client id.
  std::string healthIssueKind = "FL";
  bool healthIssuesByClient = false;
  // The health issues are asked for before the dates rather than after.
  bool healthIssuesFirst = false;
  std::string saveCaption = "Save Changes";
  // The save button stands in the footer from the start; without, the
  // member places it with its form (RecordForm::SaveButton).
  bool saveInFooter = true;
  // Asked before the post; no title asks nothing.
  Alert question;
  std::string saveCommand;
  std::string successWord = "SUCCESS";
  std::string savedTitle = "Records Saved";
  std::string savedText;
  // The saved notice is an alert to be closed rather than a short notice.
  bool savedAlert = false;
  // The screen opened after a save, sliding in and with no way back to
  // this one, in place of the step back; "" steps back.
  std::string afterSave;
  // Navigation stays held (HaltNav) from the post until its reply.
  bool haltWhileSaving = false;
  Alert saveFailed = {"unknown Error", "There was an unknown error saving your record.  Please contact support."};
};

// One more request of the start-up chain, sent once the one before it has
// been handled.
struct ListRequest {
  std::string command;
  std::vector<std::string> parameters;
  // The reply, once it has passed the account check. False stops the
  // chain: the member has taken over (it opened another screen, say).
  std::function<bool(const std::string& reply)> onReply;
  // Sent before the health issues rather than after them.
  bool beforeHealthIssues = false;
  // Sent first of all, before the dates.
  bool beforeDates = false;
  // A refused reply (its alert shown) does not stop the chain: the member's
  // list stays as it started and the next request goes out.
  bool goesOnWhenRefused = false;
};

class ResidentRecordScreen : public core::Screen {
 public:
  explicit ResidentRecordScreen(RecordShape shape) : shape_(std::move(shape)) {}

 protected:
  virtual void BuildForm(RecordForm& form) = 0;
  // What must be filled in; an alert stops the save.
  virtual std::optional<Alert> Check() const { return std::nullopt; }
  // The record's fields after the site fields, in the order the home
  // reads them, as key=value joined by "&" (see Field and Number below).
  virtual std::string SaveFields(const RecordForm& form) const = 0;

  // The member's own requests of the start-up chain, in order.
  virtual std::vector<ListRequest> Lists() { return {}; }
  // Whom the record is for: by default the opener's parameters name them.
  virtual RecordedResident ResidentOf(const core::Params& params) const;
  // Parameters of the member's own, read before anything is drawn.
  virtual void Opening(const core::Params&) {}
  // Drawn on entry, before the lists are asked for. Every entry starts
  // afresh: a member forgets here what an earlier visit left.
  virtual void Entered() {}
  // The header, title and footer are up: what else stands there from the
  // start, before any list has come, goes in now.
  virtual void FrameDrawn() {}
  // The save button was tapped on a screen whose form was never built.
  virtual void SaveWithoutForm() {}
  // Whom the record is for, as the title names them.
  virtual std::string PersonName() const { return resident_.ClientName; }
  // The band under the header with the title on it; a member that belongs
  // to another family of screens draws that family's.
  virtual platform::DisplayObject TitleBand(const std::string& title) const;
  // The save button in the footer, at the footer's right end; `save` runs
  // when a touch on it ends.
  virtual platform::DisplayObject FooterSaveButton(std::function<void()> save) const;
  // Why nothing can be recorded, or nothing when someone can be.
  virtual std::optional<Alert> NobodyToRecord() const;
  // Called after every save the home refused; the form stays as it was.
  virtual void SaveRefused() {}
  // The save button was tapped, before anything is checked.
  virtual void SaveTapped() {}
  // While the question before the save is up (true) and once it is
  // answered (false).
  virtual void Asking(bool) {}

  const RecordedResident& Resident() const { return resident_; }
  const RecordShape& Shape() const { return shape_; }
  // The form, once the lists have come.
  RecordForm* Form() const { return form_.get(); }
  void Save();

 private:
  void Create(const core::Params& params) override;
  void Show(platform::Phase phase) override;
  void Destroy() override;
  void OverlayEnded(const std::string& overlay) override;
  // Reads the parameters and draws the header, title and footer.
  void Draw(const core::Params& params);
  void DrawFooter();
  // Sends the chain's requests from `next` on, then builds the form.
  void RunLists(std::vector<ListRequest> requests, size_t next);
  void BuildFormNow();
  // Posts the record, the question answered.
  void PostRecord();

  RecordShape shape_;
  RecordedResident resident_;
  std::vector<DateListRow> dates_;
  std::vector<HealthIssueChoice> issues_;
  std::unique_ptr<RecordForm> form_;
};

// A field of a save: the value escaped.
std::string Field(const std::string& key, const std::string& value);
// A field of a save that the home reads as a whole number (a staff index,
// an id, a score): sent as it is when it is one, escaped otherwise, so that
// no value can add fields of its own.
std::string Number(const std::string& key, const std::string& value);
// A field that the home reads unescaped (a date and time, a decimal, a
// setting as typed): sent as it is while it holds only letters, digits,
// blanks and ". / : -", escaped otherwise, for the same reason.
std::string Plain(const std::string& key, const std::string& value);
// A list of ids, each followed by "," ("3,22,"): sent as it is while it
// holds only digits and commas, escaped otherwise.
std::string IdList(const std::string& key, const std::string& value);
// Joins fields with "&".
std::string Fields(std::initializer_list<std::string> fields);

// True for a whole number above 0.
bool IsPositiveId(const std::string& text);

}  // namespace recording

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
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/screen.h"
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
  // The title, followed by the resident's name.
  std::string title;
  // The health-issue kind asked for with the monitoring instance id; ""
  // asks for none.
  std::string healthIssueKind = "FL";
  std::string saveCaption = "Save Changes";
  // Asked before the post; no title asks nothing.
  Alert question;
  std::string saveCommand;
  std::string successWord = "SUCCESS";
  std::string savedText;
  Alert saveFailed = {"unknown Error", "There was an unknown error saving your record.  Please contact support."};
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

  const RecordedResident& Resident() const { return resident_; }
  const RecordShape& Shape() const { return shape_; }

 private:
  void Create(const core::Params& params) override;
  void Show(platform::Phase phase) override;
  void Destroy() override;
  void OverlayEnded(const std::string& overlay) override;
  void Save();

  RecordShape shape_;
  RecordedResident resident_;
  std::vector<DateListRow> dates_;
  std::unique_ptr<RecordForm> form_;
};

// A field of a save: the value escaped.
std::string Field(const std::string& key, const std::string& value);
// A field of a save that the home reads as a whole number (a staff index,
// an id, a score): sent as it is when it is one, escaped otherwise, so that
// no value can add fields of its own.
std::string Number(const std::string& key, const std::string& value);

}  // namespace recording

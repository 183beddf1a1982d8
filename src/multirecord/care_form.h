#pragma once
// The common frame of the recording forms that run both alone and inside
// the multi-record screen (personal care, bath, sleep, wellbeing,
// activities, movement, bed change, general note, menu choice, food). A
// member names its shape, the lists it fetches, how it lays out its fields
// and what it posts:
//
//   class Bed final : public CareForm {
//    public:
//     Bed() : CareForm({.title = "Bed Change", .saveText = "Save", .qrCodeArea = "BedQRCode", ...}) {}
//    private:
//     void Queue(core::NetworkCallQueue& q) override { q.AddNetworkCall(Read(...), "BathDates"); }
//     void BuildForm() override { ... }
//     void SaveRecord() override { Post("SaveBed", fields, {.date = ...}); }
//   };
//
// The frame reads the monitoring instance (ClientID), loads the lists one
// after another with navigation held, then builds the form and shows the
// footer. Alone it adds the standard header and a title band, and judges
// the reply of its post as the bulk screen of the same record does; inside
// the multi-record screen the post becomes the pending record.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/link/builders.h"
#include "core/link/upload_then_post.h"
#include "core/toolkit/choice_lists.h"
#include "core/toolkit/field_dropdowns.h"
#include "core/toolkit/rounded_buttons.h"
#include "core/toolkit/text_box.h"
#include "multirecord/comment_entry.h"
#include "multirecord/form_shell.h"
#include "platform/display.h"

namespace multirecord {

// How a reply is judged when the form runs alone, as its bulk twin does.
struct AloneReply {
  std::vector<std::string> successWords = {"SUCCESS"};
  // With no success words: any reply saves but one holding one of these,
  // in any case.
  std::vector<std::string> failWords;
  std::string savedText = "Your records have been saved.";
  // What a refused save tells; what was entered stays for another try.
  std::string failedTitle = "Save Failed";
  std::string failedText = "Check that you have a connection and try the save again.";
};

struct FormShape {
  std::string title;  // the form's name: "Bath or Shower"
  // The footer's caption alone ("" would show the icon only, which says
  // nothing to a carer) and its QR area.
  std::string saveText, qrCodeArea;
  // How much narrower than the space given the fields lie.
  double narrowInside = 10, narrowAlone = 60;
  AloneReply reply;
};

// The form's measures.
inline constexpr double kFieldHeight = 40, kCaptionHeight = 24, kFormGap = 10;

// "05/03" from "05/03/2026 10:15": the first two groups of digits as they
// stand, joined by "/"; "" when there are not two.
std::string DayAndMonth(const std::string& date);
// The device's time, HH:MM, and day, dd/mm/yyyy.
std::string TimeNow();
std::string DateToday();

class CareForm : public RecordingForm {
 public:
  explicit CareForm(FormShape shape) : RecordingForm(shape.title), shape_(std::move(shape)) {}

 protected:
  // The lists, each read with Read(); the form is built once all replied.
  virtual void Queue(core::NetworkCallQueue& queue) = 0;
  virtual void BuildForm() = 0;
  // The footer's button: check, then Post (the last step).
  virtual void SaveRecord() = 0;

  // A list reply's handler: a refused reply has its alert and the form is
  // not built (the header, or the multi-record screen, still leads away).
  core::NetworkCallback Read(std::function<void(const std::string& reply)> take);
  // Posts the form's fields: inside the multi-record screen they become the
  // pending record with the card's texts; alone they go to the server and
  // the reply is judged. `failed` hears of a refused save.
  void Post(const std::string& command, const std::string& fields, const core::MultiRecordData& card,
            std::function<void()> failed = nullptr);

  // Where the fields lie: within the safe width, from below the header to
  // above the footer.
  double Left() const { return view_.contentCenterX - view_.safeContentWidth / 2; }
  double Width() const { return view_.safeContentWidth; }
  double Top() const { return top_; }
  double Bottom() const { return view_.Bottom() - 25 - kFooterHeight / 2 - kFormGap; }
  platform::DisplayObject Form() const { return form_; }
  const std::string& Mcid() const { return mcid_; }
  const core::Params& Parameters() const { return params_; }
  bool Built() const { return built_; }

  // A caption whose left edge is at x and middle at y, shrunk to maxWidth.
  platform::DisplayObject Caption(const std::string& text, double x, double y, double maxWidth = 0);
  // The date drop-down (calendar icon, first row chosen unless told).
  std::shared_ptr<core::DropDownObject> DateDropDown(double x, double y, double width, const core::ChoiceList& dates,
                                                     bool firstChosen = true);
  // A drop-down with the form's header; `placeholder` while nothing is chosen.
  std::shared_ptr<core::DropDownObject> DropDown(const std::string& subtitle, const core::ChoiceList& list, double x,
                                                 double y, double width, const std::string& placeholder = "",
                                                 std::function<void(const core::ListRowParams&)> chosen = nullptr);
  // The time field, at the device's time; a tap opens the time picker.
  std::shared_ptr<core::FieldBoxObject> TimeField(double x, double y, double width);
  std::shared_ptr<core::TextBoxObject> CommentBox(double x, double y, double width, double height,
                                                  const std::string& placeholder,
                                                  const std::string& subtitle = "Comment:");
  // A list in a framed box whose top left is (x, y).
  std::shared_ptr<core::ListViewObject> ChoiceBox(double x, double y, double width, double height,
                                                  core::ListViewObjectOptions options);
  // "Add to Comment", as wide as its column.
  void AddToCommentButton(double x, double y, double width, CommentChoices& choices,
                          const std::shared_ptr<core::TextBoxObject>& comment);

 private:
  void Create(const core::Params& params) override;
  void Show(platform::Phase phase) override;
  void Loaded();
  void PickTime(const std::shared_ptr<core::FieldBoxObject>& field);

  FormShape shape_;
  ViewParameters view_;
  core::Params params_;
  std::string mcid_;
  double top_ = 0;
  platform::DisplayObject form_;
  std::shared_ptr<MultiRecordFooter> footer_;
  bool loading_ = false, built_ = false, refused_ = false;
};

// A row of a list reply that carries only a text: (number, text).
core::ChoiceList NumberedTexts(const std::vector<std::string>& texts);

}  // namespace multirecord

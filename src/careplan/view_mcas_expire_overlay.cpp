// Ends one of a resident's active consents or mental capacity assessments:
// the user picks the item from the list of active ones, gives a reason and
// confirms; the home is told who expired it and why. The opener reloads on
// RecordsChanged 3.
#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

#include "careplan/mca_expiry.h"
#include "core/link/server_link.h"
#include "core/navigation/navigation.h"
#include "core/overlay_screen.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/labels.h"
#include "core/toolkit/multiline_edits.h"
#include "core/toolkit/picture_buttons.h"
#include "core/toolkit/replies.h"
#include "core/toolkit/table_lists.h"
#include "core/toolkit/theme.h"
#include "platform/scene.h"

namespace careplan {
namespace {

namespace theme = core::theme;
using core::State;
using nlohmann::json;
using platform::DisplayObject;

constexpr const char* kReasonId = "ExpireReason";

constexpr double kLeft = 130, kWidth = 754, kRowHeight = 50;
// The list is five rows high and the caption row takes one of them, so up to four items show
// without scrolling.
constexpr double kNameY = 160, kListTop = 186, kListHeight = 5 * kRowHeight;
constexpr double kReasonCaptionY = kListTop + kListHeight + 24, kReasonHeight = 110;
// The entry is placed by its centre: the list ends at 186 + 250 = 436, the caption stands at 460,
// and 460 + 18 + 55 + 5 puts the centre at 538. Its box is 122 high and so ends at 599, clear of
// the button, whose top edge is at 636.
constexpr double kReasonY = kReasonCaptionY + 18 + kReasonHeight / 2 + 5;
constexpr double kButtonY = 660, kTypeColumn = 160;

// One active item: its id exactly as the home sent it (number or text),
// and the words that name it.
struct ExpiryCandidate {
  json TargetID;
  std::string RecordDetail;
};

std::string TextOf(const json& value) {
  // A string is taken as it is, because dump() would put quotes round it; a number such as 12
  // becomes "12", and null becomes an empty text instead of "null".
  if (value.is_string()) return value.get<std::string>();
  if (value.is_null()) return "";
  return value.dump();
}

// The list named by the screen type, from the home's JSON; nothing when the
// reply is no JSON object (the caller tells those apart).
std::vector<ExpiryCandidate> Candidates(const json& reply, const std::string& screenType) {
  std::vector<ExpiryCandidate> items;
  auto list = reply.find(screenType);
  // A missing key and a value that is no array both give an empty list, which Listed reports as no
  // active items, not as an error.
  if (list == reply.end() || !list->is_array()) return items;
  for (const json& item : *list) {
    // An item without an id could never be named to the home.
    if (!item.is_object() || !item.contains("TargetID")) continue;
    // The item is const, and operator[] on a const json must not be given a missing key, so
    // contains() is asked before either field is read. An item without RecordDetail is kept with
    // an empty text.
    items.push_back({item["TargetID"], item.contains("RecordDetail") ? TextOf(item["RecordDetail"]) : ""});
  }
  return items;
}

class ExpireOverlay final : public core::OverlayScreen {
 public:
  ExpireOverlay() : OverlayScreen({.closeEffect = platform::Effect::SlideLeft, .closeMs = 400}) {}

 private:
  void Opening(const platform::Params& params) override {
    // Read before the title is set, as the title is built from it.
    screenType_ = platform::Field(params, "ScreenType").Text();
    SetTitle("Expire Active " + screenType_);
  }

  void DrawStill() override { Ready(); }

  void Show(platform::Phase phase) override {
    // The list is asked for only once the overlay has fully come in, and only for the two types
    // named here; with another type no request goes out and nothing more is drawn.
    if (phase != platform::Phase::Did || (screenType_ != "Consents" && screenType_ != "MCAs")) return;
    core::MakeNetworkCall(guard(), core::Holding([this](const core::NetworkResponseEvent& e) { Listed(e.response); }),
                          "CarePlan_GetActiveCapacityAndConsentsOnly", {State().ClientID.Text(), screenType_});
  }

  void Listed(const std::string& reply) {
    // Tested ahead of the parsing, so that a refused account gets its own alert and not the one
    // about an unknown error.
    if (core::IsAccountRefused(reply)) {
      core::ShowAccountNotActive();
      return Close();
    }
    // With exceptions turned off, a reply that is not JSON gives a discarded value; that is no
    // object either, so the test below catches it together with arrays and plain values.
    json list = json::parse(reply, nullptr, false);
    if (!list.is_object()) {
      core::ShowSimpleAlert(
          screenType_, "There was an unknown error reading the active " + screenType_ + ".  Please contact support.");
      return Close();
    }
    // Must be filled before Draw: the number of rows is taken from it, and DrawRow reads it each
    // time a row is rendered.
    items_ = Candidates(list, screenType_);
    if (items_.empty()) {
      core::ShowSimpleAlert(screenType_, "There are no active " + screenType_ + ".");
      return Close();
    }
    Draw();
  }

  void Draw() {
    DisplayObject name = platform::NewText({.text = "Service User:  " + State().ClientName.Text(),
                                            .font = "Arial-Bold",
                                            .size = 18,
                                            .color = theme::kNavy});
    core::ResizeLabelForMaxWidth(name, kWidth);
    name.SetAnchor(0, 0.5).SetPosition(kLeft, kNameY);
    Body().Insert(name);

    list_ = core::CreateListView({.left = kLeft,
                                  .top = kListTop,
                                  .width = kWidth,
                                  .height = kListHeight,
                                  .onRowRender = [this](const platform::TableRow& row) { DrawRow(row); },
                                  .onRowTouch =
                                      [this](const platform::RowTouchEvent& e) {
                                        // Only the release of a touch chooses. The reload makes
                                        // DrawRow run again, which moves the coloured band from
                                        // the old row to the new one.
                                        if (e.phase != platform::RowTouchPhase::Release) return;
                                        selected_ = e.row.index;
                                        list_.ReloadData();
                                      }});
    // Two units wider and higher than the list, so its line runs just outside the rows; it is
    // inserted before the list so that its white fill lies beneath them.
    DisplayObject frame =
        platform::NewRect(kLeft + kWidth / 2, kListTop + kListHeight / 2, kWidth + 2, kListHeight + 2);
    frame.SetFill(platform::colors::kWhite).SetStroke(theme::kLine, 1);
    Body().Insert(frame);
    Body().Insert(list_.View());
    // The <= is meant: it adds one row for the caption, so three items make four rows.
    for (size_t i = 0; i <= items_.size(); ++i)
      list_.InsertRow({.height = kRowHeight, .rowColor = platform::colors::kWhite});

    DisplayObject caption =
        platform::NewText({.text = "Reason:", .font = "Arial-Bold", .size = 16, .color = theme::kInk});
    caption.SetAnchor(0, 0.5).SetPosition(kLeft, kReasonCaptionY);
    Body().Insert(caption);
    // The entry's own box is drawn for a white screen only: this one frames
    // it, as wide as the list.
    DisplayObject box = platform::NewRoundedRect(kLeft + kWidth / 2, kReasonY, kWidth + 2, kReasonHeight + 12, 6);
    box.SetFill(platform::colors::kWhite).SetStroke(theme::kFrame, 1);
    Body().Insert(box);
    core::MultilineEdit reason = core::MultilineLabelEdit({.text = "",
                                                           .x = kLeft,
                                                           .y = kReasonY,
                                                           .width = kWidth - 10,
                                                           .height = kReasonHeight,
                                                           .id = kReasonId,
                                                           .title = "Reason"});
    // The number is the handle by which Closing and Left destroy the entry again.
    reasonEntry_ = reason.number;
    Body().Insert(reason.group);

    Body().Insert(core::WideButton2({.text = "Expire " + screenType_,
                                     .listener = core::OnRelease([this] { Expire(); }),
                                     .id = "expire",
                                     .x = 512,
                                     .y = kButtonY,
                                     .fontSize = 17,
                                     .width = 240,
                                     .height = 48}));
  }

  // The first row is the caption row "Record Type" / "Detail".
  void DrawRow(const platform::TableRow& row) {
    DisplayObject group(row.group);
    bool caption = row.index == 1;
    // Rows count from 1 and the caption is row 1, so row 2 shows items_[0]. For the caption itself
    // 1 - 2 wraps to a huge value, which is why each use of k stands behind the caption test.
    size_t k = static_cast<size_t>(row.index - 2);
    if (!caption && k >= items_.size()) return;
    // An empty selected_ equals no index, so nothing is coloured before the first touch. The band
    // goes in before the texts, which would otherwise be covered by it.
    if (selected_ == row.index) {
      DisplayObject band = platform::NewRect(kWidth / 2, kRowHeight / 2, kWidth, kRowHeight);
      band.SetFill(theme::kChosenToEnd);
      group.Insert(band);
    }
    const char* font = caption ? "Arial-Bold" : "Arial";
    DisplayObject type = platform::NewText(
        {.text = caption ? "Record Type" : screenType_, .font = font, .size = 16, .color = theme::kInk});
    type.SetAnchor(0, 0.5).SetPosition(12, kRowHeight / 2);
    group.Insert(type);
    DisplayObject detail = platform::NewText(
        {.text = caption ? "Detail" : items_[k].RecordDetail, .font = font, .size = 16, .color = theme::kInk});
    // Leaves 754 - 160 - 20 = 574 for the detail, so that a long one stays inside the row.
    core::ResizeLabelForMaxWidth(detail, kWidth - kTypeColumn - 20);
    detail.SetAnchor(0, 0.5).SetPosition(kTypeColumn, kRowHeight / 2);
    group.Insert(detail);
  }

  std::optional<size_t> Chosen() const {
    // The caption row can be touched and coloured like the others, but it names no item: index 1
    // gives nothing here, while index 4 with three items gives 2, the last one.
    if (!selected_ || *selected_ < 2) return std::nullopt;
    size_t k = static_cast<size_t>(*selected_ - 2);
    return k < items_.size() ? std::optional<size_t>(k) : std::nullopt;
  }

  void Expire() {
    // A tap while a request is still running is dropped, so the same item is not sent twice.
    if (State().NetworkCallOn.Truthy()) return;
    std::optional<size_t> k = Chosen();
    if (!k) return core::ShowSimpleAlert(screenType_, "Please select the item you would like to expire from the list.");
    ConfirmAndSave(ExpiryRequest(*k));
  }

  // The request goes as JSON after the site fields, with no key and not
  // escaped; written by the JSON writer, so that any reason stays one
  // well-formed text. Only "COMPLETED" as the whole reply expires the item;
  // whatever was chosen and typed stays for another try.
  core::SaveOptions ExpiryRequest(size_t k) {
    // The ordered kind keeps the fields in the order they are set here; plain json would sort them
    // by name.
    nlohmann::ordered_json request;
    request["ScreenType"] = screenType_;
    // Copied as json and not as text, so an id that came as 17 goes back as 17, and one that came
    // as "17" keeps its quotes.
    request["TargetID"] = items_[k].TargetID;
    const platform::Value& staff = State().StaffIndex;
    // Sent as a number when the staff index reads as one, and otherwise as the text it is.
    if (auto n = core::ReadNumber<long long>(staff.Text()))
      request["ExpiredBy"] = *n;
    else
      request["ExpiredBy"] = staff.Text();
    request["Reason"] = core::GetMultiLineTextById(kReasonId);
    std::string failed = "There was an unknown error expiring this item.  Please contact support.";
    return {.questionTitle = screenType_,
            .questionText = "Are you sure you would like to expire " + items_[k].RecordDetail + "?",
            .questionAnswers = {"Expire Item", "Cancel"},
            .command = "ExpireMCAorConsent",
            .postData = request.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace),
            .accepted = [](const std::string& reply) { return reply == "COMPLETED"; },
            .savedTitle = "",
            .goBack = false,
            .onSaved = [this](const std::string&) { Expired(); },
            .failedTitle = screenType_,
            .failedText = failed,
            .onNoReply = [title = screenType_, failed] { core::ShowSimpleAlert(title, failed); }};
  }

  void Expired() {
    core::ShowSimpleAlert("Success", "Item has been expired successfully!");
    // Set before Close, so that the mark already stands when the overlay goes.
    State().RecordsChanged = 3;
    Close();
  }

  void Closing() override {
    // Both ways out of the overlay destroy the entry. Setting the number to 0 makes whichever runs
    // second do nothing, and also covers an overlay that closed before Draw made an entry.
    if (reasonEntry_ > 0) core::DestroyAMultiLineEdits(reasonEntry_);
    reasonEntry_ = 0;
  }

  void Left() override {
    if (reasonEntry_ > 0) core::DestroyAMultiLineEdits(reasonEntry_);
    reasonEntry_ = 0;
  }

  // Besides the wording, this is the key of the list in the reply and the ScreenType of the
  // request, so it must stay exactly as the opener passed it.
  std::string screenType_;
  std::vector<ExpiryCandidate> items_;
  // The index of the table row, not of the item: it counts from 1 with the caption included.
  // Chosen turns it into an index of items_.
  std::optional<int> selected_;
  platform::TableView list_;
  int reasonEntry_ = 0;
};

platform::SceneRegistrar<ExpireOverlay> registrar(kExpiryOverlay);

}  // namespace
}  // namespace careplan

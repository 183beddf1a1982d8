/*
 * Lays out the fields, body map and picture slots of a health issue and carries them to the point
 * of posting. A derived screen calls DrawFrame() first, which makes the groups that the rest is
 * inserted into, then BuildForm() with its content. From then on the getters read the live fields,
 * and the mark follows the last PlaceMark(). UploadThenPost() sends the slots' pictures and hands
 * the ids to the screen, which posts the issue itself. Destroy() clears the fields kept by name or
 * number, so that the next build starts empty.
 */
#include "health/health_issue_form.h"

#include "core/state/session.h"
#include "core/toolkit/bands.h"
#include "core/toolkit/cooledit.h"
#include "core/toolkit/header.h"
#include "core/toolkit/labels.h"
#include "core/toolkit/multiline_edits.h"
#include "core/toolkit/named_dropdowns.h"
#include "core/toolkit/placed_text.h"
#include "core/toolkit/text_helpers.h"
#include "core/toolkit/theme.h"
#include "platform/files.h"
#include "platform/stage.h"

namespace theme = core::theme;

namespace health {
namespace {

using platform::Color;
using platform::DisplayObject;
using platform::TouchEvent;
using platform::TouchPhase;

constexpr const char* kHeadline = "txtHeadline";
constexpr const char* kReview = "txtReview";
constexpr double kFooterTop = 700, kFieldHeight = 30, kCaptionWidth = 190;
// The three slots stand side by side under the fields and the map.
constexpr std::array<double, 3> kSlotLefts = {32, 362, 692};
// The slots end at 512 + 183 = 695, just above the footer at 700. Across, each is 300 wide with a
// gap of 30, so the last ends at 692 + 300 = 992.
constexpr double kSlotTop = 512;
// A picture slot's frame.
constexpr double kSlotWidth = 300, kSlotHeight = 183;

bool RequestRunning() { return core::State().NetworkCallOn.Truthy(); }

}  // namespace

// The days are compared as text with the review frequency that comes in, so "7" finds its row and
// "07" would not.
const std::array<ReviewPeriod, 12> ReviewList = {{{"1", "Every day"},
                                                  {"2", "Every 2 days"},
                                                  {"3", "Every 3 days"},
                                                  {"7", "Once a week"},
                                                  {"10", "Every 10 days"},
                                                  {"14", "Every 2 weeks"},
                                                  {"28", "Every 4 weeks"},
                                                  {"30", "Every month"},
                                                  {"60", "Every 2 months"},
                                                  {"90", "Once a quarter"},
                                                  {"182", "Every 6 months"},
                                                  {"365", "Once a year"}}};

void RemoveIssueTemporaryFiles() {
  for (int n = 1; n <= 3; ++n)
    for (const char* suffix : {".jpg", "_C.jpg"})
      platform::RemoveFile("imagetmp" + std::to_string(n) + suffix, platform::Folder::Temporary);
}

// The upload callbacks hold this screen and write to its slots, so they are stopped while the
// slots still exist.
HealthIssueScreen::~HealthIssueScreen() { uploads_.Stop(); }

// Can be called again on a kept screen: the view is emptied, and form_ and footer_ become new
// groups. Built() is false until BuildForm() has run, as the old fields are gone.
void HealthIssueScreen::DrawFrame(const std::string& title) {
  View().RemoveChildren();
  built_ = false;
  DisplayObject back = platform::NewRect(512, 384, platform::kCanvasWidth, platform::kCanvasHeight);
  back.SetFill(theme::kMist);
  View().Insert(back);
  View().Insert(core::CreateStandardHeader({.buttonSet = 1, .staffName = core::State().StaffName.Text()}));
  View().Insert(core::StandardDisplayBox({.color = theme::kTitleBand}));
  SetTitle(title);
  form_ = platform::NewGroup();
  View().Insert(form_);
  footer_ = platform::NewGroup();
  DisplayObject bar =
      platform::NewRect(512, kFooterTop + (768 - kFooterTop) / 2, platform::kCanvasWidth, 768 - kFooterTop);
  bar.SetFill(theme::kBand);
  footer_.Insert(bar);
  View().Insert(footer_);
}

// Replaces the title in place, so the review can draw its frame with an empty one and set the name
// when it arrives.
void HealthIssueScreen::SetTitle(const std::string& title) {
  title_.Remove();
  title_ = platform::NewText({.text = title, .font = "Arial-Bold", .size = 20, .color = platform::colors::kBlack});
  core::ResizeLabelForMaxWidth(title_, 640);
  title_.SetAnchor(0, 0.5).SetPosition(70, 110);
  View().Insert(title_);
}

void HealthIssueScreen::BuildForm(const IssueFormContent& content) {
  content_ = content;
  // For the review's column, which starts at 360 and is 630 wide, the fields start at 550 and are
  // 440 wide, ending at 990.
  double x = content.columnX, field = x + kCaptionWidth, width = content.columnWidth - kCaptionWidth;
  BuildStart(content, 168);

  form_.Insert(core::PlacedText(content.headlineCaption, {.x = x, .y = 208, .font = "Arial-Bold", .anchorY = 0.5}));
  if (core::CoolEdit_GetHandle(kHeadline)) core::CoolEdit_Destroy(kHeadline);
  core::CoolEdit(
      {.startText = content.headline, .x = field, .y = 208, .width = width, .id = kHeadline, .group = form_});

  form_.Insert(core::PlacedText("Review Frequency:", {.x = x, .y = 248, .font = "Arial-Bold", .anchorY = 0.5}));
  core::ChoiceList periods;
  for (const auto& p : ReviewList) periods.push_back({platform::Value(p.days), platform::Value(p.text)});
  form_.Insert(core::SuperDropDown({.width = width,
                                    .left = field,
                                    .y = 248,
                                    .list = periods,
                                    .name = kReview,
                                    .fontSize = 15,
                                    .boxHeight = kFieldHeight,
                                    .modalTitle = "Review Frequency"}));
  // A period that is no row of the list is held, shown as nothing, and
  // posted as it came unless another is chosen.
  std::string shown;
  // A review of "14" shows "Every 2 weeks"; "5" matches no row, so the words stay empty while the
  // value "5" is still held for Review().
  for (const auto& p : ReviewList)
    if (content.review == p.days) shown = p.text;
  if (!content.review.empty())
    form_.Insert(core::SetListValue(
        {.name = kReview, .value = content.review, .text = shown, .x = field, .y = 248, .fontSize = 15}));

  form_.Insert(core::PlacedText("Description of Issue:", {.x = x, .y = 280, .font = "Arial-Bold", .anchorY = 0.5}));
  // Made before the treatment box because Description() reads box 1 and Treatment() box 2.
  core::MultilineEdit description = core::MultilineLabelEdit({.text = content.description,
                                                              .x = x,
                                                              .y = 332,
                                                              .width = content.columnWidth,
                                                              .height = 76,
                                                              .title = "Description of Issue"});
  form_.Insert(description.group);
  form_.Insert(core::PlacedText("Initial Treatment Plan:", {.x = x, .y = 386, .font = "Arial-Bold", .anchorY = 0.5}));
  core::MultilineEdit treatment = core::MultilineLabelEdit({.text = content.treatment,
                                                            .x = x,
                                                            .y = 436,
                                                            .width = content.columnWidth,
                                                            .height = 76,
                                                            .title = "Initial Treatment Plan"});
  form_.Insert(treatment.group);

  // Either kind of picture is drawn at the size in content.map, so positions on the map do not
  // depend on the picture's own size.
  DisplayObject map = content.mapIsFile ? platform::NewImageFile(content.mapPath, content.map.width, content.map.height)
                                        : platform::NewImage(content.mapPath, content.map.width, content.map.height);
  map.SetPosition(content.map.centreX, content.map.centreY);
  form_.Insert(map);
  if (content.marksByTouch) {
    // Every touch on the map, a drag included, moves the mark to the finger.
    DisplayObject pad =
        platform::NewRect(content.map.centreX, content.map.centreY, content.map.width, content.map.height);
    pad.SetFill(Color::Clear());
    pad.SetName("bodyMap");
    pad.OnTouch([this](const TouchEvent& e) {
      // While a request runs the touch is taken but the mark stays, so the position cannot shift
      // under a save.
      if (!RequestRunning()) PlaceMark({e.x, e.y});
      return true;
    });
    form_.Insert(pad);
  }
  if (content.mark) PlaceMark(*content.mark);
  if (!content.mapCaption.empty()) {
    DisplayObject caption = core::PlacedText(
        content.mapCaption,
        {.y = content.map.Top() + content.map.height + 16, .size = 14, .font = "Arial-Bold", .anchorY = 0.5});
    caption.SetAnchor(0.5, 0.5).SetPosition(content.map.centreX, content.map.Top() + content.map.height + 14);
    form_.Insert(caption);
  }

  // Slots count from 1, the arrays from 0. mayAct is a function because its answer changes: it
  // refuses while a request runs or an overlay is up.
  for (int n = 1; n <= 3; ++n)
    Slot(n).Make(form_, guard(),
                 {.use = core::PictureSlotUse::HealthIssue,
                  .left = kSlotLefts[static_cast<size_t>(n) - 1],
                  .top = kSlotTop,
                  .number = n,
                  .width = kSlotWidth,
                  .height = kSlotHeight,
                  .caption = content.slotCaptions[static_cast<size_t>(n) - 1],
                  .emptyPicture = "Images/blankImage4.png",
                  .questionTitle = content.advancedPictures && n == 1 ? "Please Select" : "Take or Load Photo",
                  .advanced = content.advancedPictures,
                  .onAdvanced = [this, n] { OpenAdvanced(n); },
                  .mayAct = [] { return !RequestRunning() && !core::State().OverlayShow.Truthy(); }});
  // Last, because the review's buttons test Built() before they read the fields.
  built_ = true;
}

// One marker at most: the old image goes before the new one is drawn. mark_ is kept in screen
// coordinates; MarkPosition() turns it into an offset from the map when the review is posted.
void HealthIssueScreen::PlaceMark(Point at) {
  marker_.Remove();
  marker_ = platform::NewImage("Images/BodyMapMarker.png");
  marker_.SetPosition(at.x, at.y);
  form_.Insert(marker_);
  mark_ = at;
}

std::string HealthIssueScreen::Headline() const {
  core::CoolEditHandle field = core::CoolEdit_GetHandle(kHeadline);
  return field ? field.getText() : "";
}
// Gives the days held, such as "28", not the words shown; empty when no value is held.
std::string HealthIssueScreen::Review() const { return core::GetListValue(kReview, "").Text(); }
std::string HealthIssueScreen::Description() const { return core::GetMultiLineText(1); }
std::string HealthIssueScreen::Treatment() const { return core::GetMultiLineText(2); }

// The text is removed first in both cases, so repeated calls never leave two; the position matters
// just when it is shown.
void HealthIssueScreen::ShowWaiting(bool waiting, double x, double y) {
  waiting_.Remove();
  if (!waiting) return;
  waiting_ = platform::NewText({.text = "Please Wait...", .font = "Arial-Bold", .size = 18, .color = theme::kInk});
  waiting_.SetPosition(x, y);
  footer_.Insert(waiting_);
}

// Leaves the footer alone: the review's Send() takes the button away and shows the waiting text
// before calling, and its `failed` puts the button back.
void HealthIssueScreen::UploadThenPost(std::function<void(const std::array<std::string, 3>& ids)> post,
                                       std::function<void()> failed) {
  std::vector<core::ImageUpload> pictures;
  std::vector<int> slotOf;
  // Slots with nothing to upload are skipped, so the list of pictures can be shorter than three;
  // slotOf remembers which slot each came from.
  for (int n = 1; n <= 3; ++n)
    if (auto upload = Slot(n).Upload(core::State().StaffIndex.Text())) {
      pictures.push_back(*upload);
      slotOf.push_back(n);
    }
  uploads_.Start({.pictures = pictures,
                  .post =
                      [post = std::move(post), slotOf](const std::vector<std::string>& uploaded) {
                        // With pictures in slots 1 and 3, slotOf is {1, 3}; uploaded ids "51" and
                        // "52" then give {"51", "0", "52"}.
                        std::array<std::string, 3> ids = {"0", "0", "0"};
                        for (size_t k = 0; k < uploaded.size() && k < slotOf.size(); ++k)
                          ids[static_cast<size_t>(slotOf[k]) - 1] = uploaded[k];
                        post(ids);
                      },
                  // No slot goes on showing a share of an upload that failed.
                  .failed =
                      [this, slotOf, failed = std::move(failed)] {
                        for (int n : slotOf) Slot(n).ShowProgress("");
                        if (failed) failed();
                      },
                  .progress =
                      [this, slotOf](size_t k, const core::NetworkResponseEvent& e) {
                        // An estimate of zero or less gives no share to show and would spoil the
                        // division below.
                        if (k >= slotOf.size() || e.bytesEstimated <= 0) return;
                        double share =
                            static_cast<double>(e.bytesTransferred) / static_cast<double>(e.bytesEstimated) * 100;
                        Slot(slotOf[k]).ShowProgress("Loading..." + core::format_num(share) + "%");
                      },
                  .uploaded =
                      [this, slotOf](size_t k, const std::string&) {
                        if (k < slotOf.size()) Slot(slotOf[k]).ShowProgress("Completed !");
                      }});
}

// Uploads stop first, so that their callbacks do not reach the slots during the clearing. The mark
// is reset too, or Mark() would still return the last issue's until the next build.
void HealthIssueScreen::Destroy() {
  uploads_.Stop();
  if (core::CoolEdit_GetHandle(kHeadline)) core::CoolEdit_Destroy(kHeadline);
  core::SuperDDRemoveListBox();
  core::ClearListValue(kReview);
  core::DestroyMultiLineEdits();
  mark_.reset();
  built_ = false;
}

}  // namespace health

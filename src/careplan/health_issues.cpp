// The care plan's health issues: the resident's current or historic issues
// one at a time, each with its texts, its mark on the resident's body map
// and up to three photos; arrows page through the list, a drop-down
// switches lists, an open issue leads to its review, and every issue to
// the notes linked to it. Nothing is edited here.
#include <array>
#include <optional>
#include <vector>

#include "careplan/health_issues_rules.h"
#include "careplan/section_frame.h"
#include "core/link/pictures.h"
#include "core/navigation/navigation.h"
#include "core/state/session.h"
#include "core/toolkit/labels.h"
#include "core/toolkit/named_dropdowns.h"
#include "core/toolkit/picture_buttons.h"
#include "core/toolkit/placed_text.h"
#include "core/toolkit/theme.h"
#include "health/body_map.h"
#include "platform/files.h"
#include "platform/lifetime.h"
#include "platform/widget_scroll.h"

namespace careplan {
namespace {

namespace theme = core::theme;
using core::State;
using platform::Color;
using platform::DisplayObject;
using platform::TouchEvent;
using platform::TouchPhase;

// The status box of an open issue is the families' chip; a closed one stands
// on the plain grey band.
constexpr Color kOpenStatus = core::theme::kChip, kClosedStatus = core::theme::kBand;
// The drop-down, the preset label, Choose and both clears find the choice under this one name, so
// they have to change together.
constexpr const char* kListName = "txtType";
// The body map stands at the left, the issue's texts to its right, the
// photos in a row beneath both, and the footer at the bottom.
constexpr double kMapX = 180, kMapY = 318;
// Captions start at 330 and their value boxes at 478. The right edge, 974, is also where the third
// photo ends (824 + 300 / 2).
constexpr double kColumnX = 330, kColumnRight = 974, kValueX = 478;
// The photos reach down to 512 + 183 = 695 and the footer bar, 56 high about 736, begins at 708,
// so a taller photo has 13 to spare.
constexpr double kPhotoTop = 512, kPhotoWidth = 300, kPhotoHeight = 183;
// These are centres, not left edges: with a width of 300 the frames cover 50 to 350, 362 to 662
// and 674 to 974, 12 apart.
constexpr double kPhotoX[3] = {200, 512, 824};
constexpr double kFooterY = 736;

// A value in a thin framed box, one line, cut to fit.
DisplayObject Boxed(const std::string& text, double left, double right, double y, bool bold = false,
                    Color fill = platform::colors::kWhite) {
  DisplayObject group = platform::NewGroup();
  DisplayObject box = platform::NewRect((left + right) / 2, y, right - left, 30);
  box.SetFill(fill).SetStroke(theme::kLine, 1);
  group.Insert(box);
  // The text keeps 6 free on either side, so a box from 810 to 974 leaves 152 for it. Here y is
  // the vertical centre, whereas Scrolling takes a top edge.
  group.Insert(core::PlacedText(text, {.x = left + 6,
                                       .y = y,
                                       .size = 15,
                                       .font = bold ? "Arial-Bold" : "Arial",
                                       .maxWidth = right - left - 12,
                                       .anchorY = 0.5}));
  return group;
}

// A text that scrolls down in a framed box.
DisplayObject Scrolling(const std::string& text, double left, double top, double width, double height) {
  DisplayObject group = platform::NewGroup();
  DisplayObject box = platform::NewRect(left + width / 2, top + height / 2, width, height);
  box.SetFill(platform::colors::kWhite).SetStroke(theme::kLine, 1);
  group.Insert(box);
  platform::ScrollView view({.left = left + 3,
                             .top = top + 3,
                             .width = width - 6,
                             .height = height - 6,
                             .horizontalScrollDisabled = true,
                             .backgroundColor = std::nullopt,
                             .hideScrollBar = false});
  // The fixed width makes long text wrap and grow downwards only. In a box 315 wide the view is
  // 309, and the text takes 293 from x = 4, which leaves 12 free at the right.
  DisplayObject body = platform::NewText({.text = text, .width = width - 22, .size = 14, .color = theme::kInk});
  body.SetAnchor(0, 0).SetPosition(4, 2);
  view.Content().Insert(body);
  group.Insert(view.View());
  return group;
}

// Loading is a chain of callbacks: the lists, the resident's card, the map's download, then Build.
// Build draws once what stays the same between issues (captions, frames, map, footer); ShowIssue
// redraws the rest after an arrow or a change of list. Both work from issues_, position_ and
// mode_, so these must agree before ShowIssue is called.
class HealthIssues final : public SectionScreen {
 public:
  HealthIssues()
      : SectionScreen({.caption = "Health Issues", .card = FrameShape::Card::AfterOwn, .lateTitleLine = true}) {}

 private:
  // Also after a resident switch: the lists first, then the card, then the
  // body map; the section is built once the map's download has ended.
  void LoadSection() override {
    // A reload must not keep anything of the resident before. Renew also cuts off photo downloads
    // still under way, which would otherwise draw into the new section.
    issues_.clear();
    position_ = 0;
    start_ = {};
    photos_.Renew();
    core::ClearListValue(kListName);
    // With 5 current and 2 historic issues the section starts on the 5 open ones and offers both
    // lists. With 0 and 2, the second reply itself becomes the list on show, closed, with one
    // choice.
    FetchCut("GetHealthIssueIDs", {ResidentId(), kCurrentIssues.value}, [this](const core::Rows& current) {
      if (!current.empty()) {
        issues_ = HealthIssueRows(current);
        // The historic list is asked for only to learn whether there is one.
        return FetchCut("GetHealthIssueIDs", {ResidentId(), kHistoricIssues.value}, [this](const core::Rows& historic) {
          start_ = StartingList(true, !historic.empty());
          // The card has to arrive before the map is drawn, because DrawMap takes the resident's
          // sex from it.
          RequestCard([this] { FetchMap(); });
        });
      }
      FetchCut("GetHealthIssueIDs", {ResidentId(), kHistoricIssues.value}, [this](const core::Rows& historic) {
        issues_ = HealthIssueRows(historic);
        start_ = StartingList(false, !issues_.empty());
        RequestCard([this] { FetchMap(); });
      });
    });
  }

  void FetchMap() {
    std::string client = ResidentId();
    core::PictureRequest map{
        .type = "BodyMap", .id = client, .fileName = "bodyMap_" + client + ".jpg", .siteCode = true, .fresh = true};
    std::string file = core::PictureCacheName(map);
    // An id that may not name a file downloads nothing: the stock map.
    if (file.empty()) return Build("");
    // The copy from an earlier visit goes first, so that it cannot stand in for the new map if the
    // download fails.
    platform::RemoveFile(file, platform::Folder::Temporary);
    // A failed download builds the section too, with the stock map.
    Picture(map, [this](const std::string& path) { Build(path); });
  }

  void Build(const std::string& mapPath) {
    DrawTitleLine();
    DisplayObject c = Content();
    mode_ = start_.mode;
    // This path creates no footer, mark or issue layer. As the arrows, the drop-down and the notes
    // button are missing too, nothing on the screen can call ShowIssue without them.
    if (mode_ == IssueMode::None) {
      DisplayObject none = platform::NewText(
          {.text = "No health issues to show.", .font = "Arial-Bold", .size = 30, .color = theme::kInk});
      none.SetPosition(512, 420);
      c.Insert(none);
      return Loaded();
    }
    // Positions count from 1. StartingList gives a mode other than None only for a list with rows,
    // so a first issue exists here.
    position_ = 1;
    DrawMap(mapPath);
    for (auto [text, x, y] : {std::tuple{"Review Frequency:", kColumnX, 206.0},
                              {"Start Date:", 676.0, 206.0},
                              {"Recorded By:", kColumnX, 242.0},
                              {"Description of Issue:", kColumnX, 272.0},
                              {"Initial Treatment Plan:", 657.0, 272.0}})
      c.Insert(
          core::PlacedText(text, {.x = x, .y = y, .size = 15, .font = "Arial-Bold", .maxWidth = 300, .anchorY = 0.5}));
    for (int n = 0; n < 3; ++n) {
      c.Insert(core::PlacedText("Image " + std::to_string(n + 1), {.x = kPhotoX[n] - kPhotoWidth / 2,
                                                                   .y = kPhotoTop - 14,
                                                                   .size = 15,
                                                                   .font = "Arial-Bold",
                                                                   .maxWidth = 300,
                                                                   .anchorY = 0.5}));
      DisplayObject frame = platform::NewRect(kPhotoX[n], kPhotoTop + kPhotoHeight / 2, kPhotoWidth, kPhotoHeight);
      frame.SetFill(platform::colors::kWhite).SetStroke(theme::kFrame, 2);
      c.Insert(frame);
      // Each photo gets a group of its own above its frame, so ShowIssue can empty it and leave
      // the frame standing.
      photoSlots_[n] = platform::NewGroup();
      c.Insert(photoSlots_[n]);
    }
    DrawFooter();
    issueLayer_ = platform::NewGroup();
    c.Insert(issueLayer_);
    // This comes last because it writes to the mark, the counter, the photo slots and the layer
    // made above, and places the mark by map_.
    ShowIssue();
    Loaded();
  }

  void DrawMap(const std::string& mapPath) {
    sex_ = Resident().sex;
    // The same width, height and centre serve the picture and IssueMark. If the picture were drawn
    // at another size or place, the marks would land on the wrong part of the body.
    map_ = health::ReviewMap(sex_);
    map_.centreX = kMapX;
    map_.centreY = kMapY;
    DisplayObject picture;
    if (!mapPath.empty()) {
      picture = platform::NewImageFile(mapPath, map_.width, map_.height);
      // A width of zero means that the file gave no picture. Emptying the handle sends the code on
      // to the stock map below.
      if (picture.Width() <= 0) {
        picture.Remove();
        picture = {};
      }
    }
    // The stock map takes the size of the resident's own, so stored marks fit either. Any sex
    // other than "M" gets the female picture.
    if (!picture)
      picture = platform::NewImage(sex_ == "M" ? "Images/maleBodyMapOld.png" : "Images/femaleBodyMapOld.png",
                                   map_.width, map_.height);
    picture.SetPosition(map_.centreX, map_.centreY);
    Content().Insert(picture);
    // There is one marker, inserted after the map so that it lies on top; ShowIssue moves or hides
    // it.
    mark_ = platform::NewImage("Images/BodyMapMarker.png");
    Content().Insert(mark_);
  }

  void DrawFooter() {
    DisplayObject c = Content();
    DisplayObject bar = platform::NewRect(512, kFooterY, 924, 56);
    bar.SetFill(theme::kBand).SetStroke(theme::kLine, 1);
    c.Insert(bar);
    counter_ = core::PlacedText(
        "", {.x = 64, .y = kFooterY, .size = 17, .font = "Arial-Bold", .maxWidth = 220, .anchorY = 0.5});
    c.Insert(counter_);
    // The lambda is mutable because it inserts through its own copy of the handle c, which would
    // otherwise be const.
    auto arrow = [this, c](const char* picture, double x, int step) mutable {
      DisplayObject a = platform::NewImage(picture, 48, 48);
      a.SetPosition(x, kFooterY);
      a.OnTouch([this, step](const TouchEvent& e) {
        // A tap during a network call is swallowed without paging, so the position does not move
        // while a new list may be on its way.
        if (e.phase == TouchPhase::Ended && !State().NetworkCallOn.Truthy()) Page(step);
        return true;
      });
      c.Insert(a);
    };
    arrow("Images/leftArrow.png", 320, -1);
    arrow("Images/rightArrow.png", 380, 1);
    core::ChoiceList choices;
    // A choice's value, "0" or "1", is also the argument that Choose sends to the server to ask
    // for that list.
    for (const IssueListChoice& choice : start_.choices) choices.push_back({choice.value, choice.text});
    c.Insert(core::SuperDropDown({.width = 260,
                                  .left = 430,
                                  .y = kFooterY,
                                  .list = choices,
                                  .name = kListName,
                                  .selectFunction = [this](const std::string&, double, double) { Choose(); },
                                  .fontSize = 15,
                                  .boxHeight = 40,
                                  .modalTitle = "Health Issues"}));
    // The label has to name the list that StartingList picked, since no choice has been made yet.
    const IssueListChoice& preset = mode_ == IssueMode::Open ? kCurrentIssues : kHistoricIssues;
    c.Insert(core::SetListValue(
        {.name = kListName, .value = preset.value, .text = preset.text, .x = 430, .y = kFooterY, .fontSize = 15}));
    c.Insert(core::WideButton4({.text = "Associated Notes",
                                .listener = core::OnRelease([this] { OpenNotes(); }),
                                .id = "notes",
                                .x = 850,
                                .y = kFooterY}));
  }

  // The result points into issues_ and is valid only until that list is replaced, so callers use
  // it at once and do not keep it. Position 1 gives issues_[0]; position 0, the empty list, gives
  // null.
  const HealthIssueRow* OnShow() const {
    return position_ >= 1 && position_ <= issues_.size() ? &issues_[position_ - 1] : nullptr;
  }

  // Replaces every text and photo of the issue before; an empty list shows
  // blanks, no mark and no photos.
  void ShowIssue() {
    issueLayer_.RemoveChildren();
    // The three slots are shared by all issues. Without this, a slow photo of issue 1 could land
    // in its slot after the user has paged to issue 2. It must come before FetchPhotos, which
    // takes the new guard.
    photos_.Renew();
    for (DisplayObject& slot : photoSlots_) slot.RemoveChildren();
    const HealthIssueRow blank;
    // Both sides are const objects, so this binds a reference and copies no row; blank has to live
    // as long as issue is used.
    const HealthIssueRow& issue = OnShow() ? *OnShow() : blank;
    DisplayObject l = issueLayer_;
    l.Insert(Boxed(issue.headline, kColumnX, 800, 168, true));
    l.Insert(Boxed(issue.number, 810, kColumnRight, 168, true));
    l.Insert(Boxed(ReviewFrequencyText(issue.reviewDays), kValueX, 664, 206));
    l.Insert(Boxed(issue.startDate, 770, kColumnRight, 206));
    // The check is needed because ByAndWhen puts its brackets round empty texts too: a blank issue
    // would read " ()".
    l.Insert(Boxed(OnShow() ? ByAndWhen(issue.recordedBy, issue.recordedWhen) : "", kValueX, kColumnRight, 242));
    l.Insert(Scrolling(issue.description, kColumnX, 288, 315, 100));
    l.Insert(Scrolling(issue.treatment, 657, 288, kColumnRight - 657, 100));
    bool open = mode_ == IssueMode::Open;
    l.Insert(Boxed(open ? "Current Status: Open" : "Current Status: Closed", kColumnX, 560, 412, true,
                   open ? kOpenStatus : kClosedStatus));
    if (open) {
      l.Insert(core::PlacedText(
          "Last Review By:", {.x = 576, .y = 412, .size = 15, .font = "Arial-Bold", .maxWidth = 300, .anchorY = 0.5}));
      // No issue leaves the box empty, an issue without a reviewer reads "Never Reviewed", and
      // otherwise the name is followed by the time in brackets.
      std::string last = !OnShow()                    ? ""
                         : issue.lastReviewBy.empty() ? "Never Reviewed"
                                                      : ByAndWhen(issue.lastReviewBy, issue.lastReviewWhen);
      l.Insert(Boxed(last, 700, kColumnRight, 412));
      // Relatives read the issue; its clinical review is staff's.
      if (OnShow() && !RelativesMode()) {
        DisplayObject review = platform::NewImage("Images/reviewHealthButton.png");
        review.SetScale(0.8, 0.8).SetPosition(860, 458);
        review.OnTouch([this](const TouchEvent& e) {
          if (e.phase == TouchPhase::Ended) OpenReview();
          return true;
        });
        l.Insert(review);
      }
    } else {
      l.Insert(core::PlacedText(
          "Closed By:", {.x = 576, .y = 412, .size = 15, .font = "Arial-Bold", .maxWidth = 300, .anchorY = 0.5}));
      l.Insert(Boxed(OnShow() ? ByAndWhen(issue.closedBy, issue.closedWhen) : "", 700, kColumnRight, 412));
      l.Insert(core::PlacedText(
          "Closed Reason:",
          {.x = kColumnX, .y = 448, .size = 15, .font = "Arial-Bold", .maxWidth = 300, .anchorY = 0.5}));
      l.Insert(Boxed(issue.closedReason, kValueX, kColumnRight, 448));
    }
    // An issue stored without a usable position hides the marker, which would otherwise stay where
    // the issue before had put it.
    std::optional<health::Point> mark = OnShow() ? IssueMark(map_, issue) : std::nullopt;
    mark_.SetVisible(mark.has_value());
    if (mark) mark_.SetPosition(mark->x, mark->y);
    counter_.SetText(IssueCounterText(position_, issues_.size()));
    if (OnShow()) FetchPhotos(issue.id);
  }

  void FetchPhotos(const std::string& issueId) {
    // An id that may not name a file or a query fetches nothing.
    if (!core::IsSafeServerId(issueId)) return;
    for (int n = 0; n < 3; ++n) {
      // Photos are numbered from 1 in the id: issue "57" asks for "57-1", "57-2" and "57-3", the
      // first as "image57-1.jpg", while the slots count from 0.
      std::string id = issueId + "-" + std::to_string(n + 1);
      core::PictureRequest photo{.type = "Health", .id = id, .fileName = "image" + id + ".jpg", .fresh = true};
      // A download that ends after its issue has gone draws nothing.
      core::DownloadPicture(photos_.guard(), photo, [this, n](bool completed, const std::string& path) {
        // A failed download leaves the frame empty; only one that completed without a usable
        // picture gets the stock blank.
        if (!completed) return;
        DisplayObject slot = photoSlots_[n];
        slot.RemoveChildren();
        // A reply that was no picture left no file: the stock blank.
        DisplayObject picture = platform::NewImageFile(path, kPhotoWidth - 2, kPhotoHeight - 2);
        if (picture.Width() <= 0) {
          picture.Remove();
          picture = platform::NewImage("Images/blankImage4.png");
        }
        picture.SetPosition(kPhotoX[n], kPhotoTop + kPhotoHeight / 2);
        slot.Insert(picture);
      });
    }
  }

  void Page(int step) {
    // A step of -1 turns into a huge unsigned number, but the sum wraps back: 3 and -1 give 2.
    // From 0 the sum would be far out of range, so the checks below must return before it is used.
    // Paging stops at both ends and does not go round.
    size_t to = position_ + step;
    if (step < 0 && position_ <= 1) return;
    if (step > 0 && position_ >= issues_.size()) return;
    position_ = to;
    ShowIssue();
  }

  // A choice of the drop-down: switches lists, loads the one list again, or
  // (historic alone) does nothing.
  void Choose() {
    std::string value = core::GetListValue(kListName, "0").Text();
    // With only current issues on offer, the same choice is let through and fetches that list
    // afresh.
    if (start_.choices.size() == 1 && start_.mode == IssueMode::Closed) return;
    FetchCut("GetHealthIssueIDs", {ResidentId(), value}, [this, value](const core::Rows& rows) {
      // Mode, rows and position change together once the reply is in. Until then the old list
      // stays on show with its own status and buttons.
      mode_ = value == kHistoricIssues.value ? IssueMode::Closed : IssueMode::Open;
      issues_ = HealthIssueRows(rows);
      // A list that has become empty gets position 0, which makes OnShow null, the texts blank and
      // the counter "0/0".
      position_ = issues_.empty() ? 0 : 1;
      ShowIssue();
      Loaded();
    });
  }

  void OpenReview() {
    const HealthIssueRow* issue = OnShow();
    // The button is drawn only for staff on an open issue, but the conditions are tested again at
    // the tap, when an overlay may also be up.
    if (!issue || mode_ != IssueMode::Open || RelativesMode() || State().OverlayShow.Truthy()) return;
    core::LoadScreen("reviewHealthIssue",
                     {.effect = "slideLeft",
                      .params = platform::MakeParams(
                          {{"ClientName", Resident().name}, {"ClientSex", sex_}, {"ClientID", issue->id}})});
  }

  void OpenNotes() {
    // Unlike the review, the notes open for closed issues and for relatives as well.
    const HealthIssueRow* issue = OnShow();
    if (!issue || State().OverlayShow.Truthy()) return;
    ShowOwnOverlay("carePlan_reviewHealthIssue_notes", "fromLeft",
                   platform::MakeParams({{"HealthIssueID", issue->id}}));
  }

  void LeaveSection() override {
    // Photos that arrive after the section is left must not draw into its slots.
    photos_.End();
    core::ClearListValue(kListName);
  }

  std::vector<HealthIssueRow> issues_;
  // Counts from 1; 0 means that no issue is on show.
  size_t position_ = 0;
  // The outcome of loading stays fixed until the next load, while mode_ follows the drop-down.
  IssueStart start_;
  IssueMode mode_ = IssueMode::None;
  std::string sex_;
  health::MapPlace map_;
  DisplayObject mark_, counter_, issueLayer_;
  std::array<DisplayObject, 3> photoSlots_;
  // Guards the photo downloads of one issue, apart from the section's other requests, so that
  // paging can drop them alone.
  platform::Lifetime photos_;
};

// This is the section's own scene; the review that OpenReview loads is another,
// "reviewHealthIssue".
platform::SceneRegistrar<HealthIssues> registrar("carePlan_reviewHealthIssue");

}  // namespace
}  // namespace careplan

// The review information overlays: loading the residents and sections,
// the header row with its two drop-downs, and the read-only view of one
// section. The proposal form is in review_info_form.cpp.
#include <string>

#include "carereview/review_info_overlay.h"
#include "core/navigation/navigation.h"
#include "core/toolkit/images.h"
#include "core/toolkit/labels.h"
#include "core/toolkit/multiline_edits.h"
#include "core/toolkit/named_dropdowns.h"
#include "core/toolkit/picture_buttons.h"
#include "core/toolkit/replies.h"
#include "core/toolkit/scrolling_lines.h"
#include "core/toolkit/theme.h"
#include "platform/files.h"

namespace carereview {
namespace {

namespace theme = core::theme;
using core::State;
using platform::DisplayObject;

constexpr double kCaptionSize = 16;

// Uses nearly the whole canvas. With a box height of 186 the two texts of ShowSection end at y
// 630, the reviewer's line stands at 660 and the button at 724, all above the bottom of 752.
InfoShape NewerShape() {
  return {.older = false,
          .left = 30,
          .right = 994,
          .headerY = 105,
          .top = 150,
          .bottom = 752,
          .boxHeight = 186,
          .residentCaption = Worded("<ResidentNoun>:"),
          .sectionCaption = Worded("<CareNoun> Review Domain:")};
}

// The standard window spans x 92 to 932 and y 59 to 709, its title row
// above y 135; the two drop-downs stand one under the other.
InfoShape OlderShape() {
  // With boxes of 120 the texts end at y 594 and the reviewer's line stands at 624, inside the
  // bottom of 694.
  return {.older = true,
          .left = 122,
          .right = 902,
          .headerY = 162,
          .top = 246,
          .bottom = 694,
          .boxHeight = 120,
          .residentCaption = Worded("Select <ResidentNoun>:"),
          .sectionCaption = Worded("Select <CareNoun> Review Domain:")};
}

}  // namespace

// Puts the home's own nouns in place of the two placeholders, wherever they occur: with CareNoun
// "Support", "<CareNoun> Review Domain:" becomes "Support Review Domain:". The shapes word their
// captions when an overlay is constructed, while the title is worded at each opening.
std::string Worded(std::string text) {
  auto put = [&text](const std::string& name, const std::string& value) {
    for (size_t at; (at = text.find(name)) != std::string::npos;) text.replace(at, name.size(), value);
  };
  put("<ResidentNoun>", State().ResidentNoun.Text());
  put("<CareNoun>", State().CareNoun.Text());
  return text;
}

// The base is initialised first, so shape.older is read before the shape is moved into shape_.
ReviewInfoOverlay::ReviewInfoOverlay(InfoShape shape)
    : OverlayScreen({.window = shape.older ? core::kStandardOverlayWindow : core::OverlayWindow{0, 0, 1024, 768}}),
      shape_(std::move(shape)) {}

// Sets the state of this opening before any request goes out; LoadResidents, started by Show,
// relies on params_ and fixed_.
void ReviewInfoOverlay::Opening(const platform::Params& params) {
  params_ = CareReviewInfoParams::From(params);
  // Only the newer form ties itself to a given resident; in the older one the same parameter is
  // just a starting choice.
  fixed_ = !shape_.older && params_.ResidentGiven();
  drawn_ = saved_ = false;
  // A value left by an earlier opening would read as this one's choice.
  for (const char* name : {kResidents, kSections, kNeeds}) core::ClearListValue(name);
  SetTitle(Worded("<CareNoun> Review Information..."));
}

void ReviewInfoOverlay::Show(platform::Phase phase) {
  if (phase != platform::Phase::Did) return;
  LoadResidents();
}

// First link of a chain in which each reply starts the next request: residents, sections, the
// header, then the section's text if both choices were given. The requests of the two lists pass
// ready = false, as the overlay is ready only at the end of the chain, where the last step calls
// Ready. The older form asks for group "0", the newer for the present CSGID.
void ReviewInfoOverlay::LoadResidents() {
  const std::string group = shape_.older ? "0" : State().CSGID.Text();
  FetchText("GetMonResidents2_Guids", {"Medical", State().StaffIndex.Text(), group},
            core::Holding([this](const std::string& reply) {
              residents_ = ReadResidents(reply);
              LoadSections();
            }),
            {.ready = false});
}

// Runs after the residents are in, because its reply draws the header, which needs both lists.
void ReviewInfoOverlay::LoadSections() {
  auto onReply = core::Holding([this](const std::string& reply) {
    sections_.clear();
    // The overview is not taken from the reply; the newer form puts it in front as an entry of its
    // own, so that it can be chosen like a section.
    if (!shape_.older) sections_.push_back({std::to_string(kOverviewSection), "Overview"});
    for (NamedId& s : ReadSections(reply)) sections_.push_back(std::move(s));
    // A given resident is fixed by name in the newer form and only the
    // drop-down's start in the older; a given section is the drop-down's
    // start. Either is asked for even when its list lacks it.
    for (const NamedId& r : residents_)
      if (params_.ResidentGiven() && r.id == std::to_string(params_.clientID)) {
        // A fixed resident needs only the name for a label, while a drop-down's start needs the id
        // as well.
        if (fixed_)
          fixedName_ = r.name;
        else
          residentShown_ = r;
      }
    for (const NamedId& r : sections_)
      if (params_.SectionGiven() && r.id == std::to_string(params_.sectionID)) sectionShown_ = r;
    DrawHeader();
    // LoadSection brings the overlay to Ready itself, on each of its paths, so Ready is called
    // here only when there is nothing to load yet.
    if (params_.ResidentGiven() && params_.SectionGiven()) return LoadSection();
    Ready();
  });
  // The newer form's list is asked for by resident, with the id as it was at the opening; the
  // older form's list takes no parameters.
  if (shape_.older) return FetchText("GetCareReviewSectionList", {}, onReply, {.ready = false});
  FetchText("GetCareReviewSectionList2", {std::to_string(params_.clientID)}, onReply, {.ready = false});
}

DisplayObject ReviewInfoOverlay::Caption(const std::string& text, double x, double y) const {
  DisplayObject t = platform::NewText({.text = text, .font = "Arial-Bold", .size = kCaptionSize, .color = theme::kInk});
  t.SetAnchor(0, 0.5).SetPosition(x, y);
  return t;
}

// Draws the captions, the resident, the section drop-down and the line beneath, all in one group,
// so that a redraw first takes the earlier header away whole.
void ReviewInfoOverlay::DrawHeader() {
  header_.Remove();
  header_ = platform::NewGroup();
  Body().Insert(header_);
  const double left = shape_.left, right = shape_.right;
  // The newer window sets both on one row, the older one under each other.
  const double residentLeft = shape_.older ? left + 290 : left + 120;
  const double residentWidth = shape_.older ? right - residentLeft : 330;
  const double sectionY = shape_.older ? shape_.headerY + 44 : shape_.headerY;
  const double sectionCaptionX = shape_.older ? left : left + 480;
  const double sectionLeft = shape_.older ? residentLeft : left + 700;
  const double sectionWidth = right - sectionLeft;

  DisplayObject residentCaption = Caption(shape_.residentCaption, left, shape_.headerY);
  // The nouns vary in length, so the caption is fitted to end 10 short of its field; in the newer
  // form that leaves 150 - 30 - 10 = 110.
  core::ResizeLabelForMaxWidth(residentCaption, residentLeft - left - 10);
  header_.Insert(residentCaption);
  DisplayObject sectionCaption = Caption(shape_.sectionCaption, sectionCaptionX, sectionY);
  core::ResizeLabelForMaxWidth(sectionCaption, sectionLeft - sectionCaptionX - 10);
  header_.Insert(sectionCaption);

  auto choices = [](const std::vector<NamedId>& rows) {
    core::ChoiceList list;
    for (const NamedId& r : rows) list.push_back(core::ChoiceRow{platform::Value(r.id), platform::Value(r.name)});
    return list;
  };
  // The arguments are ignored: Chosen reads both lists by name, so one handler serves both
  // drop-downs.
  auto chosen = [this](const std::string&, double, double) { Chosen(); };
  if (fixed_ && fixedName_) {
    DisplayObject name =
        platform::NewText({.text = *fixedName_, .font = "Arial-Bold", .size = 18, .color = theme::kInk});
    core::ResizeLabelForMaxWidth(name, residentWidth);
    name.SetAnchor(0, 0.5).SetPosition(residentLeft, shape_.headerY);
    header_.Insert(name);
  } else {
    header_.Insert(core::SuperDropDown({.width = residentWidth,
                                        .left = residentLeft,
                                        .y = shape_.headerY,
                                        .list = choices(residents_),
                                        .name = kResidents,
                                        .selectFunction = chosen,
                                        .fontSize = 15,
                                        .boxHeight = kDropDownHeight,
                                        .modalTitle = State().ResidentNoun.Text()}));
    // Set after the drop-down is inserted, at the same place, so that the starting name shows
    // there and Chosen finds its id under the same list name.
    if (residentShown_)
      header_.Insert(core::SetListValue({.name = kResidents,
                                         .value = residentShown_->id,
                                         .text = residentShown_->name,
                                         .x = residentLeft,
                                         .y = shape_.headerY,
                                         .fontSize = 15}));
  }
  header_.Insert(core::SuperDropDown({.width = sectionWidth,
                                      .left = sectionLeft,
                                      .y = sectionY,
                                      .list = choices(sections_),
                                      .name = kSections,
                                      .selectFunction = chosen,
                                      .fontSize = 15,
                                      .boxHeight = kDropDownHeight,
                                      .modalTitle = Worded("<CareNoun> Review Domain")}));
  if (sectionShown_)
    header_.Insert(core::SetListValue({.name = kSections,
                                       .value = sectionShown_->id,
                                       .text = sectionShown_->name,
                                       .x = sectionLeft,
                                       .y = sectionY,
                                       .fontSize = 15}));
  // Measured from the section's row, so the line falls below the lower drop-down in either form.
  double ruleY = sectionY + kDropDownHeight / 2 + 12;
  DisplayObject rule = platform::NewLine({{left, ruleY}, {right, ruleY}}, theme::kLine, 2);
  header_.Insert(rule);
}

// A choice in either drop-down reads both. The newer form falls back on
// the overview when no section is chosen; the older one shows nothing.
void ReviewInfoOverlay::Chosen() {
  // While the proposal form is open a choice is ignored, so that params_ keeps the resident and
  // section the form was opened for.
  if (formOpen_) return;
  long long resident = params_.clientID;
  if (!fixed_) {
    // Nothing chosen, or a value that is no number, counts as 0, which stops the load below.
    resident = core::ReadNumber<long long>(core::GetListValue(kResidents).Text()).value_or(0);
    // Compared before params_ is overwritten: a signature drawn for one resident must not stay
    // with the next.
    if (resident != params_.clientID) ForgetSignature();
  }
  // With a resident chosen and no section, the newer form goes on to load kOverviewSection, while
  // the older gets 0 and loads nothing.
  const int fallback = shape_.older ? 0 : kOverviewSection;
  int section = core::ReadNumber<int>(core::GetListValue(kSections).Text()).value_or(fallback);
  params_.clientID = resident;
  params_.sectionID = section;
  if (resident > 0 && section > 0) LoadSection();
}

// Asks for the resident and section in params_, which must both be set. A reply that did not
// arrive leaves the body as it is. A reply saying there is no review is itself the text to show,
// and has to be caught before Read would take it for a section.
void ReviewInfoOverlay::LoadSection() {
  core::MakeNetworkCall(guard(), core::Holding([this](const core::NetworkResponseEvent& e) {
                          if (!core::ReplyArrived(e)) return Ready();
                          if (IsNoReviewReply(e.response)) {
                            // Drops the section read before, so that info_ does not describe
                            // something no longer on screen.
                            info_.reset();
                            ShowNoReview(e.response);
                            return Ready();
                          }
                          // In the newer form the section is held here but not drawn until
                          // LogAccess has its answer.
                          info_ = CareReviewSectionInfo::Read(e.response);
                          if (shape_.older) {
                            ShowSection();
                            return Ready();
                          }
                          LogAccess();
                        }),
                        "GetCareReviewSectionInfo",
                        {std::to_string(params_.clientID), std::to_string(params_.sectionID)});
}

// The home records who read which section; nothing is shown before it has.
void ReviewInfoOverlay::LogAccess() {
  auto& s = State();
  core::MakeNetworkCall(guard(), core::Holding([this](const core::NetworkResponseEvent& e) {
                          // Both a failed call and an answer other than COMPLETED leave the
                          // overlay, with the section that was read never drawn.
                          if (e.isError || !core::SaysSuccess(e.response, "COMPLETED")) return StepBack();
                          ShowSection();
                          Ready();
                        }),
                        "LogCareReviewAccess_ClientID",
                        {std::to_string(params_.clientID), s.StaffIndex.Text(), std::to_string(params_.sectionID),
                         s.TabletName.Text(), s.SystemCode.Text()});
}

// Ends the wait first, then marks the overlay as gone and hides it without an effect before
// navigating back.
void ReviewInfoOverlay::StepBack() {
  Ready();
  State().OverlayShow = false;
  platform::HideOverlay(platform::Effect::None, 0);
  core::GoBack();
}

// Replaces everything under the header and leaves the header alone, so the drop-downs keep their
// choices while sections change. Whoever shows something starts here, so two bodies never overlap.
DisplayObject ReviewInfoOverlay::NewBody() {
  body_.Remove();
  body_ = platform::NewGroup();
  Body().Insert(body_);
  return body_;
}

void ReviewInfoOverlay::ShowNoReview(const std::string& text) {
  DisplayObject body = NewBody();
  DisplayObject t = platform::NewText({.text = text, .font = "Arial-Bold", .size = 22, .color = theme::kInk});
  // The middle of the area under the header: x 512, y 451 in the newer form.
  t.SetPosition((shape_.left + shape_.right) / 2, (shape_.top + shape_.bottom) / 2);
  body.Insert(t);
}

// Reads info_ without a test, so it may be called only while a section is held; ShowSection checks
// that before calling it.
void ReviewInfoOverlay::LevelLine(DisplayObject body, double y) {
  body.Insert(Caption("Current Level of Need:", shape_.left, y));
  DisplayObject word =
      platform::NewText({.text = LevelWord(info_->LevelofNeed), .font = "Arial", .size = 18, .color = theme::kInk});
  word.SetAnchor(0, 0.5).SetPosition(shape_.left + 200, y);
  body.Insert(word);
}

// Lays the section out from the top down, with y moving on past each part, so a change to one
// height shifts all that follows.
void ReviewInfoOverlay::ShowSection() {
  if (!info_) return;
  DisplayObject body = NewBody();
  const double left = shape_.left, width = shape_.right - shape_.left, box = shape_.boxHeight;
  auto text = [&](const std::string& shown, double top, double height) {
    body.Insert(core::ScrollingLines(
        shown, {.left = left, .top = top, .width = width, .height = height, .size = 16, .fill = theme::kMist}));
  };
  double y = shape_.top + 16;
  // In the newer form a section without a level has a single text: one box 2 * 186 + 70 = 442
  // high, from y 166 to 608. The level line, the captions and the action plan are left out. The
  // older form uses the layout below for every section.
  if (!info_->HasLevel() && !shape_.older) {
    text(info_->CarePlan, y, 2 * box + 70);
    y += 2 * box + 70;
  } else {
    // Traced for the newer form: level line at 166, first caption at 200 with its box from 216 to
    // 402, second caption at 428 with its box from 444 to 630.
    LevelLine(body, y);
    y += 34;
    body.Insert(Caption("Description of Present Situation:", left, y));
    text(info_->CarePlan, y + 16, box);
    y += 16 + box + 26;
    body.Insert(Caption("Proposed Support Action Plan:", left, y));
    text(info_->ActionPlan, y + 16, box);
    y += 16 + box;
  }
  y += 30;
  body.Insert(Caption("Last Reviewed By:", left, y));
  DisplayObject by = platform::NewText({.text = info_->LastReviewed, .size = 16, .color = theme::kInk});
  // The text starts 160 in, after its caption, which leaves 10 free at the right edge.
  core::ResizeLabelForMaxWidth(by, width - 170);
  by.SetAnchor(0, 0.5).SetPosition(left + 160, y);
  body.Insert(by);
  // Offered only in the newer form, and only where the setting is exactly "1".
  if (!shape_.older && State().ShowCRProposeChanges.Text() == "1")
    body.Insert(core::StandardButton({.text = "Propose a Change",
                                      .listener = core::OnRelease([this] { OpenForm(); }),
                                      .id = "proposeChange",
                                      .x = shape_.right - 120,
                                      .y = shape_.bottom - 28,
                                      .fontSize = 17,
                                      .bold = true,
                                      .width = 240,
                                      .height = 48}));
}

// A fixed name goes before the drop-down's text; with neither, the words "No List" stand for the
// resident, so the result is not empty in that case.
std::string ReviewInfoOverlay::ResidentName() const {
  if (fixedName_) return *fixedName_;
  std::string chosen = core::GetListText(kResidents, "").Text();
  return chosen.empty() ? "No List" : chosen;
}

// Gives "" when no section has been chosen.
std::string ReviewInfoOverlay::SectionName() const { return core::GetListText(kSections, "").Text(); }

// Clears up after an opening: the upload is stopped before the form is ended, and the shared list
// values are emptied so that they do not outlast the overlay.
void ReviewInfoOverlay::Left() {
  upload_.Stop();
  EndForm();
  for (const char* name : {kResidents, kSections, kNeeds}) core::ClearListValue(name);
  // A signature belongs to the opening it was drawn in.
  if (saved_) platform::RemoveFile(kSignatureFile, platform::Folder::Temporary);
  // Reset only now, as saved_ decides above whether there is a file to remove.
  saved_ = drawn_ = false;
}

namespace {

// The two overlays differ only in the shape they pass on; the behaviour that differs hangs on
// shape_.older in the shared class.
struct NewerOverlay final : ReviewInfoOverlay {
  NewerOverlay() : ReviewInfoOverlay(NewerShape()) {}
};
struct OlderOverlay final : ReviewInfoOverlay {
  OlderOverlay() : ReviewInfoOverlay(OlderShape()) {}
};

// These names are what the scenes are opened by, so a change here has to be made at each opener
// too.
platform::SceneRegistrar<NewerOverlay> registrar("careReviewInfo");
platform::SceneRegistrar<OlderOverlay> olderRegistrar("careReviewOverviewOverlay");

}  // namespace
}  // namespace carereview

#include "careplan/section_frame.h"

#include "careplan/replies.h"
#include "core/navigation/navigation.h"
#include "core/navigation/section_maps.h"
#include "core/relatives.h"
#include "core/state/session.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/bands.h"
#include "core/toolkit/cover.h"
#include "core/toolkit/header.h"
#include "core/toolkit/images.h"
#include "core/toolkit/labels.h"
#include "core/toolkit/pad_parts.h"
#include "core/toolkit/replies.h"
#include "core/toolkit/theme.h"

namespace careplan {
namespace {

using core::State;
using platform::DisplayObject;
using platform::TouchEvent;

// The band under the header, and the section button at its right end.
constexpr double kBandY = 110, kBandLeft = 50, kBandRight = 974;
constexpr double kButtonWidth = 250, kButtonHeight = 44;
constexpr double kButtonX = kBandRight - kButtonWidth / 2 - 4;
constexpr double kTitleLeft = kBandLeft + 10, kTitleWidth = kButtonX - kButtonWidth / 2 - 20 - kTitleLeft;
// The newer sections' resident header, moved down from its own place.
constexpr double kHeaderDrop = 20;
// Captions longer than this are set smaller to stay on the button.
constexpr double kCaptionSize = 18, kSmallCaptionSize = 15, kCaptionWidth = kButtonWidth - 24;

bool Ended(const TouchEvent& e) { return e.phase == platform::TouchPhase::Ended; }

DisplayObject Caption(const std::string& text) {
  DisplayObject label = platform::NewText({.text = text,
                                           .font = "Arial-Bold",
                                           .size = kCaptionSize,
                                           .align = platform::Align::Center,
                                           .color = core::theme::kInkOnDark});
  if (label.Width() > kCaptionWidth) {
    label.Remove();
    label = platform::NewText({.text = text,
                               .font = "Arial-Bold",
                               .size = kSmallCaptionSize,
                               .align = platform::Align::Center,
                               .color = core::theme::kInkOnDark});
  }
  core::ResizeLabelForMaxWidth(label, kCaptionWidth);
  label.SetPosition(kButtonX, kBandY);
  return label;
}

}  // namespace

std::string TitleLineText(const core::ClientHeaderRow& card, bool withStatus) {
  std::string line = card.name + " - DOB: " + card.dateOfBirth;
  if (!withStatus) return line;
  bool historic = platform::ParseNumber(card.status) == 0.0;
  return line + " - Status: " + (historic ? "Historic" : "Active");
}

std::string SectionScreen::ResidentId() { return State().ClientID.Text(); }
bool SectionScreen::AssessmentMode() { return State().AssessmentMode.NumberOr(0) != 0; }
bool SectionScreen::RelativesMode() { return core::RelativesMode(); }

namespace {
bool Historic(const std::string& status) { return platform::ParseNumber(status) == 0.0; }
}  // namespace

bool SectionScreen::StaffMayEdit() const {
  auto& s = State();
  bool senior = core::Is(s.SeniorFlag, 1), admin = core::Is(s.AdminFlag, 1);
  return (senior || admin) && hasCard_ && !Historic(card_.status);
}

bool SectionScreen::SeniorOrAdminMayEdit(const std::string& status) {
  auto& s = State();
  return core::Is(s.AdminFlag, 1) || (core::Is(s.SeniorFlag, 1) && !Historic(status));
}

// Building.

void SectionScreen::Create(const platform::Params&) {
  RemovePrevious();
  auto& s = State();
  if (shape_.menuSection != 0) s.cplanIndex = shape_.menuSection;
  bool family = shape_.look == FrameShape::Look::Family;
  bool staffHeader =
      (family && shape_.homeAndFinish) ||
      (!family && (!AssessmentMode() || shape_.look == FrameShape::Look::HeaderOnly || shape_.staffHeaderInAssessment));
  View().Insert(core::CreateStandardHeader({.buttonSet = staffHeader ? std::optional<int>(1) : std::nullopt,
                                            .staffName = s.StaffName.Text(),
                                            .hideBack = family && shape_.container}));
  if (family && shape_.container) {
    s.FFLoggedIn = true;
    // Beside "Get Help", which keeps the corner itself.
    View().Insert(core::Cog(858, 31, [] { core::LoadScreen("setup", {.effect = "slideLeft"}); }));
  }
  // The newer sections' resident card takes the band's place; it comes
  // with its reply.
  if (shape_.look != FrameShape::Look::HeaderOnly && shape_.look != FrameShape::Look::Card) BuildBand();
  if (shape_.look == FrameShape::Look::Band || (family && !shape_.noTab)) AddTabs();
  NewContent();
  BuildSection();
}

void SectionScreen::BuildBand() {
  View().Insert(core::StandardDisplayBox({.color = core::theme::kFamilyBand}));
  if (shape_.look == FrameShape::Look::PlainBand) {
    View().Insert(core::StandardImage({.name = shape_.bandPicture, .x = kButtonX, .y = kBandY}));
    if (!shape_.caption.empty()) View().Insert(Caption(shape_.caption));
    return;
  }
  if (shape_.look == FrameShape::Look::Family) {
    if (shape_.bandPicture.empty()) return;
    std::function<bool(const TouchEvent&)> opens;
    if (!shape_.bandPictureInert)
      opens = [this](const TouchEvent& e) {
        if (MayOpen(e)) OpenSectionMenu();
        return true;
      };
    View().Insert(core::StandardImage({.name = shape_.bandPicture,
                                       .x = kButtonX,
                                       .y = kBandY,
                                       .listener = std::move(opens),
                                       .width = kButtonWidth,
                                       .height = kButtonHeight}));
    if (!shape_.caption.empty()) View().Insert(Caption(shape_.caption));
    return;
  }
  if (!shape_.sectionButton) return;
  DisplayObject button = platform::NewGroup();
  button.Insert(core::StandardImage({.name = "CPButtonBlank.png",
                                     .x = kButtonX,
                                     .y = kBandY,
                                     .listener =
                                         [this](const TouchEvent& e) {
                                           if (MayOpen(e)) OpenSectionMenu();
                                           return true;
                                         },
                                     .width = kButtonWidth,
                                     .height = kButtonHeight}));
  button.Insert(Caption(shape_.caption));
  View().Insert(button);
}

void SectionScreen::AddTabs() {
  tabs_.Remove();
  tabs_ = platform::NewGroup();
  View().Insert(tabs_);
  if (AssessmentMode()) {
    // A pre-admission assessment has its own section menu and nobody to
    // switch to.
    tabs_.Insert(
        core::StandardImage({.name = "showAsSections.png", .x = 34, .y = 384, .listener = [this](const TouchEvent& e) {
                               if (MayOpen(e)) OpenSectionMenu();
                               return true;
                             }}));
    return;
  }
  auto opensMenu = [this](const TouchEvent& e) {
    if (MayOpen(e)) OpenSectionMenu();
    return true;
  };
  if (shape_.look == FrameShape::Look::Family && !shape_.sidePicture.empty())
    tabs_.Insert(core::StandardImage({.name = shape_.sidePicture, .x = 22, .y = 384, .listener = opensMenu}));
  else
    tabs_.Insert(core::CarePlanSectionSelect(opensMenu));
  // A relative's device reads the linked resident alone: nobody to switch to.
  if (RelativesMode() || shape_.look == FrameShape::Look::Family) return;
  tabs_.Insert(core::CarePlanResidentSelect([this](const TouchEvent& e) {
    if (MayOpen(e)) OpenSwitcher();
    return true;
  }));
}

void SectionScreen::NewContent() {
  content_.Remove();
  content_ = platform::NewGroup();
  View().Insert(content_);
  // The tabs stay over what the section draws.
  if (tabs_) tabs_.ToFront();
}

// Entering and loading.

void SectionScreen::Show(platform::Phase phase) {
  if (phase != platform::Phase::Did) return;
  if (!shape_.keepsRecordsChanged) State().RecordsChanged = 0;
  if (shape_.look == FrameShape::Look::Card) AddTabs();
  Enter();
}

void SectionScreen::Enter() {
  if (!shape_.container) loading_.emplace();
  hasCard_ = false;
  card_ = {};
  auto load = [this] {
    switch (shape_.card) {
      case FrameShape::Card::First:
        return AskCard([this] { LoadSection(); });
      case FrameShape::Card::AfterOwn:
      case FrameShape::Card::FromOwn:
        return LoadSection();
    }
  };
  if (!RelativesMode() || shape_.portalCaption.empty()) return load();
  // A relative's rights come first: they decide which controls are drawn.
  // A configuration that the home refuses (an account no longer active, a
  // failed load, a web page) ends the loading under its alert: nothing more
  // of the resident is asked for or drawn, and the header still leads away.
  portalEdit_ = false;
  core::FetchPortalConfig(
      guard(), {.read =
                    [this, load](const core::PortalConfig& config) {
                      portalEdit_ = config.On("Edit Care Plan", shape_.portalCaption);
                      load();
                    },
                .failed = [this] { Loaded(); },
                .intercept =
                    [this](const core::NetworkResponseEvent& e) {
                      if (!shape_.portalRefusalLeaves || e.isError || !core::IsAccountRefused(e.response)) return false;
                      core::ShowSimpleAlert(guard(), "Error",
                                            "There was an error loading data. Please try again or contact support",
                                            [](const core::DialogAnswer&) { core::GoBack(); });
                      Loaded();
                      return true;
                    }});
}

void SectionScreen::AskCard(std::function<void()> then) {
  if (shape_.look == FrameShape::Look::Card) {
    // The newer sections do not wait for the card: the resident header asks
    // for it and draws itself when the reply comes, and one that is refused
    // leaves the place empty. The frame reads the resident from that reply.
    DisplayObject header = platform::NewGroup();
    header.SetPosition(0, kHeaderDrop);
    content_.Insert(header);
    bool assessment = AssessmentMode();
    core::CarePlan_Header(
        header,
        {.pageTitle = shape_.pageTitle, .pageIcon = shape_.pageIcon, .onRow = [this, assessment](const core::Row& row) {
           if (!assessment && !row.empty()) Keep(core::ClientHeaderRow::From(row));
         }});
    if (then) then();
    return;
  }
  FetchCut("GetCarePlan_Client", {ResidentId()}, [this, then = std::move(then)](const core::Rows& rows) {
    if (rows.empty()) return Loaded();
    Keep(core::ClientHeaderRow::From(rows[1]));
    if (!shape_.lateTitleLine) DrawTitleLine();
    if (then) then();
  });
}

void SectionScreen::Keep(const core::ClientHeaderRow& card) {
  card_ = card;
  hasCard_ = true;
  // What reads the chosen resident's name beside their records (the expiry
  // of a consent, the checklists of the section menu, the contact editor)
  // reads it from the shared state: it follows the card of the resident
  // now chosen, never the one chosen before. An assessment's card names no
  // resident.
  if (!AssessmentMode()) State().ClientName = card.name;
}

void SectionScreen::RequestCard(std::function<void()> then) { AskCard(std::move(then)); }

void SectionScreen::FetchCut(const std::string& command, std::vector<std::string> parameters,
                             std::function<void(const core::Rows& rows)> onRows, std::function<void()> onRefused) {
  core::MakeNetworkCall(
      guard(),
      [this, onRows = std::move(onRows), onRefused = std::move(onRefused)](const core::NetworkResponseEvent& e) {
        if (!core::ReplyIsUsable(e)) {
          if (onRefused) onRefused();
          return Loaded();
        }
        onRows(CutReply(e.response));
      },
      command, std::move(parameters));
}

void SectionScreen::DrawTitleLine() { DrawTitleLine(card_); }

void SectionScreen::DrawTitleLine(const core::ClientHeaderRow& card) {
  // A section whose own reply names the chosen resident names them for the
  // screens after it too.
  if (shape_.card == FrameShape::Card::FromOwn && !AssessmentMode() && !card.name.empty())
    State().ClientName = card.name;
  // The family's container and editor name the resident without the status.
  bool familyPlain = shape_.look == FrameShape::Look::Family && (shape_.container || shape_.noTab);
  bool plain = shape_.look == FrameShape::Look::PlainBand || familyPlain;
  bool switches = !plain && shape_.look != FrameShape::Look::Family && !RelativesMode();
  std::string text = !shape_.lineAfterName.empty() ? card.name + shape_.lineAfterName
                     : !shape_.statusWord.empty()  ? TitleLineText(card, false) + " - Status: " + shape_.statusWord
                                                   : TitleLineText(card, !plain);
  DrawLine(text, switches);
}

void SectionScreen::DrawLine(const std::string& text, bool switches) {
  DisplayObject line = platform::NewText({.text = text, .font = "Arial-Bold", .size = 18, .color = core::theme::kInk});
  core::ResizeLabelForMaxWidth(line, kTitleWidth - shape_.lineRoom);
  line.SetAnchor(0, 0.5).SetPosition(kTitleLeft, kBandY);
  if (switches)
    line.SetTouchSize(core::theme::kTouchTarget).OnTouch([this](const TouchEvent& e) {
      if (MayOpen(e)) OpenSwitcher();
      return true;
    });
  content_.Insert(line);
}

void SectionScreen::Loaded() {
  loading_.reset();
  Ready();
}

void SectionScreen::Reload() {
  NewContent();
  Enter();
}

// The overlays.

bool SectionScreen::MayOpen(const TouchEvent& e) const {
  auto& s = State();
  if (!Ended(e) || s.OverlayShow.Truthy()) return false;
  return shape_.look != FrameShape::Look::Card || !s.HaltNav.Truthy();
}

void SectionScreen::OpenSectionMenu() {
  if (shape_.look == FrameShape::Look::Family) return core::OverlayShow("carePlanOverlayFF", "fromLeft");
  core::OverlayShow(AssessmentMode() ? "assessmentOverlay" : "carePlanOverlay", "fromLeft");
}

void SectionScreen::OpenSwitcher() {
  if (AssessmentMode()) return;
  core::OverlayShow("residentSelectOverlay", "fromRight");
}

void SectionScreen::ShowOwnOverlay(const std::string& name, const std::string& effect, platform::Params params) {
  cover_.Remove();
  cover_ = core::FadeScreen();
  View().Insert(cover_);
  core::OverlayShow(name, effect, std::move(params));
  if (!State().OverlayShow.Truthy()) cover_.Remove();
}

void SectionScreen::OverlayEnded(const std::string&) {
  auto& s = State();
  cover_.Remove();
  s.OverlayShow = false;
  int code = static_cast<int>(s.RecordsChanged.NumberOr(0));
  if (TakeOverlayResult(code)) return;
  switch (code) {
    case kResidentChosen:
      s.RecordsChanged = 0;
      return Reload();
    case kPictureGrid:
      s.RecordsChanged = 0;
      return core::LoadScreen("residentSelectImages",
                              {.effect = "slideLeft", .params = platform::MakeParams({{"LoadType", 1}})});
    case kSectionChosen:
      s.RecordsChanged = 0;
      NewContent();
      if (shape_.look == FrameShape::Look::Family) {
        // The family's section on screen, chosen again, is built afresh.
        int section = static_cast<int>(s.newIndex.NumberOr(-1));
        auto route = core::CarePlanRouteFF(section);
        if (route && route->screen == Name()) return Enter();
        return core::LoadCarePlanScreenFF(section);
      }
      return core::LoadCarePlanScreen(static_cast<core::CarePlanSection>(s.newIndex.NumberOr(-1)));
    default:
      return OnOverlayResult(code);
  }
}

void SectionScreen::Destroy() {
  LeaveSection();
  content_.Remove();
}

}  // namespace careplan

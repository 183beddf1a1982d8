#pragma once
// The frame that every section of a resident's care plan stands in: the
// standard header; the title band with the resident line and the section
// button; the side tab on the left that opens the section menu and the one
// on the right that opens the resident switcher; and one content layer that
// the section draws into and that a reload throws away. The frame loads the
// resident card, hands over to the section's own requests and answers the
// overlays: the section menu (open another section), the switcher (load
// again for the resident now chosen), the picture grid.
//
// A section is a shape and one override:
//
//   class MedicalHistory final : public SectionScreen {
//    public:
//     MedicalHistory() : SectionScreen({.caption = "Medical History"}) {}
//    private:
//     void LoadSection() override {
//       FetchCut("GetMedicalHistory", {ResidentId()}, [this](const core::Rows& rows) {
//         Content().Insert(...);
//         Loaded();
//       });
//     }
//   };
//
// The older sections stand on the light band with the resident line and
// the section button. The newer ones (the summary, personal details and key
// contacts) show the resident header card in its place: the resident's
// picture, name, date of birth and NHS number with the page's icon and
// title (in a pre-admission assessment, the assessed person's name), asked
// for without waiting for it; they have no section button, and add their
// tabs only once the screen is entered.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/screen.h"
#include "core/toolkit/resident_header.h"
#include "platform/display.h"

namespace careplan {

// What the frame does on the overlay result codes of RecordsChanged.
enum OverlayResult {
  kSectionChosen = 2,   // open section newIndex
  kResidentChosen = 3,  // ClientID holds the resident now chosen (or a section's editor saved)
  kPictureGrid = 4,     // the older switcher asked for the picture grid
};

// How a section's frame departs from the common one.
struct FrameShape {
  enum class Look {
    // The header, the band with the section button and the resident line,
    // and both side tabs.
    Band,
    // The resident header card in place of the band, drawn when its reply
    // comes; no section button and no resident line to touch. The tabs come
    // on entering, the resident tab on staff devices only, and they wait
    // until the screen has loaded.
    Card,
    // The header alone: no band, button, tabs or menu.
    HeaderOnly,
    // The band with a plain picture that takes no touch, no tabs, and a
    // resident line without the status that takes no touch either.
    PlainBand,
    // The relatives' own sections: the header with the name and "Get Help"
    // alone, the band with the section's picture (which opens the family's
    // section menu, as the left tab does), no resident tab, and a resident
    // line that switches no one.
    Family,
  };
  Look look = Look::Band;
  // On the section button (Band), or on the band's picture (PlainBand).
  std::string caption;
  // Band without the section button: the left tab alone opens the menu.
  bool sectionButton = true;
  // When given, the resident line is the name followed by this text, in
  // place of the date of birth and the status.
  std::string lineAfterName;
  // When given, the resident line's status word in place of the card's
  // ("Pre-Assessment" for an assessment, whatever its row holds).
  std::string statusWord;
  // Room kept free at the resident line's right end for a control of the
  // section's own.
  double lineRoom = 0;
  // The resident header card's page title and icon (Card).
  std::string pageTitle, pageIcon;
  // The band's picture (PlainBand, Family: "" for none).
  std::string bandPicture = "CPButton8.png";
  // Family: the section menu opens from this picture at the left edge,
  // halfway down, in place of the tab.
  std::string sidePicture;
  // Family: the picture opens nothing, and no tab opens the menu (an
  // editor, whose resident line has no status); or the screen is the family's container, whose header has no
  // back arrow but the cog to the set-up, which does not hold navigation
  // while it asks for the resident, and whose line has no status.
  bool bandPictureInert = false, noTab = false, container = false;
  // Family: "Home" and "Finish" in the header besides (the photo wall).
  bool homeAndFinish = false;

  enum class Card {
    First,     // GetCarePlan_Client, then the section's requests
    AfterOwn,  // the section's requests first, then the card
    FromOwn,   // the section's own reply names the resident: no card
  };
  Card card = Card::First;
  // The resident line is drawn only when the section says (after its reply).
  bool lateTitleLine = false;
  // The section takes RecordsChanged as it finds it instead of clearing it.
  bool keepsRecordsChanged = false;
  // A pre-admission assessment's own section keeps the staff header (with
  // "Home" and "Finish"), which the care plan's sections drop while an
  // assessment is open.
  bool staffHeaderInAssessment = false;
  // The section number that the section menu marks as the one shown (set
  // in cplanIndex when the screen is built); 0 leaves cplanIndex alone.
  int menuSection = 0;
  // In relatives' mode: the section's caption in the portal configuration,
  // whose "Edit Care Plan" row decides whether editing is offered (GetFFConfig
  // is read before anything else). Empty: relatives never edit here.
  std::string portalCaption;
  // A refused configuration ("User Not Active") gives the plain loading
  // error instead of the account alert, and dismissing it goes back. Either
  // way nothing of the resident is loaded after a refusal.
  bool portalRefusalLeaves = false;
};

class SectionScreen : public core::Screen {
 public:
  explicit SectionScreen(FrameShape shape) : shape_(std::move(shape)) {}

 protected:
  // The section's own requests. Runs once the card has come (Card::First),
  // or at once (AfterOwn, FromOwn). The section draws into Content() and
  // calls Loaded() when its content is built or a reply stops the loading.
  virtual void LoadSection() = 0;
  // An overlay result that the frame leaves to the section: every code but
  // 2, 3 and 4, and 3 too when the section takes it over (TakesReload).
  virtual void OnOverlayResult(int code) { (void)code; }
  // Runs before the frame looks at the code, for a section whose own
  // overlays hand back values that the frame would read as its codes (a
  // chosen id, say); true when the section has dealt with the result.
  virtual bool TakeOverlayResult(int code) {
    (void)code;
    return false;
  }
  // The section's own part of building and leaving.
  virtual void BuildSection() {}
  virtual void LeaveSection() {}

  // The layer the section draws into; a reload replaces it.
  platform::DisplayObject Content() const { return content_; }
  // The resident (or the pre-admission assessment) the care plan is for.
  static std::string ResidentId();
  static bool AssessmentMode();
  static bool RelativesMode();
  // The resident card, once it has come; empty before and without a row.
  const core::ClientHeaderRow& Resident() const { return card_; }
  bool HasResident() const { return hasCard_; }

  // Sends a command and hands over its rows as the care plan cuts them
  // itself. A reply that core::ReplyIsUsable refuses (a refused account, a
  // web page) gives its alert and stops the loading, so that the frame can
  // still be left; `onRefused`
  // then lets the section take down what it put up for the wait.
  void FetchCut(const std::string& command, std::vector<std::string> parameters,
                std::function<void(const core::Rows& rows)> onRows, std::function<void()> onRefused = nullptr);
  // After a section's own reply: AfterOwn asks for the card now; a late
  // title line is drawn (from the card, or from the row given for FromOwn).
  void RequestCard(std::function<void()> then = nullptr);
  void DrawTitleLine();
  void DrawTitleLine(const core::ClientHeaderRow& card);
  // The content is built, or the loading stopped: navigation may go on.
  void Loaded();
  // Throws the content away and loads again, as after a resident switch.
  void Reload();

  // Whether the relatives' configuration lets this section be edited (on a
  // staff device: true; the section applies its own staff rule besides).
  bool PortalAllowsEditing() const { return !RelativesMode() || portalEdit_; }
  // Whether the user may edit an active resident's section as staff: a
  // senior or an administrator, and the resident not historic.
  bool StaffMayEdit() const;
  // The other staff rule: a senior while the resident is not historic, an
  // administrator whatever the resident's status. A status that is empty
  // or not a number counts as not historic.
  bool SeniorOrAdminMayEdit() const { return SeniorOrAdminMayEdit(card_.status); }
  static bool SeniorOrAdminMayEdit(const std::string& status);

  // Opens one of the section's own overlays over a dimming cover, which the
  // frame takes away when the overlay ends.
  void ShowOwnOverlay(const std::string& name, const std::string& effect = "fromRight",
                      platform::Params params = nullptr);

 private:
  void Create(const platform::Params& params) final;
  void Show(platform::Phase phase) final;
  void Destroy() final;
  void OverlayEnded(const std::string& overlay) final;

  void BuildBand();
  void AddTabs();
  void Enter();
  void AskCard(std::function<void()> then);
  // Takes the card of the chosen resident.
  void Keep(const core::ClientHeaderRow& card);
  void NewContent();
  // The resident line on the band; `switches`: a touch on it opens the
  // resident switcher.
  void DrawLine(const std::string& text, bool switches);
  // The frame's controls act on a finished touch while no overlay is open
  // (and, for the newer look, while the screen is not loading).
  bool MayOpen(const platform::TouchEvent& e) const;
  void OpenSectionMenu();
  void OpenSwitcher();

  FrameShape shape_;
  platform::DisplayObject content_, cover_, tabs_;
  core::ClientHeaderRow card_;
  bool hasCard_ = false;
  bool portalEdit_ = false;
  // Navigation waits from entering the section until it is loaded (not in
  // the container, which lets the header lead away while it asks).
  std::optional<core::Hold> loading_;
};

// The resident line: the name, " - DOB: ", the date of birth, and unless
// `withStatus` is false " - Status: " with "Historic" for a status that reads
// as the number 0 and "Active" otherwise (an empty status too).
std::string TitleLineText(const core::ClientHeaderRow& card, bool withStatus = true);

}  // namespace careplan

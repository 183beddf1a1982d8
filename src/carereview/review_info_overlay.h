#pragma once
// The review information overlay that recording screens and the care plan
// summary open, and its older read-only form: for one resident and one
// section of their care review, the level of need, the present situation,
// the support action plan and who last reviewed it. The newer form records
// every showing on the home, fixes a resident the opener gave, opens on
// the overview when no section is chosen and lets staff propose a change,
// signed or not. Neither hands anything back to the screen beneath.
//
// What tells the two apart:
//
//   | difference                  | careReviewInfo            | careReviewOverviewOverlay |
//   |-----------------------------|---------------------------|---------------------------|
//   | window                      | the full one              | the standard one          |
//   | residents' group            | the device's CSGID        | 0                         |
//   | section list                | GetCareReviewSectionList2 | GetCareReviewSectionList  |
//   |                             | (of the resident), with   | (no parameter), no        |
//   |                             | the overview first        | overview row              |
//   | a given resident            | fixed, shown by name      | the drop-down's start     |
//   | no section chosen           | the overview              | nothing is shown          |
//   | the overview (no level)     | one text                  | the level layout          |
//   | access log, proposals       | yes                       | no                        |
#include <optional>
#include <string>
#include <vector>

#include "carereview/review_info_rules.h"
#include "carereview/section_ids.h"
#include "core/link/upload_then_post.h"
#include "core/overlay_screen.h"
#include "core/toolkit/signature_pad.h"
#include "platform/display.h"

namespace carereview {

// The drop-downs of the registry that the overlays use, by name.
inline constexpr const char* kResidents = "ResList";
inline constexpr const char* kSections = "Sections";
inline constexpr const char* kNeeds = "NeedList";
inline constexpr double kDropDownHeight = 34;
// The signature waiting for the next proposal, in the temporary folder.
inline constexpr const char* kSignatureFile = "sig.png";

// The text with "<ResidentNoun>" and "<CareNoun>" put in.
std::string Worded(std::string text);

struct InfoShape {
  bool older = false;
  // The content's left and right edges, the header row's height, the top
  // and foot of the section below it, and the height of one text box.
  double left, right, headerY, top, bottom, boxHeight;
  // The captions before the two drop-downs, worded.
  std::string residentCaption, sectionCaption;
};

// Both forms stand on the kit's overlay frame: the older in the standard
// window, the newer in one as large as the canvas.
class ReviewInfoOverlay : public core::OverlayScreen {
 public:
  explicit ReviewInfoOverlay(InfoShape shape);

 private:
  void Opening(const platform::Params& params) override;
  void Show(platform::Phase phase) override;
  void Left() override;

  // Loading, in the order of the requests.
  void LoadResidents();
  void LoadSections();
  void DrawHeader();
  void LoadSection();
  void LogAccess();
  void Chosen();
  // The access log refused: the overlay and the screen beneath give way.
  void StepBack();

  // The view below the header row.
  platform::DisplayObject NewBody();
  void ShowSection();
  void ShowNoReview(const std::string& text);
  void LevelLine(platform::DisplayObject body, double y);
  platform::DisplayObject Caption(const std::string& text, double x, double y) const;
  std::string ResidentName() const;
  std::string SectionName() const;

  // The proposal form (review_info_form.cpp).
  void OpenForm();
  void EndForm();
  void BackToView();
  void AskSave();
  void SaveAnswered();
  void Send(const std::string& sigImageID);
  // The pad over the form (review_info_signature.cpp).
  void OpenSignaturePad();
  void SaveSignature();
  void CloseSignaturePad();
  // The resident shown is another now: a signature of the one before is no
  // longer theirs.
  void ForgetSignature();

  InfoShape shape_;
  CareReviewInfoParams params_;
  bool fixed_ = false;
  std::vector<NamedId> residents_, sections_;
  std::optional<CareReviewSectionInfo> info_;
  // What the two drop-downs show when they are drawn (none: empty).
  std::optional<NamedId> residentShown_, sectionShown_;
  // The name of a fixed resident found in the list.
  std::optional<std::string> fixedName_;
  platform::DisplayObject header_, body_;

  // The form's multi-line entries (0 none), added after the screen
  // beneath's and taken away again exactly once.
  int presentEntry_ = 0, actionsEntry_ = 0;
  bool formOpen_ = false;
  // "drawn": the pad has had a stroke; "saved": a signature picture waits
  // for the next proposal.
  bool drawn_ = false, saved_ = false;
  core::UploadThenPost upload_;
  platform::DisplayObject padPanel_;
  core::SignaturePad pad_;
  bool closingPad_ = false;
};

}  // namespace carereview

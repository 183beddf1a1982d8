// The change a carer proposes to one section of the review: the new level
// of need and the edited texts, optionally signed, sent to the home, which
// queues it for review or makes a new review of it.
#include <string>

#include "carereview/review_info_overlay.h"
#include "core/link/server_link.h"
#include "core/link/uploads.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/labels.h"
#include "core/toolkit/multiline_edits.h"
#include "core/toolkit/named_dropdowns.h"
#include "core/toolkit/picture_buttons.h"
#include "core/toolkit/theme.h"
#include "platform/files.h"
#include "platform/loop.h"

namespace carereview {
namespace {

namespace theme = core::theme;
using core::State;
using platform::DisplayObject;

// The upload starts a moment after the answer, once the question has gone.
constexpr double kUploadDelayMs = 500;

// Pairs a drop-down's stored value with the text it shows. No value means nothing is chosen, so
// the caller gets nullopt rather than a NamedId with an empty id.
std::optional<NamedId> Shown(const char* name) {
  std::string value = core::GetListValue(name).Text();
  if (value.empty()) return std::nullopt;
  return NamedId{value, core::GetListText(name, "").Text()};
}

}  // namespace

// Replaces the read-only view with the form: the header row becomes two plain names, and the body
// becomes edit boxes filled from info_. The entry numbers kept in presentEntry_ and actionsEntry_
// are what Send later reads the texts by and what EndForm destroys.
void ReviewInfoOverlay::OpenForm() {
  // Without info_ there is no section to propose a change to, and the code below dereferences it
  // unchecked. The formOpen_ test stops a second tap from adding a second set of entries, whose
  // numbers would overwrite the first.
  if (State().HaltNav.Truthy() || State().NetworkCallOn.Truthy() || formOpen_ || !info_) return;
  formOpen_ = true;
  // The drop-downs give way to the two names; "Cancel" brings them back as
  // they were.
  residentShown_ = Shown(kResidents);
  // Both choices must be read before the list values are cleared below, because Shown finds them
  // by the same names.
  sectionShown_ = Shown(kSections);
  const std::string resident = ResidentName(), section = SectionName();
  core::ClearListValue(kResidents);
  core::ClearListValue(kSections);
  header_.Remove();
  header_ = platform::NewGroup();
  Body().Insert(header_);
  auto bold = [this](const std::string& text, double x, double width) {
    DisplayObject t = platform::NewText({.text = text, .font = "Arial-Bold", .size = 18, .color = theme::kInk});
    core::ResizeLabelForMaxWidth(t, width);
    t.SetAnchor(0, 0.5).SetPosition(x, shape_.headerY);
    header_.Insert(t);
  };
  // The resident's name has the left half less a gap of 20, the section's name the right half.
  // With edges at 40 and 984 the middle is 512, so the names may be 452 and 472 wide before they
  // are shrunk.
  const double middle = (shape_.left + shape_.right) / 2;
  bold(resident, shape_.left, middle - shape_.left - 20);
  bold(section, middle, shape_.right - middle);
  header_.Insert(
      platform::NewLine({{shape_.left, shape_.headerY + 29}, {shape_.right, shape_.headerY + 29}}, theme::kLine, 2));

  DisplayObject body = NewBody();
  const double left = shape_.left, width = shape_.right - shape_.left - 10, box = shape_.boxHeight;
  // Draws one framed edit box and returns its entry number. The caller gives the upper edge, while
  // the shapes are placed by their centre, hence top + height / 2. The frame is 14 wider than the
  // text and shifted by 5, so it runs from left - 2 to left + width + 12, which is 2 beyond the
  // content edge on both sides.
  auto edit = [&](const std::string& text, double top, double height, const std::string& title) {
    // The toolkit's box is white: an outline shows it on the white window.
    DisplayObject frame = platform::NewRoundedRect(left + width / 2 + 5, top + height / 2, width + 14, height + 14, 8);
    frame.SetFill(platform::colors::kWhite).SetStroke(theme::kFrame, 1.5);
    body.Insert(frame);
    core::MultilineEdit e = core::MultilineLabelEdit({.text = text,
                                                      .x = left,
                                                      .y = top + height / 2,
                                                      .width = width,
                                                      .height = height,
                                                      .fontSize = 16,
                                                      .title = title});
    body.Insert(e.group);
    return e.number;
  };
  double y = shape_.top + 16;
  // A section without a level gets one tall box and no drop-down. actionsEntry_ then stays 0,
  // which Send takes as "no actions text".
  if (!info_->HasLevel()) {
    presentEntry_ = edit(info_->CarePlan, y, 2 * box + 70, section);
  } else {
    LevelLine(body, y);
    body.Insert(Caption("New Level of Need:", left + 480, y));
    const double needLeft = left + 650;
    body.Insert(core::SuperDropDown({.width = shape_.right - needLeft,
                                     .left = needLeft,
                                     .y = y,
                                     .list = NeedChoices(),
                                     .name = kNeeds,
                                     .fontSize = 15,
                                     .boxHeight = kDropDownHeight,
                                     .modalTitle = "New Level of Need"}));
    // The list starts on the current level, so a carer who edits only the texts sends that level
    // back unchanged: level 3 is stored as "3" and Send reads it as 3 again.
    body.Insert(core::SetListValue({.name = kNeeds,
                                    .value = std::to_string(info_->LevelofNeed),
                                    .text = LevelWord(info_->LevelofNeed),
                                    .x = needLeft,
                                    .y = y,
                                    .fontSize = 15}));
    y += 34;
    body.Insert(Caption("Description of Present Situation:", left, y));
    presentEntry_ = edit(info_->CarePlan, y + 20, box - 4, "Description of Present Situation");
    // Steps from the first caption to the second. With a box height of 150, the edit box runs from
    // y + 20 to y + 166, and the next caption is centred at y + 192, 26 below it.
    y += 16 + box + 26;
    body.Insert(Caption("Proposed Support Action Plan:", left, y));
    actionsEntry_ = edit(info_->ActionPlan, y + 20, box - 4, "Proposed Support Action Plan");
  }
  const double buttonY = shape_.bottom - 28;
  // The three buttons share one row and one size. At 180 wide, a centre 90 inside an edge sets
  // "Cancel" and "Save" flush with the content's edges.
  auto button = [&](const std::string& text, const std::string& id, double x, std::function<void()> act) {
    body.Insert(core::StandardButton({.text = text,
                                      .listener = core::OnRelease(std::move(act)),
                                      .id = id,
                                      .x = x,
                                      .y = buttonY,
                                      .fontSize = 17,
                                      .bold = true,
                                      .width = 180,
                                      .height = 48}));
  };
  button("Cancel", "cancelProposal", left + 90, [this] { BackToView(); });
  button("Signature", "signature", middle, [this] { OpenSignaturePad(); });
  button("Save", "saveProposal", shape_.right - 90, [this] { AskSave(); });
}

// The form's own entries go, the latest first, so that the numbers of the
// screen beneath stay as they were; they go exactly once.
void ReviewInfoOverlay::EndForm() {
  // The flag is tested and lowered before anything is destroyed, so a repeated call does nothing.
  if (!formOpen_) return;
  formOpen_ = false;
  // The pad lies over the form and must not outlast it. Closing it leaves saved_ alone, so a
  // stored signature still waits after "Cancel".
  CloseSignaturePad();
  core::CloseMultiLineEditor();
  for (int* entry : {&actionsEntry_, &presentEntry_}) {
    // A number of 0 means the entry was never made, as with the actions of a section without a
    // level. It is set back to 0 afterwards so that no stale number is read or destroyed later.
    if (*entry > 0) core::DestroyAMultiLineEdits(*entry);
    *entry = 0;
  }
  // Send looks the level up by this name, so the choice must not linger into a later form that
  // draws no level list.
  core::ClearListValue(kNeeds);
}

void ReviewInfoOverlay::BackToView() {
  // Serves both "Cancel" and a successful save. If the form has already ended, the view is not
  // drawn a second time.
  if (!formOpen_) return;
  EndForm();
  DrawHeader();
  ShowSection();
}

void ReviewInfoOverlay::AskSave() {
  if (State().HaltNav.Truthy() || State().NetworkCallOn.Truthy()) return;
  core::NativeReplaceQuestion(guard(), "Save Changes?", "Your changes will be sent for review?",
                              [this](const core::DialogAnswer& a) {
                                // Only the answer with index 1 sends. After any other the form
                                // stays open with its texts as typed.
                                if (a.index == 1) SaveAnswered();
                              });
}

void ReviewInfoOverlay::SaveAnswered() {
  // Without a stored signature there is nothing to upload, and the proposal goes at once with "0"
  // as its picture id.
  if (!saved_) return Send("0");
  // Held until the signature is up and the proposal is sent, or its upload
  // has failed.
  platform::After(guard(), kUploadDelayMs, core::Holding([this] {
                    // Both callbacks below capture this hold, and whichever one ends the upload
                    // releases it. On success that happens before Send, which asks for a hold of
                    // its own.
                    core::Hold uploading;
                    upload_.Start({.pictures = {{.imageType = "Consent",
                                                 .imageId = std::to_string(params_.clientID),
                                                 .staffIndex = State().StaffIndex.Text(),
                                                 .fileName = kSignatureFile,
                                                 .compressionRate = "1"}},
                                   .post =
                                       [this, uploading](const std::vector<std::string>& ids) {
                                         uploading.Release();
                                         // One picture was given to the upload, so its id is the
                                         // first. On an empty list at() throws instead of reading
                                         // past the end.
                                         Send(ids.at(0));
                                       },
                                   // Its alert is up; the form stays for another try.
                                   .failed =
                                       [uploading] {
                                         uploading.Release();
                                         Ready();
                                       }});
                  }));
}

void ReviewInfoOverlay::Send(const std::string& sigImageID) {
  // The form is read here, after any upload, and not when the question was answered, so the
  // entries must still exist at this point. A level that is missing or no number becomes 0.
  Proposal p{.clientID = params_.clientID,
             .staffIndex = State().StaffIndex.Text(),
             .sectionID = params_.sectionID,
             .level = core::ReadNumber<int>(core::GetListValue(kNeeds).Text()).value_or(0),
             .present = core::GetMultiLineText(presentEntry_),
             .actions = actionsEntry_ > 0 ? core::GetMultiLineText(actionsEntry_) : "",
             .sigImageID = sigImageID};
  // Sent at once even over the multi-record screen: a proposal is no record
  // of the area being recorded.
  ConfirmAndSave({.command = "SaveCRQuiddleChanges",
                  .postData = ProposalBody(p),
                  .direct = true,
                  .holds = true,
                  .accepted = [](const std::string& reply) { return JudgeProposal(reply) != ProposalOutcome::Unknown; },
                  .savedTitle = "",
                  .goBack = false,
                  .onSaved =
                      [this](const std::string& reply) {
                        // Unknown replies are turned away by the accepted test above, so whatever
                        // is not Processed here was queued.
                        core::ShowToast2("Records Saved", JudgeProposal(reply) == ProposalOutcome::Processed
                                                              ? "A new Care Review has been created with your changes."
                                                              : "Your proposed changes will be reviewed.");
                        BackToView();
                      },
                  .failedTitle = core::kUnknownErrorTitle,
                  .failedText = core::kUnknownErrorText});
}

void ReviewInfoOverlay::ForgetSignature() {
  // The file is deleted only when saved_ says one was written. With both flags down, the next
  // proposal goes unsigned unless someone signs again.
  if (saved_) platform::RemoveFile(kSignatureFile, platform::Folder::Temporary);
  drawn_ = saved_ = false;
}

}  // namespace carereview

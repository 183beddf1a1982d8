/*
 * Draws a staff record's lines read-only and carries a leaver or reactivation to the server and
 * back. The drawing helpers hand back a group or the next free y, so a screen can go on stacking
 * its own lines below. The permission and contact tables pair record field indexes with the texts
 * or ids that screens show. A membership change goes out through PostMembershipChange, whose reply
 * JudgeMembership sorts before a message appears. AskLeaver posts nothing itself: the caller's
 * `yes` has to start that.
 */
#include "staff/staff_record_form.h"

#include <memory>

#include "core/link/builders.h"
#include "core/link/server_link.h"
#include "core/state/session.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/placed_text.h"
#include "core/toolkit/replies.h"
#include "core/toolkit/switches.h"
#include "core/toolkit/theme.h"

namespace theme = core::theme;

namespace staff {

using platform::DisplayObject;

// Shapes are placed by their centre, so half the width is added to the left edge: x 210 with width
// 120 is centred on 270 and spans 210 to 330.
DisplayObject ValueBox(const std::string& text, double x, double y, double width) {
  DisplayObject box = platform::NewGroup();
  DisplayObject frame = platform::NewRoundedRect(x + width / 2, y, width, 34, 4);
  frame.SetFill(platform::colors::kWhite).SetStroke(theme::kLine, 1);
  box.Insert(frame);
  // Goes in after the frame, whose white fill would otherwise cover it. The 16 taken off the width
  // leaves 8 clear at each side.
  box.Insert(platform::NewText({.text = text,
                                .x = x + width / 2,
                                .y = y,
                                .width = width - 16,
                                .height = 22,
                                .font = "Arial",
                                .size = 15,
                                .color = theme::kValueInk}));
  return box;
}

double DrawCoreDetails(DisplayObject into, const StaffDetails& d, const RecordLinesLayout& at) {
  double y = at.top;
  // Captures y by reference, so a caption lands on the current line only if it is drawn before y
  // moves on.
  auto caption = [&](const std::string& text) {
    into.Insert(core::PlacedText(text, {.x = at.captionX, .y = y, .size = 15, .font = "Arial-Bold", .anchorY = 0.5}));
  };
  const double x = at.valueX;
  // The mask is a constant, and the record's own PIN is not read. Without this line no gap is
  // left: the name moves up to at.top.
  if (at.pinLine) {
    caption(StaffField(field::kPin)->caption);
    into.Insert(ValueBox(kMaskedPin, x, y, 120));
    y += at.line;
  }
  // Three boxes share this line with gaps of 10: from x 210 they span 210 to 290, 300 to 500 and
  // 510 to 730.
  caption("Name:");
  into.Insert(ValueBox(d[field::kTitle], x, y, 80));
  into.Insert(ValueBox(d[field::kForename], x + 90, y, 200));
  into.Insert(ValueBox(d[field::kSurname], x + 300, y, 220));
  y += at.line;
  for (size_t f : {field::kCategory, field::kRole}) {
    caption(StaffField(f)->caption);
    into.Insert(ValueBox(d[f], x, y, 320));
    y += at.line;
  }
  caption("Address:");
  // Relies on the five address fields having consecutive indexes; only the first line carries the
  // caption.
  for (size_t line = field::kAddress1; line < field::kAddress1 + 5; ++line, y += at.line)
    into.Insert(ValueBox(d[line], x, y, 380));
  // The order of the field indexes is the order on screen, so a field added between these two
  // would be drawn here as well.
  for (size_t f = field::kPostCode; f <= field::kNiNumber; ++f, y += at.line) {
    caption(StaffField(f)->caption);
    into.Insert(ValueBox(d[f], x, y, f == field::kEmail ? 380 : 220));
  }
  return y;
}

// The listener needs the switch's handle before the switch exists, so an empty shared handle is
// made first and the assignment fills it.
platform::Switch ReadOnlySwitch(double left, double top, const std::string& id, bool on) {
  auto self = std::make_shared<platform::Switch>();
  *self = core::CreateYesNoButton(
      {.left = left, .top = top, .id = id, .initState = on, .onSwitch = [self, on](const core::SwitchEvent&) {
         // `on` is the value captured at creation; a flag that changes later shows only once the
         // switch is made anew.
         if (self->Exists()) self->SetState(on);
       }});
  platform::Switch made = *self;
  // The listener holds the handle, which is weak: no cycle keeps the switch.
  return made;
}

// Built on the first call and shared by all callers after that. The kitchen and administrator rows
// repeat one text for view and edit, so a change of wording there has to be made twice.
const std::array<PermissionRow, 5>& Permissions() {
  static const std::array<PermissionRow, 5> rows = {{
      {field::kBasicEditing, "Basic Editing",
       "Users with this setting can add and edit Calendar information. They can record new care plan information and "
       "view care plans.",
       "Users with this setting can record new care plan information and view care plans.",
       ":You can view care plans and record new information"},
      {field::kAdvancedEditing, "Advanced Editing",
       "Users with this setting can add and edit Calendar information, and also can update and change Care Plan "
       "details. They can also access the Care Management Menu under the Staff View Form which allows them to manage "
       "more advanced Care Planning information.",
       "Users with this setting can access the Care Management Menu under the Staff View Form which allows them to "
       "manage more advanced Care Planning information.",
       ":You can edit Care Plan information"},
      {field::kMedication, "Administer Medication",
       "Users with this setting are allows to administer medication.  Used when assessing if staff can automatically "
       "cover certain shifts.",
       "Users with this setting are allows to administer medication.  This setting is required for any users of "
       "Tendwick Medication.",
       ":You are allowed to administer medication"},
      {field::kKitchen, "Kitchen Manager",
       "Users with this setting are able to access the Kitchen Management menu which is accessible from the Staff "
       "View screen.",
       "Users with this setting are able to access the Kitchen Management menu which is accessible from the Staff "
       "View screen.",
       ":You can access the Kitchen Management Menu"},
      {field::kAdministrator, "Administrator",
       "Users with this setting have Administration Access.  Together with the System password, they can access the "
       "Administration Centre of Tendwick.",
       "Users with this setting have Administration Access.  Together with the System password, they can access the "
       "Administration Centre of Tendwick.",
       ":You have Administration Access"},
  }};
  return rows;
}

const char* Description(const PermissionRow& row, Wording wording) {
  switch (wording) {
    case Wording::View:
      return row.view;
    case Wording::Edit:
      return row.edit;
    case Wording::Own:
      return row.own;
  }
  // Reached only by a value outside the enumerators; without it the function could end with no
  // result.
  return row.view;
}

// The ids count address lines from 1 and the field offsets from 0: AddressLine3 starts from
// kAddress1 + 2.
const std::vector<EditField>& ContactFields() {
  static const std::vector<EditField> fields = {
      {"AddressLine1", field::kAddress1, "address"},      {"AddressLine2", field::kAddress1 + 1, "address"},
      {"AddressLine3", field::kAddress1 + 2, "address"},  {"AddressLine4", field::kAddress1 + 3, "address"},
      {"AddressLine5", field::kAddress1 + 4, "address"},  {"PostCode", field::kPostCode, "restrict"},
      {"PrimaryContactNo", field::kPrimaryTel, "number"}, {"SecondaryContactNo", field::kSecondTel, "number"},
      {"ThirdContactNo", field::kThirdTel, "number"},     {"EmailAddress", field::kEmail, "email"},
  };
  return fields;
}

// The search for "Failed" is case-sensitive and comes first, so "SUCCESS, 1 Failed" gives OnRota.
// A reply that matches neither test is Unknown.
MembershipAnswer JudgeMembership(const std::string& reply) {
  if (reply.find("Failed") != std::string::npos) return MembershipAnswer::OnRota;
  if (core::SaysSuccess(reply, "SUCCESS")) return MembershipAnswer::Done;
  return MembershipAnswer::Unknown;
}

void PostMembershipChange(const platform::Guard& owner, MembershipChange change) {
  core::NetworkParamsBuilder body;
  body.Append("StaffID", change.staffId).Append("UpdatedBy", core::State().StaffIndex.Text());
  // Copied out before `change` is moved into the listener: arguments are evaluated in no fixed
  // order, so reading change.command within the call could find an emptied string.
  std::string command = change.command;
  core::PostNetworkData(
      owner,
      [change = std::move(change)](const core::NetworkResponseEvent& e) {
        // Without an arrived reply nothing is judged, and onDone does not run.
        if (!core::ReplyArrived(e)) return;
        switch (JudgeMembership(e.response)) {
          case MembershipAnswer::OnRota:
            return core::ShowSimpleAlert("Staff Member on Rota",
                                         "You cannot process this leaver as they are still active on the rota.  "
                                         "Remove them from the rota first and then process this leaver again.");
          case MembershipAnswer::Done:
            core::ShowToast2("Records Saved", "Your staff record has been updated.");
            // onDone may be left empty, and calling an empty std::function would throw.
            if (change.onDone) change.onDone();
            return;
          case MembershipAnswer::Unknown:
            return core::ShowSimpleAlert(change.unknownTitle, change.unknownText);
        }
      },
      body.postString(), command);
}

void AskLeaver(const platform::Guard& owner, std::function<void()> yes) {
  core::ShowSimpleQuestion(owner, "Are you sure?", "Are you sure you want to process this staff member as a leaver?",
                           [yes = std::move(yes)](const core::DialogAnswer& a) {
                             // Any answer other than button 1 leaves the member as they are. `yes`
                             // is called unchecked, so it must hold a function.
                             if (a.button == 1) yes();
                           });
}

}  // namespace staff

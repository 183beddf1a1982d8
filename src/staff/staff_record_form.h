#pragma once
// What the screens of one staff record share: the record's lines drawn
// read-only (value boxes under their captions, the PIN always "****"), the
// permission switches with the wording of each screen, the editors' text
// fields, and the leaver and reactivation post of the administrator's view
// and editor, which is one judgement of the home's answer.
//
// What tells the screens apart:
//
//   screen                 PIN line                     permissions' wording   unknown answer to a leaver
//   staffRecordAdminView   always, masked               ViewWording            "unknown Error"
//   staffRecordAdminEdit   MobileHideStaffPINS reads 0  EditWording            "Unkown Error"
//   staffView              always, masked               OwnWording             (no leaver)
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "platform/display.h"
#include "platform/lifetime.h"
#include "platform/widget_button.h"
#include "staff/staff_record.h"

namespace staff {

// A white box with a value in it, its left edge at x and its middle at y.
platform::DisplayObject ValueBox(const std::string& text, double x, double y, double width);

struct RecordLinesLayout {
  double captionX = 20, valueX = 210, top = 0, line = 44;
  bool pinLine = true;
};
// Draws the core details, PIN (masked) to NI number, into `into`; gives the
// middle of the line below the last.
double DrawCoreDetails(platform::DisplayObject into, const StaffDetails& record, const RecordLinesLayout& layout);

// A yes/no switch that shows a flag and undoes every touch.
platform::Switch ReadOnlySwitch(double left, double top, const std::string& id, bool on);

enum class Wording { View, Edit, Own };
struct PermissionRow {
  size_t field;
  const char* caption;
  const char* view;  // the administrator's view
  const char* edit;  // the administrator's editor
  const char* own;   // the member's own record
};
// Basic editing, advanced editing, administer medication, kitchen manager,
// administrator: the administrator's screens list them in this order.
const std::array<PermissionRow, 5>& Permissions();
const char* Description(const PermissionRow& row, Wording wording);

// One text field of the editors: its registry id, the record field it
// starts from and the characters it takes.
struct EditField {
  const char* id;
  size_t field;
  const char* type;
};
// The contact lines that both editors hold, address line 1 to e-mail.
const std::vector<EditField>& ContactFields();

// The home's answer to a leaver or a reactivation.
enum class MembershipAnswer { OnRota, Done, Unknown };
// "Failed" anywhere wins over "SUCCESS"; a web page is no success.
MembershipAnswer JudgeMembership(const std::string& reply);

struct MembershipChange {
  std::string command;  // ProcessStaffLeaver or ReactiveStaffMember
  std::string staffId;
  std::string unknownTitle, unknownText;
  std::function<void()> onDone;  // after the notice
};
// Posts the change for that member, by the signed-in one, and tells the
// user what the home said; the entries of the screen stay on any failure.
void PostMembershipChange(const platform::Guard& owner, MembershipChange change);
// "Are you sure?" before a leaver; "Yes" calls `yes`.
void AskLeaver(const platform::Guard& owner, std::function<void()> yes);

}  // namespace staff

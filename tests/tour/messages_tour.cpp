// Tour rows of the message reading, the inbox and composer, and the
// contacts directory and editor.
#include "core/state/session.h"
#include "platform/value.h"
#include "tests/support/tour.h"

namespace driver {
namespace {

using platform::MakeParams;

// The home's manager, who has unread messages and may edit contacts.
void Manager(Driver&) {
  auto& s = core::State();
  s.StaffIndex = 104;
  s.StaffName = "Helen Marsh";
  s.AdminFlag = 1;
  s.SeniorFlag = 1;
}

TourRegistrar rows({
    // Before signing out: her unread messages come first.
    {.scene = "staffMessages",
     .prepare = Manager,
     .params =
         [] {
           return MakeParams({{"paramData1", 0}, {"paramData2", "None"}, {"paramData3", "1"}});
         }},
    // The older look, at sign-in.
    {.scene = "staffMessages_NoSign",
     .prepare =
         [](Driver&) {
           core::State().StaffIndex = 101;
           core::State().StaffName = "Signing In...";
         },
     .params =
         [] {
           return MakeParams({{"paramData3", "0"}});
         }},
    {.scene = "staffMessages2",
     .params =
         [] {
           return MakeParams({{"StaffName", "Amy Holt"}, {"StaffID", 101}, {"Direction", "In"}});
         }},
    {.scene = "messages", .prepare = Manager},
    {.scene = "newMessage",
     .prepare = Manager,
     .params =
         [] {
           return MakeParams({{"fromID", 101}});
         },
     .overlayOver = "messages"},
    {.scene = "contacts", .prepare = Manager},
    {.scene = "contacts_add",
     .prepare = Manager,
     .params =
         [] {
           return MakeParams({{"ContactID", 503},
                              {"Category", ""},
                              {"Source", "Contacts"},
                              {"SourceID", 0},
                              {"ClientID", -1},
                              {"ClientName", ""}});
         }},
});

}  // namespace
}  // namespace driver

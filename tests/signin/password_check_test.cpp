// The gate passes straight on to the screen it was given.
#include "core/navigation/navigation.h"
#include "tests/signin/journey.h"

namespace signin {
namespace {

class PasswordGate : public Journey {};

TEST_F(PasswordGate, ItOpensTheTargetWithItsTableAndGoingBackSkipsIt) {
  Open("agencyLogin");
  auto table = platform::MakeParams({{"StaffIDParam", 104}, {"Source", "staffView"}});
  core::LoadScreenPassword("changePin", "slideLeft", table, 50);
  d().Settle();
  ASSERT_EQ(d().Scene(), "changePin");
  EXPECT_EQ(platform::CurrentScene()->Parameters(), table);
  EXPECT_EQ(core::GetPreviousScreen(), "agencyLogin");
  ASSERT_TRUE(core::GoBack());
  d().Settle();
  EXPECT_EQ(d().Scene(), "agencyLogin");
}

}  // namespace
}  // namespace signin

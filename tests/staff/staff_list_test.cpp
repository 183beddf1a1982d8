// The staff list reader: what each use sends, how it decodes and what it keeps.
#include "staff/staff_list.h"

#include <gtest/gtest.h>

namespace staff {
namespace {

std::vector<std::string> Names(const std::vector<StaffListRow>& rows) {
  std::vector<std::string> names;
  for (const auto& r : rows) names.push_back(r.StaffName);
  return names;
}

TEST(StaffListReader, EachUseDecodesAndKeepsAsItsCallersExpect) {
  // A current member whose name came escaped twice with angle entities, one
  // with an ampersand entity, and a former member.
  const std::string reply = "101¬Amy%2520&lt;AH&gt;¬1|102¬Tom%20&amp;%20Jo¬2|109¬Rita%20Cole¬0|";
  struct Case {
    StaffListUse use;
    std::string param;
    std::vector<std::string> names;
  };
  for (const Case& c : {
           Case{StaffListUse::Picker, "", {"Amy <AH>", "Tom &amp; Jo", "Rita Cole"}},
           Case{StaffListUse::EveryMember, "AllRes", {"Amy%20&lt;AH&gt;", "Tom & Jo", "Rita Cole"}},
           Case{StaffListUse::CurrentMembers, "AllRes", {"Amy%20&lt;AH&gt;", "Tom & Jo"}},
           Case{StaffListUse::TrainingMatrix, "", {"Amy%20&lt;AH&gt;", "Tom & Jo"}},
       }) {
    SCOPED_TRACE(c.param + " " + c.names.front());
    EXPECT_EQ(StaffListParam(c.use), c.param);
    EXPECT_EQ(Names(ReadStaffList(reply, c.use)), c.names);
  }
}

TEST(StaffListReader, FieldsAreCutBeforeTheyAreDecoded) {
  // An escaped separator in a name stays in the name, and a row cut short
  // reads as a former member without a name rather than shifting fields.
  auto rows = ReadStaffList("101¬Ann%7CMarie¬1|102", StaffListUse::EveryMember);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].StaffID, "101");
  EXPECT_EQ(rows[0].StaffName, "Ann|Marie");
  EXPECT_TRUE(rows[0].Current());
  EXPECT_EQ(rows[1].StaffID, "102");
  EXPECT_EQ(rows[1].StaffName, "");
  EXPECT_FALSE(rows[1].Current());
  EXPECT_TRUE(ReadStaffList("", StaffListUse::Picker).empty());
}

TEST(StaffListReader, FormerMembersBeginAtTheFirstStatusZero) {
  auto rows = ReadStaffList("1¬A¬1|2¬B¬3|3¬C¬0|4¬D¬0", StaffListUse::EveryMember);
  EXPECT_EQ(FirstFormerMember(rows), 2u);
  EXPECT_EQ(FirstFormerMember(ReadStaffList("1¬A¬1", StaffListUse::EveryMember)), 1u);
}

}  // namespace
}  // namespace staff

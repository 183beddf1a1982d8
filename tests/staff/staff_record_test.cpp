// The staff record as every staff record screen reads it.
#include "staff/staff_record.h"

#include <gtest/gtest.h>

#include <string>

namespace staff {
namespace {

// A record whose fields are their own numbers, with some set apart.
std::string Reply(const std::string& forename, const std::string& basic, const std::string& admin) {
  std::string reply;
  for (int n = 1; n <= 41; ++n) {
    // Fields count from 1, so the surname, the fourth, reads "f4"; 3, 33 and 34 take the values
    // passed in.
    std::string value = n == 3 ? forename : n == 33 ? basic : n == 34 ? admin : "f" + std::to_string(n);
    reply += value + "ç";
  }
  return reply + "Æ";
}

TEST(StaffRecordReader, AnEncodedSeparatorInANameMovesNoLaterField) {
  // "Fran%C3%A7oise": the home percent-encoded the "ç" of the name.
  StaffDetails d = StaffDetails::FromReply(Reply("Fran%C3%A7oise", "1", "0"));
  EXPECT_EQ(d[field::kForename], "Françoise");
  EXPECT_EQ(d[field::kSurname], "f4");
  EXPECT_TRUE(d.Flag(field::kBasicEditing));
  // Decoding before cutting would split the name into "Fran" and "oise" and push each later field
  // on by one, so that field 34 would hold the "1" of field 33.
  EXPECT_FALSE(d.Flag(field::kAdministrator)) << "basic editing must not read as administration";
}

TEST(StaffRecordReader, EntitiesFlagsShortRowsAndLaterRows) {
  StaffDetails d = StaffDetails::FromReply("1234çMrçTom%20&amp;%20JoçAçCare&lt;1&gt;ç" + std::string("Æ9çX"));
  EXPECT_EQ(d[field::kForename], "Tom & Jo");
  EXPECT_EQ(d[field::kCategory], "Care&lt;1&gt;") << "no other entity is decoded";
  // The row has five fields, so the status is missing, and a missing status must not make a
  // leaver.
  EXPECT_EQ(d[field::kStatus], "") << "a field past the end is empty";
  EXPECT_FALSE(d.HasLeft());
  // "Æ" ends the first row; the "9" after it would be the next row's PIN.
  EXPECT_EQ(d[field::kPin], "1234") << "only the first row is read";
  // A flag is on for exactly "1"; even " 1" is off, as nothing is trimmed.
  for (const char* odd : {"", "yes", "2", " 1"}) {
    StaffDetails f = StaffDetails::FromReply(Reply("A", odd, odd));
    EXPECT_FALSE(f.Flag(field::kBasicEditing)) << "'" << odd << "'";
  }
  EXPECT_TRUE(StaffDetails::FromReply(Reply("A", "1", "1")).Flag(field::kAdministrator));
}

TEST(StaffRecordReader, ANewRecordHoldsTheDefaultsOfTheTable) {
  StaffDetails d = StaffDetails::New();
  EXPECT_EQ(d[field::kPin], "TBA");
  // The name joins forename and surname and leaves out the title.
  EXPECT_EQ(d.Name(), "New Staff Member");
  EXPECT_EQ(d[field::kTitle], "Mrs");
  EXPECT_EQ(d[field::kPinChange], "1");
  EXPECT_EQ(d[field::kLeftOn], " ");
  EXPECT_EQ(d[field::kStatus], "1");
  EXPECT_EQ(d[field::kRotaOrder], "0");
  EXPECT_EQ(StaffField(field::kPin)->sentAs, std::string()) << "a PIN is never sent back";
}

}  // namespace
}  // namespace staff

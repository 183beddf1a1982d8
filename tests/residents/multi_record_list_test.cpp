#include "residents/multi_record_list.h"

#include <gtest/gtest.h>

#include <limits>

namespace residents {
namespace {

TEST(MultiRecordList, CountsAndIdsOutsideAnIntsRangeReadSafely) {
  // Found by fuzzing: a count of 1e30 was converted to an int out of range,
  // and an id above the range of long long came out negative.
  auto list = ReadResidentList(
      R"({"clients":[{"id":18446744073709551615,"urgentIssues":1e30,"outstandingIssues":-1e30},)"
      R"({"id":-3,"urgentIssues":"2","outstandingIssues":"99999999999"},{"id":7,"urgentIssues":2.7}]})");
  ASSERT_TRUE(list);
  ASSERT_EQ(list->clients.size(), 3u);
  EXPECT_EQ(list->clients[0].id, "18446744073709551615");
  EXPECT_EQ(list->clients[0].urgentIssues, std::numeric_limits<int>::max());
  EXPECT_EQ(list->clients[0].outstandingIssues, 0);
  EXPECT_EQ(list->clients[1].id, "-3");
  EXPECT_EQ(list->clients[1].urgentIssues, 2);
  EXPECT_EQ(list->clients[1].outstandingIssues, 0);
  EXPECT_EQ(list->clients[2].urgentIssues, 2);
  EXPECT_FALSE(ReadResidentList("[1,2]"));
  EXPECT_FALSE(ReadResidentList("{\"clients\":"));
}

}  // namespace
}  // namespace residents

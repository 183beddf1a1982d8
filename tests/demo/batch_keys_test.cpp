// The demo home reads a batch's unescaped bodies by each command's keys.
#include <gtest/gtest.h>

#include "demo/batch_keys.h"

namespace demo {
namespace {

TEST(BatchKeys, ValuesRunToTheNextKeyTheCommandExpects) {
  auto fields = CutBatchParams(
      "SiteCode=S&DeviceName=Lounge Tablet&SystemCode=TWLau&Comment=Tea & cake = 2&"
      "Time=Fluid=1&MCID=1007",
      {"Comment", "MCID"});
  ASSERT_TRUE(fields);
  EXPECT_EQ(*fields, (Fields{{"SiteCode", "S"},
                             {"DeviceName", "Lounge Tablet"},
                             {"SystemCode", "TWLau"},
                             {"Comment", "Tea & cake = 2&Time=Fluid=1"},
                             {"MCID", "1007"}}));
  auto json = CutBatchParams("SiteCode=S&DeviceName=D&SystemCode=TWLau&{\"Comment\":\"a&b=c\"}", {""});
  ASSERT_TRUE(json);
  EXPECT_EQ(json->back(), (std::pair<std::string, std::string>{"", "{\"Comment\":\"a&b=c\"}"}));
  EXPECT_FALSE(CutBatchParams("SiteCode=S&DeviceName=D&SystemCode=T&MCID=1", {"Comment", "MCID"}));
  EXPECT_FALSE(CutBatchParams("DeviceName=D", {}));
}

}  // namespace
}  // namespace demo

#include "core/toolkit/deep_copies.h"

#include <gtest/gtest.h>

namespace core {
namespace {

using platform::List;
using platform::MakeParams;
using platform::Value;

TEST(TableExtras, ADeepCopySharesNoNestedListOrTable) {
  List row{7, "Tea", Value(MakeParams({{"colour", "brown"}}))};
  platform::Params options = MakeParams({{"list", List{Value(row)}}, {"title", "Drinks"}});
  platform::Params copy = deepCopyTable(options);
  EXPECT_EQ(*copy, *options);
  copy->at("list").MutableList()[0].MutableList().push_back("extra");
  copy->at("list").MutableList()[0].MutableList()[2].AsTable()->insert_or_assign("colour", "green");
  const List& original = options->at("list").AsList()[0].AsList();
  EXPECT_EQ(original.size(), 3u);
  EXPECT_EQ(platform::Field(original[2].AsTable(), "colour"), Value("brown"));
}

TEST(TableExtras, CopyingIntoATargetKeepsItsOtherKeys) {
  platform::Params target = MakeParams({{"keep", 1}, {"title", "old"}});
  deepCopyToTable(MakeParams({{"title", "new"}}), target);
  EXPECT_EQ(*target, *MakeParams({{"keep", 1}, {"title", "new"}}));
  deepCopyToTable(nullptr, target);
  EXPECT_EQ(target->size(), 2u);
  EXPECT_TRUE(deepCopyTable(nullptr)->empty());
}

TEST(TableExtras, IndexOfCountsFromOneAndComparesTablesByIdentity) {
  Value a = List{1}, same = a, equal = List{1};
  List list{"x", "x", a, 3};
  EXPECT_EQ(indexOf(list, "x"), 1);
  EXPECT_EQ(indexOf(list, 3), 4);
  EXPECT_EQ(indexOf(list, "3"), -1) << "no conversion";
  EXPECT_EQ(indexOf(list, same), 3);
  EXPECT_EQ(indexOf(list, equal), -1);
  EXPECT_EQ(indexOf({}, 1), -1);
}

}  // namespace
}  // namespace core

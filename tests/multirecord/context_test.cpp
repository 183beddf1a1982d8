// The multi-record context: what the JSON service's resident becomes, the
// order of the areas, and the pending record's life.
#include <gtest/gtest.h>

#include "core/state/session.h"
#include "multirecord/context.h"

namespace multirecord {
namespace {

// Takes one resident from JSON text to a context with a pending record, a stage to a test. The
// same text starts each stage, so its details matter: the ids and the age are numbers, there are
// no allergies, one prompt is listed but off, and Sleep stands before Bath or Shower. Reading
// keeps that order, and only joining the extra areas sorts the monitoring list. The context then
// holds at most one pending record, which exists from the choice of an area and is replaced by the
// next choice.
constexpr const char* kEdith = R"({
  "id": "5e0b7c1a-93d2-4f6e-8a15-c2d4e6f80a17", "clientId": 7, "name": "Edith Carr",
  "forename": "Edith", "surname": "Carr", "age": 87, "room": "4", "roomSuffix2": "a",
  "outstandingTasks": [
    {"description": "Fluid Intake", "imagePath": "fluid", "status": {"id": 3}, "detail": {"uriSegment": "fluid"},
     "instance": {"id": 1007, "quickFacts": ["Aim for 1500ml a day"], "frequencyNarrative": "Every 2 hours",
                  "prompts": [{"lookupValue": "TwoStaff", "state": false}, {"lookupValue": "UseThickner", "state": true}]}}
  ],
  "monitoringAreas": [
    {"description": "Sleep", "imagePath": "sleep", "detail": {"uriSegment": "sleep"}, "instance": {"id": 25007}},
    {"description": "Bath or Shower", "imagePath": "bath", "detail": {"uriSegment": "bath"},
     "instance": {"id": 21007, "prompts": [{"lookupValue": "TwoStaff", "state": true}]}}
  ]})";

TEST(MultiRecordClientData, ReadsTheResidentAndTheirAreas) {
  auto data = ReadClientData(kEdith);
  ASSERT_TRUE(data);
  // The JSON has the number 7, and the client keeps it as text, as it does the age and the
  // instance id below.
  EXPECT_EQ(data->clientId, "7");
  EXPECT_EQ(data->age, "87");
  EXPECT_FALSE(data->allergies) << "absent: the overview says None";
  ASSERT_EQ(data->outstandingTasks.size(), 1u);
  const RecordingArea& task = data->outstandingTasks[0];
  EXPECT_EQ(task.statusId, 3);
  EXPECT_EQ(task.mcid, "1007");
  EXPECT_EQ(task.quickFacts, std::vector<std::string>{"Aim for 1500ml a day"});
  // Being listed is not enough: this prompt is in the JSON with its state false, and only a true
  // state counts.
  EXPECT_FALSE(task.Prompted("TwoStaff"));
  EXPECT_TRUE(task.Prompted("UseThickner"));
  // Index 1 is Bath or Shower, because reading alone leaves the areas in the order they came.
  EXPECT_TRUE(data->monitoringAreas[1].Prompted("TwoStaff"));

  // A resident must be a JSON object, so valid JSON of another shape is refused just like broken
  // text. The area list is the other way round: it must be an array, and an object is refused.
  for (const char* bad : {"", "not json", "[1, 2]", "\"text\""}) EXPECT_FALSE(ReadClientData(bad)) << bad;
  EXPECT_FALSE(ReadAreaList("{}"));
}

TEST(MultiRecordClientData, ExtraAreasJoinAndGeneralNoteLeads) {
  auto data = ReadClientData(kEdith);
  auto extra = ReadAreaList(R"([{"description": "General Note", "imagePath": "generalNote",
                                 "detail": {"uriSegment": "generalNote"}, "instance": {"id": -1}},
                                {"description": "Activities", "detail": {"uriSegment": "activities"},
                                 "instance": {"id": 27007}}])");
  ASSERT_TRUE(extra);
  AddExtraAreas(*data, *extra);
  std::vector<std::string> order;
  for (const auto& a : data->monitoringAreas) order.push_back(a.description);
  // The rest follow by name, not by arrival: Sleep came before Bath or Shower in the resident's
  // own list and ends up after it.
  EXPECT_EQ(order, (std::vector<std::string>{"General Note", "Activities", "Bath or Shower", "Sleep"}));
  EXPECT_EQ(data->outstandingTasks.size(), 1u) << "tasks keep the server's order and are not joined";
}

TEST(MultiRecordContext, ChoosingAnAreaStartsAFreshRecordAndPostsFillIt) {
  // Cleared first, so that the 7 found below can only have come from CreateNewContext.
  core::State().ClientID = 0;
  auto context = CreateNewContext(*ReadClientData(kEdith));
  EXPECT_EQ(core::State().ClientID.Text(), "7");

  // Nothing pending: nothing changes.
  context->UpdatePendingRecord("SaveFluid4", "body", "250ml", "05/03 14:20");
  context->AddImageToPendingRecord("img1.jpg");
  EXPECT_FALSE(context->pendingRecord);

  const RecordingArea& bath = context->source.monitoringAreas[1];
  context->SetPendingRecord(bath);
  context->pendingRecord->additionalStaff = "guid";
  context->AddImageToPendingRecord("img2.jpg");
  context->AddImageToPendingRecord("img1.jpg");
  // Kept for comparison: choosing the very same area again must still give a new record, without
  // the carer and images put on this one.
  auto first = context->pendingRecord;
  context->SetPendingRecord(bath);
  EXPECT_NE(context->pendingRecord, first) << "replaced, never merged";
  EXPECT_TRUE(context->pendingRecord->additionalStaff.IsEmpty());
  EXPECT_TRUE(context->pendingRecord->images.empty());
  EXPECT_EQ(context->pendingRecord->description, "Bath or Shower");
  EXPECT_EQ(context->pendingRecord->imagePath, "bath");

  // Added against name order, so the check below would notice if the images were sorted.
  context->AddImageToPendingRecord("img2.jpg");
  context->AddImageToPendingRecord("img1.jpg");
  context->UpdatePendingRecord("SaveBathJson", "SiteCode=x", "", "05/03 ");
  EXPECT_EQ(context->pendingRecord->images, (std::vector<std::string>{"img2.jpg", "img1.jpg"}));
  // A command and a body make the record count as posted, even though the detail given here is
  // empty.
  EXPECT_TRUE(context->pendingRecord->Posted());
  EXPECT_EQ(context->pendingRecord->datetime, "05/03 ");
}

}  // namespace
}  // namespace multirecord

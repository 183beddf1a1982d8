// The batch save's rules: what each record becomes, the pictures put in
// place of their placeholders, how a reply is judged, and the notices.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "multirecord/batch_save.h"
#include "platform/http.h"

namespace multirecord {
namespace {

std::shared_ptr<PendingRecord> Record(const std::string& command, const std::string& body,
                                      std::vector<std::string> images = {}, platform::Value staff = {}) {
  auto r = std::make_shared<PendingRecord>();
  r->command = command;
  r->body = body;
  r->images = std::move(images);
  r->additionalStaff = staff;
  return r;
}

TEST(BatchSave, EachRecordTravelsUnescapedWithItsPicturesInPlace) {
  std::string note = "{\"ImageID1\":\"[img_2.jpg]\",\"Comment\":\"Tea & cake = 2\"}";
  Batch batch =
      BuildBatch({Record("SaveActivityJson",
                         "SiteCode=S&DeviceName=Lounge%20Tablet&SystemCode=TWLau&" +
                             platform::EscapeForServer("{\"ImageID1\":\"[img_1.jpg]\",\"ImageID2\":\"[img_3.jpg]\"}"),
                         {"img_1.jpg", "img_3.jpg"}, "guid-7"),
                  Record("AddResidentNoteJSON", "SiteCode=S&" + platform::EscapeForServer(note), {"img_2.jpg"})});
  ASSERT_EQ(batch.uploads.size(), 3u);
  EXPECT_EQ(batch.uploads[2].fileName, "img_2.jpg");
  EXPECT_EQ(batch.uploads[2].entry, 2);
  EXPECT_EQ(batch.entries[1].params, "SiteCode=S&" + note);

  std::vector<int> held = ApplyUploads(batch, {{.id = 1, .filename = "img_1.jpg", .serverId = "501"},
                                               {.id = 2, .filename = "img_3.jpg", .serverId = "502"},
                                               {.id = 3, .filename = "img_2.jpg", .serverId = "503"}});
  EXPECT_TRUE(held.empty());
  EXPECT_EQ(batch.entries[0].params,
            "SiteCode=S&DeviceName=Lounge Tablet&SystemCode=TWLau&{\"ImageID1\":\"501\",\"ImageID2\":\"502\"}");
  EXPECT_EQ(batch.entries[1].params, "SiteCode=S&{\"ImageID1\":\"503\",\"Comment\":\"Tea & cake = 2\"}");

  auto json = nlohmann::json::parse(BatchJson(batch.entries));
  EXPECT_EQ(json["monitoring"][0]["id"], 1);
  EXPECT_EQ(json["monitoring"][0]["additionalStaff"], "guid-7");
  EXPECT_FALSE(json["monitoring"][1].contains("additionalStaff"));
  EXPECT_EQ(json["monitoring"][1]["command"], "AddResidentNoteJSON");
}

TEST(BatchSave, ARecordWhosePictureDidNotGoUpIsHeldBack) {
  for (core::BatchUploadEntry failed : {core::BatchUploadEntry{.id = 2, .filename = "b.jpg", .isError = true},
                                        core::BatchUploadEntry{.id = 2, .filename = "b.jpg", .serverId = "../x"}}) {
    Batch batch =
        BuildBatch({Record("A", "x=[a.jpg]", {"a.jpg"}), Record("B", "y=[b.jpg]", {"b.jpg"}), Record("C", "z=1")});
    std::vector<int> held = ApplyUploads(batch, {{.id = 1, .filename = "a.jpg", .serverId = "77"}, failed});
    EXPECT_EQ(held, std::vector<int>{2});
    ASSERT_EQ(batch.entries.size(), 2u);
    EXPECT_EQ(batch.entries[0].params, "x=77");
    EXPECT_EQ(batch.entries[1].id, 3) << "the others keep their places";
  }
}

TEST(BatchSave, OnlyAnAnsweredSuccessCountsAsSaved) {
  struct Case {
    std::string reply;
    std::vector<int> saved, failed;
    bool malformed = false, critical = false;
  };
  std::vector<int> sent = {1, 2, 3};
  for (const Case& c : std::vector<Case>{
           {R"([{"id":1,"result":"SUCCESS"},{"id":2,"result":"SUCCESS"},{"id":3,"result":"SaveOK"}])", {1, 2, 3}, {}},
           {R"([{"id":1,"result":""},{"id":2,"result":"NOT SUPPORTED"},{"id":3,"result":"SUCCESS"}])", {3}, {1, 2}},
           {R"([{"id":1,"result":"User Not Active"},{"id":2,"result":"FAILED"},{"id":3,"result":"OK"}])", {3}, {1, 2}},
           // A reply that leaves records out has not saved them.
           {R"([{"id":2,"result":"SUCCESS"}])", {2}, {1, 3}},
           {R"([{"id":-1,"result":""}])", {}, {}, false, true},
           {"<html>", {}, {}, true},
           {R"({"id":1})", {}, {}, true}}) {
    SCOPED_TRACE(c.reply);
    BatchOutcome o = JudgeBatchReply(c.reply, sent, {});
    EXPECT_EQ(o.malformed, c.malformed);
    EXPECT_EQ(o.critical, c.critical);
    EXPECT_EQ(o.saved, c.saved);
    EXPECT_EQ(o.failed, c.failed);
  }
  BatchOutcome held = JudgeBatchReply(R"([{"id":1,"result":"SUCCESS"},{"id":3,"result":"SUCCESS"}])", {1, 3}, {2});
  EXPECT_EQ(held.failed, std::vector<int>{2});
}

TEST(BatchSave, TheNoticesCountTheRecords) {
  EXPECT_EQ(SubmitErrorText(2, 1),
            "2 records have been saved successfully. 1 record failed to save. Please try again "
            "or contact support.");
  EXPECT_EQ(SubmitErrorText(1, 3),
            "1 record has been saved successfully. 3 records failed to save. Please try again "
            "or contact support.");
  EXPECT_EQ(SubmitErrorText(0, 2), "2 records failed to save. Please try again or contact support.");
  EXPECT_EQ(CompleteText(1, "Edith Carr"), "You have recorded 1 monitoring area for Edith Carr.");
  EXPECT_EQ(CompleteText(4, "Edith Carr"), "You have recorded 4 monitoring areas for Edith Carr.");
}

}  // namespace
}  // namespace multirecord

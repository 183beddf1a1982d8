// The offline store's readers: a post made offline cut into its values and
// queued, a synchronised data set stored under names the server chose and
// answered back, and a database file that is not what the store wrote.
#include <unistd.h>

#include <fstream>

#include "core/offline/offline.h"
#include "fuzz.h"
#include "platform/files.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  platform::SetDataRoot(fuzz::ScratchRoot("offline-store"));
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  std::string path = platform::PathOf(core::kOfflineDatabase, platform::Folder::Documents);
  std::remove(path.c_str());
  auto [first, second] = fuzz::TwoTexts(fuzz::Text(data + 1, size - 1));
  switch (data[0] % 3) {
    case 0: {
      // Table name, then the column list, then the rows.
      auto [table, rest] = fuzz::TwoTexts(first);
      // The settings table sends a password to protected storage, which
      // answers on the event loop: not a reader.
      if (table == "GetSystemSettingsMob") break;
      core::Rows rows = core::GetListDatasetFromResponse(second, true, "Æ", "ç");
      core::StoreDataSet(table, rest, rows);
      core::StoreDataSet("GetPreAssessmentSummary", rest, rows);
      (void)core::OfflineResponse({"GetPreAssessmentSummary"});
      (void)core::OfflineResponse({table, second});
      break;
    }
    case 1: {
      fuzz::Check(core::OfflinePost(first, second) == "SUCCESS;COMPLETED", "a post is queued");
      (void)core::OfflinePost("Assessment_PersonalDetails_AssessmentUpdate", first);
      auto posts = core::QueuedPosts();
      fuzz::Check(posts.size() == 2 && posts[0].command == first && posts[0].postData == second,
                  "queued posts come back as they were made");
      break;
    }
    default: {
      std::ofstream(path, std::ios::binary) << first;
      (void)core::OfflineResponse({"GetCarePlan_AssessmentPersonalDetails", second});
      (void)core::OfflineResponse({"GetPreAssessmentSummary"});
      (void)core::QueuedPosts();
      break;
    }
  }
  return 0;
}

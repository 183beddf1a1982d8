// The files of the documents folder that the client reads back at start:
// the settings, the console choice, the care service group and location,
// the failed sign-in count and the offline lock. The input is written as
// each file, as a damaged or foreign file would be found there.
#include <unistd.h>

#include <fstream>

#include "core/files/local_files.h"
#include "core/offline/offline.h"
#include "core/state/session.h"
#include "fuzz.h"
#include "platform/files.h"

namespace {

void Put(const std::string& name, const std::string& content) {
  std::ofstream(platform::PathOf(name, platform::Folder::Documents), std::ios::binary | std::ios::trunc) << content;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  platform::SetDataRoot(fuzz::ScratchRoot("local-files"));
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto [first, second] = fuzz::TwoTexts(fuzz::Text(data, size));
  std::string last = core::LastLine(first);
  fuzz::Check(last.find('\n') == std::string::npos, "a last line holds no line break");
  (void)core::NameValueFields(last);

  Put("settings.txt", first);
  Put("consoleMode.txt", second);
  Put("csglocation.txt", first);
  Put("attempts.txt", first);
  Put(core::kOfflineLockFile, first);
  core::LoadSettingsFile();
  core::LoadCSGLocationID();
  (void)core::GetAttempts();
  for (size_t field = 0; field <= 10; ++field) (void)core::OfflineField(field);
  (void)core::LoginOfflineName();
  // What was read must write back as a line the reader takes again.
  core::CreateSettingsFile();
  core::LoadSettingsFile();
  return 0;
}

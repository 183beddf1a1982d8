// What the server link takes from replies before it becomes part of an
// address or a file name: the site directory's answer, the registration
// answers, the picture and upload names built from ids, and the escaping
// that every value sent goes through.
#include "core/link/directory.h"
#include "core/link/pictures.h"
#include "core/link/upload_then_post.h"
#include "core/link/uploads.h"
#include "core/toolkit/replies.h"
#include "fuzz.h"
#include "launcher/registration.h"
#include "platform/files.h"
#include "platform/http.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string input = fuzz::Text(data, size);
  auto [reply, id] = fuzz::TwoTexts(input);

  fuzz::Check(platform::Unescape(platform::EscapeForServer(input)) == input, "escaping is undone exactly");
  for (size_t n = 0; n <= 8; ++n) (void)core::DirectoryField(reply, n);
  launcher::DirectoryAnswer answer = launcher::ReadDirectoryAnswer(reply);
  fuzz::Check(!answer.known || (!answer.host.empty() && !answer.port.empty()), "a known site has its server");
  for (auto business :
       {launcher::BusinessReply::Opens, launcher::BusinessReply::Refused, launcher::BusinessReply::Unknown})
    (void)launcher::JudgeVerifyReply(reply, business);
  (void)launcher::JudgeRegisterReply(reply);

  // An upload's reply is the stored picture's id.
  std::string uploaded = core::trim(reply);
  if (core::UploadThenPost::IsPictureId(uploaded))
    fuzz::Check(core::IsSafeServerId(uploaded), "a picture id from an upload is a plain id");

  for (const char* type : {"Resident", "Resident2", "ScoreMappingImage", "Note"}) {
    core::PictureRequest picture{.type = type, .id = id, .siteGuid = reply};
    std::string name = core::PictureCacheName(picture);
    fuzz::Check(name.empty() || platform::IsSafeFileName(name), "a cache name is a plain file name");
    std::string url = core::PictureDownloadUrl(picture);
    fuzz::Check(url.find_first_of(" \r\n#") == std::string::npos, "a picture address holds nothing unescaped");
  }
  core::PictureRequest named{.type = "Note", .fileName = id};
  if (!id.empty())
    fuzz::Check(core::PictureCacheName(named).empty() || core::IsSafeServerName(id), "a file name is checked");
  if (core::IsSafeServerName(id)) {
    fuzz::Check(platform::IsSafeFileName(id), "a safe server name is a safe file name");
    (void)core::VideoUploadUrl({.fileName = id, .videoId = id, .guidStore = id});
  }
  return 0;
}

#pragma once
// Recording a memory: the residents it may be for, which of them are
// chosen, and the post that saves it for all of them at once.
#include <string>
#include <vector>

#include "platform/value.h"

namespace careplan {

struct MemoryResident {
  std::string id;  // the client id: sent, and names the resident's picture
  std::string name;
  bool chosen = false;
};

// The residents of the "|"/"¬" reply, in its order. The resident in hand
// (`clientId`, compared as a number) starts chosen, and so does the one
// resident of a reply with a single row.
std::vector<MemoryResident> MemoryResidents(const std::string& reply, const std::string& clientId);
std::vector<std::string> ChosenIds(const std::vector<MemoryResident>& residents);

// The screen's FFUser parameter as sent: 0 when it is absent.
std::string MemoryFFUser(const platform::Value& parameter);

struct MemoryPost {
  std::string staffIndex, ffUser;
  std::vector<std::string> residentIds;
  std::string comment, url;
  // 0 for an empty slot, an uploaded picture's id, or a video's code.
  std::string imageId1, imageId2;
};
// The fields of SaveMemory in order; every id in MCID is followed by ","
// and only the texts typed are escaped.
std::string MemoryPostData(const MemoryPost& memory);

}  // namespace careplan

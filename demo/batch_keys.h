#pragma once
// The batch save of the multi-record screen sends each record's form body
// with its values unescaped, so an "&" or "=" that a carer typed stands in
// it as it was typed. The home can still read such a body because it knows
// each command's keys and their order: a value runs from its key to the
// next key it expects. A save command that may come in a batch names its
// keys here, in the DEMO_AREA of its own file.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "demo/request.h"

namespace demo {

// The keys after the site fields (SiteCode, DeviceName, SystemCode), in
// order; "" as the last key stands for a field without a key (the JSON
// record of the newer forms), which runs to the end.
void BatchKeys(std::string command, std::vector<std::string> keys);
const std::vector<std::string>* FindBatchKeys(std::string_view command);

// The fields of an unescaped body, cut at the keys; none when a key is
// missing or out of order.
std::optional<Fields> CutBatchParams(std::string_view params, const std::vector<std::string>& keys);

}  // namespace demo

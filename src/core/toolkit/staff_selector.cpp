#include "core/toolkit/staff_selector.h"

#include <cstdio>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>

#include "core/link/pictures.h"
#include "core/link/server_link.h"
#include "core/state/session.h"
#include "core/toolkit/images.h"
#include "core/toolkit/kit_style.h"
#include "core/toolkit/modal_frame.h"
#include "core/toolkit/replies.h"
#include "core/toolkit/theme.h"
#include "platform/files.h"
#include "platform/loop.h"
#include "platform/stage.h"

namespace core {
namespace {

constexpr double kWatchMs = 250;

std::string Field(const nlohmann::json& o, const char* key) {
  auto it = o.find(key);
  if (it == o.end() || it->is_null()) return "";
  if (it->is_string()) return it->get<std::string>();
  return it->dump();
}

// A staff member's id keeps its kind: the batch save hands it on as chosen.
// A whole number beyond what a double holds exactly stays text.
platform::Value Id(const nlohmann::json& o) {
  constexpr long long kExact = 1LL << 53;
  auto it = o.find("id");
  if (it != o.end() && it->is_number_integer()) {
    bool exact = it->is_number_unsigned() ? it->get<unsigned long long>() <= static_cast<unsigned long long>(kExact)
                                          : it->get<long long>() >= -kExact && it->get<long long>() <= kExact;
    if (exact) return it->get<long long>();
  }
  if (it != o.end() && it->is_number_float()) return it->get<double>();
  return Field(o, "id");
}

// The pictures of one selector: files already cached show at once, the
// others are fetched once each, and every row on show that waits for one
// gets it when it comes.
struct StaffPictures {
  platform::Lifetime life;
  std::map<std::string, std::vector<platform::DisplayObject>> waiting;

  void Show(platform::DisplayObject placeholder, const std::string& id, double size) {
    PictureRequest request{.type = "StaffGuid", .id = id};
    std::string name = PictureCacheName(request);
    if (id.empty() || name.empty()) return;
    if (platform::FileExists(name, platform::Folder::Temporary)) {
      Replace(placeholder, name, size);
      return;
    }
    auto& rows = waiting[id];
    rows.push_back(std::move(placeholder));
    if (rows.size() > 1) return;
    CachedPicture(life.guard(), request, [this, id, name, size](const std::string& path) {
      auto rows = std::move(waiting[id]);
      waiting.erase(id);
      if (path.empty()) {
        std::fprintf(stderr, "Failed to load profile picture for %s\n", name.c_str());
        return;
      }
      // Rows that the list has deleted meanwhile are left alone.
      for (auto& row : rows)
        if (row.Exists()) Replace(row, name, size);
    });
  }

  // `name` is the picture's file in the temporary folder.
  static void Replace(platform::DisplayObject placeholder, const std::string& name, double size) {
    platform::DisplayObject parent = placeholder.Parent();
    platform::DisplayObject portrait = NewRoundProfilePicture(name, size);
    portrait.SetPosition(placeholder.X(), placeholder.Y());
    placeholder.Remove();
    parent.Insert(portrait);
  }
};

platform::DisplayObject StaffRow(const std::shared_ptr<StaffPictures>& pictures, const ListRowParams& row,
                                 double height) {
  platform::DisplayObject group = platform::NewGroup();
  double size = height - 20;
  // Until its picture comes, the ring alone, as the round portrait draws it
  // (asking the portrait for a file that is not there yet would log a
  // failure for every row).
  platform::DisplayObject placeholder = platform::NewGroup();
  platform::DisplayObject ring = platform::NewImage("Images/white_circle.png", size + 4, size + 4);
  ring.SetFill(theme::kKitRing);
  placeholder.Insert(ring);
  placeholder.SetPosition(size / 2 + 2, height / 2);
  group.Insert(placeholder);
  double textX = size + 4 + 8;
  platform::DisplayObject name = ModalText(row.text.Text(), 18, "regular", style().textColorDark);
  name.SetAnchor(0, 0.5);
  name.SetPosition(textX, height / 2 - 11);
  group.Insert(name);
  std::string role = row.item.size() > 2 ? row.item[2].Text() : "";
  platform::DisplayObject roleText = ModalText(role, 16, "regular", style().textColorLightGray);
  roleText.SetAnchor(0, 0.5);
  roleText.SetPosition(textX, height / 2 + 11);
  group.Insert(roleText);
  pictures->Show(placeholder, row.value.Text(), size);
  return group;
}

void WatchLoading(platform::DisplayObject loading) {
  platform::After(loading.guard(), kWatchMs, [loading]() mutable {
    if (LinkRequestsInFlight() == 0) {
      loading.Remove();
      return;
    }
    WatchLoading(loading);
  });
}

void OpenPicker(const ModalListOptions& caller, ChoiceList rows) {
  ModalListOptions o = caller;
  o.list = std::move(rows);
  o.showSearch = true;
  o.subtitleFontWeight = "regular";
  o.subtitleFontSize = 16;
  auto pictures = std::make_shared<StaffPictures>();
  o.itemRenderer = [pictures](const ListRowParams& row, double height, double) {
    return StaffRow(pictures, row, height);
  };
  ShowModalListView(o);
}

}  // namespace

ChoiceList StaffRowsFromReply(const std::string& reply) {
  ChoiceList rows;
  nlohmann::json parsed = nlohmann::json::parse(reply, nullptr, false);
  if (parsed.is_discarded() || !parsed.is_array()) return rows;
  for (const auto& staff : parsed) {
    if (!staff.is_object()) continue;
    rows.push_back({Id(staff), Field(staff, "name"), Field(staff, "Role")});
  }
  return rows;
}

void ShowModalStaffSelector(const ModalListOptions& options) {
  platform::DisplayObject loading = NewModalGroup();
  platform::DisplayObject box =
      platform::NewRoundedRect(platform::kCanvasWidth / 2, platform::kCanvasHeight / 2, 240, 90, 16);
  box.SetFill(platform::colors::kWhite);
  loading.Insert(box);
  platform::DisplayObject text = ModalText("LOADING...", 24, "medium", style().textColorDark);
  text.SetAnchor(0.5, 0.5);
  text.SetPosition(platform::kCanvasWidth / 2, platform::kCanvasHeight / 2);
  loading.Insert(text);

  MakeNetworkCall(loading.guard(),
                  [loading, caller = options](const NetworkResponseEvent& reply) mutable {
                    loading.Remove();
                    if (!ReplyArrived(reply)) return;
                    OpenPicker(caller, StaffRowsFromReply(reply.response));
                  },
                  "Additional_StaffRecord", {State().StaffIndex.Text()});

  // The link does not call back when the request fails for good (it opens
  // the error screen instead), nor while the app is suspended: once nothing
  // is in flight and no reply came, the box goes.
  WatchLoading(loading);
}

}  // namespace core

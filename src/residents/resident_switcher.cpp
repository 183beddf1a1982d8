// The resident switcher of the care plan screens: a panel that slides in
// from the right with the home's residents (and visitors from sister homes)
// on its Active tab and former residents on its Historic tab. A choice sets
// the chosen resident and closes with RecordsChanged 3; choosing a visitor
// also switches to the visitor's site and to the signed-in person's staff
// record there. Closing by the side tab puts back whatever was chosen before.
#include <algorithm>
#include <map>

#include "core/link/pictures.h"
#include "core/navigation/navigation.h"
#include "core/navigation/section_maps.h"
#include "core/screen.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/cooledit.h"
#include "core/toolkit/lists.h"
#include "platform/loop.h"
#include "platform/scene.h"
#include "platform/transition.h"
#include "residents/monitoring_picker.h"

namespace core {
namespace {

using platform::Color;
using platform::DisplayObject;

constexpr double kPanelLeft = 640, kPanelTop = 62, kPanelWidth = 384;
constexpr double kListTop = 168;
constexpr Color kTeal = Color::Rgb(0x19, 0xBA, 0xB2);
constexpr Color kLightTeal = Color::Rgb(0xA8, 0xE1, 0xDE);
constexpr Color kInk = Color::Rgb(2, 56, 91);
constexpr const char* kSearchField = "txtSearch";

DisplayObject Text(const std::string& text, double left, double y, double size, const char* font, Color color) {
  DisplayObject label = platform::NewText({.text = text, .font = font, .size = size, .color = color});
  label.SetAnchor(0, 0.5).SetPosition(left, y);
  return label;
}

class ResidentSwitcher final : public Screen {
  void Create(const Params&) override {
    StoreExternalSiteUser();
    auto& s = State();
    DisplayObject shade = platform::NewRect(kPanelLeft + kPanelWidth / 2 - 4, 415, kPanelWidth + 8, 706);
    shade.SetFill(Color::Rgb(0, 0, 0).WithAlpha(0.18));
    View().Insert(shade);
    DisplayObject panel = platform::NewRect(kPanelLeft + kPanelWidth / 2, 415, kPanelWidth, 706);
    panel.SetFill(platform::colors::kWhite);
    panel.OnTouch([](const platform::TouchEvent&) { return true; });
    View().Insert(panel);
    DisplayObject tab = CarePlanResidentSelect([this](const platform::TouchEvent& e) { return OnSideTab(e); });
    tab.SetX(kPanelLeft - 20 - 1004);
    // The tab's arrow points the way the panel goes back.
    tab.Child(1).Child(0).SetRotation(0);
    View().Insert(tab);
    if (CoolEdit_GetHandle(kSearchField)) CoolEdit_Destroy(kSearchField);
    CoolEdit2({.startText = "",
               .x = kPanelLeft + 20,
               .y = kPanelTop + 30,
               .width = kPanelWidth - 40,
               .id = kSearchField,
               .group = View(),
               .type = "restrict",
               .listener = [this](const platform::TouchEvent&) { OnSearch(); },
               .addSearch = true});
    (void)s;
    DrawTabs();
  }

  void Show(platform::Phase phase) override {
    if (phase != platform::Phase::Did) return;
    if (!State().FFCode.Text().empty()) return;  // a relative's device lists nobody
    Request("");
  }

  void Destroy() override {
    if (CoolEdit_GetHandle(kSearchField)) CoolEdit_Destroy(kSearchField);
  }

  // Tabs and the list.

  void DrawTabs() {
    tabs_.Remove();
    tabs_ = platform::NewGroup();
    auto title = [&](const char* text, double x, bool shown) {
      DisplayObject label = platform::NewText({.text = text,
                                               .font = shown ? "Arial-Bold" : "Arial",
                                               .size = 18,
                                               .color = shown ? kInk : Color::Rgb(110, 110, 115)});
      label.SetPosition(x, 138);
      label.OnTap([this](const platform::TouchEvent&) {
        // Either title turns the tabs over, the one shown too.
        historic_ = !historic_;
        DrawTabs();
        ShowList();
        return true;
      });
      tabs_.Insert(label);
      if (shown) {
        DisplayObject line = platform::NewRect(x, 152, label.Width() + 6, 3);
        line.SetFill(kTeal);
        tabs_.Insert(line);
      }
    };
    title("Active", kPanelLeft + 110, !historic_);
    title("Historic", kPanelLeft + 270, historic_);
    View().Insert(tabs_);
  }

  void ShowList() {
    if (list_.Exists()) list_.View().Remove();
    shown_.clear();
    for (size_t i = 0; i < rows_.size(); ++i) {
      int st = rows_[i].Status;
      if (historic_ ? st == 0 : (st == 1 || st == 2)) shown_.push_back(i);
    }
    list_ = CreateListView({.left = kPanelLeft,
                            .top = kListTop,
                            .width = kPanelWidth,
                            .height = 540,
                            .onRowRender = [this](const platform::TableRow& row) { DrawRow(row); },
                            .onRowTouch = [this](const platform::RowTouchEvent& e) { OnRowTouch(e); },
                            .onScroll = [this](const platform::ScrollEvent& e) { OnListScroll(e); }});
    View().Insert(list_.View());
    LoadStandardListView(list_, shown_.size(), {.rowHeight = historic_ ? 55.0 : 90.0});
    if (note_) note_.ToFront();
    State().HaltNav = platform::Value();
  }

  void DrawRow(const platform::TableRow& row) {
    size_t n = static_cast<size_t>(row.index - 1);
    if (n >= shown_.size()) return;
    const MonResidentRow& r = rows_[shown_[n]];
    DisplayObject group = row.group;
    if (historic_) {
      group.Insert(Text(r.DisplayName, 24, row.height / 2, 17, "Arial", kInk));
      return;
    }
    DisplayObject ring = platform::NewCircle(50, 45, 32);
    ring.SetFill(kTeal);
    group.Insert(ring);
    auto it = paths_.find(r.ClientGuid);
    if (it != paths_.end() && !it->second.empty()) {
      DisplayObject disc = platform::NewContainer(60, 60);
      disc.SetPosition(50, 45);
      DisplayObject picture = platform::NewImageFile(it->second);
      double w = picture.Width(), h = picture.Height();
      if (w > 0 && h > 0) picture.SetScale(60 / std::min(w, h));
      disc.Insert(picture);
      disc.SetMask("Images/circle_mask_small.png");
      group.Insert(disc);
    }
    bool visitor = r.Status == 2;
    double top = visitor ? 24 : 34;
    group.Insert(Text(r.NameAlone, 96, top, 17, "Arial-Bold", kInk));
    group.Insert(Text(r.RoomAlone, 96, top + 22, 15, "Arial", Color::Rgb(90, 90, 96)));
    if (visitor)
      group.Insert(Text("Visitor: " + r.SiteName, 96, top + 44, 14, "Arial-Bold", Color::Rgb(0x2A, 0x9D, 0x96)));
    DisplayObject divider = platform::NewRect(kPanelWidth / 2, row.height - 0.5, kPanelWidth - 24, 1);
    divider.SetFill(kLightTeal);
    group.Insert(divider);
  }

  // Requests and replies.

  void Request(const std::string& search) {
    State().HaltNav = 1;
    MakeNetworkCall(
        guard(), [this](const NetworkResponseEvent& e) { OnReply(e.response); }, kMonResidentsCommand,
        MonResidentsParameters("AllRes2", "-1", search));
  }

  void OnReply(const std::string& reply) {
    auto& s = State();
    if (reply.find("User Not Active") != std::string::npos) {
      ReplyIsUsable({.response = reply});
      s.HaltNav = platform::Value();
      return;
    }
    rows_ = ReadMonResidentRows(reply);
    if (rows_.empty() && searching_) {
      ShowSimpleAlert("No " + s.ResidentPlural.Text() + " found", "The search term entered has 0 results.");
      searching_ = false;
      CoolEdit_SetText(kSearchField, "");
      Request("");
      return;
    }
    ShowHundredNote(rows_.size() >= 100);
    if (rows_.empty()) {
      ShowList();
      return;
    }
    LoadPictures();
  }

  void LoadPictures() {
    size_t active = static_cast<size_t>(
        std::count_if(rows_.begin(), rows_.end(), [](const MonResidentRow& r) { return r.Status > 0; }));
    if (active == 0) {
      historic_ = true;
      DrawTabs();
      ShowList();
      return;
    }
    progress_.Remove();
    progress_ = platform::NewGroup();
    progress_.Insert(Text("Loading Images...", kPanelLeft + 110, 400, 18, "Arial-Bold", kInk));
    DisplayObject track = platform::NewRect(kPanelLeft + kPanelWidth / 2, 430, 300, 12);
    track.SetFill(Color::Rgb(220, 224, 230));
    progress_.Insert(track);
    bar_ = platform::NewRect(kPanelLeft + 42, 430, 0.01, 12);
    bar_.SetAnchor(0, 0.5).SetFill(kTeal);
    progress_.Insert(bar_);
    View().Insert(progress_);
    waiting_ = active;
    total_ = active;
    int generation = ++generation_;
    // The first rows are the active ones: their pictures come first.
    for (size_t i = 0; i < active && i < rows_.size(); ++i) {
      const MonResidentRow& r = rows_[i];
      if (!IsPlainServerId(r.ClientGuid) || (!r.SiteGuid.empty() && !IsPlainServerId(r.SiteGuid))) {
        platform::Soon(guard(), [this, generation] { PictureDone(generation); });
        continue;
      }
      std::string guid = r.ClientGuid;
      CachedPicture(guard(), {.type = "Resident2", .id = guid, .siteGuid = r.SiteGuid},
                    [this, guid, generation](const std::string& path) {
                      if (generation == generation_) paths_[guid] = path;
                      PictureDone(generation);
                    });
    }
  }

  void PictureDone(int generation) {
    if (generation != generation_ || waiting_ == 0) return;
    --waiting_;
    bar_.SetSize(300.0 * static_cast<double>(total_ - waiting_) / static_cast<double>(total_), 12);
    if (waiting_ > 0) return;
    progress_.Remove();
    ShowList();
  }

  void OnSearch() {
    if (State().HaltNav.Truthy()) return;
    searching_ = true;
    Request(CoolEdit_GetText(kSearchField));
  }

  // The note for long lists shows while the list is touched.
  void ShowHundredNote(bool show) {
    note_.Remove();
    if (!show) return;
    auto& s = State();
    note_ = platform::NewGroup();
    DisplayObject box = platform::NewRoundedRect(kPanelLeft + kPanelWidth / 2, 700, kPanelWidth - 30, 60, 8);
    box.SetFill(kInk);
    note_.Insert(box);
    note_.Insert(Text("These results contains more than 100 " + s.ResidentPlural.Text(), kPanelLeft + 28, 688, 13,
                      "Arial-Bold", platform::colors::kWhite));
    note_.Insert(Text("Please use the Search to find additional " + s.ResidentPlural.Text(), kPanelLeft + 28, 712, 13,
                      "Arial", platform::colors::kWhite));
    note_.SetAlpha(0);
    View().Insert(note_);
  }

  void OnListScroll(const platform::ScrollEvent& e) {
    if (!note_) return;
    platform::CancelTransitions(note_);
    if (e.phase == platform::ScrollPhase::Began || e.phase == platform::ScrollPhase::Moved)
      platform::TransitionTo(note_, {.alpha = 1, .time = 200, .delay = 300});
    else
      platform::TransitionTo(note_, {.alpha = 0, .time = 1000, .delay = 500});
  }

  // Choosing and closing.

  void OnRowTouch(const platform::RowTouchEvent& e) {
    if (e.phase != platform::RowTouchPhase::Release || State().NetworkCallOn.Truthy()) return;
    size_t n = static_cast<size_t>(e.row.index - 1);
    if (n < shown_.size()) Choose(rows_[shown_[n]]);
  }

  void Choose(const MonResidentRow& r) {
    auto& s = State();
    struct Before {
      platform::Value site, client, guid, external, changed;
    } before{s.SiteGUID, s.ClientID, s.ClientGuid, s.ExternalClient, s.RecordsChanged};
    auto undo = [before] {
      auto& st = State();
      st.SiteGUID = before.site;
      st.ClientID = before.client;
      st.ClientGuid = before.guid;
      st.ExternalClient = before.external;
      st.RecordsChanged = before.changed;
      ShowSimpleAlert("Staff Record Mapping Error",
                      "You are not able to access this " + st.ResidentPlural.Text() + " record.");
    };
    // The switch remembered at opening is kept until the choice holds, so
    // that a refused mapping can leave everything as it was.
    ResetExternalSiteUser(true);
    auto choose = [r] {
      auto& st = State();
      ResetExternalSiteUser();
      st.RecordsChanged = 3;
      st.ClientID = r.MCID;
      st.ClientGuid = r.ClientGuid;
      st.SiteGUID = r.SiteGuid;
      st.ExternalClient = r.Status == 2;
    };
    if (r.SiteGuid.empty()) {
      choose();
      Close();
      return;
    }
    // The site GUID becomes the identity of every request: only a plain id may.
    if (!IsPlainServerId(r.SiteGuid)) {
      undo();
      return;
    }
    s.SiteGUID = r.SiteGuid;
    s.HaltNav = 1;
    MakeNetworkCall(guard(),
                    [this, choose, undo](const NetworkResponseEvent& e) {
                      auto& st = State();
                      st.HaltNav = platform::Value();
                      auto index = platform::ParseNumber(trim(DecodeReply(e.response)));
                      if (!index) {
                        undo();
                        return;
                      }
                      choose();
                      st.StoredStaffIndex = st.StaffIndex;
                      st.StaffIndex = *index;
                      Close();
                    },
                    "Staff_ConvertStaffGuid", {s.StaffGuid.Text()});
  }

  bool OnSideTab(const platform::TouchEvent& e) {
    if (e.phase != platform::TouchPhase::Ended || State().NetworkCallOn.Truthy()) return true;
    RestoreExternalSiteUser();
    Close();
    return true;
  }

  static void Close() {
    platform::HideOverlay(platform::Effect::SlideRight, 400);
    State().OverlayShow = false;
  }

  std::vector<MonResidentRow> rows_;
  std::vector<size_t> shown_;
  std::map<std::string, std::string> paths_;
  bool historic_ = false, searching_ = false;
  size_t waiting_ = 0, total_ = 0;
  int generation_ = 0;
  platform::TableView list_;
  DisplayObject tabs_, progress_, bar_, note_;
};

platform::SceneRegistrar<ResidentSwitcher> registrar("residentSelectOverlay");

}  // namespace
}  // namespace core

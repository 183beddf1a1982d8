/*
 * Fetches the home's residents for an overlay panel, loads the pictures of the active ones where
 * they are wanted, and makes the tapped resident the one the shared state points to. A request
 * runs from Request through OnReply and LoadPictures to ShowList, with PictureDone counting the
 * pictures in between. FillList turns lines into table rows, and a tap on a row goes through
 * OnRowTouch to Choose. The site and staff in the shared state are stored at opening, so each way
 * out has to settle them before Close.
 */
#include "residents/resident_switcher.h"
#include "core/relatives.h"

#include <algorithm>

#include "core/link/pictures.h"
#include "core/navigation/navigation.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/cooledit.h"
#include "core/toolkit/replies.h"
#include "core/toolkit/table_lists.h"
#include "core/toolkit/theme.h"
#include "platform/loop.h"
#include "platform/scene.h"
#include "platform/stage.h"

namespace theme = core::theme;

namespace residents {
using namespace core;

using platform::Color;
using platform::DisplayObject;

DisplayObject ResidentSwitcher::Text(const std::string& text, double left, double y, double size, const char* font,
                                     Color color) {
  // The anchor is at the left edge and half the height, so left is where the text starts and y is
  // its middle line.
  DisplayObject label = platform::NewText({.text = text, .font = font, .size = size, .color = color});
  label.SetAnchor(0, 0.5).SetPosition(left, y);
  return label;
}

void ResidentSwitcher::Create(const Params&) {
  // While the panel is open the home's own site and staff ask for the list.
  StoreExternalSiteUser();
  // The field is known by name across screens, so one left from an earlier opening is removed
  // before BuildPanel runs.
  if (CoolEdit_GetHandle(kSearchField)) CoolEdit_Destroy(kSearchField);
  // The header beneath does nothing while an overlay is open, so it is
  // dimmed and its touches are taken until the panel closes.
  DisplayObject header =
      platform::NewRect(platform::kCanvasWidth / 2, kPanelTop / 2, platform::kCanvasWidth, kPanelTop);
  header.SetFill(platform::colors::kWhite.WithAlpha(0.6));
  header.OnTouch([](const platform::TouchEvent&) { return true; });
  View().Insert(header);
  BuildPanel();
}

void ResidentSwitcher::Show(platform::Phase phase) {
  if (phase != platform::Phase::Did) return;
  if (core::RelativesMode()) return;  // a relative's device lists nobody
  Request("");
}

void ResidentSwitcher::Destroy() {
  if (CoolEdit_GetHandle(kSearchField)) CoolEdit_Destroy(kSearchField);
}

// Requests and replies.

void ResidentSwitcher::Request(const std::string& search) {
  MakeNetworkCall(guard(), Holding([this](const NetworkResponseEvent& e) { OnReply(e.response); }),
                  kMonResidentsCommand, MonResidentsParameters("AllRes2", "-1", search));
}

void ResidentSwitcher::Search(const std::string& text) {
  // A relative may not look through the home's residents: no search either.
  if (State().HaltNav.Truthy() || core::RelativesMode()) return;
  // Set before the request goes out, because OnReply reads it to tell a search without results
  // from a home without residents.
  searching_ = true;
  Request(text);
}

void ResidentSwitcher::EndSearch() {
  if (State().HaltNav.Truthy() || core::RelativesMode()) return;
  // Cleared before the full list is asked for, so that an empty reply to it is not reported as a
  // failed search.
  searching_ = false;
  OnSearchEnded();
  Request("");
}

void ResidentSwitcher::OnReply(const std::string& reply) {
  auto& s = State();
  // An unusable reply leaves rows_ and the list on show as they were.
  if (!ReplyIsUsable({.response = reply})) return;
  rows_ = ReadMonResidentRows(reply);
  if (rows_.empty() && searching_) {
    ShowSimpleAlert("No " + s.ResidentPlural.Text() + " found", "The search term entered has 0 results.");
    // Has to be cleared before the new request. If the full list came back empty as well, the flag
    // would otherwise bring the same alert and request round again without end.
    searching_ = false;
    OnSearchEnded();
    Request("");
    return;
  }
  OnRows();
  if (rows_.empty()) {
    ShowList();
    return;
  }
  LoadPictures();
}

void ResidentSwitcher::LoadPictures() {
  // Counts the rows with a status above 0. With none there is nothing to fetch, and returning
  // early also keeps total_ from being zero in PictureDone's division.
  size_t active = static_cast<size_t>(
      std::count_if(rows_.begin(), rows_.end(), [](const MonResidentRow& r) { return r.Status > 0; }));
  if (active == 0) {
    ShowWithoutActive();
    return;
  }
  if (!WantsPictures()) {
    ShowList();
    return;
  }
  progress_.Remove();
  progress_ = platform::NewGroup();
  progress_.Insert(Text("Loading Images...", kPanelLeft + 110, 400, 18, "Arial-Bold", theme::kNavy));
  DisplayObject track = platform::NewRect(kPanelLeft + kPanelWidth / 2, 430, 300, 12);
  track.SetFill(theme::kBand);
  progress_.Insert(track);
  bar_ = platform::NewRect(kPanelLeft + 42, 430, 0.01, 12);
  bar_.SetAnchor(0, 0.5).SetFill(theme::kKitTeal);
  progress_.Insert(bar_);
  View().Insert(progress_);
  // Both are set before the loop, because the callbacks it starts count waiting_ down and measure
  // the bar against total_.
  waiting_ = active;
  total_ = active;
  int generation = ++generation_;
  // The first rows are the active ones: their pictures come first. The
  // screen stays held until each has come or failed.
  for (size_t i = 0; i < active && i < rows_.size(); ++i) {
    const MonResidentRow& r = rows_[i];
    if (!IsPlainServerId(r.ClientGuid) || (!r.SiteGuid.empty() && !IsPlainServerId(r.SiteGuid))) {
      // A row whose ids are not plain gets no fetch but is still counted, or waiting_ would never
      // come down to zero and the list would not appear.
      platform::Soon(guard(), Holding([this, generation] { PictureDone(generation); }));
      continue;
    }
    std::string guid = r.ClientGuid;
    CachedPicture(guard(), {.type = "Resident2", .id = guid, .siteGuid = r.SiteGuid},
                  Holding([this, guid, generation](const std::string& path) {
                    // Kept by resident and not by position, so a path still fits after a search
                    // has changed the order. The guid is copied into the callback because rows_
                    // may have been replaced by then.
                    if (generation == generation_) paths_[guid] = path;
                    PictureDone(generation);
                  }));
  }
}

void ResidentSwitcher::PictureDone(int generation) {
  // Drops answers belonging to an earlier list, and any that come after the count has run out,
  // which would otherwise take it below zero.
  if (generation != generation_ || waiting_ == 0) return;
  --waiting_;
  // With 10 pictures in all and 4 still awaited the bar is 300 * 6 / 10 = 180 wide.
  bar_.SetSize(300.0 * static_cast<double>(total_ - waiting_) / static_cast<double>(total_), 12);
  if (waiting_ > 0) return;
  progress_.Remove();
  ShowList();
}

std::string ResidentSwitcher::PicturePath(const MonResidentRow& r) const {
  // A resident whose picture was not fetched and one whose fetch gave no path both come out as an
  // empty string.
  auto it = paths_.find(r.ClientGuid);
  return it == paths_.end() ? "" : it->second;
}

// The list.

void ResidentSwitcher::FillList(double top, double height, std::vector<SwitcherLine> lines) {
  if (list_.Exists()) list_.View().Remove();
  // Stored before the table is created, since the render callback reads lines_.
  lines_ = std::move(lines);
  list_ = CreateListView({.left = kPanelLeft,
                          .top = top,
                          .width = kPanelWidth,
                          .height = height,
                          .onRowRender =
                              [this](const platform::TableRow& row) {
                                size_t n = static_cast<size_t>(row.index - 1);
                                if (n < lines_.size()) DrawLine(row, lines_[n]);
                              },
                          .onRowTouch = [this](const platform::RowTouchEvent& e) { OnRowTouch(e); },
                          .onScroll = [this](const platform::ScrollEvent& e) { OnListScroll(e); }});
  View().Insert(list_.View());
  const Color line = theme::kListLine;
  for (const auto& l : lines_) {
    // A line without a row number is a heading. Lines go in unsorted and unskipped, so table row n
    // + 1 is always lines_[n], which the drawing and the touch both rely on.
    bool heading = !l.row;
    list_.InsertRow({.height = l.height,
                     .isCategory = heading,
                     .rowColor = heading ? theme::kListHeading : platform::colors::kWhite,
                     .lineColor = line});
  }
  Ready();
}

// Choosing and closing.

void ResidentSwitcher::OnRowTouch(const platform::RowTouchEvent& e) {
  if (e.phase != platform::RowTouchPhase::Release || State().NetworkCallOn.Truthy()) return;
  size_t n = static_cast<size_t>(e.row.index - 1);
  // The checks run from left to right: the line must exist, must not be a heading, and its row
  // number must still lie within rows_.
  if (n < lines_.size() && lines_[n].row && *lines_[n].row < rows_.size()) Choose(rows_[*lines_[n].row]);
}

void ResidentSwitcher::Choose(const MonResidentRow& r) {
  auto& s = State();
  // Taken before anything is changed. The site is overwritten further down while the mapping is
  // still being asked for, and undo needs the value from before.
  struct Before {
    platform::Value site, client, guid, external, changed;
  } before{s.SiteGUID, s.ClientID, s.ClientGuid, s.ExternalClient, s.RecordsChanged};
  // Puts the five values back and leaves the panel open, so another resident can be chosen.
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
  // Holds its own copy of the row, because it may run only when the reply comes and rows_ could
  // have changed by then.
  auto choose = [r] {
    auto& st = State();
    ResetExternalSiteUser();
    st.RecordsChanged = 3;
    LeaveAssessmentMode();
    st.ClientID = r.MCID;
    // The name of the resident chosen before is no longer the chosen one's:
    // the care plan writes the new name when the resident's card comes.
    st.ClientName = "";
    st.ClientGuid = r.ClientGuid;
    st.SiteGUID = r.SiteGuid;
    st.ExternalClient = r.Status == 2;
  };
  // A resident without a site of their own needs no mapping of the staff record, so the choice
  // holds at once and no request is made.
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
  // Set ahead of the call so that the request is made under the resident's site. From here on a
  // failure has to go through undo.
  s.SiteGUID = r.SiteGuid;
  MakeNetworkCall(guard(), Holding([choose, undo](const NetworkResponseEvent& e) {
                    auto& st = State();
                    // Only a reply that reads as a number after trimming is a mapping; with
                    // anything else the choice is refused and the former resident stays.
                    auto index = platform::ParseNumber(trim(DecodeReply(e.response)));
                    if (!index) {
                      undo();
                      return;
                    }
                    choose();
                    // The present index is saved before the next line replaces it; the other way
                    // round it would be lost. Both follow choose(), whose reset of the external
                    // user would otherwise come after them.
                    st.StoredStaffIndex = st.StaffIndex;
                    st.StaffIndex = *index;
                    Close();
                  }),
                  "Staff_ConvertStaffGuid", {s.StaffGuid.Text()});
}

bool ResidentSwitcher::OnCloseTouch(const platform::TouchEvent& e) {
  if (e.phase != platform::TouchPhase::Ended || State().NetworkCallOn.Truthy()) return true;
  // Closing without a choice puts back what was stored at opening, where a choice that holds lets
  // it go. It has to happen before the panel is hidden.
  RestoreExternalSiteUser();
  Close();
  return true;
}

void ResidentSwitcher::Close() {
  platform::HideOverlay(platform::Effect::SlideRight, 400);
  State().OverlayShow = false;
}

}  // namespace residents

#pragma once
// The resident switchers of the care plan screens: panels that slide in
// from the right over the screen beneath and list the home's residents,
// visitors from sister homes and former residents, with a search on the
// server. A choice sets the chosen resident and closes with RecordsChanged
// 3; choosing a visitor also switches to the visitor's site and to the
// signed-in person's staff record there. Closing without a choice puts back
// the other site that was in force when the panel opened.
//
// This base holds all of that. The variants draw the panel, the search
// controls and the list, and say which rows the list shows and how.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/screen.h"
#include "platform/widget_scroll.h"
#include "residents/monitoring_picker.h"

namespace residents {

// One line of a switcher's list: a resident (a position in the reply), or
// a heading when `row` is empty.
struct SwitcherLine {
  std::optional<size_t> row;
  std::string heading;
  double height = 40;
};

class ResidentSwitcher : public core::Screen {
 protected:
  // The panel stands along the right-hand edge, below the header.
  static constexpr double kPanelLeft = 640, kPanelTop = 62, kPanelWidth = 384, kPanelHeight = 706;
  static constexpr const char* kSearchField = "txtSearch";

  // A text whose left edge is at `left` and whose middle is at `y`.
  static platform::DisplayObject Text(const std::string& text, double left, double y, double size, const char* font,
                                      platform::Color color);

  // The panel and its controls; the other site's switch is already put aside.
  virtual void BuildPanel() = 0;
  // Shows rows_ (their pictures fetched, where wanted) through FillList.
  virtual void ShowList() = 0;
  virtual void DrawLine(const platform::TableRow& row, const SwitcherLine& line) = 0;
  // A reply has replaced the rows; not called for a search that found nobody.
  virtual void OnRows() {}
  // Rows came, none of them active: there are no pictures to wait for.
  virtual void ShowWithoutActive() { ShowList(); }
  // A search has ended: the variant empties its field.
  virtual void OnSearchEnded() {}
  // Whether the active residents' pictures are fetched before the list shows.
  virtual bool WantsPictures() const { return true; }
  virtual void OnListScroll(const platform::ScrollEvent& e) { (void)e; }

  // Asks for the residents whose names hold `text`, unless the guard is up.
  void Search(const std::string& text);
  // Ends a search and asks for everyone, unless the guard is up.
  void EndSearch();
  // Replaces the list by these lines; showing a list frees the screen.
  void FillList(double top, double height, std::vector<SwitcherLine> lines);
  // The resident's picture file, or "" while there is none.
  std::string PicturePath(const MonResidentRow& r) const;
  // The close control: puts back the other site remembered at opening.
  bool OnCloseTouch(const platform::TouchEvent& e);
  // Closes with a slide to the right.
  static void Close();

  std::vector<MonResidentRow> rows_;
  bool searching_ = false;
  platform::TableView list_;

 private:
  void Create(const platform::Params& params) final;
  void Show(platform::Phase phase) final;
  void Destroy() final;

  void Request(const std::string& search);
  void OnReply(const std::string& reply);
  void LoadPictures();
  void PictureDone(int generation);
  void OnRowTouch(const platform::RowTouchEvent& e);
  void Choose(const MonResidentRow& r);

  std::vector<SwitcherLine> lines_;
  std::map<std::string, std::string> paths_;
  size_t waiting_ = 0, total_ = 0;
  int generation_ = 0;
  platform::DisplayObject progress_, bar_;
};

}  // namespace residents

#pragma once
// The frame of an analysis or a report: a screen that shows what the home
// has counted or listed, as a table or a chart, under a band, with further
// options in a panel that slides the content down to make room.
//
// The contract. The frame draws, in this order: the standard header, the
// navy band with the shape's icon at its left, whatever the screen builds
// (BuildBody: the band's own controls, the title, the content, a foot
// bar), and the further-options button at the right of the title line.
// The button opens the panel over OptionsContent(), which slides down by
// the panel's height; it opens only while that content exists, the screen
// says the options are ready, no request runs and no overlay is up. The
// screen fills the panel (FillOptions); the frame ends it with Cancel,
// which closes it and sends nothing, and the reload button, which closes it
// and then calls Reload() once the content is back in place. Whenever the
// panel goes (either button, ResetOptions, leaving the screen) the screen's
// ClearOptionFields takes its fields out of their registries. The frame
// loads nothing itself: each screen fetches its lists and data and calls
// Ready() as any screen does.
//
// What tells the screens on it apart is data, the AnalysisShape, and the
// few hooks above:
//
//   screen             header buttons        band icon       panel top, height     slide, fade  reload
//   incident analysis  11 (administration),  IncidentIcon    210, 184              250, 250     "Reload"
//                      1 (a care plan)
//   report browser     1                     none            180, 96 + 40 a        500, 500     "Reload Report"
//                                                            filter, 230 at least
//
//   screen             band                      content                      options ready
//   incident analysis  whose incidents, person   five count tables, or the    the lists have come
//                      (administration only)     incident list, one switch
//   report browser     the report's name         the report's table, wide     the report's details
//                                                ones scrolling sideways      and filters have come
//
// The monitoring analysis has no further options (furtherOptions false):
// its band holds the section button and the resident, its body the list of
// monitoring, the chosen one's header and its table or chart.
//
// The training lists (the home's matrix, a member's own, the courses and
// the mandatory rules) stand under the records' light band with their
// heading centred on it; the matrix keeps its filters in a row over the
// list (DrawFilterRow), each chosen value sent when its refresh picture is
// touched, and has no options panel.
//
// The handover's analysis views (fluid, movements, weights) draw a lighter
// band with a view drop-down and a group chooser, and have no options; they
// stand on their own table (handover/analysis_rules.h).
#include <functional>
#include <string>
#include <vector>

#include "core/screen.h"
#include "core/toolkit/named_dropdowns.h"
#include "core/toolkit/sliding_options_panel.h"
#include "platform/display.h"

namespace core {

// The band under the header: the analyses' navy one, or the records' light
// band (theme::kFamilyBand) that lists of a record family stand under.
enum class AnalysisBand { Navy, Light };

struct AnalysisShape {
  int headerButtons = 1;  // HeaderButtonSet
  std::string helpContext;
  AnalysisBand band = AnalysisBand::Navy;
  // A bold heading centred on the band; empty: none (the screen titles
  // its content itself).
  std::string heading;
  std::string bandIcon;  // a picture at the band's left; empty: none
  // The content's left edge and width, which the panel takes too.
  double left = 40, width = 944;
  // The panel: its top, its height unless OptionsHeight says otherwise,
  // and how long the content's slide and the panel's fade take.
  double panelTop = 210, panelHeight = 176;
  double slideMs = 250, fadeMs = 250;
  std::string reloadCaption = "Reload";
  // False: the screen has no further options, and no button for them.
  bool furtherOptions = true;
};

// One filter of a row over the content: a named drop-down offering
// `choices`, on the first of them until another is chosen.
struct AnalysisFilter {
  std::string name;   // its name in the drop-down registry
  std::string title;  // the title of its list when it opens
  double width = 200;
  ChoiceList choices;
};

struct AnalysisFilterRow {
  double y = 206;  // the row's middle
  double gap = 14;
  std::vector<AnalysisFilter> filters;
};

class AnalysisScreen : public Screen {
 protected:
  // The shape, asked for once the parameters are read.
  virtual AnalysisShape Shape() const = 0;
  // Reads the screen's parameters before anything is drawn.
  virtual void ReadParams(const platform::Params&) {}
  // Draws what the screen adds between the band and the options button.
  virtual void BuildBody() = 0;
  // What slides down beneath the panel; the panel opens only while it exists.
  virtual platform::DisplayObject OptionsContent() const = 0;
  virtual bool OptionsReady() const { return true; }
  virtual double OptionsHeight() const { return shape_.panelHeight; }
  // Draws the panel's fields on `panel`, whose frame runs from `top` for
  // `height`; the frame adds Cancel and the reload button at its foot.
  virtual void FillOptions(platform::DisplayObject panel, double top, double height) = 0;
  virtual void ClearOptionFields() {}
  // The data again, with the options as they stand.
  virtual void Reload() = 0;

  const AnalysisShape& Frame() const { return shape_; }
  // Fades the panel out and slides the content back; `done` runs then.
  void CloseOptions(std::function<void()> done = nullptr) { panel_.Close(std::move(done)); }
  // Takes the panel away at once, its fields too.
  void ResetOptions() { panel_.RemoveNow(); }
  // Draws filters in a row from the content's left edge, each on its first
  // choice, and after them the refresh picture: a touch on it (on the
  // touch's start, while no request runs) calls Reload(), which reads the
  // chosen values (GetListValue); choosing a value sends nothing by itself.
  // Leaving the screen takes the filters out of the registry.
  void DrawFilterRow(const AnalysisFilterRow& row);

  // The frame's Create and Destroy; a screen that needs its own Destroy
  // calls the frame's from it.
  void Create(const platform::Params& params) final;
  void Destroy() override;

 private:
  void OpenOptions();

  AnalysisShape shape_;
  SlidingOptionsPanel panel_;
  std::vector<std::string> filterNames_;
};

}  // namespace core

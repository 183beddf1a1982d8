// The preview of a single-resident form as its designer laid it out: pages
// of horizontal sections, each holding elements at fixed places, with a
// header and a footer that stay put while the sections between them
// scroll. Everything can be filled in and calculated labels follow the
// entries, but nothing is saved: the values live until the screen ends.
//
// Loading asks for the form's header, its lists and its sections, each
// after the one before whatever became of it; the first section's page is
// shown. Values are kept per element across page changes and Refresh, found
// again by the row numbers of the element's section and of the element.
#include <algorithm>
#include <deque>
#include <string>
#include <vector>

#include "core/link/server_link.h"
#include "core/navigation/navigation.h"
#include "core/screen.h"
#include "core/state/session.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/cover.h"
#include "core/toolkit/dates.h"
#include "core/toolkit/header.h"
#include "core/toolkit/images.h"
#include "core/toolkit/multiline_edits.h"
#include "core/toolkit/named_dropdowns.h"
#include "core/toolkit/picker_panels.h"
#include "core/toolkit/picture_buttons.h"
#include "core/toolkit/placed_text.h"
#include "core/toolkit/replies.h"
#include "custommonitoring/form_preview_elements.h"
#include "custommonitoring/form_preview_rules.h"
#include "platform/scene.h"
#include "platform/widget_scroll.h"

namespace custommonitoring {
namespace {

using core::State;
using platform::DisplayObject;

// Where the page stands: the scrolling area between the fixed header and
// footer, and the offsets from which each kind of section is laid out.
constexpr double kAreaLeft = 12, kAreaWidth = 1000, kAreaTop = 70, kAreaFoot = 748;
constexpr double kHeaderAcross = 20, kHeaderDown = 100, kFooterDown = 780;
constexpr double kPickerX = 600, kPickerY = 550;
constexpr const char* kPickerRef = "TimePick1";

class FormPreview final : public core::Screen, public PreviewHost {
  void Create(const platform::Params& params) override {
    RemovePrevious();
    custId_ = platform::Field(params, "CustMonitoringID").Text();
    clientId_ = platform::Field(params, "ClientID").Text();
    mcid_ = platform::Field(params, "MCID").Text();
    platform::Value tryIt = platform::Field(params, "TryItFirst");
    live_ = !tryIt.IsEmpty() && tryIt.NumberOr(1) == 0;
    bool noBack = !live_ && platform::Field(params, "NoBack").NumberOr(0) != 0;
    if (live_) {
      View().Insert(core::CreateStandardHeader({.buttonSet = 1, .staffName = State().StaffName.Text()}));
    } else {
      View().Insert(core::CreateStandardHeader({.staffName = State().StaffName.Text(), .hideBack = noBack}));
      // Beside "Get Help", which the header keeps at the right.
      View().Insert(core::WideButton({.text = "Refresh",
                                      .listener = core::OnRelease([this] { RefreshPage(); }),
                                      .id = "Refresh",
                                      .x = 800,
                                      .y = 35}));
    }
    page_ = platform::NewGroup();
    View().Insert(page_);
    marksHeld_ = platform::NewGroup();
    marksHeld_.SetVisible(false);
    View().Insert(marksHeld_);
  }

  void Show(platform::Phase phase) override {
    if (phase != platform::Phase::Did || started_) return;
    started_ = true;
    Load();
  }

  // Left, and kept for a step back: opened again it starts afresh, with no
  // values.
  void Hide(platform::Phase phase) override {
    if (phase != platform::Phase::Did) return;
    ClearDownPage();
    entries_.clear();
    calcLabels_.clear();
    specLabels_.clear();
    sections_.clear();
    lists_ = {};
    marksHeld_.RemoveChildren();
    started_ = false;
  }

  void Destroy() override {
    ClearDownPage();
    core::DestroyMultiLineEdits();
  }

  // Loading: the header (shown nowhere), the lists, then the sections.

  void Load() {
    core::MakeNetworkCall(guard(), core::Holding([this](const core::NetworkResponseEvent& e) {
                            core::Rows ignored;
                            core::LoadDataSet(e, ignored);
                            LoadLists();
                          }),
                          "GetCustomMonitoringData", {custId_, State().StaffIndex.Text()});
  }

  void LoadLists() {
    core::MakeNetworkCall(guard(), core::Holding([this](const core::NetworkResponseEvent& e) {
                            core::Rows rows;
                            if (core::LoadDataSet(e, rows)) lists_ = rows;
                            LoadSections();
                          }),
                          "GetCustomMonitoring_ListData", {custId_, clientId_, State().StaffIndex.Text()});
  }

  void LoadSections() {
    core::MakeNetworkCall(guard(), core::Holding([this](const core::NetworkResponseEvent& e) {
                            core::Rows rows;
                            // A new reply replaces every section; a refused one keeps what
                            // was shown before, so that a failed Refresh loses nothing.
                            if (core::LoadDataSet(e, rows)) sections_ = ReadFormSections(rows);
                            pageNumber_ = sections_.empty() ? 1 : sections_.front().page;
                            BuildPage();
                            Ready();
                          }),
                          "GetCustomMonitoringSections", {custId_, clientId_, mcid_, State().StaffIndex.Text()});
  }

  void RefreshPage() {
    if (State().NetworkCallOn.Truthy() || pickerOpen()) return;
    ClearDownPage();
    Load();
  }

  // Building a page.

  void BuildPage() {
    PageLayout layout = LayOutPage(sections_, pageNumber_);
    double top = kAreaTop + layout.headerRoom, foot = kAreaFoot - layout.footerRoom;
    area_ = platform::ScrollView({.left = kAreaLeft,
                                  .top = top,
                                  .width = kAreaWidth,
                                  .height = std::max(0.0, foot - top),
                                  .horizontalScrollDisabled = true,
                                  .topPadding = 30,
                                  .bottomPadding = 90});
    page_.Insert(area_.View());

    double down = 1;
    for (size_t i : layout.normal) {
      const FormSection& s = sections_[i];
      DisplayObject group = NewSectionGroup();
      if (!s.White()) group.Insert(Filled(1, down - 25, 1024, s.height, s.Background()));
      BuildElements(i, group, 0, down);
      if (s.separatorLine) group.Insert(Rule(1, 1024, down - 25 + s.height));
      area_.Content().Insert(group);
      down += s.height;
    }
    if (sections_.empty())
      area_.Content().Insert(core::PlacedText("This form has no sections to show.",
                                              {.x = kAreaWidth / 2, .y = 40, .size = 18, .anchorX = 0.5}));
    if (layout.header) {
      const FormSection& s = sections_[*layout.header];
      DisplayObject group = NewSectionGroup();
      if (!s.White()) group.Insert(Filled(kAreaLeft, 60, kAreaWidth, layout.headerRoom, s.Background()));
      BuildElements(*layout.header, group, kHeaderAcross, kHeaderDown);
      if (s.separatorLine) group.Insert(Rule(kAreaLeft, 1010, 60 + layout.headerRoom));
      page_.Insert(group);
    }
    if (layout.footer) {
      const FormSection& s = sections_[*layout.footer];
      DisplayObject group = NewSectionGroup();
      double boxTop = 750 - layout.footerRoom;
      // A footer's box is left out when it is black, where other sections
      // leave out a white one: stored forms are drawn that way.
      if (!s.Black()) group.Insert(Filled(kAreaLeft, boxTop, kAreaWidth, layout.footerRoom, s.Background()));
      BuildElements(*layout.footer, group, kHeaderAcross, kFooterDown - layout.footerRoom);
      if (s.separatorLine) group.Insert(Rule(kAreaLeft, 1010, boxTop));
      page_.Insert(group);
    }
    area_.Remeasure();
    Recalculate();
  }

  DisplayObject NewSectionGroup() {
    DisplayObject group = platform::NewGroup();
    sectionGroups_.push_back(group);
    return group;
  }

  static DisplayObject Filled(double left, double top, double width, double height, platform::Color colour) {
    DisplayObject box = platform::NewRect(left + width / 2, top + height / 2, width, height);
    box.SetFill(colour);
    return box;
  }

  static DisplayObject Rule(double from, double to, double y) {
    return core::DrawLine({.leftX = from, .leftY = y, .rightX = to, .rightY = y, .width = 1});
  }

  void BuildElements(size_t section, DisplayObject group, double across, double down) {
    const FormSection& s = sections_[section];
    for (size_t e = 0; e < s.elements.size(); ++e) {
      const FormElement& element = s.elements[e];
      size_t number = EntryFor(section, e, element);
      PreviewEntry& entry = entries_[number - 1];
      DisplayObject shown = BuildPreviewElement({.host = *this,
                                                 .entryNumber = number,
                                                 .entry = entry,
                                                 .element = element,
                                                 .section = s,
                                                 .twips = TwipsWithOffsets(element, across, down),
                                                 .group = group});
      // What a builder does not draw stands as a white dot at the top left.
      if (!shown) shown = Filled(1, down - 25, 1, 1, platform::colors::kWhite);
      entry.shown = shown;
      group.Insert(shown);
      if (element.objectType == "Label") NoteLabel(number, element.params);
    }
  }

  size_t EntryFor(size_t section, size_t element, const FormElement& e) {
    for (size_t i = 0; i < entries_.size(); ++i)
      if (entries_[i].section == section && entries_[i].element == element) return i + 1;
    entries_.push_back({.section = section, .element = element, .objectType = e.objectType, .idName = e.idName});
    return entries_.size();
  }

  void NoteLabel(size_t number, const ElementParams& params) {
    const std::string& special = params.Text("Special");
    if (special == "None") return;
    auto add = [](auto& list, auto item) {
      for (const auto& had : list)
        if (had == item) return;
      list.push_back(item);
    };
    if (special == "Calculated") add(calcLabels_, std::make_pair(number, params.Text("Calculation Rule")));
    add(specLabels_, number);
  }

  // Clearing a page keeps every entry and its value.
  void ClearDownPage() {
    ClosePicker();
    for (PreviewEntry& entry : entries_) {
      if (entry.marks) marksHeld_.Insert(entry.marks);
      if (entry.shown) ClearPreviewElement(entry);
    }
    core::DestroyMultiLineEdits();
    for (DisplayObject& group : sectionGroups_) group.Remove();
    sectionGroups_.clear();
    area_.View().Remove();
    area_ = {};
  }

  // Values and calculation.

  PreviewEntry* Find(const std::string& name) {
    for (PreviewEntry& entry : entries_)
      if (entry.idName == name) return &entry;
    return nullptr;
  }

  void UpdateValue(const std::string& name, const std::string& value, ValueChange how) override {
    if (PreviewEntry* entry = Find(name)) entry->value = ChangedValue(entry->value, value, how);
    Recalculate();
  }

  void Recalculate() override {
    auto valueOf = [this](const std::string& name) -> std::optional<std::string> {
      PreviewEntry* entry = Find(name);
      return entry ? entry->value : std::nullopt;
    };
    // Twice through, so that a label may use one built after it.
    for (int pass = 0; pass < 2; ++pass)
      for (const auto& [number, rule] : calcLabels_) {
        PreviewEntry& entry = entries_[number - 1];
        if (!entry.shown) continue;
        entry.value = Calculate(rule, valueOf);
        ShowLabelText(entry, *entry.value);
      }
    for (size_t number : specLabels_) {
      PreviewEntry& entry = entries_[number - 1];
      if (entry.shown && entry.value) ShowLabelText(entry, *entry.value);
    }
  }

  // The date and time pickers, over a dimmed screen.

  bool pickerOpen() const { return fade_.Exists(); }

  void OpenPicker(size_t number, bool time) override {
    if (pickerOpen() || State().NetworkCallOn.Truthy()) return;
    fade_ = core::FadeScreen();
    View().Insert(fade_);
    core::PickerPlace place{
        .x = kPickerX, .y = kPickerY, .ref = kPickerRef, .listener = [this, number](const core::PickerPress& p) {
          PickerPressed(number, p);
        }};
    picker_ = time ? core::TimePicker(place) : core::DatePicker(place);
    View().Insert(picker_.group);
  }

  void PickerPressed(size_t number, const core::PickerPress& press) {
    if (press.event.phase != platform::TouchPhase::Began) return;
    if (press.id == std::string("DPCancel") + kPickerRef) return ClosePicker();
    if (press.id != std::string("DPOK") + kPickerRef) return;
    std::vector<std::string> wheels;
    for (const platform::PickerValue& v : picker_.wheel.Values()) wheels.push_back(v.value);
    std::string text = PickerReading(wheels);
    // The day wheel runs to 31 in every month; a day the month lacks is
    // refused, and the picker stays for another choice.
    if (text.find(':') == std::string::npos && !core::is_valid_date(text)) {
      core::ShowSimpleAlert("Invalid Date", "There is no " + text + ". Please choose a date that exists.");
      return;
    }
    if (PreviewEntry* entry = Entry(number)) entry->value = text;
    ClosePicker();
    Recalculate();
  }

  void ClosePicker() {
    picker_.group.Remove();
    picker_ = {};
    fade_.Remove();
  }

  // What the builders ask.

  platform::Guard Owner() const override { return guard(); }
  PreviewEntry* Entry(size_t number) override {
    return number >= 1 && number <= entries_.size() ? &entries_[number - 1] : nullptr;
  }
  std::string ClientId() const override { return clientId_; }

  core::ChoiceList NamedList(const std::string& name) const override {
    core::ChoiceList list;
    for (const core::Row& row : lists_)
      if (row[1] == name) list.push_back({platform::Value(row[2]), platform::Value(row[3])});
    return list;
  }

  void PageButton(const std::string& type) override {
    if (type != "Next Page" && type != "Previous Page") return;
    ClearDownPage();
    pageNumber_ = type == "Next Page" ? pageNumber_ + 1 : std::max(1, pageNumber_ - 1);
    BuildPage();
  }

  std::string custId_, clientId_, mcid_;
  bool live_ = false, started_ = false;
  core::Rows lists_;
  std::vector<FormSection> sections_;
  int pageNumber_ = 1;
  std::deque<PreviewEntry> entries_;
  std::vector<std::pair<size_t, std::string>> calcLabels_;
  std::vector<size_t> specLabels_;
  DisplayObject page_, marksHeld_, fade_;
  std::vector<DisplayObject> sectionGroups_;
  platform::ScrollView area_;
  core::PickerPanel picker_;
};

platform::SceneRegistrar<FormPreview> registrar("customMonitoringSingle");

}  // namespace
}  // namespace custommonitoring

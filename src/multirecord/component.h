#pragma once
// The frame of the multi-record screen around the form of the chosen area:
// the resident overview at the left, the "Recording Areas" sidebar with the
// outstanding tasks and every area, the space where the form runs, and the
// "Record Items" sidebar at the right with a card for every pending record
// and the Submit button. Both sidebars fold away to an upright tab.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/state/hold.h"
#include "core/toolkit/rounded_buttons.h"
#include "multirecord/context.h"
#include "multirecord/view_parameters.h"
#include "platform/display.h"
#include "platform/lifetime.h"
#include "platform/loop.h"
#include "platform/widget_scroll.h"

namespace multirecord {

struct ComponentOptions {
  // An area or task was chosen and its pending record started.
  std::function<void(const RecordingArea& area)> taskSelectedListener;
  // Every record was saved.
  std::function<void()> submitRecordsListener;
  // "Change Resident", once the pending check lets it.
  std::function<void()> changeResidentListener;
  ComponentPadding padding;
};

class MultiRecordComponent {
 public:
  explicit MultiRecordComponent(ComponentOptions options);
  MultiRecordComponent(const MultiRecordComponent&) = delete;
  MultiRecordComponent& operator=(const MultiRecordComponent&) = delete;

  platform::DisplayObject View() const { return view_; }
  const ViewParameters& viewParameters() const { return viewParameters_; }
  // Builds the view once the context has come.
  void Load(std::shared_ptr<MultiRecordContext> context);
  bool Built() const { return context_ != nullptr; }

  // A record whose form has posted joins the list as a card.
  void AddRecord(const std::shared_ptr<PendingRecord>& record);
  // Drops the pending record and shows the detail panel's default again.
  void ClearCurrentTask();
  // Runs `onContinue` at once when nothing is pending, else after asking.
  void PendingRecordsContinueCheck(std::function<void()> onContinue);

  // For the batch save and tests.
  void UpdateTasksList();
  void UpdateOutstandingTasks();
  void AnimateUploadedRecords(const std::vector<int>& recordIndexList);
  void SetSubmitEnabled(bool enabled);

 private:
  struct Sidebar {
    platform::DisplayObject clip, content, tab, caption;
    bool open = false, moving = false;
    double direction = -1;  // -1 folds to the left, +1 to the right
  };
  struct Card {
    std::shared_ptr<PendingRecord> record;
    platform::DisplayObject view, content, remove, hit;
    bool deleteShown = false, sliding = false;
    double startX = 0, startY = 0, startTime = 0;
    bool decided = false;
  };

  void BuildOverview();
  void BuildAreasSidebar();
  void BuildRecordsSidebar();
  void MakeTab(Sidebar& bar, const std::string& caption, platform::Color color, double x, double y);
  platform::DisplayObject AreaButton(const RecordingArea& area, bool task, double y);
  void Choose(const RecordingArea& area);
  void ShowDetail(const RecordingArea* area);
  void Toggle(Sidebar& bar, bool animated = true);
  void SetOpen(Sidebar& bar, bool open, bool animated);
  void UpdateBlocker();
  void UpdateCaptions();
  void DrawMarks();

  platform::DisplayObject MakeCard(const std::shared_ptr<PendingRecord>& record, double y);
  bool CardTouch(size_t index, const platform::TouchEvent& e);
  void DeleteCard(size_t index);
  void LayoutCards(double time);
  void BlockRecords(bool block);
  void AskBeforeLeaving(std::function<void()> onContinue);

  ComponentOptions options_;
  ViewParameters viewParameters_;
  std::shared_ptr<MultiRecordContext> context_;
  platform::DisplayObject view_, overview_, detail_, blocker_, recordsBlock_;
  Sidebar areas_, records_;
  platform::ScrollView areaScroll_, cardScroll_;
  std::vector<platform::DisplayObject> marks_;
  std::vector<std::unique_ptr<Card>> cards_;
  std::shared_ptr<core::StandardButtonObject> submit_, changeResident_;
  std::optional<RecordingArea> openArea_;
  std::optional<core::Hold> submitting_;  // navigation waits while a submit is out
  platform::TimerHandle reopen_;
  double detailTop_ = 0;
  platform::Lifetime life_;
};

// The icon of an area: its picture when its name is a plain one that
// names a drawn picture, else the stock picture.
std::string AreaIcon(const std::string& imagePath);
// The care review section of a kind of record; 0 for none.
int CareReviewSection(const std::string& uriSegment);

}  // namespace multirecord

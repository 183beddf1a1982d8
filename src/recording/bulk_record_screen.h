#pragma once
// The bulk recording screens: the carer chooses when the care was given,
// ticks the residents who had it, writes or builds one comment, and saves
// one record that the server files for every ticked resident.
//
// A member screen is a BulkShape, the points in which it differs from the
// others, and the few overrides below where its comment stage or its record
// are its own:
//
//   const BulkShape kPersonal = {.title = "Record Personal Care...", ...};
//   class Personal final : public BulkRecordScreen {
//    public:
//     Personal() : BulkRecordScreen(kPersonal) {}
//   };
//   platform::SceneRegistrar<Personal> registrar("personal");
//
// Texts may name the home's wording fields ("<ResidentPlural>"); see
// wording.h.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/screen.h"
#include "recording/bulk_residents.h"
#include "recording/comment_builder.h"
#include "recording/monitoring_save.h"
#include "recording/resident_board.h"
#include "recording/time_field.h"
#include "recording/wording.h"

namespace recording {

// How a resident's picture is found: its type on the picture page, and
// whether the row's client GUID (not its client id) is the picture's id. A
// type of "" shows name rows whatever the home's setting.
struct ResidentPicture {
  std::string type = "Resident";
  bool byGuid = false;
};

// Where the bottom bar, which holds the comment stage, starts on the canvas.
inline constexpr double kBulkBarTop = 618;

enum class TimeShown {
  Never,
  // Only with the home's setting "PreciseBulkMonitoring" at 1; the record
  // then carries the time in place of the date row's part of the day.
  WhenPrecise,
  Always,
};

// The points in which the bulk screens differ, one field each; the
// defaults are those of most members.
struct BulkShape {
  std::string title;  // "" for none
  std::vector<std::string> stages = {
      "Stage 1 - Select When:", "Stage 2 - Select Affected <ResidentPlural>:", "Stage 3 - Add or Build Your Comment:"};
  std::string dateCaption;
  // The site setting that, at 1, makes residents tickable only by their QR
  // fob; "" for a screen without the scanner.
  std::string qrSetting;

  // The date rows: DateValue, When (with `partOfDay`) and DisplayValue.
  std::string dateCommand = "BathDates";
  bool partOfDay = false;
  // The second row stands for the evening and is the default from 16:00.
  bool defaultByHour = false;

  // The comment builder's lists (MonComments names); "" for none.
  std::string responses, actions;
  std::string builderCaption = "Select residents response:";
  // Who does the actions of a "Not Required" response.
  std::string notRequiredBy = "<ResidentNounL>";

  std::string residentCommand;
  // The resident command's parameters for the chosen date row.
  std::function<std::vector<std::string>(const BulkDate&)> residentParams;
  ResidentLayout layout;
  ResidentPicture picture;
  TileLook tiles;

  TimeShown time = TimeShown::Never;
  int reviewSection = 0;  // 0: no review button

  Alert emptyComment;
  std::string saveCommand;
  std::vector<std::string> successWords = {"SUCCESS"};
  std::string savedText;
  Alert saveFailed = {"Save Failed", "Check that you have a connection and try the save again."};
  // An empty resident list: with a title, this alert and a step back; else
  // the screen shows no rows and stays.
  Alert emptyList;
  // The buttons wait until the list or the tiles are built.
  bool readyFlag = false;
};

class BulkRecordScreen : public core::Screen {
 public:
  explicit BulkRecordScreen(BulkShape shape) : shape_(std::move(shape)) {}

 protected:
  // The comment stage in the bottom bar. By default: the comment field with
  // the review button on its left and "Build..." and "Save Changes" on its
  // right.
  virtual void BuildCommentStage();
  // What must be filled in before a save; an alert stops it. By default
  // the comment must not be empty.
  virtual std::optional<Alert> CheckRecord() const;
  // The screen's part of the save body. By default Record(), escaped.
  virtual std::string SaveData() const;

  // For the overrides.
  const BulkShape& Shape() const { return shape_; }
  const std::vector<BulkResidentRow>& Residents() const { return rows_; }
  // The chosen date row; null before the dates have come.
  const BulkDate* ChosenDate() const;
  std::string Comment() const;
  // DateValue, then a blank and the time (when the time is shown) or the
  // part of the day (on screens whose dates carry one).
  std::string RecordDate() const;
  // The record as the JSON saves send it, the ticked MCIDs by site.
  MonitoringSave Record() const;
  // Checks and posts; the member's own save button calls this.
  void Save();
  // The member's own controls act only when this holds: the screen is
  // ready (where it waits for that) and no request runs.
  bool Acts() const;
  // The group of the bottom bar, for the member's own comment stage.
  platform::DisplayObject BottomBar() const { return bar_; }

 private:
  void Create(const core::Params& params) override;
  void Show(platform::Phase phase) override;
  void Destroy() override;
  void OverlayEnded(const std::string& overlay) override;

  void ReadSetting(const std::string& reply);
  void ReadDates(const std::string& reply);
  void BuildStageAndFetch();
  void ChooseDate(size_t index);
  void FetchResidents();
  void ReadResidents(const std::string& reply);
  void LoadPictures();
  void BuildTiles();
  void ToggleDateList();
  void TapRow(size_t index);
  bool SetTick(size_t index, bool on);
  void TapTile(size_t index);
  void ShowSelectButtons();
  void SelectAll();
  void Scan();
  void OpenBuilder();
  void OpenReview();

  BulkShape shape_;
  bool qrMode_ = false, pictures_ = false, ready_ = false, allTicked_ = false, stageBuilt_ = false;
  bool timeShown_ = false;  // chosen when the screen is made
  std::vector<BulkDate> dates_;
  size_t date_ = 0;
  std::vector<std::string> responses_, actions_;
  std::vector<BulkResidentRow> rows_;
  std::vector<std::string> pictureFiles_;  // the cached picture of each row, "" for none
  int commentField_ = 0;
  ResidentBoard board_;
  CommentBuilder builder_;
  TimeField time_;
  platform::DisplayObject dateText_, dateList_, selectButton_, bar_, cover_, scanBar_;
  platform::Lifetime loads_;  // the picture downloads of the current list
};

}  // namespace recording

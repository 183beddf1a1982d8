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
#include "core/toolkit/theme.h"
#include "core/toolkit/time_field.h"
#include "recording/bulk_residents.h"
#include "recording/comment_builder.h"
#include "recording/monitoring_save.h"
#include "recording/resident_board.h"
#include "recording/wording.h"

namespace recording {

// How a resident's picture is found: its type on the picture page, and
// whether the row's client GUID (not its client id) is the picture's id. A
// type of "" shows name rows whatever the home's setting.
struct ResidentPicture {
  std::string type = "Resident";
  bool byGuid = false;
  // The page asked, when not the type's own.
  std::string page;
  // For rows that carry no site: the device's site code is sent for every
  // picture.
  bool siteCode = false;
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
  // The captions of the stages: when, who, and the comment in the bottom
  // bar. A name of a picture ("Images/....png") draws that picture; "" draws
  // nothing.
  std::vector<std::string> stages = {
      "Stage 1 - Select When:", "Stage 2 - Select Affected <ResidentPlural>:", "Stage 3 - Add or Build Your Comment:"};
  std::string dateCaption;
  // The site setting that, at 1, makes residents tickable only by their QR
  // fob; "" for a screen without the scanner.
  std::string qrSetting;
  std::string scanText = "Please scan the <ResidentNounL> QR Code...";

  // The date rows: DateValue, When (with `partOfDay`) and DisplayValue; ""
  // for a screen whose record carries no date.
  std::string dateCommand = "BathDates";
  bool partOfDay = false;
  // The second row stands for the evening and is the default from 16:00.
  bool defaultByHour = false;
  // The date is a drop-down of the registry, "txtDate", in place of the
  // date box with its own list.
  bool dateDropDown = false;
  // Choosing another date fetches the residents for it, which drops the
  // ticks; otherwise it changes only the date the save sends.
  bool reloadOnDate = true;
  double dateLeft = 480, dateWidth = 270;

  // The comment builder's lists (MonComments names); "" for none.
  std::string responses, actions;
  std::string builderCaption = "Select residents response:";
  // Who does the actions of a "Not Required" response.
  std::string notRequiredBy = "<ResidentNounL>";

  std::string residentCommand;
  // The resident command's parameters for the chosen date row (an empty
  // row on screens without dates).
  std::function<std::vector<std::string>(const BulkDate&)> residentParams;
  // After a save the screen stays, whoever it was opened for, and fetches
  // its list with this command instead; "" for the usual step (below).
  std::string reloadCommand;
  std::function<std::vector<std::string>(const BulkDate&)> reloadParams;
  // The residents come before the comment lists, and the lists and the
  // comment stage come again with every resident list.
  bool listsAfterResidents = false;
  // The resident in ClientID starts ticked (never in QR mode).
  bool preTick = true;
  ResidentLayout layout;
  ResidentPicture picture;
  TileLook tiles;
  // A row's detail text (ResidentLayout::detail) in name rows.
  double detailLeft = 420;
  platform::Color detailColor = core::theme::kInk;
  // Name rows carry an information icon (see RowInfo).
  bool infoIcon = false;
  // Where the list, the stage buttons and the bottom bar end on the right;
  // a member may use the canvas beyond it.
  double contentRight = 1024;
  double listTop = 200;
  // The height of "Select All" (or the scanner's icon), at the right end.
  double selectY = 170;

  TimeShown time = TimeShown::Never;
  // Where the time stands and how it is picked; its height is the date's.
  core::TimeFieldOptions timeField = {.left = 840};
  int reviewSection = 0;  // 0: no review button

  Alert emptyComment;
  Alert nobodyTicked = {"No <ResidentPlural> Selected", "You must select at least one <ResidentNounL>."};
  std::string saveCommand;
  std::vector<std::string> successWords = {"SUCCESS"};
  // A save whose reply has no word of its own: with no success words, every
  // reply counts as saved but one that holds any of these, in any case.
  std::vector<std::string> failWords;
  std::string savedText;
  Alert saveFailed = {"Save Failed", "Check that you have a connection and try the save again."};
  // An empty resident list: with a title, this alert and a step back; else
  // the screen shows no rows and stays.
  Alert emptyList;
  // The buttons wait until the list or the tiles are built.
  bool readyFlag = false;
  // In picture mode navigation waits for the tiles too, not only for the
  // downloads to start.
  bool haltUntilTiles = false;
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
  // The checks have passed: post the record. By default SaveData() at once.
  virtual void SaveChecked();
  // A new resident list has arrived and replaced the rows, before it is
  // drawn.
  virtual void ResidentsArrived() {}
  // The resident list is empty. By default the shape's alert and a step
  // back, or an empty list where the shape has no alert.
  virtual void NoResidents();
  // The information icon of a row (with `infoIcon`).
  virtual void RowInfo(const BulkResidentRow&) {}

  // For the overrides.
  const BulkShape& Shape() const { return shape_; }
  const std::vector<BulkResidentRow>& Residents() const { return rows_; }
  // The positions of the rows the list shows, in order: every row, unless
  // the member has narrowed it with ShowOnly.
  const std::vector<size_t>& Shown() const { return shown_; }
  // Narrows the list to these rows and draws it again; ticks stay.
  void ShowOnly(std::vector<size_t> shown);
  void ShowSelectButton(bool shown);
  const std::vector<std::string>& Responses() const { return responses_; }
  const std::vector<std::string>& Actions() const { return actions_; }
  // The chosen date row; null before the dates have come.
  const BulkDate* ChosenDate() const;
  std::string Comment() const;
  // The time in the time field, HH:MM.
  const std::string& TimeOfDay() const { return time_.Text(); }
  // DateValue, then a blank and the time (when the time is shown) or the
  // part of the day (on screens whose dates carry one).
  std::string RecordDate() const;
  // The record as the JSON saves send it, the ticked MCIDs of the shown
  // rows by site.
  MonitoringSave Record() const;
  // Checks and posts; the member's own save button calls this.
  void Save();
  // Posts the screen's part of the body and judges the reply as the shape
  // says; `failed` is told of a refused save.
  void PostRecord(const std::string& data, std::function<void()> failed = nullptr);
  // The parts of the default comment stage, for a member's own.
  void MakeCommentField(double x, double y, double width, double height);
  int CommentField() const { return commentField_; }
  // "Build...": by default the care builder of the shape's lists, adding
  // its block to the comment.
  virtual void OpenBuilder();
  void OpenBuilder(CommentBuilderOptions options);
  void OpenReview();
  void FetchResidents();
  // The member's own controls act only when this holds: the screen is
  // ready (where it waits for that) and no request runs.
  bool Acts() const;
  // An overlay has closed; a member that opens overlays of its own reads
  // their results here, after the shape's.
  void OverlayEnded(const std::string& overlay) override;
  // The group of the comment stage in the bottom bar, for the member's own.
  platform::DisplayObject BottomBar() const { return stage_; }

 protected:
  // Draws what every member has; a member with more adds it after.
  void Create(const core::Params& params) override;

 private:
  void Show(platform::Phase phase) override;
  void Destroy() override;

  void ReadSetting(const std::string& reply);
  void FetchDates();
  void FetchLists(std::function<void()> then);
  void BuildStageAndFetch();
  void BuildDateChoice();
  void ChooseDate(size_t index);
  void FetchResidentsWith(const std::string& command,
                          const std::function<std::vector<std::string>(const BulkDate&)>& params);
  void ReadResidents(const std::string& reply);
  void ShowResidents();
  void LoadPictures();
  void BuildTiles();
  void ToggleDateList();
  void TapRow(size_t index);
  bool SetTick(size_t index, bool on);
  void TapTile(size_t index);
  void ShowSelectButtons();
  void SelectAll();
  void Scan();

  BulkShape shape_;
  bool qrMode_ = false, pictures_ = false, ready_ = false, allTicked_ = false, stageBuilt_ = false;
  bool timeShown_ = false;  // chosen when the screen is made
  bool selectShown_ = true;
  std::vector<BulkDate> dates_;
  size_t date_ = 0;
  std::vector<std::string> responses_, actions_;
  std::vector<BulkResidentRow> rows_;
  std::vector<size_t> shown_;
  std::vector<std::string> pictureFiles_;  // the cached picture of each row, "" for none
  int commentField_ = 0;
  ResidentBoard board_;
  CommentBuilder builder_;
  core::TimeField time_;
  platform::DisplayObject dateText_, dateList_, dateField_, selectButton_, bar_, stage_, cover_, scanBar_;
  platform::Lifetime loads_;  // the picture downloads of the current list
};

}  // namespace recording

// The screens whose length grows with the home: the picture picker and the
// bulk recorder with many residents, the handover and its analyses with
// many notes, the administration chart with many medicines. Each is
// opened at one tenth and at the full size, and then scrolled.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

#include "bench/figures.h"
#include "bench/report.h"
#include "bench/scene_bench.h"
#include "demo/home.h"
#include "platform/frames.h"
#include "platform/loop.h"
#include "platform/stage.h"

namespace bench {
namespace {

using ListClock = std::chrono::steady_clock;

constexpr int kOpens = 5;
// Open to painted within two frames; ten times the rows at most ten times
// the time; a frame while scrolling within 8 ms and 1.5 times the floor's.
constexpr double kOpenGoalMs = 33;
constexpr double kGrowthGoal = 10;
constexpr double kFloorRatioGoal = 1.5;

struct LongList {
  std::string label;
  const driver::TourRow* row = nullptr;
  bool byNotes = false;  // grows with the handover rather than the residents
  // Where a finger drags to scroll it: from (x, y) upwards.
  double x = 512, y = 600;
};

struct Size {
  int residents, notes;
};
constexpr Size kSmall{50, 500}, kLarge{500, 5000};

struct Frames {
  Spread spread;
  int items = 0;
  bool moved = false;
};

std::vector<std::pair<std::string, double>> TextPlaces() {
  std::vector<std::pair<std::string, double>> places;
  for (const auto& t : driver::VisibleTexts()) places.emplace_back(t.text, t.y);
  return places;
}

// Drags a finger up the list in steps of 8 units, 16 ms apart, timing each
// frame: the clock's step, the touch and the paint.
Frames ScrollFrames(driver::Driver& d, double x, double y) {
  auto before = TextPlaces();
  platform::DispatchTouch(platform::TouchPhase::Began, 1, x, y);
  std::vector<double> times;
  Frames frames;
  for (int i = 1; i <= 40; ++i) {
    auto start = ListClock::now();
    platform::AdvanceClock(16);
    platform::DispatchTouch(platform::TouchPhase::Moved, 1, x, y - 8 * i);
    platform::PaintNow();
    times.push_back(std::chrono::duration<double, std::milli>(ListClock::now() - start).count());
    frames.items = std::max(frames.items, platform::LastFrameItems());
  }
  platform::AdvanceClock(16);
  platform::DispatchTouch(platform::TouchPhase::Ended, 1, x, y - 320);
  SettleWithoutAnimation(d);
  frames.spread = SpreadOf(times);
  frames.moved = TextPlaces() != before;
  return frames;
}

std::string Ratio(double large, double small) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1fx", small > 0 ? large / small : 0);
  return text;
}

// A chart reply of `count` medicines over the fourteen days, in the day's
// four rounds and the remedies as required: every cell scheduled, given,
// late, missed or not scheduled in turn.
std::string ChartOf(int count) {
  const char* groups[] = {"MORNING MEDS", "LUNCH TIME MEDS", "EVENING MEDS", "NIGHT TIME MEDS", "AS REQUIRED"};
  std::string reply;
  for (int i = 0; i < count; ++i) {
    std::string row = std::to_string(5000 + i) + "ç08:00ç" + groups[i * 5 / count] + "çMedicine number " +
                      std::to_string(i + 1) + " 10mg tabletsçTake ONE tablet " +
                      (i % 2 ? "each morning with food, and a second if the pain has not eased" : "each morning");
    for (int day = 0; day < 14; ++day)
      row += std::string("ç") + (day % 5 == 3 ? "" : "08:0" + std::to_string(day % 10));
    const char* formats[] = {"1", "7", "5", "0", "1"};
    for (int day = 0; day < 14; ++day) row += std::string("ç") + formats[(i + day) % 5];
    row += i % 9 == 0 ? "ç1çTablet" : "ç0çTablet";
    reply += row + "Æ";
  }
  return reply;
}

// The administration chart of a resident with many medicines, opened and
// scrolled as the long lists are.
void MeasureMedicationChart(const Programs& programs) {
  const driver::TourRow* row = driver::FindTourRow("carePlan_Emar");
  if (!row) return;
  std::map<int, double> opened;
  driver::Driver d;
  for (int medicines : {4, 40}) {
    d.Home()->ClearScripts();
    d.Home()->Script("GetEmar", {.text = ChartOf(medicines)});
    std::vector<double> opens;
    for (int i = 0; i < kOpens; ++i) opens.push_back(TimedTourOpen(d, *row));
    opened[medicines] = SpreadOf(opens).median;
  }
  std::string rows = "40 medicines and fourteen days";
  Report({.work = "Medication chart, open to painted, " + rows,
          .measured = Ms(opened[40]),
          .goal = "33 ms (earlier 100 ms)",
          .verdict = Verdict(opened[40] <= kOpenGoalMs)});
  Report({.work = "Medication chart, ten times the medicines",
          .measured = Ratio(opened[40], opened[4]) + " the time (" + Ms(opened[4]) + " for a tenth)",
          .goal = "at most 10x (earlier 12x)",
          .verdict = Verdict(opened[40] <= kGrowthGoal * opened[4])});
  Frames frames = ScrollFrames(d, 600, 600);
  if (const char* shots = std::getenv("TW_BENCH_SHOTS")) d.Shot(std::string(shots) + "/carePlan_Emar.png");
  FloorFrames floor = FloorFrameTimes(programs, frames.items);
  char items[64];
  std::snprintf(items, sizeof items, " (worst %s, %d items%s)", Ms(frames.spread.worst).c_str(), frames.items,
                frames.moved ? "" : ", THE LIST DID NOT MOVE");
  Report({.work = "Medication chart, a frame while scrolling, " + rows + " (median)",
          .measured = Ms(frames.spread.median) + items,
          .floor = Ms(floor.median) + " (worst " + Ms(floor.worst) + ")",
          .goal = "8 ms and at most 1.5x the floor (earlier 2x)",
          .verdict = Verdict(frames.moved && frames.spread.median <= 8 &&
                             frames.spread.median <= kFloorRatioGoal * floor.median)});
  d.Home()->ClearScripts();
}

// A week of a rota model of `count` members of staff, each with a shift on
// most days and the home's eight figures, as the home answers it for every
// week of the model's 28 days.
std::string ModelWeekOf(int count) {
  const char* shifts[] = {"Early 07:00 - 14:30", "Late 14:00 - 21:30", "Long Day 07:00 - 19:30", "Night 21:00 - 07:30",
                          ""};
  std::string reply;
  for (int i = 0; i < count; ++i) {
    std::string row = std::to_string(6000 + i) + "¬Member of staff " + std::to_string(i + 1);
    for (int day = 0; day < 7; ++day) row += std::string("¬") + shifts[(i + day) % 5];
    for (const char* figure : {"45.00", "43.50", "37.50", "6.00", "£514.80", "£497.64", "£2156.44", "£25877.28"})
      row += std::string("¬") + figure;
    row += "¬" + std::to_string(9000 + i);
    reply += (i ? "|" : "") + row;
  }
  return reply;
}

// The rota model editor with 60 members of staff: the names dragged up, the
// grid of days and figures beside them kept level at every frame.
void MeasureRotaModelGrid(const Programs& programs) {
  const driver::TourRow* row = driver::FindTourRow("rotaModel");
  if (!row) return;
  driver::Driver d;
  d.Home()->Script("GetRotaModel", {.text = ModelWeekOf(60)});
  std::vector<double> opens;
  for (int i = 0; i < kOpens; ++i) opens.push_back(TimedTourOpen(d, *row));
  std::string rows = "60 staff over the model's 28 days";
  Report({.work = "Rota model grid, open to painted, " + rows,
          .measured = Ms(SpreadOf(opens).median),
          .goal = "33 ms (earlier 100 ms)",
          .verdict = Verdict(SpreadOf(opens).median <= kOpenGoalMs)});
  Frames frames = ScrollFrames(d, 130, 620);
  if (const char* shots = std::getenv("TW_BENCH_SHOTS")) d.Shot(std::string(shots) + "/rotaModel.png");
  FloorFrames floor = FloorFrameTimes(programs, frames.items);
  char items[64];
  std::snprintf(items, sizeof items, " (worst %s, %d items%s)", Ms(frames.spread.worst).c_str(), frames.items,
                frames.moved ? "" : ", THE LIST DID NOT MOVE");
  Report({.work = "Rota model grid, a frame while scrolling, " + rows + " (median)",
          .measured = Ms(frames.spread.median) + items,
          .floor = Ms(floor.median) + " (worst " + Ms(floor.worst) + ")",
          .goal = "8 ms and at most 1.5x the floor (earlier 2x)",
          .verdict = Verdict(frames.moved && frames.spread.median <= 8 &&
                             frames.spread.median <= kFloorRatioGoal * floor.median)});
  d.Home()->ClearScripts();
}

// The staff schedule picker of a home with `count` members of staff, every
// one with a staff file photo: the list is the home's answer scripted, the
// photos copies of one member's.
void StaffOf(driver::Driver& d, int count) {
  d.Home()->Query("DELETE FROM Picture WHERE ImageType = 'StaPic' AND CAST(ImageID AS INTEGER) >= 5000");
  d.Home()->Query(R"(
    WITH RECURSIVE n(i) AS (SELECT 5000 UNION ALL SELECT i + 1 FROM n WHERE i < 5000 + ?1 - 1)
    INSERT INTO Picture (ImageType, ImageID, StaffIndex, FormGuid, CompressionRate, SiteCode, DeviceName,
                         ContentType, Bytes, SavedAt)
    SELECT 'StaPic', CAST(i AS TEXT), '104', '', '1', 'SIT-DEMO', 'Office', p.ContentType, p.Bytes, p.SavedAt
    FROM n, (SELECT ContentType, Bytes, SavedAt FROM Picture WHERE ImageType = 'StaPic' AND ImageID = '107') p)",
                  {std::to_string(count)});
  std::string reply;
  for (int i = 0; i < count; ++i)
    reply += std::to_string(5000 + i) + "¬Staff Member " + std::to_string(i + 1) + "¬1" + (i + 1 < count ? "|" : "");
  d.Home()->ClearScripts();
  d.Home()->Script("GetStaffList", {.text = reply});
}

// The staff schedule picker with 30 and with 300 members on picture tiles,
// opened (their pictures cached after the first) and scrolled.
void MeasureStaffPicker(const Programs& programs) {
  const driver::TourRow* row = driver::FindTourRow("staffMemberSelect");
  if (!row) return;
  std::map<int, double> opened;
  driver::Driver d;
  for (int staff : {30, 300}) {
    StaffOf(d, staff);
    std::vector<double> opens;
    for (int i = 0; i < kOpens; ++i) opens.push_back(TimedTourOpen(d, *row));
    opened[staff] = SpreadOf(opens).median;
  }
  std::string rows = "300 staff pictures";
  Report({.work = "Staff picker, open to painted, " + rows,
          .measured = Ms(opened[300]),
          .goal = "33 ms (earlier 100 ms)",
          .verdict = Verdict(opened[300] <= kOpenGoalMs)});
  Report({.work = "Staff picker, ten times the staff",
          .measured = Ratio(opened[300], opened[30]) + " the time (" + Ms(opened[30]) + " for a tenth)",
          .goal = "at most 10x (earlier 12x)",
          .verdict = Verdict(opened[300] <= kGrowthGoal * opened[30])});
  Frames frames = ScrollFrames(d, 512, 600);
  if (const char* shots = std::getenv("TW_BENCH_SHOTS")) d.Shot(std::string(shots) + "/staffMemberSelect.png");
  FloorFrames floor = FloorFrameTimes(programs, frames.items);
  char items[64];
  std::snprintf(items, sizeof items, " (worst %s, %d items%s)", Ms(frames.spread.worst).c_str(), frames.items,
                frames.moved ? "" : ", THE LIST DID NOT MOVE");
  Report({.work = "Staff picker, a frame while scrolling, " + rows + " (median)",
          .measured = Ms(frames.spread.median) + items,
          .floor = Ms(floor.median) + " (worst " + Ms(floor.worst) + ")",
          .goal = "8 ms and at most 1.5x the floor (earlier 2x)",
          .verdict = Verdict(frames.moved && frames.spread.median <= 8 &&
                             frames.spread.median <= kFloorRatioGoal * floor.median)});
  d.Home()->ClearScripts();
}

// The kitchen's orders of today: a row a resident and meal type, for the
// seeded home and then for one of 120 residents, opened and scrolled.
void MeasureKitchenOrders(const Programs& programs) {
  const driver::TourRow* row = driver::FindTourRow("orders");
  if (!row) return;
  std::map<int, double> opened;
  std::map<int, std::string> living;
  for (int residents : {0, 120}) {
    driver::Driver d({.fill = {.residents = residents}});
    living[residents] = d.Home()->Query("SELECT COUNT(*) FROM Resident WHERE Status IN (1, 2)").at(0).at(0);
    std::vector<double> opens;
    for (int i = 0; i < kOpens; ++i) opens.push_back(TimedTourOpen(d, *row));
    opened[residents] = SpreadOf(opens).median;
    if (residents == 0) continue;
    std::string rows = living[residents] + " residents";
    Report({.work = "Kitchen orders, open to painted, " + rows,
            .measured = Ms(opened[residents]),
            .goal = "33 ms (earlier 100 ms)",
            .verdict = Verdict(opened[residents] <= kOpenGoalMs)});
    Report({.work = "Kitchen orders, " + rows + " against the seeded " + living[0],
            .measured = Ratio(opened[residents], opened[0]) + " the time (" + Ms(opened[0]) + " for " + living[0] + ")",
            .goal = "at most 10x (earlier 12x)",
            .verdict = Verdict(opened[residents] <= kGrowthGoal * opened[0])});
    Frames frames = ScrollFrames(d, 512, 600);
    if (const char* shots = std::getenv("TW_BENCH_SHOTS")) d.Shot(std::string(shots) + "/orders.png");
    FloorFrames floor = FloorFrameTimes(programs, frames.items);
    char items[64];
    std::snprintf(items, sizeof items, " (worst %s, %d items%s)", Ms(frames.spread.worst).c_str(), frames.items,
                  frames.moved ? "" : ", THE LIST DID NOT MOVE");
    Report({.work = "Kitchen orders, a frame while scrolling, " + rows + " (median)",
            .measured = Ms(frames.spread.median) + items,
            .floor = Ms(floor.median) + " (worst " + Ms(floor.worst) + ")",
            .goal = "8 ms and at most 1.5x the floor (earlier 2x)",
            .verdict = Verdict(frames.moved && frames.spread.median <= 8 &&
                               frames.spread.median <= kFloorRatioGoal * floor.median)});
  }
}

// TW_BENCH_LISTS names the lists to measure, by their keys ("chart,orders");
// unset, every one.
bool Wanted(const char* key) {
  const char* wanted = std::getenv("TW_BENCH_LISTS");
  if (!wanted) return true;
  std::string list = std::string(",") + wanted + ",";
  return list.find(std::string(",") + key + ",") != std::string::npos;
}

}  // namespace

void MeasureLongLists(const Programs& programs) {
  if (Wanted("chart")) MeasureMedicationChart(programs);
  if (Wanted("rota")) MeasureRotaModelGrid(programs);
  if (Wanted("staff")) MeasureStaffPicker(programs);
  if (Wanted("orders")) MeasureKitchenOrders(programs);
  if (!Wanted("residents")) return;
  std::vector<LongList> lists = {
      {"Picture picker", driver::FindTourRow("residentSelectImages2"), false, 512, 600},
      {"Bulk recording (personal care)", driver::FindTourRow("personal"), false, 512, 600},
      {"Handover", HandoverRow(), true, 512, 600},
      // The analyses list residents, worked out from all the notes and
      // records of the home.
      {"Handover fluid analysis", driver::FindTourRow("handoverFluid"), true, 512, 600},
      {"Handover movement analysis", driver::FindTourRow("handoverMovement"), true, 512, 600},
      {"Handover weight analysis", driver::FindTourRow("handoverWeight"), true, 512, 600},
  };
  std::map<std::string, double> small;
  for (Size size : {kSmall, kLarge}) {
    driver::Driver d({.fill = {.residents = size.residents, .notes = size.notes}});
    for (const auto& list : lists) {
      if (!list.row) continue;
      std::vector<double> opens;
      for (int i = 0; i < kOpens; ++i) opens.push_back(TimedTourOpen(d, *list.row));
      double ms = SpreadOf(opens).median;
      std::string rows =
          list.byNotes ? std::to_string(size.notes) + " notes" : std::to_string(size.residents) + " residents";
      if (size.residents == kSmall.residents) {
        small[list.label] = ms;
        std::fprintf(stderr, "%s, %s: %.1f ms\n", list.label.c_str(), rows.c_str(), ms);
        continue;
      }
      double tenth = small[list.label];
      Report({.work = list.label + ", open to painted, " + rows,
              .measured = Ms(ms),
              .goal = "33 ms (earlier 100 ms)",
              .verdict = Verdict(ms <= kOpenGoalMs)});
      Report({.work = list.label + ", ten times the rows",
              .measured = Ratio(ms, tenth) + " the time (" + Ms(tenth) + " for a tenth)",
              .goal = "at most 10x (earlier 12x)",
              .verdict = Verdict(ms <= kGrowthGoal * tenth)});
      Frames frames = ScrollFrames(d, list.x, list.y);
      // TW_BENCH_SHOTS=DIR keeps a picture of each list as scrolled.
      if (const char* shots = std::getenv("TW_BENCH_SHOTS"))
        d.Shot(std::string(shots) + "/" + list.row->scene + ".png");
      FloorFrames floor = FloorFrameTimes(programs, frames.items);
      char items[64];
      std::snprintf(items, sizeof items, " (worst %s, %d items%s)", Ms(frames.spread.worst).c_str(), frames.items,
                    frames.moved ? "" : ", THE LIST DID NOT MOVE");
      Report({.work = list.label + ", a frame while scrolling, " + rows + " (median)",
              .measured = Ms(frames.spread.median) + items,
              .floor = Ms(floor.median) + " (worst " + Ms(floor.worst) + ")",
              .goal = "8 ms and at most 1.5x the floor (earlier 2x)",
              .verdict = Verdict(frames.moved && frames.spread.median <= 8 &&
                                 frames.spread.median <= kFloorRatioGoal * floor.median)});
    }
  }
  if (!HandoverRow()) {
    Report({.work = "Handover, open to painted, 5000 notes; ten times the rows; a frame while scrolling",
            .measured = "-",
            .goal = "33 ms; at most 10x; 8 ms and 1.5x the floor",
            .verdict = "to measure: this build has no handover reader yet"});
  }
}

}  // namespace bench

#pragma once
// The picker wheel: columns of labels that spin under a selection band and
// come to rest on a row.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/display.h"

namespace platform {

namespace internal {
struct PickerImpl;
}

struct PickerColumn {
  std::vector<std::string> labels;
  // Row to start on, counted from 1; one outside the column starts on the
  // nearest end.
  int startIndex = 1;
  Align align = Align::Center;
  double width = 0;  // 0: kPickerColumnWidth
};

inline constexpr double kPickerColumnWidth = 100;

struct PickerWheelOptions {
  double left = 0, top = 0;  // top left; the wheel is as wide as its columns
  std::vector<PickerColumn> columns;
  std::string font = "Arial";
  double fontSize = 22;
  double rowHeight = 0;  // 0: fontSize + 16
  int visibleRows = 5;   // odd: the middle one is the selection row
  Color rowColor = Color::Rgb(143, 144, 166);
  Color selectedRowColor = Color::Rgb(3, 42, 68);
  std::optional<Color> backgroundColor = colors::kWhite;
  Color bandColor = Color::Rgb(3, 42, 68, 20);
};

// Where a wheel lies on the canvas, for turning it with a finger: each
// column's strip and labels, the middle of the band and a row's height.
struct PickerPlace {
  std::vector<Bounds> columns;
  std::vector<std::vector<std::string>> labels;
  double bandY = 0, rowHeight = 0;
};

struct PickerValue {
  int index = 0;  // from 1; 0 for a column without labels
  std::string value;
};

class PickerWheel {
 public:
  PickerWheel() = default;
  explicit PickerWheel(const PickerWheelOptions& options);

  DisplayObject View() const;
  bool Exists() const;
  // For each column, the row nearest the selection band (also while the
  // wheel still spins).
  std::vector<PickerValue> Values() const;
  // Turns a column (from 0) to a row (from 1, brought into range).
  void SelectValue(int column, int index, double time = 0);
  int ColumnCount() const;
  PickerPlace Place() const;
  // Whether a column still spins or turns to a row.
  bool Turning() const;

  explicit PickerWheel(std::weak_ptr<internal::PickerImpl> impl) : impl_(std::move(impl)) {}

 private:
  std::weak_ptr<internal::PickerImpl> impl_;
};

// Every wheel that exists, the oldest first.
std::vector<PickerWheel> PickerWheels();

}  // namespace platform

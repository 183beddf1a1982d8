#pragma once
// The medical history's table as the section and its editor both draw it:
// a coloured heading row, then one row an entry with its date as described,
// its details scrolling inside the row, and who updated it and when.
#include <functional>
#include <optional>
#include <vector>

#include "careplan/medical_history_rules.h"
#include "core/toolkit/rows_in_view.h"
#include "platform/display.h"
#include "platform/widget_scroll.h"

namespace careplan {

struct HistoryTableOptions {
  double left = 0, top = 0, width = 900, height = 300;
  // A finished tap on an entry's row (its number from 0); none: the rows
  // take no touch.
  std::function<void(size_t entry)> onRow;
};

class HistoryTable {
 public:
  void Make(platform::DisplayObject parent, const std::vector<MedicalHistoryRow>& entries,
            const HistoryTableOptions& options);
  // Marks one entry's row grey and every other white; none: all white.
  void Mark(std::optional<size_t> entry);

 private:
  void Build(platform::DisplayObject parent, const std::vector<MedicalHistoryRow>& entries,
             const HistoryTableOptions& options);
  platform::DisplayObject Row(size_t entry) const;
  std::vector<MedicalHistoryRow> entries_;
  HistoryTableOptions options_;
  std::optional<size_t> marked_;
  core::RowsInView rows_;
  platform::ScrollView list_;
};

}  // namespace careplan

#pragma once
// What the monitoring analysis shows for each kind of monitoring: thirteen
// rows of data, eight tables and five line charts with their tables. A code
// that is no row has no analysis on this device.
#include <string>
#include <vector>

namespace schedules {

enum class RowSize { Ordinary, Tall, Middle };  // 20, 150 and 75 units high

struct AnalysisColumn {
  std::string title;          // a line break makes a title of two lines
  int field = 1;              // from 1
  int secondField = 0;        // shown on a second line under the first; 0: none
  bool stoolPicture = false;  // the field is a stool type, shown as its picture
  bool bold = false;
  double width = 150;
};

struct AnalysisTableKind {
  std::string command;
  std::vector<AnalysisColumn> columns;
  RowSize rows = RowSize::Ordinary;
  std::string heading;  // drawn over the table (the food intake's two); "" none
};

struct AnalysisChart {
  std::string command, legend, colours;
  int series = 1;  // fields 3 and on of the reply
};

struct AnalysisKind {
  std::string code;
  // "{noun}" stands for the site's resident noun.
  std::string title, secondLine;
  std::vector<AnalysisChart> chart;  // none or one
  std::vector<AnalysisTableKind> tables;
};

// The kind of a code; null for a code without analysis.
const AnalysisKind* FindAnalysisKind(const std::string& code);
const std::vector<AnalysisKind>& AnalysisKinds();
double RowHeight(RowSize size);

}  // namespace schedules

#pragma once
// The files a report is made into: a PDF of one table over as many pages as
// it needs, and an Excel workbook (.xlsx) of one sheet. Both hold the rows
// exactly as the report on screen shows them.
#include <string>
#include <vector>

namespace demo {

struct ReportTable {
  std::string title;     // over the table, with the home's name
  std::string subtitle;  // the filters, in words
  std::vector<std::string> headings;
  // Where each column starts, in the units of the screen's table (its width
  // is `width`); the PDF scales them to its page.
  std::vector<double> columnX;
  double width = 900;
  bool landscape = false;
  std::vector<std::vector<std::string>> rows;
};

std::string MakeReportPdf(const ReportTable& table);
std::string MakeReportXlsx(const ReportTable& table);

}  // namespace demo

// A report file as the home makes it: the first request for a report starts
// it and is answered that it is not ready; the next one finds the file made
// and names it. The file is served under "/Tendwick/Reports/".
#include <cstdio>
#include <string>
#include <vector>

#include "demo/commands.h"

namespace demo {
namespace {

// Text as a PDF string literal: backslashes and parentheses escaped, and
// only printable ASCII kept (the standard fonts know no more).
std::string PdfText(const std::string& text) {
  std::string out;
  for (unsigned char c : text) {
    if (c == '\\' || c == '(' || c == ')') out += '\\';
    out += (c >= 32 && c < 127) ? static_cast<char>(c) : '?';
  }
  return out;
}

// A one-page PDF: a title, a line under it and the lines of text.
std::string MakePdf(const std::string& title, const std::vector<std::string>& lines) {
  std::string content = "BT /F2 18 Tf 50 790 Td (" + PdfText(title) + ") Tj ET\n0.6 G 50 780 m 545 780 l S\n";
  double y = 755;
  for (const std::string& line : lines) {
    content += "BT /F1 11 Tf 50 " + std::to_string(static_cast<int>(y)) + " Td (" + PdfText(line) + ") Tj ET\n";
    y -= 16;
  }
  // The page object is one literal split over two lines, not a missing comma.
  // NOLINTBEGIN(bugprone-suspicious-missing-comma)
  std::vector<std::string> objects = {
      "<< /Type /Catalog /Pages 2 0 R >>",
      "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
      "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Resources << /Font << /F1 4 0 R /F2 5 0 R >> >> "
      "/Contents 6 0 R >>",
      "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>",
      "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica-Bold >>",
      "<< /Length " + std::to_string(content.size()) + " >>\nstream\n" + content + "endstream",
  };
  // NOLINTEND(bugprone-suspicious-missing-comma)
  std::string pdf = "%PDF-1.4\n";
  std::vector<size_t> offsets;
  for (size_t i = 0; i < objects.size(); ++i) {
    offsets.push_back(pdf.size());
    pdf += std::to_string(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
  }
  size_t xref = pdf.size();
  pdf += "xref\n0 " + std::to_string(objects.size() + 1) + "\n0000000000 65535 f \n";
  for (size_t offset : offsets) {
    char entry[24];
    std::snprintf(entry, sizeof entry, "%010zu 00000 n \n", offset);
    pdf += entry;
  }
  pdf += "trailer\n<< /Size " + std::to_string(objects.size() + 1) + " /Root 1 0 R >>\nstartxref\n" +
         std::to_string(xref) + "\n%%EOF\n";
  return pdf;
}

std::string MakeCsv(const std::vector<std::vector<std::string>>& rows) {
  std::string csv;
  for (const auto& row : rows) {
    for (size_t i = 0; i < row.size(); ++i) {
      std::string cell = row[i];
      std::string quoted = "\"";
      for (char c : cell) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
      csv += (i ? "," : "") + quoted + "\"";
    }
    csv += "\r\n";
  }
  return csv;
}

}  // namespace

DEMO_AREA(link_reports) {
  // Staff sign-in report: who works at the home and since when. Param1 the
  // screens' filter values, each followed by "ç".
  Report("7", [](Request& r, Db& db) -> std::string {
    std::string format = r.Query("RepFormat") == "Excel" ? "Excel" : "PDF";
    std::string params;
    for (int n = 1; n <= 7; ++n) params += r.Query("Param" + std::to_string(n)) + "\n";
    Rows job = db.Query("SELECT JobID, FileName FROM ReportJob WHERE ReportID = '7' AND Format = ?1 AND Params = ?2",
                        {format, params});
    if (job.empty()) {
      db.Exec("INSERT INTO ReportJob (ReportID, Format, Params, StartedAt) VALUES ('7', ?1, ?2, datetime('now'))",
              {format, params});
      return "PROCESSING";
    }
    if (!job[0][1].empty()) return "SUCCESSç" + job[0][1];
    Rows staff = db.Query(R"(
      SELECT Name, Role, strftime('%d/%m/%Y', StartedOn) FROM Staff WHERE Active = 1 ORDER BY Name)");
    std::string name = "StaffSignIn_" + job[0][0] + (format == "PDF" ? ".pdf" : ".csv");
    std::string bytes, type;
    if (format == "PDF") {
      std::vector<std::string> lines;
      for (const Row& s : staff) lines.push_back(s[0] + "  -  " + s[1] + "  (since " + s[2] + ")");
      bytes = MakePdf("Hollybrook House - Staff Sign In", lines);
      type = "application/pdf";
    } else {
      std::vector<std::vector<std::string>> rows = {{"Staff Name", "Role", "Started"}};
      for (const Row& s : staff) rows.push_back({s[0], s[1], s[2]});
      bytes = MakeCsv(rows);
      type = "text/csv";
    }
    db.Exec("INSERT INTO ReportFile (Name, ContentType, Bytes, MadeAt) VALUES (?1, ?2, ?3, datetime('now'))",
            {name, type, Arg::Blob(bytes)});
    db.Exec("UPDATE ReportJob SET FileName = ?1 WHERE JobID = ?2", {name, job[0][0]});
    return "SUCCESSç" + name;
  });

  // The API page: the site's name, for a client that asks who it talks to.
  Api("GetSiteName",
      [](Request&, Db& db) -> std::string { return db.Value("SELECT Name FROM Site WHERE SiteID = 1"); });
}

}  // namespace demo

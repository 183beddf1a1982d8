/*
 * Writes a report table as a PDF or as an Excel workbook, building the bytes of both formats in
 * memory without a library. For the PDF, MakeReportPdf lays rows out into page contents with Fit
 * and TextAt, and PdfFile wraps these in numbered objects and an offset table. For the workbook,
 * MakeReportXlsx writes the sheet as XML and StoredZip packs it with the fixed parts that a
 * workbook needs. Both formats record byte offsets and lengths, so these are taken from the
 * finished strings at the moment each piece is appended.
 */
#include "demo/report_writers.h"

#include <array>
#include <cstdint>
#include <cstdio>

namespace demo {
namespace {

// Text as a PDF string literal in the standard fonts' encoding: backslashes
// and parentheses escaped, "£" as its WinAnsi byte, other non-ASCII as "?".
std::string PdfText(const std::string& text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    // "£" is C2 A3 in UTF-8; octal 243 is the single byte A3. The second byte is skipped here, or
    // it would come out as an extra "?".
    if (c == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) == 0xA3) {
      out += "\\243";
      ++i;
      continue;
    }
    // Continuation bytes have the form 10xxxxxx; skipping them gives one "?" for each character
    // and not one for each byte.
    if (c >= 0x80) {
      while (i + 1 < text.size() && (static_cast<unsigned char>(text[i + 1]) & 0xC0) == 0x80) ++i;
      out += '?';
      continue;
    }
    if (c == '\\' || c == '(' || c == ')') out += '\\';
    // Line breaks, tabs and other control characters become blanks, as a cell is drawn on one
    // line.
    out += c >= 32 ? static_cast<char>(c) : ' ';
  }
  return out;
}

// Helvetica's widths are close to 0.5 em on average; a cell's text is cut
// to the characters that fit its column.
std::string Fit(const std::string& text, double width, double size) {
  // At size 9 a character is taken as 4.5 points, so a column 100 points wide holds 22. A text of
  // 30 is cut to 21 and a full stop; where no more than one character fits, a text that is too
  // long is left out.
  size_t fits = static_cast<size_t>(width / (size * 0.5));
  if (text.size() <= fits) return text;
  return fits > 1 ? text.substr(0, fits - 1) + "." : "";
}

// Object numbers are fixed by position: 1 is the catalog, 2 the page list, 3 and 4 the fonts, then
// a pair for each page, so page i is object 5 + 2i and its content 6 + 2i. An object added before
// the pages must move firstPage and the references written as text.
std::string PdfFile(const std::vector<std::string>& pages, double pageWidth, double pageHeight) {
  // The second entry holds the place of object 2, which can be written only when the numbers of
  // all pages are known.
  std::vector<std::string> objects = {"<< /Type /Catalog /Pages 2 0 R >>", ""};
  std::string kids;
  const size_t firstPage = 5;  // 3 and 4 are the fonts
  objects.push_back("<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>");
  objects.push_back("<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica-Bold /Encoding /WinAnsiEncoding >>");
  char box[64];
  std::snprintf(box, sizeof box, "[0 0 %.0f %.0f]", pageWidth, pageHeight);
  for (size_t i = 0; i < pages.size(); ++i) {
    size_t page = firstPage + 2 * i;
    kids += std::to_string(page) + " 0 R ";
    objects.push_back("<< /Type /Page /Parent 2 0 R /MediaBox " + std::string(box) +
                      " /Resources << /Font << /F1 3 0 R /F2 4 0 R >> >> /Contents " + std::to_string(page + 1) +
                      " 0 R >>");
    // Length must be the exact byte count of the content between "stream" and "endstream".
    objects.push_back("<< /Length " + std::to_string(pages[i].size()) + " >>\nstream\n" + pages[i] + "endstream");
  }
  objects[1] = "<< /Type /Pages /Kids [" + kids + "] /Count " + std::to_string(pages.size()) + " >>";
  std::string pdf = "%PDF-1.4\n";
  std::vector<size_t> offsets;
  for (size_t i = 0; i < objects.size(); ++i) {
    // The offset is noted before the object is appended, as the table must point at the first byte
    // of its "1 0 obj" line.
    offsets.push_back(pdf.size());
    pdf += std::to_string(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
  }
  size_t xref = pdf.size();
  // The table counts one entry more than there are objects, because entry 0 is the head of the
  // free list.
  pdf += "xref\n0 " + std::to_string(objects.size() + 1) + "\n0000000000 65535 f \n";
  for (size_t offset : offsets) {
    char entry[24];
    // A reader finds entries by arithmetic, so each must be exactly 20 bytes: ten digits, a blank,
    // five digits, a blank, the letter, a blank and the line feed.
    std::snprintf(entry, sizeof entry, "%010zu 00000 n \n", offset);
    pdf += entry;
  }
  return pdf + "trailer\n<< /Size " + std::to_string(objects.size() + 1) + " /Root 1 0 R >>\nstartxref\n" +
         std::to_string(xref) + "\n%%EOF\n";
}

// Each text is a block of its own, so x and y count from the page's lower left corner and not from
// the text before it. The colour is whichever the content set last. The text is appended outside
// the buffer, so its length is not bound by it.
std::string TextAt(const std::string& font, double size, double x, double y, const std::string& text) {
  char at[96];
  std::snprintf(at, sizeof at, "BT /%s %.1f Tf %.1f %.1f Td (", font.c_str(), size, x, y);
  return at + PdfText(text) + ") Tj ET\n";
}

// Excel's cells: escaped for XML; the column letters of a cell.
std::string Xml(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '&')
      out += "&amp;";
    else if (c == '<')
      out += "&lt;";
    else if (c == '>')
      out += "&gt;";
    else if (c == '"')
      out += "&quot;";
    else if (static_cast<unsigned char>(c) < 32 && c != '\n' && c != '\t')
      out += ' ';
    else
      out += c;
  }
  return out;
}

// Takes a column number from 0. Letters count in 26s without a zero, hence the minus one at each
// step: 0 is "A", 25 is "Z", 26 is "AA".
std::string ColumnName(size_t n) {
  std::string name;
  for (++n; n > 0; n = (n - 1) / 26) name.insert(name.begin(), static_cast<char>('A' + (n - 1) % 26));
  return name;
}

// Decides whether a cell goes into the workbook as a number. Only digits, one point and a leading
// minus pass, so an accepted value needs no XML escaping.
bool IsNumber(const std::string& s) {
  if (s.empty() || s.size() > 12) return false;
  size_t i = s[0] == '-' ? 1 : 0;
  bool digit = false, point = false;
  for (; i < s.size(); ++i) {
    if (s[i] >= '0' && s[i] <= '9')
      digit = true;
    else if (s[i] == '.' && !point)
      point = true;
    else
      return false;
  }
  // A zero before another digit marks a code, which Excel would shorten as a number: "007" stays
  // text, while "0" and "0.5" are numbers. A lone "-" or "." has no digit and stays text too.
  return digit && !(s.size() > 1 && s[0] == '0' && s[1] != '.');
}

// The CRC-32 that zip archives require; readers compare it with the data of each entry. The table
// is built once, at the first call.
uint32_t Crc32(const std::string& data) {
  static const std::array<uint32_t, 256> table = [] {
    std::array<uint32_t, 256> t{};
    for (uint32_t i = 0; i < 256; ++i) {
      uint32_t c = i;
      for (int k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[i] = c;
    }
    return t;
  }();
  uint32_t crc = 0xFFFFFFFFu;
  for (unsigned char c : data) crc = table[(crc ^ c) & 0xFF] ^ (crc >> 8);
  return crc ^ 0xFFFFFFFFu;
}

// Zip fields are little-endian, so the low byte goes first; bits above the lowest 16 are dropped.
void Put16(std::string& out, uint32_t v) {
  out += static_cast<char>(v & 0xFF);
  out += static_cast<char>((v >> 8) & 0xFF);
}
void Put32(std::string& out, uint32_t v) {
  Put16(out, v & 0xFFFF);
  Put16(out, v >> 16);
}

// A zip archive whose entries are stored as they are, which every reader of
// workbooks opens.
std::string StoredZip(const std::vector<std::pair<std::string, std::string>>& files) {
  std::string zip, central;
  for (const auto& [name, data] : files) {
    // The position is taken before the entry's header is appended, since the central directory
    // must point at that header.
    uint32_t crc = Crc32(data), size = static_cast<uint32_t>(data.size()), at = static_cast<uint32_t>(zip.size());
    // The local header and the central directory repeat this run of fields in the same order, so
    // it is built once and put into both.
    std::string common;
    Put16(common, 20);    // version needed
    Put16(common, 0);     // flags
    Put16(common, 0);     // stored
    Put16(common, 0);     // time
    Put16(common, 0x21);  // date: 1 January 1980
    Put32(common, crc);
    // The size stands twice, as compressed and as uncompressed size; they are equal because
    // entries are stored.
    Put32(common, size);
    Put32(common, size);
    Put16(common, static_cast<uint32_t>(name.size()));
    Put16(common, 0);  // extra
    Put32(zip, 0x04034b50);
    zip += common;
    zip += name;
    zip += data;
    Put32(central, 0x02014b50);
    Put16(central, 20);  // made by
    central += common;
    Put16(central, 0);  // comment
    Put16(central, 0);  // disk
    Put16(central, 0);  // internal attributes
    Put32(central, 0);  // external attributes
    Put32(central, at);
    central += name;
  }
  // The directory follows all entries, and the end record after it gives its length and start.
  // Readers begin from that end record.
  uint32_t centralAt = static_cast<uint32_t>(zip.size());
  zip += central;
  Put32(zip, 0x06054b50);
  Put16(zip, 0);
  Put16(zip, 0);
  // The number of entries on this disk, then in the whole archive; with a single disk they are the
  // same.
  Put16(zip, static_cast<uint32_t>(files.size()));
  Put16(zip, static_cast<uint32_t>(files.size()));
  Put32(zip, static_cast<uint32_t>(central.size()));
  Put32(zip, centralAt);
  Put16(zip, 0);
  return zip;
}

}  // namespace

std::string MakeReportPdf(const ReportTable& t) {
  const double pageWidth = t.landscape ? 842 : 595, pageHeight = t.landscape ? 595 : 842, margin = 36;
  // Column positions come in the table's own units, from 0 to its width, which must not be zero,
  // and are stretched to the space between the margins. Landscape leaves 842 - 72 = 770 points, so
  // with a width of 385 the scale is 2 and a column at 100 starts at 36 + 200 = 236.
  const double usable = pageWidth - 2 * margin, scale = usable / t.width, rowHeight = 16, size = 9;
  auto x = [&](size_t column) { return margin + t.columnX[column] * scale; };
  // The last column runs to the table's width. The 4 points taken off leave 2 on either side, as
  // texts start 2 points into their cell.
  auto cellWidth = [&](size_t column) {
    double end = column + 1 < t.columnX.size() ? t.columnX[column + 1] : t.width;
    return (end - t.columnX[column]) * scale - 4;
  };
  std::vector<std::string> pages;
  size_t next = 0;
  // The body runs before the test, so a table without rows still gives one page, with its headings
  // and the message below. The row counter lives outside the loop and carries on from page to
  // page.
  do {
    std::string content = TextAt("F2", 15, margin, pageHeight - margin - 8, t.title);
    content += TextAt("F1", 9, margin, pageHeight - margin - 24, t.subtitle);
    double y = pageHeight - margin - 48;
    char band[96];
    // PDF heights grow upwards: the band reaches from 5 points below the headings' baseline to 11
    // above it. It is drawn first, or it would cover them.
    std::snprintf(band, sizeof band, "0.008 0.22 0.36 rg %.1f %.1f %.1f %.1f re f\n", margin, y - 5, usable, rowHeight);
    content += band;
    // White for the headings on the dark band; the dark grey set after them holds for the rows and
    // the page number.
    content += "1 g\n";
    for (size_t c = 0; c < t.headings.size() && c < t.columnX.size(); ++c)
      content += TextAt("F2", size, x(c) + 2, y, Fit(t.headings[c], cellWidth(c), size));
    content += "0.2 g\n";
    y -= rowHeight;
    if (t.rows.empty()) content += TextAt("F1", size, margin + 2, y, "You have no data for this report.");
    // A portrait page has its first row at 742 and takes 45 rows, the last at 38; a landscape page
    // takes 29. The first row lies well above the margin, so each page takes at least one and the
    // outer loop ends. Cells beyond the known columns are not drawn.
    for (; next < t.rows.size() && y > margin; ++next, y -= rowHeight) {
      const auto& row = t.rows[next];
      for (size_t c = 0; c < row.size() && c < t.columnX.size(); ++c)
        content += TextAt("F1", size, x(c) + 2, y, Fit(row[c], cellWidth(c), size));
    }
    content += TextAt("F1", 8, margin, margin - 18, "Page " + std::to_string(pages.size() + 1));
    pages.push_back(content);
  } while (next < t.rows.size());
  return PdfFile(pages, pageWidth, pageHeight);
}

// Unlike the PDF, the workbook holds every cell of a row at its full length, whatever the column
// positions say.
std::string MakeReportXlsx(const ReportTable& t) {
  std::string sheet =
      "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
      "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheetData>";
  auto row = [&](size_t n, const std::vector<std::string>& cells, bool heading) {
    sheet += "<row r=\"" + std::to_string(n) + "\">";
    for (size_t c = 0; c < cells.size(); ++c) {
      std::string ref = ColumnName(c) + std::to_string(n);
      // Headings stay text even when they look like numbers, such as a year. Text is written
      // inline in its cell, so the workbook needs no table of shared strings. Style 1 is the
      // second cell format in styles.xml, the bold one.
      if (!heading && IsNumber(cells[c]))
        sheet += "<c r=\"" + ref + "\"><v>" + cells[c] + "</v></c>";
      else
        sheet += "<c r=\"" + ref + "\" t=\"inlineStr\"" + (heading ? " s=\"1\"" : "") + "><is><t>" + Xml(cells[c]) +
                 "</t></is></c>";
    }
    sheet += "</row>";
  };
  // Row 3 is left out as a gap between the subtitle and the headings; the sheet format allows row
  // numbers to skip. Data starts at row 5.
  row(1, {t.title}, true);
  row(2, {t.subtitle}, false);
  row(4, t.headings, true);
  for (size_t i = 0; i < t.rows.size(); ++i) row(5 + i, t.rows[i], false);
  sheet += "</sheetData></worksheet>";
  const std::string ns = "http://schemas.openxmlformats.org/";
  // The parts refer to each other by name and id: the package points to the workbook, whose rId1
  // leads to the sheet and rId2 to the styles. Renaming a part means changing its relationship and
  // its content type as well.
  return StoredZip({
      {"[Content_Types].xml",
       "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n<Types xmlns=\"" + ns +
           "package/2006/content-types\"><Default Extension=\"rels\" "
           "ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/><Default Extension=\"xml\" "
           "ContentType=\"application/xml\"/><Override PartName=\"/xl/workbook.xml\" "
           "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml\"/><Override "
           "PartName=\"/xl/worksheets/sheet1.xml\" "
           "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml\"/><Override "
           "PartName=\"/xl/styles.xml\" "
           "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml\"/></Types>"},
      {"_rels/.rels", "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n<Relationships xmlns=\"" + ns +
                          "package/2006/relationships\"><Relationship Id=\"rId1\" Type=\"" + ns +
                          "officeDocument/2006/relationships/officeDocument\" Target=\"xl/workbook.xml\"/>"
                          "</Relationships>"},
      {"xl/workbook.xml", "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n<workbook xmlns=\"" + ns +
                              "spreadsheetml/2006/main\" xmlns:r=\"" + ns +
                              "officeDocument/2006/relationships\"><sheets><sheet name=\"Report\" sheetId=\"1\" "
                              "r:id=\"rId1\"/></sheets></workbook>"},
      {"xl/_rels/workbook.xml.rels",
       "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n<Relationships xmlns=\"" + ns +
           "package/2006/relationships\"><Relationship Id=\"rId1\" Type=\"" + ns +
           "officeDocument/2006/relationships/worksheet\" Target=\"worksheets/sheet1.xml\"/><Relationship "
           "Id=\"rId2\" Type=\"" +
           ns + "officeDocument/2006/relationships/styles\" Target=\"styles.xml\"/></Relationships>"},
      {"xl/styles.xml", "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n<styleSheet xmlns=\"" + ns +
                            "spreadsheetml/2006/main\"><fonts count=\"2\"><font><sz val=\"11\"/><name "
                            "val=\"Calibri\"/></font><font><b/><sz val=\"11\"/><name val=\"Calibri\"/></font></fonts>"
                            "<fills count=\"2\"><fill><patternFill patternType=\"none\"/></fill><fill><patternFill "
                            "patternType=\"gray125\"/></fill></fills><borders count=\"1\"><border/></borders>"
                            "<cellStyleXfs count=\"1\"><xf/></cellStyleXfs><cellXfs count=\"2\"><xf/><xf fontId=\"1\" "
                            "applyFont=\"1\"/></cellXfs></styleSheet>"},
      {"xl/worksheets/sheet1.xml", sheet},
  });
}

}  // namespace demo

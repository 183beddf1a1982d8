// The note picture viewer: an overlay that shows the picture of a resident
// note with its text, who recorded it and when, and pages through the notes
// the opening screen handed over. It hands nothing back.
#include "core/link/pictures.h"
#include "core/overlay_screen.h"
#include "core/toolkit/replies.h"
#include "core/toolkit/theme.h"
#include "imaging/controls.h"
#include "platform/files.h"
#include "platform/http.h"
#include "platform/scene.h"

namespace theme = core::theme;

namespace imaging {
namespace {

struct NoteDetails {
  std::string NoteDetail, EnteredBy, EnteredWhen, ClientName;
  static NoteDetails From(const core::Row& r) { return {r[2], r[3], r[4], r[5]}; }
};

DisplayObject Boxed(const std::string& text, double left, double y, double width, double height = 30,
                    double size = 14) {
  DisplayObject g = platform::NewGroup();
  DisplayObject box = platform::NewRoundedRect(left + width / 2, y, width, height, 6);
  box.SetFill(platform::colors::kWhite).SetStroke(theme::kBoxLine, 1);
  g.Insert(box);
  // A long text is set smaller until it fits its box.
  platform::TextOptions options{
      .text = text, .width = width - 12, .font = "Poppins-Regular", .size = size, .color = theme::kKitInk};
  while (options.size > 9 && platform::MeasureText(options).y > height - 2) options.size -= 0.5;
  DisplayObject t = platform::NewText(options);
  t.SetAnchor(0, 0.5).SetPosition(left + 6, y);
  g.Insert(t);
  return g;
}

// Where the page stands: under the full page's title row.
constexpr double kRow1 = 90, kRow2 = 132, kRow3 = 174, kPictureY = 452;

class ImageViewOverlay final : public core::OverlayScreen {
 public:
  ImageViewOverlay()
      : OverlayScreen({.title = "Note Picture...",
                       .window = core::kFullPageOverlayWindow,
                       .titleRow = core::kFullPageTitleRow,
                       .closeMs = 400}) {}

 private:
  void Opening(const platform::Params& params) override {
    for (const auto& id : platform::Field(params, "NoteIDs").AsList()) ids_.push_back(id.Text());
    if (ids_.empty() && !platform::Field(params, "NoteIDs").Text().empty())
      ids_.push_back(platform::Field(params, "NoteIDs").Text());
  }

  void Show(platform::Phase phase) override {
    if (phase == platform::Phase::Did) Request();
  }

  void Request() {
    if (position_ < 1 || position_ > static_cast<int>(ids_.size())) return;
    std::string id = ids_[position_ - 1];
    FetchText("GetNoteDetails", {id}, [this, id](const std::string& reply) {
      core::Rows rows = NoteRows(reply);
      if (rows.empty()) {
        Ready();
        return;
      }
      BuildPage(id, NoteDetails::From(rows[1]));
    });
  }

  // The note's details as the viewer reads them: a line end ("&#x0D;") is
  // dropped, so that the note runs on as one text in its box.
  static core::Rows NoteRows(std::string text) {
    auto replaceAll = [&text](const std::string& from, const std::string& to) {
      for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    };
    replaceAll("&#x0D;", "");
    replaceAll("&amp;", "&");
    core::Rows rows;
    for (const auto& row : core::split(platform::Unescape(text), core::kRowSeparator))
      rows.Add(core::Row(core::split(row, core::kColumnSeparator)));
    return rows;
  }

  void BuildPage(const std::string& id, const NoteDetails& note) {
    page_.Remove();
    page_ = platform::NewGroup();
    page_.SetName("note" + id);
    const double labelX = 110, valueX = 290;
    page_.Insert(Text(
        {.text = core::State().ResidentNoun.Text() + " Name:", .x = labelX, .y = kRow1, .size = 15, .bold = true}));
    page_.Insert(Boxed(note.ClientName, valueX, kRow1, 570));
    page_.Insert(Text({.text = "Associated Note:", .x = labelX, .y = kRow2, .size = 15, .bold = true}));
    page_.Insert(Boxed(note.NoteDetail, valueX, kRow2, 570, 40, 14));
    page_.Insert(Text({.text = "Recorded By:", .x = labelX, .y = kRow3, .size = 15, .bold = true}));
    page_.Insert(Boxed(note.EnteredBy, valueX - 40, kRow3, 200));
    page_.Insert(Text({.text = "Recorded When:", .x = 480, .y = kRow3, .size = 15, .bold = true}));
    page_.Insert(Boxed(note.EnteredWhen, 660, kRow3, 200));
    DisplayObject frame = platform::NewRect(512, kPictureY, 752, 502);
    frame.SetFill(platform::colors::kWhite).SetStroke(theme::kBoxLine, 1);
    page_.Insert(frame);
    picture_ = platform::NewGroup();
    page_.Insert(picture_);
    // A picture seen on a photo wall is in the cache already; otherwise it
    // is fetched, and drawn only while its note is still on show.
    // A note id is the server's; one that cannot be part of a plain file
    // name gets no picture.
    std::string file = "image" + id + ".jpg";
    if (core::IsSafeServerName(file))
      Picture({.type = "Note", .id = id, .fileName = file, .siteCode = true},
              [this, page = page_](const std::string& path) {
                if (path.empty() || !page.Exists()) return;
                DisplayObject image = platform::NewImageFile(path, 750, 500);
                if (image.Width() <= 0) return;
                image.SetPosition(512, kPictureY);
                picture_.Insert(image);
              });
    if (position_ < static_cast<int>(ids_.size()))
      page_.Insert(PictureButton(
          "Images/rightArrow.png", 988, kPictureY, [this] { Page(1); }, 48, 48));
    if (position_ > 1)
      page_.Insert(PictureButton(
          "Images/leftArrow.png", 36, kPictureY, [this] { Page(-1); }, 48, 48));
    Body().Insert(page_);
    Ready();
  }

  void Page(int step) {
    if (core::State().NetworkCallOn.Truthy()) return;
    position_ += step;
    Request();
  }

  std::vector<std::string> ids_;
  int position_ = 1;
  DisplayObject page_, picture_;
};

platform::SceneRegistrar<ImageViewOverlay> registrar("imageViewOverlay");

}  // namespace
}  // namespace imaging

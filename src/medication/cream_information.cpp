// One cream of a resident's medication profile: how often and how it is
// applied, the body chart of where it goes (the home's drawing of it, or the
// stock map of the resident's sex) and the record of its applications. Read
// only; it hands nothing back.
#include <string>
#include <vector>

#include "careplan/replies.h"
#include "core/link/pictures.h"
#include "core/overlay_screen.h"
#include "core/state/session.h"
#include "core/toolkit/groups.h"
#include "core/toolkit/images.h"
#include "core/toolkit/labels.h"
#include "core/toolkit/theme.h"
#include "medication/body_map_overlay.h"
#include "platform/scene.h"
#include "recording/cream_info_row.h"

namespace medication {
namespace {

using namespace core;
using platform::DisplayObject;

// One application, a row of GetCreamApplicationRecord.
struct CreamApplicationRow {
  std::string StaffMember, When, Comment;
  static CreamApplicationRow From(const Row& r) { return {r[1], r[2], r[3]}; }
};

// The home's drawing of where the cream goes, kept under the entry's id.
PictureRequest CreamDrawing(const std::string& profileId) {
  return {.type = "Cream", .id = profileId, .siteCode = true};
}

class CreamInformation final : public OverlayScreen {
 public:
  CreamInformation() : OverlayScreen({.title = "Body Chart"}) {}

 private:
  void Opening(const Params& params) override { id_ = platform::Field(params, "medicationProfileID").Text(); }

  void DrawStill() override {
    content_ = platform::NewGroup();
    Body().Insert(content_);
  }

  void Show(platform::Phase phase) override {
    if (phase != platform::Phase::Did) return;
    // The window's loading holds navigation from the first request to the drawing.
    FetchText("GetCreamInfo", {id_}, core::Holding([this](const std::string& reply) {
                Rows rows = careplan::CutReply(reply);
                std::optional<recording::CreamInfoRow> cream = recording::ReadCreamInfo(rows);
                // Without the cream only the window stands.
                if (!cream) return Ready();
                cream_ = *cream;
                // Read here as a number: "1" the drawing, "0" the stock map, and
                // anything else no map at all.
                hasImage_ = rows[1][17];
                PCall(guard(), core::Holding([this] {
                        FetchText("GetCreamApplicationRecord", {id_}, core::Holding([this](const std::string& reply) {
                                    applications_.clear();
                                    for (const Row& row : careplan::CutReply(reply))
                                      applications_.push_back(CreamApplicationRow::From(row));
                                    PCall(guard(), core::Holding([this] {
                                            Draw();
                                            Ready();
                                          }));
                                  }),
                                  {.ready = false});
                      }));
              }),
              {.ready = false});
  }

  void Draw() {
    content_.RemoveChildren();
    SetTitle("Body Chart for " + cream_.ClientName + " - Medication: " + cream_.Medicine);
    DetailLine(content_, 0, "Frequency:", cream_.Frequency);
    DetailLine(content_, 1, "How to Apply:", cream_.HowToApply);
    std::optional<double> hasImage = ReadNumber<double>(hasImage_);
    if (hasImage == 0.0) {
      DrawBodyMap(content_, StockBodyMap(cream_.ClientSex));
    } else if (hasImage == 1.0) {
      // The drawing is fetched beside the link; one that comes after the
      // overlay has gone is not drawn, and one that fails leaves the place
      // empty.
      DrawBodyMapFrame(content_);
      Picture(CreamDrawing(id_), [this](const std::string& path) {
        if (path.empty()) return;
        DisplayObject drawing = platform::NewImageFile(path, kBodyMapWidth, kBodyMapHeight);
        drawing.SetPosition(kBodyMapX, kBodyMapY);
        content_.Insert(drawing);
      });
    }
    std::vector<SideListRow> rows;
    for (const CreamApplicationRow& a : applications_)
      rows.push_back({.first = a.StaffMember, .second = a.When + " " + a.Comment, .firstBold = true});
    DrawSideList(content_, "Application Record", rows);
  }

  std::string id_, hasImage_;
  recording::CreamInfoRow cream_;
  std::vector<CreamApplicationRow> applications_;
  platform::DisplayObject content_;
};

platform::SceneRegistrar<CreamInformation> registrar("creamInfoNew");

}  // namespace
}  // namespace medication

// One site of the organisation over the console: its contact details,
// which can be corrected and sent back ("Update Site"), its connection
// details and the state of its database. "Load Site..." makes an online
// site the client's current site and hands that back to the screen
// beneath, which signs the administrator in there or opens the site's own
// sign-in. The window stands on the kit's overlay frame, drawn as its own
// picture, and the frame's close button is the window's close picture.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "console/console_rules.h"
#include "core/overlay_screen.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/picture_buttons.h"
#include "core/toolkit/placed_text.h"
#include "core/toolkit/scroll_cue.h"
#include "core/toolkit/text_box.h"
#include "core/toolkit/theme.h"
#include "platform/http.h"
#include "platform/scene.h"

namespace console {
namespace {

using namespace core;
using platform::DisplayObject;

constexpr double kCaptionX = 24, kBoxX = 250, kBoxWidth = 440, kRowGap = 54;
constexpr OverlayWindow kWindow{.left = 132, .top = 40, .width = 760, .height = 690};

// One editable detail: its caption, the kind of characters it takes and
// the check that "Update Site" makes of it (0: none).
struct DetailField {
  // This caption labels the row in the form and also titles the box's modal.
  const char* caption;
  const char* characters;
  // Compared with the size of the typed text, so 5 lets a text of exactly five through. With 0 the
  // comparison can't be true, so such a field is never refused and its refusal can stay empty.
  size_t shortest;
  const char* refusal;
};
// The order matters: DrawForm and Update walk this table, kPostKeys, the values array and boxes_
// with one index. A new detail needs an entry at the same place in the table, the keys and the
// values; otherwise a text is shown or posted under another field's name.
constexpr DetailField kFields[] = {
    {"Site Name", "restrict", 5, "Please enter a valid site name."},
    {"Address 1", "restrict", 5, "Please enter a valid address line 1."},
    {"Address 2", "restrict", 0, ""},
    {"Address 3", "restrict", 0, ""},
    {"Address 4", "restrict", 0, ""},
    {"Postcode", "restrict", 5, "Please enter a valid post code."},
    {"Telephone Number", "number", 5, "Please enter a valid telephone number."},
    {"Email Address", "email", 5, "Please enter a valid email address."},
};
constexpr const char* kPostKeys[] = {"txtSiteName", "txtAdd1",     "txtAdd2",      "txtAdd3",
                                     "txtAdd4",     "txtPostCode", "txtTelephone", "txtEmail"};

// Opening keeps the site's id, DrawStill puts up the two buttons, and Show fetches the details
// once, from which DrawForm builds the scrolling form. The buttons exist before the reply arrives,
// so Update and LoadSite each test details_ and do nothing while it is empty. That also holds when
// the reply can't be read, as no form is drawn then.
class SiteView final : public OverlayScreen {
 public:
  SiteView()
      : OverlayScreen({.title = "Organisation Site",
                       .window = kWindow,
                       .picture = "Images/consoleEditSite.png",
                       .closeMs = 400}) {}

 private:
  void Opening(const platform::Params& params) override { siteId_ = platform::Field(params, "SiteID").Text(); }

  void DrawStill() override {
    OverlayWindow in = Inside();
    double y = in.Bottom() - 40;
    // This button acts when the touch begins and its neighbour on release. Both do nothing while
    // NetworkCallOn is set, so neither starts during a running request. Their centres lie 130
    // either side of the window's middle.
    Body().Insert(WideButton({.text = "Update Site",
                              .listener = OnPhase(platform::TouchPhase::Began,
                                                  [this] {
                                                    if (!State().NetworkCallOn.Truthy()) Update();
                                                  }),
                              .x = in.left + in.width / 2 - 130,
                              .y = y}));
    Body().Insert(WideButton({.text = "Load Site...",
                              .listener = OnRelease([this] {
                                if (!State().NetworkCallOn.Truthy()) LoadSite();
                              }),
                              .x = in.left + in.width / 2 + 130,
                              .y = y}));
  }

  void Show(platform::Phase phase) override {
    // Only the first Did phase sends the request. A later one would draw a second form and append
    // eight more boxes to boxes_, which would then fail the size test in Update.
    if (phase != platform::Phase::Did || asked_) return;
    asked_ = true;
    FetchText("GetSiteDetails", {State().GUID.Text(), siteId_}, [this](const std::string& reply) {
      details_ = ReadSiteDetails(reply);
      if (details_) DrawForm();
    });
  }

  // With boxes_ empty, Update returns at its size test, even though details_ is still filled.
  void Left() override {
    boxes_.clear();
    form_.View().Remove();
  }

  void DrawForm() {
    OverlayWindow in = Inside();
    // The form stops 84 short of the inner height, which leaves the foot free for the two buttons
    // centred 40 above the bottom.
    form_ = platform::ScrollView({.left = in.left + 10,
                                  .top = in.top,
                                  .width = in.width - 20,
                                  .height = in.height - 84,
                                  .horizontalScrollDisabled = true,
                                  .backgroundColor = platform::colors::kWhite});
    Body().Insert(form_.View());
    DisplayObject content = form_.Content();
    // The lambdas below capture y by reference and move it on, so the order of the calls is the
    // layout. The first section starts at 10 and its rows at 54; eight rows of 54 end at 486, and
    // the next section starts at 496.
    double y = 10;
    auto section = [&](const std::string& caption) {
      DisplayObject text = PlacedText(caption, {.x = kCaptionX, .y = y, .size = 19, .font = "Arial-Bold"});
      content.Insert(text);
      // The line under a heading is as wide as the heading's text, so the text has to be made
      // first to be measured.
      DisplayObject rule = platform::NewRect(kCaptionX, y + 24, text.Width(), 2);
      rule.SetAnchor(0, 0).SetPosition(kCaptionX, y + 24);
      rule.SetFill(theme::kInk);
      content.Insert(rule);
      y += 44;
    };
    auto caption = [&](const std::string& text) {
      content.Insert(PlacedText(text, {.x = kCaptionX, .y = y + 22, .size = 16, .font = "Arial-Bold", .anchorY = 0.5}));
    };
    const SiteDetails& d = *details_;
    // Listed in the order of kFields, since the loop below picks both by the same index.
    const std::string values[] = {d.name,     d.address1, d.address2,  d.address3,
                                  d.address4, d.postCode, d.telephone, d.email};
    section("Site Details");
    for (size_t i = 0; i < std::size(kFields); ++i) {
      caption(kFields[i].caption);
      auto box = NewTextBox({.field = {.width = kBoxWidth, .height = 44, .text = values[i]},
                             .restrictChars = kFields[i].characters,
                             .modal = {.title = kFields[i].caption}});
      box->SetText(values[i]);
      // A text box is placed by its middle: 250 + 440 / 2 = 470 across and half of its height of
      // 44 down. This lines it up with the grey boxes, which are placed by their top left corner.
      box->View().SetPosition(kBoxX + kBoxWidth / 2, y + 22);
      content.Insert(box->View());
      // Update reads the typed texts back through these shared pointers, in field order.
      boxes_.push_back(box);
      y += kRowGap;
    }
    // A read-only row: a drawn rectangle with text on it, never added to boxes_, so nothing from
    // it is posted.
    auto shown = [&](const std::string& label, const std::string& value) {
      caption(label);
      DisplayObject box = platform::NewRect(kBoxX, y, kBoxWidth, 44);
      box.SetAnchor(0, 0).SetPosition(kBoxX, y);
      box.SetFill(theme::kPageGrey);
      box.SetStroke(theme::kFrame, 1);
      content.Insert(box);
      content.Insert(
          PlacedText(value, {.x = kBoxX + 12, .y = y + 22, .size = 16, .maxWidth = kBoxWidth - 24, .anchorY = 0.5}));
      y += kRowGap;
    };
    y += 10;
    section("Connection Details");
    shown("Site Code", d.code);
    shown("Site Status", d.status);
    y += 10;
    section("Database Details");
    shown("Current DB Version", d.dbVersion);
    shown("Database Status", d.dbStatus);
    shown("Build Date", d.buildDate);
    // By now y is the foot of the last row. The three sections end at 864, so the content scrolls
    // to a height of 874.
    form_.SetScrollSize(0, y + 10);
    ShowScrollCue(form_, platform::colors::kWhite);
    Ready();
  }

  void Update() {
    // Requires a complete form, one box for each field, because the loops below index boxes_
    // without a further check.
    if (!details_ || boxes_.size() != std::size(kFields)) return;
    for (size_t i = 0; i < std::size(kFields); ++i) {
      // Stops at the first field that is too short, so one alert shows at a time and nothing is
      // sent. "Park" is refused as a site name, "Parks" passes.
      if (boxes_[i]->GetText().size() < kFields[i].shortest) {
        ShowSimpleAlert("Missing Information", kFields[i].refusal);
        return;
      }
    }
    // The site's id is the home's own number, sent as it came; every typed
    // detail is escaped.
    std::string body = "txtSiteID=" + siteId_;
    for (size_t i = 0; i < std::size(kFields); ++i)
      body += std::string("&") + kPostKeys[i] + "=" + platform::EscapeForServer(boxes_[i]->GetText());
    // goBack is false and savedTitle empty because onSaved shows its own alert and closes the
    // window itself. It sets RecordsChanged to 1 before closing; LoadSite leaves 2 there, which
    // tells a saved correction from a chosen site.
    ConfirmAndSave({.questionTitle = "Continue?",
                    .questionText = "Are you sure the information entered is correct?",
                    .command = "UpdateSite",
                    .postData = body,
                    .successWords = {"Completed"},
                    .savedTitle = "",
                    .goBack = false,
                    .onSaved =
                        [this](const std::string&) {
                          ShowSimpleAlert("Site Updated", "Your site has been updated.");
                          State().RecordsChanged = 1;
                          CloseWith(platform::Effect::Fade, 400);
                        },
                    .failedTitle = "unknown Error",
                    .failedText = "There was an unknown error saving your record.  Please contact support."});
  }

  // Works from the details as they were fetched, not from the boxes: corrections typed but not
  // sent play no part here.
  void LoadSite() {
    if (!details_) return;
    if (!details_->Online()) {
      ShowSimpleAlert("Site Not Active", "You cannot load a site that is not active.");
      return;
    }
    auto& s = State();
    s.RecordsChanged = 2;
    s.SiteCode = details_->code;
    s.GUID = details_->code;
    // A PIN length that is not a number becomes 0.
    s.PinLength = platform::ParseNumber(details_->pinLength).value_or(0);
    s.SiteGUID = details_->siteGuid;
    // Closing comes last, so the session already holds the new site's values when the screen
    // beneath takes over.
    CloseWith(platform::Effect::Fade, 400);
  }

  bool asked_ = false;
  std::string siteId_;
  std::optional<SiteDetails> details_;
  platform::ScrollView form_;
  std::vector<std::shared_ptr<TextBoxObject>> boxes_;
};

platform::SceneRegistrar<SiteView> registrar("consoleSiteView");

}  // namespace
}  // namespace console

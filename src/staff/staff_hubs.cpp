// The staff hubs: "staff2", the staff menu of the current home screen, and
// "staff", the older hub of picture buttons. Both read two site settings
// and the home's important documents, then offer the signed-in member's
// own options, the common tools and, by their flags, care and kitchen
// management. One table of options serves both; what tells them apart:
//
//   point                 staff2                         staff
//   controls              boxes: caption and picture     picture buttons, caption in the picture
//   build                 at once, after both replies    in stages as replies come
//   documents             two a row (a fifth lies off    one column, every document
//                         the canvas's right edge)
//   document question     on release                     on touch-down
//   COVID_Check_On        asked, not used                1: the staff COVID check for maintenance
//   checklist shortcuts   not asked                      asked, read, not shown
//   referral              no                             yes
//   management menus      careManagerMenu2, kitchenMenu2 careManagerMenu, kitchenMenu
//   form drafts           yes                            no
//
// A document's address reaches the browser only as http or https; one
// without a scheme is taken as https.
#include <functional>
#include <string>
#include <vector>

#include "caremanagers/opened_document.h"
#include "core/large_button_menu_screen.h"
#include "core/navigation/navigation.h"
#include "core/ordered_load.h"
#include "core/screen.h"
#include "core/toolkit/cover.h"
#include "core/toolkit/header.h"
#include "core/toolkit/large_button_menu.h"
#include "core/toolkit/picture_buttons.h"
#include "core/toolkit/theme.h"
#include "platform/scene.h"
#include "platform/stage.h"
#include "staff/staff_links.h"

namespace theme = core::theme;

namespace staff {
using namespace core;
namespace {

using platform::DisplayObject;
using platform::TouchEvent;
using platform::TouchPhase;

void Open(const std::string& screen, Params params = nullptr) {
  LoadScreen(screen, {.effect = "slideLeft", .params = std::move(params)});
}

Params OwnRecord() { return platform::MakeParams({{"StaffIDParam", State().StaffIndex}}); }
Params OwnChecklists() {
  return platform::MakeParams(
      {{"loadSource", "Staff"}, {"StaffName", State().StaffName}, {"StaffIndex", State().StaffIndex}});
}

bool Senior() { return Is(State().SeniorFlag, 1) || Is(State().AdminFlag, 1); }
bool Kitchen() { return Is(State().KitchenFlag, 1) || Is(State().AdminFlag, 1); }

// What a hub knows once the settings have come.
struct Settings {
  bool covidCheck = false;
  bool supervisions = false;
};

// What both hubs read and do alike: the two settings and the important
// documents, read in turn, each told as it comes; the holiday booking over
// a dimmed hub; a document's question.
class HubParts {
 public:
  std::vector<LoadStep> Steps(std::function<void()> settingsCame, std::function<void()> documentsCame) {
    return {{.command = "GetSystemSetting",
             .parameters = [] { return std::vector<std::string>{"COVID_Check_On;Supervision_Apps"}; },
             .read =
                 [this, settingsCame = std::move(settingsCame)](const std::string& reply) {
                   std::vector<std::string> values = split(reply, kRowSeparator);
                   settings.covidCheck = values.size() >= 1 && ReadNumber<double>(values[0]) == 1.0;
                   settings.supervisions = values.size() >= 2 && OffersSupervisions(values[1]);
                   if (settingsCame) settingsCame();
                   return true;
                 }},
            {.command = "GetImportantDocs",
             .read = [this, documentsCame = std::move(documentsCame)](const std::string& docs) {
               documents.clear();
               for (const Row& row : ReadHubRows(docs)) documents.push_back(ImportantDocumentRow::From(row));
               if (documentsCame) documentsCame();
               return true;
             }}};
  }

  // Over a dimmed hub; the dimming goes when the overlay ends (or fails to open).
  void BookHolidays(DisplayObject view) {
    if (State().OverlayShow.Truthy() || State().HaltNav.Truthy()) return;
    fade_ = FadeScreen();
    view.Insert(fade_);
    OverlayShow("bookHoliday2", "fade");
    if (!State().OverlayShow.Truthy()) fade_.Remove();
  }

  void OverlayEnded() {
    fade_.Remove();
    State().OverlayShow = false;
  }

  static void AskToOpen(const platform::Guard& guard, const ImportantDocumentRow& document) {
    if (State().NetworkCallOn.Truthy()) return;
    caremanagers::OpenLibraryDocument(guard, {.DocID = document.DocID,
                                              .DocumentName = document.DocumentName,
                                              .WebPath = caremanagers::WithBrowserScheme(document.WebPath)});
  }

  Settings settings;
  std::vector<ImportantDocumentRow> documents;

 private:
  DisplayObject fade_;
};

// ---- staff2 ----------------------------------------------------------------

class StaffMenu;

struct BoxOption {
  const char* caption;
  const char* icon;  // under Images/newImages/
  std::function<bool(const Settings&)> shown;
  std::function<void(StaffMenu&)> open;
};

bool Always(const Settings&) { return true; }

constexpr double kRightLeft = 404;
constexpr double kDocWidth = 296, kDocHeight = 50, kDocStep = 310;
constexpr size_t kDocsOnCanvas = 4;

DisplayObject Box(double x, double y, double w, double h) {
  DisplayObject box = platform::NewRoundedRect(x, y, w, h, 10);
  box.SetFill(platform::colors::kWhite).SetStroke(theme::kLine, 1);
  return box;
}

DisplayObject OnEnd(DisplayObject object, std::function<void()> act) {
  object.OnTouch([act = std::move(act)](const TouchEvent& e) {
    if (e.phase == TouchPhase::Ended) act();
    return true;
  });
  return object;
}

// On the kit's large-button menu screen (core/large_button_menu_screen.h;
// core/toolkit/large_button_menu.h holds the table of what tells it from
// the other two): built once the settings and the documents have come, the
// documents standing in the title's part.
class StaffMenu final : public LargeButtonMenuScreen {
 public:
  void BookHolidays() { hub_.BookHolidays(View()); }

 private:
  std::vector<LoadStep> Loads() override { return hub_.Steps(nullptr, nullptr); }

  void Built(const LargeButtonMenuView& menu) override { BuildDocuments(menu.TitlePart()); }

  void OverlayEnded(const std::string&) override { hub_.OverlayEnded(); }

  void BuildDocuments(DisplayObject group) {
    const std::vector<ImportantDocumentRow>& documents = hub_.documents;
    DrawMenuHeading(group, MenuSectionLook::CaptionBesidePicture, "Important Documents", kRightLeft, 160);
    // Two in the first row; the third and every later one in the second,
    // where the canvas has room for two: the others, beyond its right edge,
    // are not drawn.
    for (size_t i = 0; i < documents.size() && i < kDocsOnCanvas; ++i) {
      size_t row = i < 2 ? 0 : 1, column = i < 2 ? i : i - 2;
      double x = kRightLeft + kDocWidth / 2 + kDocStep * static_cast<double>(column);
      double y = 206 + 62.0 * static_cast<double>(row);
      DisplayObject button = platform::NewGroup();
      button.Insert(Box(x, y, kDocWidth, kDocHeight));
      DisplayObject icon = platform::NewImage("Images/newImages/docImage1.png");
      icon.SetPosition(x - kDocWidth / 2 + 26, y);
      button.Insert(icon);
      button.Insert(platform::NewText({.text = documents[i].DocumentName,
                                       .x = x + 20,
                                       .y = y,
                                       .width = kDocWidth - 70,
                                       .height = 40,
                                       .font = "Poppins-Medium",
                                       .size = 14,
                                       .color = theme::kInk}));
      group.Insert(OnEnd(button, [this, i] { HubParts::AskToOpen(guard(), hub_.documents[i]); }));
    }
  }

  std::vector<MenuButton> Section(const std::vector<BoxOption>& options) {
    std::vector<MenuButton> buttons;
    buttons.reserve(options.size());

    for (const BoxOption& option : options)
      buttons.push_back({option.caption, std::string("Images/newImages/") + option.icon,
                         [this, open = option.open] { open(*this); }, option.shown(hub_.settings)});
    return buttons;
  }

  LargeButtonMenu Menu() override {
    static const std::vector<BoxOption> own = {
        {"Your Staff Records", "staffImage1.png", Always, [](StaffMenu&) { Open("staffView", OwnRecord()); }},
        {"Your Rota", "rotaImage1.png", Always, [](StaffMenu&) { Open("rota_StaffView"); }},
        {"Your Supervisions", "supervisionImage1.png", [](const Settings& s) { return s.supervisions; },
         [](StaffMenu&) { Open("supervisionsHome"); }},
        {"Your Training Record", "trainingImage1.png", Always, [](StaffMenu&) { Open("staffTrainingPersonal"); }},
        {"Your Messages", "messagesImage1.png", Always, [](StaffMenu&) { Open("messages"); }},
        {"Book Holidays", "holidayImage1.png", Always, [](StaffMenu& menu) { menu.BookHolidays(); }},
    };
    static const std::vector<BoxOption> tools = {
        {"Key Contacts", "contactsImage1.png", Always, [](StaffMenu&) { Open("contacts"); }},
        {"Checklists", "checklistImage1.png", Always, [](StaffMenu&) { Open("checklistSelect", OwnChecklists()); }},
        {"Calendar", "calendarImage1.png", Always, [](StaffMenu&) { Open("calendar"); }},
        {"Document Library", "documentImage1.png", Always, [](StaffMenu&) { Open("documentLibrary"); }},
        {"Manage Visitors", "visitorImage1.png", Always,
         [](StaffMenu&) {
           Open("vBookLogActivity", platform::MakeParams({{"StaffLoad", 1}}));
         }},
        {"Maintenance Issues", "maintenanceImage.png", Always, [](StaffMenu&) { Open("maintenanceIssues"); }},
    };
    LargeButtonMenu menu{.titlePicture = "Images/newImages/staffMenu.png",
                         .title = "Staff Menu",
                         .look = MenuSectionLook::CaptionBesidePicture};
    if (Senior())
      menu.large.push_back(
          {"Care Management", "Images/newImages/careManagement.png", [] { Open("careManagerMenu2"); }});
    if (Kitchen())
      menu.large.push_back(
          {"Kitchen Management", "Images/newImages/kitchenManagement.png", [] { Open("kitchenMenu2"); }});
    menu.large.push_back(
        {"Your Form Drafts", "Images/newImages/formDrafts.png", [] { Open("customMonitoring_drafts"); }});
    menu.sections.push_back(
        {.heading = "Your Options", .headingY = 304, .top = 370, .delayMs = 300, .options = Section(own)});
    menu.sections.push_back(
        {.heading = "Common Tools", .headingY = 516, .top = 582, .delayMs = 800, .options = Section(tools)});
    return menu;
  }

  HubParts hub_;
};

// ---- staff -----------------------------------------------------------------

constexpr double kLeftX = 160, kMiddleX = 480, kRightX = 800;
constexpr double kTileTop = 176, kTileStep = 88;

class OlderStaffHub final : public Screen {
  void Create(const Params&) override {
    RemovePrevious();
    View().Insert(CreateStandardHeader({.buttonSet = 1, .staffName = State().StaffName.Text()}));
    DrawFixed();
  }

  // The settings, then the important documents, then the checklist
  // shortcuts, in turn; each part is drawn as its reply comes.
  void Show(platform::Phase phase) override {
    if (phase != platform::Phase::Did) return;
    std::vector<LoadStep> steps = hub_.Steps([this] { SettingsCame(); }, [this] { DocumentsCame(); });
    steps.push_back(Shortcuts());
    LoadInOrder({.steps = std::move(steps)});
  }

  void OverlayEnded(const std::string&) override { hub_.OverlayEnded(); }

  DisplayObject Tile(const std::string& picture, double x, double y, std::function<void()> act) {
    DisplayObject tile = platform::NewImage("Images/" + picture);
    tile.SetPosition(x, y);
    View().Insert(OnEnd(tile, std::move(act)));
    return tile;
  }

  void DrawFixed() {
    DisplayObject caption = platform::NewImage("Images/YourOptions.png");
    caption.SetAnchor(0, 0.5).SetPosition(24, 96);
    View().Insert(caption);
    struct Fixed {
      const char* picture;
      std::function<void(OlderStaffHub&)> open;
    };
    static const std::vector<Fixed> left = {
        {"staffRecordButton.png", [](OlderStaffHub&) { Open("staffView", OwnRecord()); }},
        {"trainingRecordButton.png", [](OlderStaffHub&) { Open("staffTrainingPersonal"); }},
        {"messageButton.png", [](OlderStaffHub&) { Open("messages"); }},
        {"rotaButton2.png", [](OlderStaffHub&) { Open("rota_StaffView"); }},
        {"bookHolidayButton.png", [](OlderStaffHub& hub) { hub.hub_.BookHolidays(hub.View()); }},
        {"contactButton.png", [](OlderStaffHub&) { Open("contacts"); }},
        {"calButton.png", [](OlderStaffHub&) { Open("calendar"); }},
    };
    for (size_t i = 0; i < left.size(); ++i) {
      auto open = left[i].open;
      Tile(left[i].picture, kLeftX, kTileTop + kTileStep * static_cast<double>(i), [this, open] { open(*this); });
    }
    Tile("staffDocumentLibrary.png", kMiddleX, kTileTop, [] { Open("documentLibrary"); });
    Tile("vBookOpen.png", kMiddleX, kTileTop + kTileStep * 4, [] {
      Open("vBookLogActivity", platform::MakeParams({{"StaffLoad", 1}}));
    });
  }

  void SettingsCame() {
    if (hub_.settings.supervisions)
      Tile("supervisionsButton.png", kMiddleX, kTileTop + kTileStep * 5, [] { Open("supervisionsHome"); });
    if (hub_.settings.covidCheck)
      Tile("btnCovid.png", kMiddleX, kTileTop + kTileStep * 6, [] { Open("staffMemberSelect"); });
    else
      Tile("maintenance.png", kMiddleX, kTileTop + kTileStep * 6, [] { Open("maintenanceIssues"); });
  }

  void DocumentsCame() {
    double y = kTileTop + kTileStep / 2 + 4;
    if (!hub_.documents.empty()) {
      DisplayObject heading =
          platform::NewText({.text = "Important Documents", .font = "Arial-Bold", .size = 16, .color = theme::kInk});
      heading.SetPosition(kMiddleX, y + 10);
      View().Insert(heading);
      View().Insert(platform::NewLine({{kMiddleX - 86, y + 22}, {kMiddleX + 86, y + 22}}, theme::kInk, 1));
      y += 28;
      for (size_t i = 0; i < hub_.documents.size(); ++i, y += 40) {
        // A label below the canvas's foot is not drawn.
        if (y >= platform::kCanvasHeight) continue;
        DisplayObject label = platform::NewGroup();
        label.Insert(Box(kMiddleX, y + 18, 250, 34));
        label.Insert(platform::NewText({.text = hub_.documents[i].DocumentName,
                                        .x = kMiddleX,
                                        .y = y + 18,
                                        .width = 236,
                                        .height = 22,
                                        .font = "Arial",
                                        .size = 14,
                                        .align = platform::Align::Center,
                                        .color = theme::kInk}));
        // This hub asks as soon as the finger is down. The rows stand 40
        // apart: their grown targets meet, and the nearer row takes a touch.
        label.SetTouchSize(theme::kTouchTarget).OnTouch([this, i](const TouchEvent& e) {
          if (e.phase == TouchPhase::Began) HubParts::AskToOpen(guard(), hub_.documents[i]);
          return true;
        });
        View().Insert(label);
      }
      y += 4;
    }
    Tile("checklistButton.png", kMiddleX, y + kTileStep / 2 - 4, [] { Open("checklistSelect", OwnChecklists()); });
  }

  LoadStep Shortcuts() {
    return LoadStep{.command = "GetShortcutCheckLists", .read = [this](const std::string& reply) {
                      shortcuts_ = ReadHubRows(reply);  // read, and offered nowhere
                      Tile("referScheme.png", kRightX, kTileTop, [] { Open("referral"); });
                      double y = kTileTop;
                      if (Senior())
                        Tile("careManagementOptions.png", kRightX, y += kTileStep + 40,
                             [] { Open("careManagerMenu"); });
                      if (Kitchen())
                        Tile("kitchenOptions.png", kRightX, y += (y == kTileTop ? kTileStep + 40 : 172),
                             [] { Open("kitchenMenu"); });
                      return true;
                    }};
  }

  HubParts hub_;
  Rows shortcuts_;
};

platform::SceneRegistrar<StaffMenu> menu("staff2");
platform::SceneRegistrar<OlderStaffHub> older("staff");

}  // namespace
}  // namespace staff

// A relative's home screen: one page about the resident linked to the
// account, made of the elements the home has switched on for the family
// code. On the left the two balances, which open their statements, and the
// memory, survey and care plan buttons; in the middle the care notes of the
// last fourteen days with their pictures and videos, and the care note
// button; on the right the resident's 28 days and the unread messages. The
// configuration and every element's data are fetched anew each time the
// screen is entered, one row after another, and the page is drawn once all
// have answered.
#include <memory>

#include "admin/two_week_calendar.h"
#include "careplan/note_pictures.h"
#include "core/link/note_video.h"
#include "core/link/pictures.h"
#include "core/link/server_link.h"
#include "core/navigation/navigation.h"
#include "core/relatives.h"
#include "core/screen.h"
#include "core/state/session.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/cover.h"
#include "core/toolkit/framed_boxes.h"
#include "core/toolkit/header.h"
#include "core/toolkit/images.h"
#include "core/toolkit/loading_cover.h"
#include "core/toolkit/note_list.h"
#include "core/toolkit/picture_buttons.h"
#include "core/toolkit/placed_text.h"
#include "core/toolkit/replies.h"
#include "core/toolkit/theme.h"
#include "platform/files.h"
#include "platform/transition.h"
#include "platform/widget_scroll.h"
#include "relatives/dashboard_data.h"

namespace relatives {
using namespace core;
namespace {

using platform::DisplayObject;

// The page is laid out on a canvas 1024 wide and 768 high. The title bar, 64 high about its middle
// at 112, covers 80 to 144, and the columns hang from 162. They span 14 to 264, 278 to 746 and 760
// to 1010, so the margins and gaps are 14 throughout; widening one column means moving its
// neighbours.
constexpr double kPageTop = 76;
constexpr double kTitleY = 112;  // the middle of the title bar
constexpr double kColumnsTop = 162;
constexpr double kLeftX = 14, kLeftWidth = 250;
constexpr double kMiddleX = 278, kMiddleWidth = 468;
constexpr double kRightX = 760, kRightWidth = 250;
constexpr double kFoot = 756;
constexpr double kBalanceHeight = 104, kButtonHeight = 96;
constexpr double kHeadingHeight = 34;
constexpr double kFadeInMs = 350;
// The resident's picture at the right end of the title bar.
constexpr double kPictureX = 980, kPictureWidth = 52, kPictureHeight = 58;

// The notes' look in the middle column: the time, the text, the picture
// filling its frame, then who wrote it.
NoteListLook DashboardNoteLook() {
  // These sizes depend on one another. The time ends at 8 + 84 = 92, just short of the text at 96.
  // The text may be 98 high in a plain row of 112 and 180 in a media row of 196, and the picture
  // is 2 smaller each way than its place.
  NoteListLook look;
  look.captionSize = 14;
  look.plainHeight = 112;
  look.mediaHeight = 196;
  look.timeX = 8;
  look.timeWidth = 84;
  look.timeSize = 12;
  look.textX = 96;
  look.plainTextHeight = 98;
  look.mediaTextHeight = 180;
  look.textSize = 13;
  look.authorX = -112;
  look.authorWidth = 104;
  look.authorSize = 12;
  look.columnGap = 10;
  look.placeWidth = 92;
  look.placeHeight = 70;
  look.pictureWidth = 90;
  look.pictureHeight = 68;
  return look;
}

// `y` is the top edge, but the band is placed by its middle, so half the height is added: a
// heading at 162 has its middle at 179 and ends at 196, where the callers start their lists. The
// text keeps 10 free at either side.
DisplayObject Heading(const std::string& text, double x, double y, double width) {
  DisplayObject g = platform::NewGroup();
  g.Insert(CreateBox2(
      {.x = x, .y = y + kHeadingHeight / 2, .width = width, .height = kHeadingHeight, .color = theme::kBand}));
  g.Insert(PlacedText(text, {.x = x + 10,
                             .y = y + kHeadingHeight / 2,
                             .size = 15,
                             .font = "Poppins-SemiBold",
                             .maxWidth = width - 20,
                             .anchorY = 0.5}));
  return g;
}

// Create lays out an empty page, Show fills config_ and then store_ from the server, and the Draw
// methods build the elements from these two and the session. The balance boxes and the note
// pictures share dim_, which OverlayEnded takes away.
class Dashboard final : public Screen {
  void Create(const Params&) override {
    auto& s = State();
    RemovePrevious();
    View().Insert(CreateStandardHeader({.buttonSet = 20, .staffName = s.StaffName.Text()}));
    page_ = platform::NewGroup();
    // The page is in the view from the start but fully transparent, so nothing that Draw puts in
    // it is seen before the fade.
    page_.SetAlpha(0);
    View().Insert(page_);
  }

  void Show(platform::Phase phase) override {
    // loading_ is not cleared again, so one instance loads and draws a single time, even if Show
    // comes with Did more than once. A second Draw would put the elements on the page twice.
    if (phase != platform::Phase::Did || loading_) return;
    loading_ = true;
    cover_ = LoadingCover(0, kPageTop, 1024, 768 - kPageTop);
    View().Insert(cover_);
    // The configuration has to come first, because NextData picks its rows from config_; a
    // default-made config_ has no rows, and NextData would report that nothing is left to fetch. A
    // refusal takes away only the cover: Draw does not run and the page stays transparent.
    LoadInOrder({.steps = {PortalConfigLoad([this](const PortalConfig& config) { config_ = DashboardConfig(config); })},
                 .next = [this] { return NextData(); },
                 .done = [this] { Draw(); },
                 .refused = [this] { cover_.Remove(); },
                 .holdAfterDone = true});
  }

  // If the screen goes before Draw has run, the cover is still up, so it is removed here as well.
  // The note list was built inside page_ and is cleared before its parent goes.
  void Destroy() override {
    notes_.Clear();
    cover_.Remove();
    page_.Remove();
  }

  // Undoes what opening a statement or a picture set up. While OverlayShow is set, the balance
  // boxes, the picture buttons and OpenPicture ignore taps. The overlay's name is not looked at,
  // so the note list is told whichever one ended.
  void OverlayEnded(const std::string&) override {
    State().OverlayShow = false;
    dim_.Remove();
    notes_.OverlayEnded();
  }

  // The data of the next switched-on row that needs it; a refused reply
  // stops the loading with its alert, and the header is left to leave by.
  std::optional<LoadStep> NextData() {
    // TakeDashboardData marks the asked row as loaded, and that moves this search on. With rows 2
    // and 5 switched on and needing data, successive calls give 2, then 5, then nothing, which
    // ends the loading.
    std::optional<size_t> next = config_.NextToFetch();
    if (!next) return std::nullopt;
    const PortalConfigRow& row = config_.Row(*next);
    size_t asked = *next;
    return LoadStep{.command = "GetFFDashboardData",
                    .parameters =
                        [asked, area = row.area, caption = row.caption] {
                          // The step holds its own copies of area and caption, so it does not
                          // depend on the local reference `row`. The number sent here is the same
                          // one that goes to TakeDashboardData with the reply.
                          return std::vector<std::string>{State().FFCode.Text(), std::to_string(asked), area, caption};
                        },
                    .readRows =
                        [this, asked](const Rows& rows) {
                          TakeDashboardData(rows, asked, config_, store_);
                          return true;
                        }};
  }

  // The page.

  void Draw() {
    cover_.Remove();
    DrawTitle();
    DrawLeftColumn();
    DrawNotes();
    DrawRightColumn();
    // The page is free once it has faded in.
    platform::TransitionTo(page_, {.alpha = 1, .time = kFadeInMs, .onComplete = core::Holding([] { Ready(); })});
  }

  void DrawTitle() {
    auto& s = State();
    page_.Insert(CreateBox2({.x = 0, .y = kTitleY, .width = 1024, .height = 64, .color = theme::kNavy}));
    // A long name is held to 860: starting at 24 it ends by 884, clear of the picture's frame,
    // which begins at 980 - 56 / 2 = 952.
    page_.Insert(PlacedText("Care Dashboard for " + s.ClientName.Text(), {.x = 24,
                                                                          .y = kTitleY,
                                                                          .size = 24,
                                                                          .font = "Poppins-SemiBold",
                                                                          .color = platform::colors::kWhite,
                                                                          .maxWidth = 860,
                                                                          .anchorY = 0.5}));
    // An empty group takes the picture's place now, because the download answers later. What it
    // brings lands inside page_, and so fades in and is removed with the page.
    picture_ = platform::NewGroup();
    page_.Insert(picture_);
    PictureRequest resident{.type = "Resident",
                            .id = s.ClientID.Text(),
                            .fileName = "resimage" + s.ClientID.Text() + ".jpg",
                            .siteCode = true,
                            .fresh = true};
    DownloadPicture(guard(), resident, [this](bool completed, const std::string& path) {
      // A failed download, an empty path or a file that cannot be read leaves the title bar
      // without picture or frame, and raises no alert here.
      if (!completed || path.empty() || !platform::ReadPath(path)) return;
      // The frame is 4 larger than the picture each way, which leaves 2 all round, and it is
      // inserted first so that the picture lies on top of it.
      DisplayObject frame = platform::NewRect(kPictureX, kTitleY, kPictureWidth + 4, kPictureHeight + 4);
      frame.SetFill(platform::colors::kWhite).SetStroke(theme::kFrame, 2);
      picture_.Insert(frame);
      DisplayObject picture = platform::NewImageFile(path, kPictureWidth, kPictureHeight);
      picture.SetPosition(kPictureX, kTitleY);
      picture_.Insert(picture);
    });
  }

  void DrawLeftColumn() {
    // `y` is the top of the next free place. An element that is switched off takes no room, so
    // those below it move up. With all five on, the balances start at 162 and 278 and the buttons
    // at 394, 500 and 606; the last ends at 702, above the foot at 756.
    double y = kColumnsTop;
    if (config_.On("Personal Allowance Balance")) {
      page_.Insert(BalanceBox("Personal Allowance", "Balance", store_.allowanceBalance, y, "Personal Allowance Detail",
                              "ffPersonalAllowance"));
      y += kBalanceHeight + 12;
    }
    if (config_.On("Fees Account Balance")) {
      page_.Insert(BalanceBox("Fees Account", "Current Balance", store_.feesBalance, y, "Fees Account Detail",
                              "ffFeesAccounts"));
      y += kBalanceHeight + 12;
    }
    auto& s = State();
    if (config_.On("Record Memory Box")) {
      y = PictureButton("ffAddMemory.png", y, [] {
        LoadScreen("memoryBox", {.effect = "slideLeft", .params = platform::MakeParams({{"FFUser", 1}})});
      });
    }
    if (config_.On("Take A Survey")) {
      y = PictureButton("ffTakeASurvey.png", y, [&s] {
        // The parameters are made at the tap, from the session as it is then. The resident's id
        // goes along under three names: ClientID, RealClientID and Type.
        LoadScreen("surveyHome2", {.effect = "slideLeft",
                                   .params = platform::MakeParams({{"ClientID", s.ClientID},
                                                                   {"ClientName", s.ClientName},
                                                                   {"ClientSex", "U"},
                                                                   {"Source", "Normal"},
                                                                   {"OriginSystem", "FF"},
                                                                   {"RealClientID", s.ClientID},
                                                                   {"Type", s.ClientID}})});
      });
    }
    if (config_.On("  View Care Plan"))
      PictureButton("ffViewCarePlan.png", y, [] { LoadScreen("ffNavigator", {.effect = "slideLeft"}); });
  }

  // `y` is the top edge. The balance is shown in any case; `detail` names a second switch, which
  // decides whether a tap opens the statement.
  DisplayObject BalanceBox(const std::string& title, const std::string& caption, const std::string& balance, double y,
                           const std::string& detail, const std::string& overlay) {
    DisplayObject g = platform::NewGroup();
    // Read once, so that the listener carries a plain bool. `overlay` is copied into the listener
    // too, because the string behind the reference may end with this call while the listener is
    // still needed.
    bool opens = config_.On(detail);
    g.Insert(CreateRoundBox({.x = kLeftX,
                             .y = y + kBalanceHeight / 2,
                             .width = kLeftWidth,
                             .height = kBalanceHeight,
                             .color = theme::kFrame,
                             .clear = true,
                             .strokeWidth = 1,
                             .listener = OnRelease([this, opens, overlay] {
                               // The test comes before dim_ is set. A second tap during an overlay
                               // would otherwise overwrite the handle of the first dimming, and
                               // OverlayEnded could then remove only the later one.
                               if (!opens || State().HaltNav.Truthy() || State().OverlayShow.Truthy()) return;
                               dim_ = FadeScreen();
                               View().Insert(dim_);
                               OverlayShow(overlay, "fade");
                             }),
                             .fill = platform::colors::kWhite}));
    g.Insert(PlacedText(title, {.x = kLeftX + 14, .y = y + 12, .size = 16, .font = "Poppins-SemiBold"}));
    g.Insert(PlacedText(caption, {.x = kLeftX + 14, .y = y + 38, .size = 13, .color = theme::kSoftInk}));
    // The amount is anchored at its right end, at x 250, and grows to the left up to 222 wide, so
    // amounts of different length line up.
    g.Insert(PlacedText(balance, {.x = kLeftX + kLeftWidth - 14,
                                  .y = y + 66,
                                  .size = 26,
                                  .font = "Poppins-SemiBold",
                                  .color = theme::kNavy,
                                  .maxWidth = kLeftWidth - 28,
                                  .anchorX = 1,
                                  .anchorY = 0.5}));
    return g;
  }

  // Returns the top of the next free place, 96 + 10 below `y`. A caller that adds another button
  // must carry the result on, or the two lie on top of each other.
  double PictureButton(const std::string& picture, double y, std::function<void()> act) {
    page_.Insert(StandardImage({.name = picture,
                                .x = kLeftX + kLeftWidth / 2,
                                .y = y + kButtonHeight / 2,
                                .listener = OnRelease([act = std::move(act)] {
                                  // The tests run at the tap, before `act`, so the actions passed
                                  // in need not make them. The care note button in DrawNotes does
                                  // not come through here and repeats them.
                                  if (State().HaltNav.Truthy() || State().OverlayShow.Truthy()) return;
                                  act();
                                }),
                                .width = kLeftWidth,
                                .height = kButtonHeight}));
    return y + kButtonHeight + 10;
  }

  void DrawNotes() {
    bool all = config_.On("14 Days of Notes");
    bool activities = config_.On("Display 14 Days Activity Notes");
    // The button is taken from the foot of the column first and the list gets what is left. With
    // it, `foot` is 756 - 104 = 652, the button covers 660 to 756 and the list is 652 - 162 - 34 =
    // 456 high. Without it the list is 560 high.
    double foot = kFoot;
    if (config_.On("Add Care Note")) {
      foot -= kButtonHeight + 8;
      auto& s = State();
      page_.Insert(StandardImage({.name = "ffAddCareNote.png",
                                  .x = kMiddleX + kMiddleWidth / 2,
                                  .y = foot + 8 + kButtonHeight / 2,
                                  .listener = OnRelease([&s] {
                                    if (s.HaltNav.Truthy() || s.OverlayShow.Truthy()) return;
                                    LoadScreen("generalNote",
                                               {.effect = "slideLeft",
                                                .params = platform::MakeParams({{"LoadedClientID", s.ClientID},
                                                                                {"ClientID", s.ClientID},
                                                                                {"ClientName", s.ClientName},
                                                                                {"ClientSex", "U"}})});
                                  }),
                                  .width = kMiddleWidth,
                                  .height = kButtonHeight}));
    }
    // The care note button is already in place here, so it can be offered without any notes being
    // shown.
    if (!all && !activities) return;
    page_.Insert(Heading(all ? "14 Days of Care Notes" : "14 Days of Care Notes - Activity Only", kMiddleX, kColumnsTop,
                         kMiddleWidth));
    notes_.Make(page_, {.left = kMiddleX,
                        .top = kColumnsTop + kHeadingHeight,
                        .width = kMiddleWidth,
                        .height = foot - kColumnsTop - kHeadingHeight,
                        .look = DashboardNoteLook(),
                        .pinCaption = true,
                        .wholeRows = true,
                        .detailParent = View(),
                        .residentName = State().ClientName.Text(),
                        .fetchPicture =
                            [](const platform::Guard& owner, const NoteItem& note,
                               std::function<void(const std::string&)> done) {
                              careplan::NotePicture(owner, note.id, std::move(done));
                            },
                        .onPicture = [this](const std::string& id) { OpenPicture(id); },
                        .onVideo = [this](const std::string& id) { AskToPlayNoteVideo(guard(), id); }});
    std::vector<NoteItem> items;
    // The same text goes in twice, for the row and for the detail. A note with neither picture nor
    // video keeps the media value a NoteItem starts with.
    for (const DashboardNote& n : store_.notes) {
      NoteItem item{.id = n.noteId,
                    .dateTime = n.dateTime,
                    .text = n.detail,
                    .enteredBy = n.enteredBy,
                    .enteredWhen = n.enteredWhen,
                    .redFlagged = n.redFlag,
                    .detailText = n.detail};
      if (n.media == DashboardNote::Media::Picture) item.media = NoteItem::Media::Picture;
      if (n.media == DashboardNote::Media::Video) item.media = NoteItem::Media::Video;
      items.push_back(std::move(item));
    }
    notes_.Show(std::move(items), true);
  }

  // `noteId` is the note's id, passed on as a list of one. The dimming is kept in the same dim_
  // that the balance boxes use, so a tap during an open overlay is ignored before it could replace
  // that handle.
  void OpenPicture(const std::string& noteId) {
    auto& s = State();
    if (s.OverlayShow.Truthy()) return;
    dim_ = FadeScreen();
    View().Insert(dim_);
    OverlayShow("imageViewOverlay", "fade", platform::MakeParams({{"NoteIDs", platform::List{noteId}}}));
  }

  void DrawRightColumn() {
    bool calendar = config_.On("Display Calendar Events");
    bool messages = config_.On("Display Messages");
    // With both elements on, the messages start at 448; with only one, it has the whole column
    // down to 756.
    double split = calendar && messages ? 448 : kFoot;
    if (calendar) {
      page_.Insert(Heading("28 Day Calendar", kRightX, kColumnsTop, kRightWidth));
      double top = kColumnsTop + kHeadingHeight;
      // With messages below, this gives 448 - 196 - 12 = 240, the 12 being the gap above their
      // heading. Alone, the calendar gets 756 - 196 = 560.
      double height = split - top - (messages ? 12 : 0);
      // Cuts the height down to a whole number of rows, so that no row is sliced at the foot. If a
      // row were 50 high, 240 would become 200. The remainder is taken on whole numbers, so the
      // row height must be at least 1.
      height -= static_cast<double>(static_cast<int>(height) % static_cast<int>(admin::kCalendarRowHeight));
      page_.Insert(admin::CalendarList(store_.calendar, {.left = kRightX,
                                                         .top = top,
                                                         .width = kRightWidth,
                                                         .height = height,
                                                         .onRelease =
                                                             [](const admin::CalendarLine&) {
                                                               // LoadStarting lets the tap through both when it is
                                                               // 0 and when it is empty. DrawMessages makes the
                                                               // same test the other way round.
                                                               if (Is(State().LoadStarting, 0) ||
                                                                   State().LoadStarting.IsEmpty())
                                                                 LoadScreen("calendar", {.effect = "slideLeft"});
                                                             },
                                                         .look = admin::kRelativesCalendar}));
    }
    if (messages) {
      // Below a calendar the heading is at 448 and the list runs from 482, 274 high. Alone, the
      // heading is at 162 and the list runs from 196, 560 high.
      double top = calendar ? split : kColumnsTop;
      page_.Insert(Heading("Your Unread Messages", kRightX, top, kRightWidth));
      DrawMessages(top + kHeadingHeight, kFoot - top - kHeadingHeight);
    }
  }

  void DrawMessages(double top, double height) {
    // The render callback is kept by the table after this call returns, so it shares ownership of
    // the messages; a reference to a local would no longer be valid when a row is drawn later.
    auto messages = std::make_shared<std::vector<DashboardMessage>>(store_.messages);
    platform::TableView list({
        .left = kRightX,
        .top = top,
        .width = kRightWidth,
        .height = height,
        .onRowRender =
            [messages](const platform::TableRow& row) {
              DisplayObject g(row.group);
              // Without messages the table still has one row, and there is no element to read for
              // it, so this test has to come before the indexing.
              if (messages->empty()) {
                g.Insert(PlacedText("You have no new messages", {.x = 10, .y = 16, .size = 14}));
                return;
              }
              // The table counts its rows from 1 and the vector from 0.
              const DashboardMessage& m = (*messages)[row.index - 1];
              g.Insert(PlacedText("Raised by: " + m.raisedBy + " - " + m.after, {.x = 10,
                                                                                 .y = 8,
                                                                                 .size = 12,
                                                                                 .font = "Arial-Bold",
                                                                                 .color = theme::kNavy,
                                                                                 .maxWidth = kRightWidth - 20}));
              g.Insert(PlacedText(m.text, {.x = 10, .y = 28, .size = 13, .width = kRightWidth - 20}));
            },
        .onRowTouch =
            [](const platform::RowTouchEvent& e) {
              // Acting on the release alone keeps one tap from loading the screen in several
              // phases. The row is not looked at, so the line saying there are no messages opens
              // the screen too.
              if (e.phase != platform::RowTouchPhase::Release) return;
              if (!Is(State().LoadStarting, 0) && !State().LoadStarting.IsEmpty()) return;
              LoadScreen("messages", {.effect = "slideLeft"});
            },
    });
    // At least one row is inserted, or the callback would have nothing to draw the empty line in.
    // That row is 48 high, a message's row 96.
    size_t rows = std::max<size_t>(messages->size(), 1);
    for (size_t i = 0; i < rows; ++i) list.InsertRow({.height = messages->empty() ? 48.0 : 96.0});
    page_.Insert(list.View());
    messages_ = list;
  }

  bool loading_ = false;
  DashboardConfig config_;
  DashboardStore store_;
  // cover_ is up while loading and dim_ while an overlay is open. picture_ is a child of page_ and
  // needs no removal of its own.
  DisplayObject page_, cover_, dim_, picture_;
  NoteList notes_;
  platform::TableView messages_;
};

// Screens are loaded by name, so this string must change together with whatever names it.
platform::SceneRegistrar<Dashboard> registrar("FandFDashboard");

}  // namespace
}  // namespace relatives

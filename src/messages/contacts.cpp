// The scene "contacts": the home's directory of contacts, one card each,
// searched by words that the server matches. Administrators add contacts
// and change the ones the home keeps itself in the contact editor
// ("contacts_add"); coming back from it builds this screen anew.
#include <vector>

#include "core/navigation/navigation.h"
#include "core/screen.h"
#include "core/toolkit/header.h"
#include "core/toolkit/picture_buttons.h"
#include "core/toolkit/theme.h"
#include "messages/look.h"
#include "platform/widget_scroll.h"
#include "platform/widget_text.h"

namespace theme = core::theme;

namespace messages {
using namespace core;
namespace {

using platform::Color;
using platform::DisplayObject;
using platform::TouchEvent;

// Three cards fill the list exactly: 3 * 194 = 582.
constexpr double kListLeft = 16, kListTop = 176, kListWidth = 992, kListHeight = 582, kCardHeight = 194;
constexpr double kBarY = 138;

// One contact of the directory.
struct ContactDirectoryRow {
  // From fills these by position, so their order must follow the fields of the server's row, with
  // ContactType last as field 17.
  std::string contactID, HeadingName, DisplayName, CompanyName, Address1, Address2, Address3, Address4, Postcode,
      HomeNumber, WorkNumber, MobileNumber, EmailAddress, WebAddress, Notes, IsPrimary;
  // Read as a number because DrawCard compares it: a card gets its edit button only above 2.
  double ContactType = 0;
  static ContactDirectoryRow From(const Row& r) {
    return {r[1],  r[2],  r[3],  r[4],  r[5],  r[6],  r[7],  r[8],        r[9],
            r[10], r[11], r[12], r[13], r[14], r[15], r[16], r.Number(17)};
  }
};

bool Administrator() { return Is(State().AdminFlag, 1); }

// What the editor is opened with from here.
Params EditorParams(const platform::Value& contactID) {
  // A ClientID of -1 makes the editor treat the contact as the home's own, with a category list
  // and a business name. The ContactID decides the rest: -1 opens an empty form, an id above 0
  // loads that record.
  return platform::MakeParams({{"ContactID", contactID},
                               {"Category", ""},
                               {"Source", "Contacts"},
                               {"SourceID", 0},
                               {"ClientID", -1},
                               {"ClientName", ""}});
}

DisplayObject Button(ButtonStyle style, const std::string& caption, double x, double y, std::function<void()> action) {
  return ImageButton(style, {.text = caption,
                             .listener =
                                 [action = std::move(action)](const TouchEvent& e) {
                                   // Acts when the finger lifts, and not while a request is
                                   // running. The touch is consumed in either case, so it doesn't
                                   // reach what lies beneath.
                                   if (e.phase == platform::TouchPhase::Ended && !State().NetworkCallOn.Truthy())
                                     action();
                                   return true;
                                 },
                             .id = caption,
                             .x = x,
                             .y = y});
}

// Create sets up an empty table and the search bar, and Show starts the first Load. Each Load
// refills rows_, and the table calls DrawCard for a row, which looks its contact up in rows_ by
// index. The table and rows_ must therefore change together.
class Contacts final : public Screen {
  void Create(const Params&) override {
    RemovePrevious();
    DisplayObject backdrop = platform::NewImage("Images/homeStatusBack.png", 1024, 706);
    backdrop.SetAnchor(0, 0).SetPosition(0, 62);
    View().Insert(backdrop);
    DisplayObject strap = platform::NewImage("Images/contactsStrapLine.png", 1024, 44);
    strap.SetAnchor(0, 0).SetPosition(0, 62);
    View().Insert(strap);
    View().Insert(CreateStandardHeader({.buttonSet = 1, .staffName = State().StaffName.Text()}));

    DisplayObject bar = platform::NewImage("Images/ContactFilterOptions.png", 992, 56);
    bar.SetAnchor(0, 0).SetPosition(16, 110);
    View().Insert(bar);
    View().Insert(look::Text({.text = "Search Text:", .left = 30, .top = kBarY - 10, .font = "Poppins-Medium"}));
    search_ = platform::TextField({.left = 130,
                                   .top = kBarY - 15,
                                   .width = 360,
                                   .height = 30,
                                   .font = "Mulish-Light",
                                   .fontSize = 16,
                                   .owner = guard()});
    View().Insert(search_.View());
    View().Insert(Button(ButtonStyle::Wide, "Apply Filter", 570, kBarY, [this] { Load(); }));
    // The field is emptied before Load, because Load sends whatever the field holds at that
    // moment.
    View().Insert(Button(ButtonStyle::Wide, "Clear Filter", 700, kBarY, [this] {
      search_.SetText("");
      Load();
    }));
    // Others see the directory without this button; DrawCard makes the same check for editing.
    if (Administrator()) {
      View().Insert(Button(ButtonStyle::Wide, "Add New", 930, kBarY,
                           [] { LoadScreen("contacts_add", {.effect = "slideLeft", .params = EditorParams(-1)}); }));
    }
    list_ = platform::TableView({.left = kListLeft,
                                 .top = kListTop,
                                 .width = kListWidth,
                                 .height = kListHeight,
                                 .backgroundColor = theme::kMist,
                                 .onRowRender = [this](const platform::TableRow& row) { DrawCard(row); }});
    View().Insert(list_.View());
  }

  // Acts on the Did phase alone, so one appearance doesn't send the request twice.
  void Show(platform::Phase phase) override {
    if (phase != platform::Phase::Did) return;
    Load();
  }

  void Destroy() override {
    list_.DeleteAllRows();
    search_.Remove();
  }

  // Shared by the first showing and both filter buttons. The old cards go at once, so the list is
  // empty until the reply arrives and stays empty if the reply can't be used.
  void Load() {
    platform::ClearKeyboardFocus();
    // The table's rows go before the data behind them, since a card is drawn from rows_.
    list_.DeleteAllRows();
    rows_.clear();
    MakeNetworkCall(guard(),
                    [this](const NetworkResponseEvent& e) {
                      // Called before the reply is checked, so that an unusable one also ends the
                      // wait.
                      Ready();
                      if (!ReplyIsUsable(e)) return;
                      for (const auto& row : look::PipeRows(e.response))
                        rows_.push_back(ContactDirectoryRow::From(row));
                      // Starts only when rows_ is complete: inserting a row may draw it, and
                      // DrawCard then needs its contact to be there.
                      for (size_t i = 0; i < rows_.size(); ++i) list_.InsertRow({.height = kCardHeight});
                    },
                    "GetContacts", {search_.Text()});
  }

  void DrawCard(const platform::TableRow& row) {
    // Table rows count from 1, the vector from 0, so row 1 shows rows_[0]. An index of 0 would
    // wrap round to a huge unsigned number, which the check below also turns away.
    size_t i = static_cast<size_t>(row.index) - 1;
    if (i >= rows_.size()) return;
    const ContactDirectoryRow& c = rows_[i];
    DisplayObject g = row.group;
    // Leaves a margin inside the row: 992 - 12 = 980 wide gives 6 on each side, 194 - 8 = 186 high
    // gives 4 above and below.
    DisplayObject card = platform::NewRoundedRect(kListWidth / 2, kCardHeight / 2, kListWidth - 12, kCardHeight - 8, 8);
    card.SetFill(platform::colors::kWhite).SetStroke(theme::kLine, 1);
    g.Insert(card);
    // Centred at 20 and 32 high, the band runs from 4 to 36 and so starts flush with the card's
    // top edge.
    DisplayObject band = platform::NewRect(kListWidth / 2, 20, kListWidth - 12, 32);
    band.SetFill(theme::kAccent);
    g.Insert(band);
    g.Insert(look::Text({.text = c.HeadingName,
                         .left = 18,
                         .top = 9,
                         .width = kListWidth - 40,
                         .size = 14,
                         .font = "Poppins-SemiBold",
                         .color = platform::colors::kWhite}));
    DisplayObject picture = platform::NewImage("Images/ContactImage.png", 60, 60);
    picture.SetPosition(48, 92);
    g.Insert(picture);

    // Captures by reference, which is fine as it is used only within this call.
    auto line = [&](const std::string& text, double left, double top, double width, double size = 13,
                    const std::string& font = "Poppins-Regular", Color color = theme::kInk) {
      g.Insert(look::Text(
          {.text = text, .left = left, .top = top, .width = width, .size = size, .font = font, .color = color}));
    };
    // The name and address.
    line(c.DisplayName, 90, 44, 270, 15, "Poppins-SemiBold");
    line(c.Address1, 90, 70, 270);
    line(c.Address2, 90, 90, 270);
    // Two address parts share one line to keep the block to four lines.
    line(c.Address3 + " " + c.Address4, 90, 110, 270);
    line(c.Postcode, 90, 130, 270);
    // The primary marker, as the home words it, in red.
    line(c.IsPrimary, 90, 164, 270, 13, "Poppins-SemiBold", theme::kPrimaryContact);
    // The business and the ways to reach it.
    line(c.CompanyName, 380, 44, 300, 15, "Poppins-SemiBold");
    // Points at the strings in c instead of copying them; the array doesn't outlive this call.
    const std::pair<const char*, const std::string*> reach[] = {{"Home:", &c.HomeNumber},
                                                                {"Work:", &c.WorkNumber},
                                                                {"Mobile:", &c.MobileNumber},
                                                                {"Email:", &c.EmailAddress},
                                                                {"Web:", &c.WebAddress}};
    double top = 70;
    // The lines sit at 70, 90, 110, 130 and 150. An empty value keeps its caption and its place,
    // so the cards line up with one another.
    for (const auto& [caption, value] : reach) {
      line(caption, 380, top, 60, 13, "Poppins-Medium", theme::kSoftInk);
      line(*value, 444, top, 252);
      top += 20;
    }
    // The notes, cut to their box.
    line("Notes", 700, 44, 0, 14, "Poppins-SemiBold");
    g.Insert(platform::NewLine({{700, 64}, {744, 64}}, theme::kInk, 1));
    // Limited to three lines, so long notes can't run down into the edit button.
    g.Insert(look::Text({.text = c.Notes, .left = 700, .top = 72, .width = 270, .lines = 3, .size = 13}));
    if (Administrator() && c.ContactType > 2) {
      // The button outlives this call, and Load clears rows_, so the action holds its own copy of
      // the id and not the reference c.
      std::string id = c.contactID;
      g.Insert(Button(ButtonStyle::Wide, "Edit Record", 916, kCardHeight - 30,
                      [id] { LoadScreen("contacts_add", {.effect = "slideLeft", .params = EditorParams(id)}); }));
    }
  }

  platform::TableView list_;
  platform::TextField search_;
  // The contacts of the latest usable reply, in the server's order, which is also the order of the
  // cards.
  std::vector<ContactDirectoryRow> rows_;
};

// Makes the screen known under the name "contacts" when the program starts.
platform::SceneRegistrar<Contacts> registrar("contacts");

}  // namespace
}  // namespace messages

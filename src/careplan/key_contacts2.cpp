// The care plan's key contacts: the resident's contacts as a column of cards
// beside the details of the one chosen. A card's number or e-mail address
// is copied for the user with a tap; those who may edit open the key
// contact editor from here.
#include <memory>
#include <string>
#include <vector>

#include "careplan/key_contacts_rules.h"
#include "careplan/replies.h"
#include "careplan/section_frame.h"
#include "core/navigation/navigation.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/groups.h"
#include "core/toolkit/images.h"
#include "core/toolkit/keep.h"
#include "core/toolkit/labels.h"
#include "core/toolkit/replies.h"
#include "core/toolkit/rounded_buttons.h"
#include "core/toolkit/rows_in_view.h"
#include "core/toolkit/theme.h"
#include "platform/clipboard.h"
#include "platform/widget_scroll.h"

namespace careplan {
namespace {

using namespace core;
using platform::Color;
using platform::DisplayObject;

// Both columns stand under the resident header card, which ends at 180.
constexpr double kContentLeft = 50, kContentWidth = 1024 - 100, kTop = 192, kHeight = 768 - 8 - kTop;
// The list takes 65% of the 924 across, 600.6, and the details 35% less the gap of 10, 313.4. With
// the list starting at 50, the details start at 660.6 and end at 974, the right edge of the
// content.
constexpr double kListWidth = kContentWidth * 0.65, kDetailWidth = kContentWidth * 0.35 - 10;
constexpr double kDetailLeft = kContentLeft + kListWidth + 10;
constexpr double kCardWidth = kListWidth - 20, kCardHeight = 96, kCardGap = 10, kBadge = 70;
constexpr double kNumbersWidth = kCardWidth * 0.3;
constexpr double kButtonHeight = theme::kTouchTarget;
// The chosen card's fill and outline are the kit's chosen row's.
constexpr double kChosenLineWidth = 4;

// Every label here is fitted to a width as it is made, so a Width() read afterwards is that of the
// fitted text.
DisplayObject Label(const std::string& text, double size, const char* font, Color color, double maxWidth) {
  DisplayObject t = platform::NewText({.text = text, .font = font, .size = size, .color = color});
  ResizeLabelForMaxWidth(t, maxWidth);
  return t;
}

// An invisible area that takes a finger over a small label.
DisplayObject HitArea(double cx, double cy, double w, double h) {
  DisplayObject hit = platform::NewRect(cx, cy, w, h);
  // The clear fill alone leaves nothing to see; the area is marked hit-testable so that it still
  // takes touches.
  hit.SetFill(Color::Clear()).SetHitTestable(true);
  return hit;
}

class KeyContactsSection final : public SectionScreen {
 public:
  KeyContactsSection()
      : SectionScreen({.look = FrameShape::Look::Card,
                       .pageTitle = "Key Contacts",
                       .pageIcon = "essential.png",
                       .card = FrameShape::Card::AfterOwn,
                       .keepsRecordsChanged = true,
                       .portalCaption = "Key Contacts",
                       .portalRefusalLeaves = true}) {}

 private:
  // The card first (its status decides who may edit), then the contacts;
  // a refused reply leaves its list empty, and the screen shows what it has.
  void LoadSection() override {
    // A reload starts from nothing, so a refused card reply leaves the name and status empty
    // instead of keeping those of the load before.
    contacts_.clear();
    status_.clear();
    name_.clear();
    // The contacts are asked for only inside the card's answer, because Build calls MayEdit, which
    // needs status_ to be settled by then.
    Read("GetCarePlan_Client", [this](const Rows& rows) {
      if (!rows.empty()) {
        // Rows and their fields count from 1, so rows[1] is the first row; the check for an empty
        // reply must come before it.
        name_ = rows[1][1];
        status_ = rows[1][3];
      }
      Read("GetCarePlan_GetKeyContacts", [this](const Rows& rows) {
        contacts_ = KeyContacts(rows);
        RequestCard();
        Build();
        Loaded();
      });
    });
  }

  // Calls `then` for a usable reply and a refused one alike, with no rows in the second case.
  // LoadSection depends on that: if a refusal ended the chain here, Build and Loaded would not be
  // reached.
  void Read(const std::string& command, std::function<void(const Rows&)> then) {
    MakeNetworkCall(guard(),
                    [then = std::move(then)](const NetworkResponseEvent& e) {
                      if (!core::ReplyIsUsable(e)) {
                        return then(Rows{});
                      }
                      // A web page in place of data counts as no rows and is not cut into fields.
                      then(IsWebPage(e.response) ? Rows{} : CutReply(e.response));
                    },
                    command, {ResidentId()});
  }

  // In relatives mode the portal's permission decides and the resident's status plays no part;
  // otherwise the status from the card reply goes into the staff rule.
  bool MayEdit() const { return RelativesMode() ? PortalAllowsEditing() : SeniorOrAdminMayEdit(status_); }

  // Expects contacts_, name_ and status_ to be filled. Without contacts it stops at the empty
  // message, so neither MakeCard nor BuildDetail runs with nothing to index.
  void Build() {
    cards_.Clear();
    if (contacts_.empty()) return BuildEmpty();
    list_ = platform::ScrollView({.left = kContentLeft,
                                  .top = kTop,
                                  .width = kListWidth,
                                  .height = kHeight,
                                  .horizontalScrollDisabled = true,
                                  .backgroundColor = std::nullopt,
                                  .bottomPadding = 10});
    Content().Insert(list_.View());
    // Set before the cards are made, since MakeCard compares its index with it to colour the
    // frame. A choice kept from a longer list could also lie past the end of this one.
    chosen_ = 0;
    // Only the cards on show, or near it, are drawn.
    cards_ = RowsInView(list_, {.count = contacts_.size(),
                                .rowHeight = kCardHeight + kCardGap,
                                .viewHeight = kHeight,
                                .bottom = -kCardGap,
                                .make = [this](size_t i) { return MakeCard(i); }});
    BuildDetail();
  }

  void BuildEmpty() {
    DisplayObject text = Label("There are currently no contacts.", 20, "Poppins-Medium", theme::kKitInk, 800);
    text.SetPosition(512, 420);
    Content().Insert(text);
    // The id "-1" stands for a new contact, here and on the button beside the details.
    if (MayEdit()) AddButton("Add New", "newImages/addRecord.png", 512, 490, 120, "-1");
  }

  void AddButton(const std::string& label, const std::string& icon, double x, double y, double width,
                 const std::string& contactId) {
    AddButtonTo(Content(), label, icon, x, y, width, contactId);
  }

  // Gives the id of the card chosen at the moment of the call, or the new contact's "-1" when the
  // index points at no contact.
  std::string chosenId() const { return chosen_ < contacts_.size() ? contacts_[chosen_].contactID : "-1"; }

  void OpenEditor(const std::string& contactId) {
    auto& s = State();
    // A tap is dropped while the guard is up or an overlay is showing, so the editor does not open
    // over either.
    if (s.GuardUp() || s.OverlayShow.Truthy()) return;
    LoadScreen("contact_add2", {.effect = "slideLeft",
                                .params = platform::MakeParams({{"Category", ""},
                                                                {"Source", "CPCon"},
                                                                {"SourceID", 0},
                                                                {"ClientID", s.ClientID},
                                                                {"ClientName", name_},
                                                                {"ContactID", contactId}})});
  }

  // Name and badge, beside the contact badge picture.
  static void NameBlock(DisplayObject group, const KeyContactRow& c, double left, double midY, double maxWidth) {
    DisplayObject name = Label(c.displayName, 18, "Poppins-SemiBold", theme::kKitInk, maxWidth);
    name.SetAnchor(0, 0.5).SetPosition(left, c.Primary() ? midY - 12 : midY);
    group.Insert(name);
    if (!c.Primary()) return;
    // The badge gets 30 less than the name, which leaves room for the tick after it. The tick is
    // placed from the badge's fitted width, so it follows the words closely.
    DisplayObject badge = Label("Primary Contact", 14, "Poppins-Regular", theme::kKitMuted, maxWidth - 30);
    badge.SetAnchor(0, 0.5).SetPosition(left, midY + 13);
    group.Insert(badge);
    group.Insert(StandardImage({.name = "newImages/smallTick.png", .x = left + badge.Width() + 17, .y = midY + 13}));
  }

  // Card `i`, its top at 0; its frame (the first child) shows the choice.
  DisplayObject MakeCard(size_t i) {
    const KeyContactRow& c = contacts_[i];
    double top = 0, midY = top + kCardHeight / 2;
    DisplayObject card = platform::NewGroup();
    // Must stay the first thing put in the card: Choose finds the frame again as Child(0) to
    // recolour it.
    DisplayObject frame = platform::NewRoundedRect(10 + kCardWidth / 2, midY, kCardWidth, kCardHeight, 30);
    // Cards are also made later, as the list scrolls, so each one takes its colour from chosen_ at
    // the time it is made.
    Highlight(frame, i == chosen_);
    card.Insert(frame);
    card.Insert(StandardImage(
        {.name = "newImages/contactBadge.png", .x = 20 + kBadge / 2, .y = midY, .width = kBadge, .height = kBadge}));
    double nameLeft = 20 + kBadge + 14, nameWidth = kCardWidth - kBadge - 24 - kNumbersWidth - 10;
    NameBlock(card, c, nameLeft, midY, nameWidth);

    // The numbers are set against a right edge at 566.6, 24 inside the card's own edge at 590.6,
    // and so line up whatever their length. Their column is 174.18 wide, which puts its middle at
    // 479.51.
    double right = 10 + kCardWidth - 24, numbersCx = right - kNumbersWidth / 2;
    CardNumber number = CardNumberOf(c);
    bool withEmail = !c.email.empty();
    DisplayObject shown = Label(number.prefix + number.number, 16, "Poppins-Medium", theme::kKitInk, kNumbersWidth);
    shown.SetAnchor(1, 0.5).SetPosition(right, withEmail ? midY - 12 : midY);
    card.Insert(shown);
    if (withEmail) {
      DisplayObject email = Label(c.email, 14, "Poppins-Regular", theme::kKitMuted, kNumbersWidth);
      email.SetAnchor(1, 0.5).SetPosition(right, midY + 13);
      card.Insert(email);
    }

    // The handlers of the frame and of both hit areas share these options, which name list_ as the
    // scroll target, so that a vertical drag begun on a card can move the list.
    TapOptions scrolls{.scrollTarget = list_, .verticalScroll = true};
    AddTouchTapHandler(
        frame, [this, i](const platform::TouchEvent&) { Choose(i); }, scrolls);
    // The number's half of the card, or all of its height without an e-mail.
    double numberHeight = withEmail ? kCardHeight / 2 : kCardHeight;
    DisplayObject numberHit = HitArea(numbersCx, top + numberHeight / 2, kNumbersWidth + 20, numberHeight);
    card.Insert(numberHit);
    AddTouchTapHandler(
        numberHit,
        [this, i, number](const platform::TouchEvent&) {
          // The hit area lies over the frame and takes the tap in its place, so the handler has to
          // choose the card itself before copying.
          Choose(i);
          Copy(number.number, "Number Copied", "Phone number copied to clipboard");
        },
        scrolls);
    if (withEmail) {
      DisplayObject emailHit = HitArea(numbersCx, midY + kCardHeight / 4, kNumbersWidth + 20, kCardHeight / 2);
      card.Insert(emailHit);
      AddTouchTapHandler(
          emailHit,
          [this, i](const platform::TouchEvent&) {
            Choose(i);
            Copy(contacts_[i].email, "Email Copied", "Email copied to clipboard");
          },
          scrolls);
    }
    return card;
  }

  static void Copy(const std::string& text, const std::string& heading, const std::string& detail) {
    platform::CopyToClipboard(text);
    ShowToast2(heading, detail);
  }

  void Choose(size_t i) {
    // Tapping the chosen card again changes nothing, which spares rebuilding the details and
    // losing their scroll position. Choose only returns to its caller, so a number on the chosen
    // card is still copied.
    if (State().GuardUp() || i == chosen_) return;
    // The old card is cleared while chosen_ still names it. Either card may be out of view and not
    // exist; it needs no recolouring then, as MakeCard colours it when it is drawn again.
    if (cards_.Row(chosen_).Exists()) Highlight(cards_.Row(chosen_).Child(0), false);
    chosen_ = i;
    if (cards_.Row(i).Exists()) Highlight(cards_.Row(i).Child(0), true);
    BuildDetail();
  }

  static void Highlight(DisplayObject frame, bool chosen) {
    frame.SetFill(chosen ? theme::kChosen : platform::colors::kWhite);
    frame.SetStroke(chosen ? theme::kChosenLine : theme::kKitOutline, chosen ? kChosenLineWidth : 1);
  }

  void BuildDetail() {
    // The details are rebuilt whole for each choice; the old group goes first, or its text would
    // stay beneath the new.
    detail_.Remove();
    detail_ = platform::NewGroup();
    Content().Insert(detail_);
    // Needs chosen_ to be a valid index: Build sets it to 0 for a list that is not empty, and
    // Choose gets it from an existing card.
    const KeyContactRow& c = contacts_[chosen_];
    detail_.Insert(StandardImage({.name = "newImages/contactBadge.png",
                                  .x = kDetailLeft + kBadge / 2,
                                  .y = kTop + kBadge / 2,
                                  .width = kBadge,
                                  .height = kBadge}));
    NameBlock(detail_, c, kDetailLeft + kBadge + 12, kTop + kBadge / 2, kDetailWidth - kBadge - 12);

    bool edit = MayEdit();
    double scrollTop = kTop + kBadge + 20, bottom = kTop + kHeight;
    // The column ends at 760. For those who may edit, the scrolling part stops a button's height
    // and 10 more above that, which keeps the text clear of the buttons.
    double scrollBottom = edit ? bottom - kButtonHeight - 10 : bottom;
    platform::ScrollView details({.left = kDetailLeft,
                                  .top = scrollTop,
                                  .width = kDetailWidth,
                                  .height = scrollBottom - scrollTop,
                                  .horizontalScrollDisabled = true,
                                  .backgroundColor = std::nullopt,
                                  .bottomPadding = 10});
    detail_.Insert(details.View());
    double y = 0;
    // Draws one line at y and moves y down 22, so the order of the calls is the order on screen.
    // Four number lines and a gap of 5 put the "Email:" heading at 93.
    auto line = [&](const std::string& text, bool heading) {
      DisplayObject t = Label(text, 15, heading ? "Poppins-SemiBold" : "Poppins-Regular",
                              heading ? theme::kTealInk : theme::kKitDarkText, kDetailWidth - 8);
      t.SetAnchor(0, 0).SetPosition(0, y);
      details.Content().Insert(t);
      y += 22;
    };
    auto gap = [&] { y += 5; };
    line("Contact Number:", true);
    line("M: " + c.mobileNumber, false);
    line("H: " + c.homeNumber, false);
    line("W: " + c.workNumber, false);
    gap();
    line("Email:", true);
    line(c.email, false);
    gap();
    line("Address:", true);
    line(c.address1, false);
    line(c.address2, false);
    // The first two address lines keep their place even when empty, while the third and fourth
    // take up room only when filled.
    if (!c.address3.empty()) line(c.address3, false);
    if (!c.address4.empty()) line(c.address4, false);
    gap();
    line("Postcode:", true);
    line(c.postcode, false);
    gap();
    if (!c.webAddress.empty()) {
      line("Weblink:", true);
      line(c.webAddress, false);
      gap();
    }
    line("Notes:", true);
    // The notes wrap within the column and may run to any height. That height is not added to y,
    // so they have to come last.
    DisplayObject notes = platform::NewText({.text = c.notes,
                                             .width = kDetailWidth - 8,
                                             .font = "Poppins-Regular",
                                             .size = 15,
                                             .color = theme::kKitDarkText});
    notes.SetAnchor(0, 0).SetPosition(0, y);
    details.Content().Insert(notes);

    if (!edit) return;
    // Each button is 146.7 wide, one flush with either side of the column, which leaves 20 between
    // them.
    double half = kDetailWidth / 2 - 10;
    // The empty id means the contact chosen when the button is tapped; AddButtonTo looks it up
    // then.
    AddButtonTo(detail_, "Edit Contact", "newImages/editRecord.png", kDetailLeft + half / 2, bottom - kButtonHeight / 2,
                half, "");
    AddButtonTo(detail_, "Add New", "newImages/addRecord.png", kDetailLeft + kDetailWidth - half / 2,
                bottom - kButtonHeight / 2, half, "-1");
  }

  void AddButtonTo(DisplayObject parent, const std::string& label, const std::string& icon, double x, double y,
                   double width, const std::string& contactId) {
    auto button = NewStandardButton(
        {.x = x,
         .y = y,
         .width = width,
         .height = kButtonHeight,
         .onClickListener =
             [this, contactId](const platform::TouchEvent&) { OpenEditor(contactId.empty() ? chosenId() : contactId); },
         .label = label,
         .fontSize = 15,
         .icon = "Images/" + icon});
    parent.Insert(button->View());
    // The local handle ends with this method, so the button is tied to its view and lives as long
    // as that does.
    KeepAliveWith(button->View(), button);
  }

  void LeaveSection() override {
    cards_.Clear();
    detail_.Remove();
  }

  // The resident's name and status from the card read with the contacts:
  // the editor is handed the name of the resident whose contacts these are.
  std::string name_, status_;
  std::vector<KeyContactRow> contacts_;
  RowsInView cards_;
  // An index into contacts_, counted from 0, unlike the reply's rows. It means something only
  // while contacts_ is not empty.
  size_t chosen_ = 0;
  platform::ScrollView list_;
  DisplayObject detail_;
};

platform::SceneRegistrar<KeyContactsSection> registrar("carePlan_keyContacts2");

}  // namespace
}  // namespace careplan

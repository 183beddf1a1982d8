// The older key contacts section: the chosen resident's key contacts as
// cards, one under another in a list that scrolls. Whoever may edit them
// gets an Edit control on the resident line; it puts an add button and an
// edit button on every card, each opening the contact editor, or with no
// contacts yet opens the editor for a new one at once.
#include <string>
#include <vector>

#include "careplan/replies.h"
#include "careplan/section_frame.h"
#include "core/link/server_link.h"
#include "core/navigation/navigation.h"
#include "core/state/session.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/labels.h"
#include "core/toolkit/replies.h"
#include "core/toolkit/rows_in_view.h"
#include "core/toolkit/theme.h"
#include "platform/widget_scroll.h"

namespace careplan {
namespace {

namespace theme = core::theme;
using core::State;
using platform::Color;
using platform::DisplayObject;

// One key contact, as GetCarePlan_GetKeyContacts sends it. Its first three
// fields repeat the resident's card and are not read.
struct KeyContactRow {
  std::string displayName, address1, address2, address3, address4, postcode, homeNumber, workNumber, mobileNumber,
      email, webAddress, notes, isPrimaryContact, contactID;

  static KeyContactRow From(const core::Row& r) {
    return {.displayName = r[4],
            .address1 = r[5],
            .address2 = r[6],
            .address3 = r[7],
            .address4 = r[8],
            .postcode = r[9],
            .homeNumber = r[10],
            .workNumber = r[11],
            .mobileNumber = r[12],
            .email = r[13],
            .webAddress = r[14],
            .notes = r[15],
            .isPrimaryContact = r[16],
            .contactID = r[17]};
  }
  bool Primary() const { return isPrimaryContact == "1"; }
};

// The band's Edit control, left of the section button.
constexpr double kEditX = 660, kEditWidth = 100, kBandY = 110;
// The list under the band, between the side tabs.
constexpr double kListLeft = 50, kListRight = 974, kListTop = 146, kListBottom = 762;
// A card: all of one height; captions end at their column's edge and the
// values' boxes start just after it.
constexpr double kCardHeight = 318, kCardLeft = 10, kCardRight = kListRight - kListLeft - 10;
constexpr double kLeftCaptions = 116, kLeftValues = 126, kLeftValuesRight = 456;
constexpr double kRightCaptions = 606, kRightValues = 616, kNumbersRight = 740, kRightValuesRight = kCardRight - 16;
constexpr double kRowStep = 36, kFirstRow = 70, kBoxHeight = 30;
constexpr double kNotesTop = 244, kNotesHeight = 56, kRuleY = kCardHeight - 6;
constexpr double kButtonWidth = 148, kButtonHeight = theme::kTouchTarget, kTagWidth = 150;

DisplayObject Caption(const std::string& text, double right, double y) {
  DisplayObject t = platform::NewText({.text = text, .font = "Arial-Bold", .size = 15, .color = theme::kInk});
  t.SetAnchor(1, 0.5).SetPosition(right, y);
  return t;
}

// A read-only value in its box.
DisplayObject ValueBox(const std::string& text, double left, double right, double y) {
  DisplayObject group = platform::NewGroup();
  DisplayObject box = platform::NewRoundedRect((left + right) / 2, y, right - left, kBoxHeight, 6);
  box.SetFill(theme::kMist).SetStroke(theme::kLine, 1);
  group.Insert(box);
  DisplayObject t = platform::NewText({.text = text, .size = 15, .color = theme::kInk});
  core::ResizeLabelForMaxWidth(t, right - left - 16);
  t.SetAnchor(0, 0.5).SetPosition(left + 8, y);
  group.Insert(t);
  return group;
}

// A filled, touch-sized button that answers the moment it is touched.
DisplayObject Button(const std::string& text, double left, double centreY, double width, Color fill,
                     std::function<void()> onTouch) {
  DisplayObject group = platform::NewGroup();
  DisplayObject back = platform::NewRoundedRect(left + width / 2, centreY, width, kButtonHeight, kButtonHeight / 2);
  back.SetFill(fill);
  back.OnTouch([onTouch = std::move(onTouch)](const platform::TouchEvent& e) {
    if (e.phase == platform::TouchPhase::Began) onTouch();
    return true;
  });
  group.Insert(back);
  DisplayObject t = platform::NewText(
      {.text = text, .font = "Arial-Bold", .size = 15, .align = platform::Align::Center, .color = theme::kInkOnDark});
  core::ResizeLabelForMaxWidth(t, width - 20);
  t.SetPosition(left + width / 2, centreY);
  group.Insert(t);
  return group;
}

// The staff section, or the relatives' own copy of it, which offers no
// editing at all.
template <bool Family>
class KeyContacts final : public SectionScreen {
 public:
  KeyContacts()
      : SectionScreen(Family ? FrameShape{.look = FrameShape::Look::Family, .bandPicture = "CPButton3.png"}
                             : FrameShape{.caption = "Key Contacts", .portalCaption = "Key Contacts"}) {}

 private:
  // After the resident's card: the Edit control where the rule allows it,
  // then the contacts. A reload starts here too, out of edit mode.
  void LoadSection() override {
    editing_ = false;
    cards_.Clear();
    contacts_.clear();
    if (MayEdit()) DrawEditControl();
    core::MakeNetworkCall(guard(), [this](const core::NetworkResponseEvent& e) { ShowContacts(e); },
                          "GetCarePlan_GetKeyContacts", {ResidentId()});
  }

  // A reply that is no list of contacts (a failed request that reached the
  // screen, a web page in its place) is said to be so, not drawn as cards.
  void ShowContacts(const core::NetworkResponseEvent& e) {
    if (e.isError || core::IsWebPage(e.response)) {
      core::ShowSimpleAlert("Network Connection Error",
                            "There seems to be a problem connecting to Tendwick.  Please try again.");
      return Loaded();
    }
    if (!core::ReplyIsUsable(e)) {
      return Loaded();
    }
    for (const core::Row& row : CutReply(e.response)) contacts_.push_back(KeyContactRow::From(row));
    DrawCards();
    Loaded();
  }

  // A relative by their configuration alone; staff when senior and the
  // resident lives here, or an administrator whatever the status.
  bool MayEdit() const {
    if (Family) return false;
    return RelativesMode() ? PortalAllowsEditing() : SeniorOrAdminMayEdit();
  }

  void DrawEditControl() {
    DisplayObject edit = platform::NewGroup();
    DisplayObject back = platform::NewRoundedRect(kEditX, kBandY, kEditWidth, kButtonHeight, kButtonHeight / 2);
    back.SetFill(theme::kAccent);
    back.OnTouch([this](const platform::TouchEvent& e) {
      if (e.phase == platform::TouchPhase::Ended && !State().OverlayShow.Truthy()) ToggleEditing();
      return true;
    });
    edit.Insert(back);
    DisplayObject t = platform::NewText({.text = "Edit",
                                         .font = "Arial-Bold",
                                         .size = 16,
                                         .align = platform::Align::Center,
                                         .color = theme::kInkOnDark});
    t.SetPosition(kEditX, kBandY);
    edit.Insert(t);
    Content().Insert(edit);
  }

  void DrawCards() {
    if (contacts_.empty()) {
      DisplayObject none = platform::NewText(
          {.text = "No key contacts have been recorded for this " + State().ResidentNounL.Text() + ".",
           .size = 16,
           .align = platform::Align::Center,
           .color = theme::kSoftInk});
      none.SetPosition((kListLeft + kListRight) / 2, kListTop + 40);
      Content().Insert(none);
      return;
    }
    list_ = platform::ScrollView({.left = kListLeft,
                                  .top = kListTop,
                                  .width = kListRight - kListLeft,
                                  .height = kListBottom - kListTop,
                                  .scrollHeight = kCardHeight * static_cast<double>(contacts_.size()),
                                  .horizontalScrollDisabled = true,
                                  .backgroundColor = std::nullopt});
    Content().Insert(list_.View());
    cards_ = core::RowsInView(list_, {.count = contacts_.size(),
                                      .rowHeight = kCardHeight,
                                      .viewHeight = kListBottom - kListTop,
                                      .make = [this](size_t i) { return Card(i); }});
  }

  // In edit mode a card carries its Add and Edit buttons.
  DisplayObject Card(size_t i) {
    const KeyContactRow& c = contacts_[i];
    DisplayObject card = platform::NewGroup();
    double y = 26;
    card.Insert(Caption("Name:", kLeftCaptions, y));
    DisplayObject name =
        platform::NewText({.text = c.displayName, .font = "Arial-Bold", .size = 18, .color = theme::kInk});
    core::ResizeLabelForMaxWidth(name, kRightCaptions - kTagWidth - 10 - kLeftValues);
    name.SetAnchor(0, 0.5).SetPosition(kLeftValues, y);
    card.Insert(name);
    if (c.Primary()) {
      const double x = kRightCaptions - kTagWidth / 2;
      DisplayObject tag = platform::NewRoundedRect(x, y, kTagWidth, 30, 15);
      tag.SetFill(theme::kDone);
      card.Insert(tag);
      DisplayObject t = platform::NewText({.text = "Primary Contact",
                                           .font = "Arial-Bold",
                                           .size = 14,
                                           .align = platform::Align::Center,
                                           .color = theme::kInkOnDark});
      t.SetPosition(x, y);
      card.Insert(t);
    }

    y = kFirstRow;
    card.Insert(Caption("Address:", kLeftCaptions, y));
    for (const std::string* line : {&c.address1, &c.address2, &c.address3, &c.address4}) {
      card.Insert(ValueBox(*line, kLeftValues, kLeftValuesRight, y));
      y += kRowStep;
    }
    card.Insert(Caption("Post Code:", kLeftCaptions, y));
    card.Insert(ValueBox(c.postcode, kLeftValues, kLeftValuesRight, y));

    y = kFirstRow;
    for (const auto& [caption, value] : {std::pair{"Home Number:", &c.homeNumber},
                                         {"Work Number:", &c.workNumber},
                                         {"Mobile Number:", &c.mobileNumber}}) {
      card.Insert(Caption(caption, kRightCaptions, y));
      card.Insert(ValueBox(*value, kRightValues, kNumbersRight, y));
      y += kRowStep;
    }
    for (const auto& [caption, value] : {std::pair{"Email Address:", &c.email}, {"Web Address:", &c.webAddress}}) {
      card.Insert(Caption(caption, kRightCaptions, y));
      card.Insert(ValueBox(*value, kRightValues, kRightValuesRight, y));
      y += kRowStep;
    }

    card.Insert(Caption("Notes:", kLeftCaptions, kNotesTop + 15));
    DisplayObject box = platform::NewRoundedRect((kLeftValues + kRightValuesRight) / 2, kNotesTop + kNotesHeight / 2,
                                                 kRightValuesRight - kLeftValues, kNotesHeight, 6);
    box.SetFill(theme::kMist).SetStroke(theme::kLine, 1);
    card.Insert(box);
    platform::ScrollView notes({.left = kLeftValues + 2,
                                .top = kNotesTop + 2,
                                .width = kRightValuesRight - kLeftValues - 4,
                                .height = kNotesHeight - 4,
                                .horizontalScrollDisabled = true,
                                .backgroundColor = std::nullopt,
                                .isBounceEnabled = false,
                                .topPadding = 4,
                                .bottomPadding = 4});
    DisplayObject text = platform::NewText(
        {.text = c.notes, .width = kRightValuesRight - kLeftValues - 20, .size = 15, .color = theme::kInk});
    text.SetAnchor(0, 0).SetPosition(6, 0);
    notes.Content().Insert(text);
    card.Insert(notes.View());

    card.Insert(platform::NewLine({{kCardLeft, kRuleY}, {kCardRight, kRuleY}}, theme::kFrame, 1));
    if (editing_) {
      card.Insert(Button("Add Contact", kCardRight - kButtonWidth - 6, 26, kButtonWidth, theme::kTealInk,
                         [this] { OpenEditor(-1); }));
      std::string id = c.contactID;
      card.Insert(Button("Edit Contact", kCardRight - kButtonWidth - 6, kFirstRow + kRowStep, kButtonWidth,
                         theme::kAccent, [this, id] { OpenEditor(id); }));
    }
    return card;
  }

  // The Edit control: into edit mode with cards, straight to a new contact
  // without, out of edit mode when in it.
  void ToggleEditing() {
    if (!editing_ && contacts_.empty()) return OpenEditor(-1);
    editing_ = !editing_;
    cards_.Reload();
  }

  // -1 for a new contact, else the card's own id as the reply gave it.
  void OpenEditor(const platform::Value& contactId) {
    if (State().OverlayShow.Truthy()) return;
    core::LoadScreen("contact_add2", {.effect = "slideLeft",
                                      .params = platform::MakeParams({{"Category", ""},
                                                                      {"Source", "CPCon"},
                                                                      {"SourceID", 0},
                                                                      {"ClientID", State().ClientID},
                                                                      {"ClientName", Resident().name},
                                                                      {"ContactID", contactId}})});
  }

  void LeaveSection() override { cards_.Clear(); }

  std::vector<KeyContactRow> contacts_;
  platform::ScrollView list_;
  core::RowsInView cards_;
  bool editing_ = false;
};

platform::SceneRegistrar<KeyContacts<false>> registrar("carePlan_KeyContacts");
platform::SceneRegistrar<KeyContacts<true>> family("carePlan_KeyContactsFF");

}  // namespace
}  // namespace careplan

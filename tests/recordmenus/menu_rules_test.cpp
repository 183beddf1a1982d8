// The rules under the server-laid record menus: where a button's action
// leads, which server-named pictures may be drawn, where the slots and the
// full menu's places lie, and what the layout editor saves.
#include <gtest/gtest.h>

#include "core/state/session.h"
#include "recordmenus/full_record_menu.h"
#include "recordmenus/menu_action.h"
#include "recordmenus/menu_tile.h"
#include "recordmenus/screen_layout.h"

namespace recordmenus {
using namespace core;
namespace {

struct ActionCase {
  MenuButton button;
  int usePictures;
  MenuOutcome::Kind kind;
  std::string screen;
  std::vector<std::pair<std::string, std::string>> params;
};

TEST(RecordMenuActions, EachFormLeadsWhereItShould) {
  using K = MenuOutcome::Kind;
  const std::vector<ActionCase> cases = {
      {{.action = ""}, 0, K::CannotDeal, "", {}},
      // Food intake and meal choice never pass through a picker, whatever the button.
      {{.caption = "Food", .action = "residentSelect;FI;Food Intake"}, 1, K::Open, "foodIntake3", {}},
      {{.image = "Custom", .action = "Single Form;ME"}, 0, K::Open, "mealChoice2", {}},
      {{.image = "Custom", .caption = "Night Checks", .action = "Multi Form;41"},
       0,
       K::Open,
       "customMonitoringMulti",
       {{"CustMonitoringID", "41"}, {"TryItFirst", "0"}}},
      // A single custom form is titled by its button's caption, not by the action.
      {{.image = "Custom", .caption = "Oral Care", .action = "Single Form;42;Other"},
       0,
       K::Open,
       "residentSelectImages2",
       {{"MonType", "42"}, {"MonDescription", "Oral Care"}}},
      {{.image = "Custom", .caption = "Odd", .action = "Report;42"}, 0, K::Nothing, "", {}},
      {{.action = "residentSelect;FL;Fluid Intake"},
       0,
       K::Open,
       "residentSelect",
       {{"MonType", "FL"}, {"MonDescription", "Fluid Intake"}}},
      {{.action = "residentSelect;FL;Fluid Intake"},
       1,
       K::Open,
       "residentSelectImages2",
       {{"MonType", "FL"}, {"MonDescription", "Fluid Intake"}}},
      {{.image = "largeNote.png", .action = "generalNote"}, 1, K::Open, "generalNote", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.button.action + " / " + c.button.image);
    State().UsePicturesMobile = c.usePictures;
    MenuOutcome outcome = ResolveMenuAction(c.button);
    EXPECT_EQ(outcome.kind, c.kind);
    EXPECT_EQ(outcome.screen, c.screen);
    size_t given = outcome.params ? outcome.params->size() : 0;
    EXPECT_EQ(given, c.params.size()) << "the picker's type id and survey keep their defaults";
    for (const auto& [key, value] : c.params) EXPECT_EQ(platform::Field(outcome.params, key).Text(), value) << key;
  }
  State().UsePicturesMobile = 0;
}

TEST(RecordMenuPictures, OnlyPicturesOfThePictureFolderAreDrawn) {
  EXPECT_EQ(MenuPicture("menuIcons/fluid.png"), "Images/menuIcons/fluid.png");
  EXPECT_EQ(MenuPicture("largeNote.png"), "Images/largeNote.png");
  for (const char* refused : {"", "/etc/passwd", "\\share\\x.png", "../menuIcons/fluid.png", "menuIcons/../x.png",
                              "c:/x.png", "noSuchPicture.png"})
    EXPECT_EQ(MenuPicture(refused), "") << refused;
  EXPECT_EQ(BlankPicture("Button"), "Images/ButtonBlank.png");
  EXPECT_EQ(BlankPicture("../Button"), "");
}

TEST(RecordMenuLayout, SlotsStandInTheirPlacesAndTheSaveKeepsEveryKey) {
  struct Place {
    int slot;
    double x, y;
  };
  for (const Place& p : std::vector<Place>{{1, 215, 164},
                                           {3, 970, 100},
                                           {4, 220, 340},
                                           {8, 220, 660},
                                           {9, 540, 340},
                                           {13, 540, 660},
                                           {14, 860, 340},
                                           {17, 860, 580},
                                           {18, 860, 674}}) {
    auto at = SlotCentre(p.slot);
    ASSERT_TRUE(at) << p.slot;
    EXPECT_EQ(at->x, p.x) << p.slot;
    EXPECT_EQ(at->y, p.y) << p.slot;
  }
  EXPECT_FALSE(SlotCentre(0));
  EXPECT_FALSE(SlotCentre(19));

  std::vector<ScreenLayoutRow> slots = {
      ScreenLayoutRow::From(Row({"Button", "504", "Fluid Intake", "menuIcons/fluid.png", "x", "", "101"})),
      // A row cut short at its empty last field reads as an empty slot.
      ScreenLayoutRow::From(Row({"Button", "505", "", ""})),
      ScreenLayoutRow::From(Row({"Button", "506", "Oral Care", "Custom", "Single Form;42", "", "302"})),
  };
  EXPECT_TRUE(slots[1].Empty());
  EXPECT_TRUE(slots[2].Custom());
  EXPECT_EQ(LayoutSaveString(slots), "504;101;505;;506;302;");
}

TEST(FullRecordMenuPlaces, HeadingsLeadTheirGroupsAndGapsStay) {
  // Standard areas alone: no headings, places from 1, an empty row a gap.
  FullMenuPlacement core = PlaceFullMenuRows({"a.png", "", "b.png"});
  EXPECT_EQ(core.customHeading, 0);
  EXPECT_EQ(core.coreHeading, 0);
  EXPECT_EQ(core.buttons, (std::vector<int>{1, 0, 3}));

  // Five custom forms: their heading first; the standard heading would end
  // the first column, so it heads the second.
  FullMenuPlacement mixed = PlaceFullMenuRows({"Custom", "Custom", "Custom", "Custom", "Custom", "a.png", "b.png"});
  EXPECT_EQ(mixed.customHeading, 1);
  EXPECT_EQ(mixed.coreHeading, 8);
  EXPECT_EQ(mixed.buttons, (std::vector<int>{2, 3, 4, 5, 6, 9, 10}));

  // Three custom forms: the standard heading follows at once.
  FullMenuPlacement few = PlaceFullMenuRows({"Custom", "Custom", "Custom", "a.png"});
  EXPECT_EQ(few.coreHeading, 5);
  EXPECT_EQ(few.buttons, (std::vector<int>{2, 3, 4, 6}));

  // A custom form after standard areas still gets a place of its own.
  FullMenuPlacement late = PlaceFullMenuRows({"a.png", "Custom", "b.png"});
  EXPECT_EQ(late.buttons, (std::vector<int>{1, 3, 5}));
  EXPECT_EQ(late.customHeading, 2);
  EXPECT_EQ(late.coreHeading, 4);

  // Beyond the grid's last place nothing is placed.
  std::vector<std::string> many(kFullMenuPlaces + 3, "a.png");
  EXPECT_EQ(PlaceFullMenuRows(many).buttons.back(), 0);

  EXPECT_EQ(FullMenuPlaceCentre(1).x, 200);
  EXPECT_EQ(FullMenuPlaceCentre(7).y, 510);
  EXPECT_EQ(FullMenuPlaceCentre(8).x, 500);
  EXPECT_EQ(FullMenuPlaceCentre(8).y, 30);
}

}  // namespace
}  // namespace recordmenus

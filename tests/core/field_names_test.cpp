// The kit's three editors of a text (the one-line box, the multi-line
// editor and the grey dialog with "Continue") hide the page while they are
// open, so each says which field it edits: an editor of a long text by the
// title its box names, a one-line one by the caption that the page shows
// beside or above the field; and the page's own fields stay drawn under a
// question's cover.
#include <cmath>
#include <functional>
#include <string>

#include "core/toolkit/cooledit.h"
#include "core/toolkit/multiline_edits.h"
#include "core/toolkit/picture_buttons.h"
#include "core/toolkit/text_box.h"
#include "platform/picture_file.h"
#include "tests/core/kit_fixture.h"
#include "tests/recording/fixture.h"

namespace core {
namespace {

class FieldNames : public KitTest {
 protected:
  void TearDown() override {
    CancelCoolEdit();
    if (CoolEdit_GetHandle("txtCaptioned")) CoolEdit_Destroy("txtCaptioned");
    DestroyMultiLineEdits();
    KitTest::TearDown();
  }
  // A caption as a page draws one, its top left at (x, y).
  static void Caption(const std::string& text, double x, double y) {
    platform::DisplayObject t = platform::NewText({.text = text, .font = "Arial-Bold", .size = 17});
    t.SetAnchor(0, 0).SetPosition(x, y);
  }
  static platform::TextInput Input() { return platform::FocusedTextField(); }
};

TEST_F(FieldNames, EachEditorNamesTheFieldByTheCaptionBesideOrAboveIt) {
  // Each field stands at (300, 400) to (600, ~440); the caption at its left
  // on its line, or over it.
  struct Case {
    const char* editor;
    double captionX, captionY;
    std::function<void()> open;
  };
  std::shared_ptr<TextBoxObject> box;
  const Case cases[] = {
      {"one-line box", 140, 405,
       [] {
         CoolEdit2({.x = 300, .y = 415, .width = 300, .id = "txtCaptioned", .group = platform::NewGroup()});
         TapAt(450, 415);
       }},
      {"multi-line editor", 300, 330,
       [] {
         MultilineLabelEdit({.x = 300, .y = 430, .width = 300, .height = 60, .title = "Reason for visit:"});
         ASSERT_TRUE(Drive().Tap("Edit"));
       }},
      {"grey dialog, one line", 300, 360,
       [&box] {
         box = NewTextBox({.field = {.width = 300}});
         box->View().SetPosition(450, 415);
         TapOn(box->box);
       }},
      {"grey dialog, multi-line", 120, 400,
       [&box] {
         box = NewMultilineTextBox({.width = 300, .height = 80, .modal = {.title = "Reason for visit"}});
         box->View().SetPosition(450, 430);
         TapAt(450, 430);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.editor);
    Drive().Reset();
    Caption("Reason for visit:", c.captionX, c.captionY);
    c.open();
    ASSERT_TRUE(Input().Exists()) << "the editor is open";
    EXPECT_TRUE(Sees("Reason for visit")) << "the editor's caption, without its colon";
    EXPECT_TRUE(Sees("Reason for visit:")) << "the page's own caption is still there";
    CancelCoolEdit();
    CloseMultiLineEditor();
    if (CoolEdit_GetHandle("txtCaptioned")) CoolEdit_Destroy("txtCaptioned");
    DestroyMultiLineEdits();
  }
}

// What a field beside or above holds is no caption: the forename's box
// beside a title "Mrs" is named by the line's caption, not "Mrs".
TEST_F(FieldNames, ANeighbouringFieldsTextIsNoCaption) {
  Caption("Name:", 140, 405);
  platform::DisplayObject group = platform::NewGroup();
  CoolEdit2({.startText = "Mrs", .x = 300, .y = 415, .width = 80, .id = "txtTitle", .group = group});
  CoolEdit2({.startText = "New", .x = 390, .y = 415, .width = 200, .id = "txtCaptioned", .group = group});
  TapAt(490, 415);
  ASSERT_TRUE(Input().Exists());
  EXPECT_TRUE(Sees("Name")) << "the line's caption names the field";
  int mrs = 0;
  for (const auto& t : Drive().Texts()) mrs += t.text == "Mrs";
  EXPECT_EQ(mrs, 1) << "the title shows in its own box alone, not as the editor's caption";
  CancelCoolEdit();
  CoolEdit_Destroy("txtTitle");
}

// A button beside the field ("View Care Review" left of a comment) names
// what it does; the caption above names the field.
TEST_F(FieldNames, AButtonBesideTheFieldIsNoCaption) {
  Caption("Stage 3 - Add or Build Your Comment:", 30, 330);
  StandardButton({.text = "View Care Review", .listener = OnRelease([] {}), .x = 150, .y = 430});
  CoolEdit2({.x = 300, .y = 415, .width = 300, .id = "txtCaptioned", .group = platform::NewGroup()});
  TapAt(450, 415);
  ASSERT_TRUE(Input().Exists());
  EXPECT_TRUE(Sees("Stage 3 - Add or Build Your Comment")) << "the caption above names the field";
  int label = 0;
  for (const auto& t : Drive().Texts()) label += t.text == "View Care Review";
  EXPECT_EQ(label, 1) << "the button's label is not the editor's caption";
  CancelCoolEdit();
}

TEST_F(FieldNames, AFieldWithNoCaptionNearOpensTheEditorAsBefore) {
  // A text far below and one to the right are no caption of the field.
  Caption("Reason for visit:", 300, 600);
  Caption("Notes:", 640, 405);
  CoolEdit2({.x = 300, .y = 415, .width = 300, .id = "txtCaptioned", .group = platform::NewGroup()});
  TapAt(450, 415);
  ASSERT_TRUE(Input().Exists());
  EXPECT_NEAR(Input().View().ContentBounds().yMin, 30, 0.5) << "the field at the top of the box, no caption line";
  EXPECT_FALSE(Sees("Reason for visit"));
  EXPECT_FALSE(Sees("Notes"));
}

// Under a question's cover the page's native fields are hidden (they would
// float above the cover), and what they hold is drawn in their place.
TEST_F(FieldNames, TheFieldsOfThePageStayDrawnUnderAQuestionsCover) {
  platform::TextField filled({.left = 100, .top = 560, .width = 400, .height = 40, .text = "Washed and dressed"});
  platform::TextField empty({.left = 540, .top = 560, .width = 400, .height = 40});
  ShowSimpleQuestion(Owner(), "Continue?", "Are you sure?", [](const DialogAnswer&) {});
  ASSERT_FALSE(filled.IsOnShow());
  const std::string shot = Drive().DataRoot() + "/covered.png";
  ASSERT_TRUE(Drive().Shot(shot));
  // Dark pixels along the middle of each field: letters, not an empty box.
  auto inked = [&](double left) {
    int dark = 0;
    for (int x = static_cast<int>(left) + 6; x < left + 200; x += 2) {
      platform::Color c = platform::PixelAt(shot, x, 580).value_or(platform::Color{});
      dark += c.r + c.g + c.b < 0.6;
    }
    return dark;
  };
  EXPECT_GT(inked(100), 5) << "the text of the field shows under the dim";
  EXPECT_EQ(inked(540), 0) << "an empty field draws no text";
  int reported = 0;
  for (const auto& t : Drive().Texts()) reported += t.text == "Washed and dressed";
  EXPECT_EQ(reported, 1) << "what is drawn in its place is the field's, read once";
  ClearDialogs();
  Drive().Settle();
  EXPECT_TRUE(filled.IsOnShow()) << "the native field is back once the cover goes";
  filled.Remove();
  empty.Remove();
}

// Screens as a carer reaches them, where the caption nearest a multi-line
// box is another field's or a record's: each editor is titled by its own
// box, whatever lies closest to it on the page.
class EditorTitles : public recording::RecordingTest {
 protected:
  // The caption line at the top left of the editor's panel; "" for none.
  std::string EditorTitle() const {
    for (const auto& t : drive_->Texts())
      if (std::abs(t.x - 112) < 3 && std::abs(t.y - 24) < 3) return t.text;
    return "";
  }
};

TEST_F(EditorTitles, EachLongTextEditorIsTitledByItsOwnBox) {
  struct Case {
    const char* screen;
    std::function<void()> open;
    int box;  // which "Edit", counted down the page
    const char* title;
  };
  const Case cases[] = {
      // The question under each heading stands nearer the box than the
      // heading that names it.
      {"ABC chart",
       [this] {
         Open("ABCBehaviour", platform::MakeParams({{"ClientID", 16015},
                                                    {"ClientName", "Ivy Marchetti"},
                                                    {"ClientSex", "Female"},
                                                    {"Source", "Normal"},
                                                    {"RealClientID", 15}}));
       },
       2, "2. Behaviour"},
      // Every resident's note lies under the red flag's caption.
      {"notes for many residents",
       [this] {
         State().HomePage = "handover";
         Open("handoverNote");
       },
       1, "Handover Note for Norman Abernethy"},
      // The entry box of an incident's log lies beside "Notify Family
      // Members" and under the log's last line.
      {"incident log",
       [this] {
         State().AdminFlag = 1;
         Open("IncidentAnalysis", platform::MakeParams({{"Origin", 1}, {"ResidentID", 0}}));
         drive_->Overlay("IncidentRecord", platform::MakeParams({{"IncidentID", "3301"}}));
         ASSERT_TRUE(drive_->Tap("View Log"));
       },
       1, "Add Entry"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.screen);
    c.open();
    ASSERT_TRUE(drive_->Tap("EditButtonSmall.png", c.box));
    ASSERT_TRUE(MultiLineEditorBox().Exists()) << "the editor is open";
    EXPECT_EQ(EditorTitle(), c.title);
    ASSERT_TRUE(drive_->Tap("Cancel"));
  }
}

}  // namespace
}  // namespace core

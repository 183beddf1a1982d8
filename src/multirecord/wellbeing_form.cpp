// How the resident seems: one of up to eight emotions, each with its face,
// the comments that describe them, the comment built from both, and the
// record, which carries no date of its own.
#include "core/state/session.h"
#include "core/toolkit/labels.h"
#include "core/toolkit/theme.h"
#include "multirecord/care_form.h"
#include "platform/scene.h"
#include "recording/record_lists.h"
#include "recording/resident_record_screen.h"

namespace theme = core::theme;

namespace multirecord {
namespace {

using core::State;
using platform::DisplayObject;

// A row is 10 units taller than its face, so a face centred in it keeps 5 units free above and
// below.
constexpr double kFaceSize = 56, kEmotionRow = 66;
constexpr int kFaces = 8;

// An emotion: its label and the text it adds to the comment.
struct Emotion {
  std::string label, text;
};

// The face of the emotion in row r (from 1): the first row shows the last
// face. Rows past the eighth have none.
std::string FaceOf(int row) {
  // Row 1 gives Emotion8.png and row 8 gives Emotion1.png. Row 0, which DrawEmotion passes for a
  // value that is not a number, and row 9 give an empty name, and such a row is drawn without a
  // picture.
  if (row < 1 || row > kFaces) return "";
  return "Images/Emotion" + std::to_string(kFaces + 1 - row) + ".png";
}

class Wellbeing final : public CareForm {
 public:
  Wellbeing()
      : CareForm({.title = "Wellbeing",
                  .saveText = "Save Wellbeing",
                  .qrCodeArea = "WellbeingQRCode",
                  .reply = {.savedText = "Your wellbeing check has been saved."}}),
        choices_(EntryRule::Wellbeing) {}

 private:
  // Both replies fill members that BuildForm reads when it makes its lists, so they have to be
  // read before the form is built.
  void Queue(core::NetworkCallQueue& q) override {
    q.AddNetworkCall(Read([this](const std::string& reply) { comments_ = recording::CommentList(reply); }),
                     "MonComments", {"Wellbeing Comments"});
    q.AddNetworkCall(Read([this](const std::string& reply) {
                       // The reply carries the text in column 1 and the label in column 2, the
                       // reverse of the struct's order. The order of arrival counts too: it
                       // becomes the row number, which picks both the face and the text.
                       for (const core::Row& row : recording::PipeRows(reply)) emotions_.push_back({row[2], row[1]});
                     }),
                     "MonComments", {"Emotion Comments"});
  }

  void BuildForm() override {
    double left = Left(), width = Width(), top = Top();
    // The emotion list takes 30% of the width but at least 260 units: a width of 671 gives 260, a
    // width of 1000 gives 300.
    double column = std::max(260.0, width * 0.3);
    Caption("Select an emotion:", left, top + kCaptionHeight / 2, column);
    core::ChoiceList emotions;
    // Each row's value is its position counted from 1. DrawEmotion turns it into a face and the
    // listener turns it back into an index, so the three must keep the same base.
    for (size_t i = 0; i < emotions_.size(); ++i)
      emotions.push_back({platform::Value(static_cast<double>(i + 1)), platform::Value(emotions_[i].label)});
    double listTop = top + kCaptionHeight + 4;
    auto faces = ChoiceBox(left, listTop, column, Bottom() - listTop,
                           {.list = emotions,
                            .selectionListener =
                                [this](const std::vector<core::ListRowParams>& chosen) {
                                  // An empty selection leaves the emotion held in choices_ as it
                                  // was.
                                  if (chosen.empty()) return;
                                  size_t row = static_cast<size_t>(chosen[0].value.NumberOr(0));
                                  // A value that is not a number becomes 0 and fails this test,
                                  // which also keeps row - 1 within emotions_.
                                  if (row >= 1 && row <= emotions_.size())
                                    choices_.Feel(static_cast<int>(row), emotions_[row - 1].text);
                                },
                            .itemRenderer = DrawEmotion,
                            .rowHeight = kEmotionRow});

    double x = left + column + 24, right = width - column - 24;
    Caption("Select a comment that best describes the resident:", x, top + kCaptionHeight / 2, right);
    // The comment list takes half the height below the captions; the button row, two gaps and the
    // comment box share the other half.
    double listHeight = (Bottom() - listTop) * 0.5;
    auto comments = ChoiceBox(x, listTop, right, listHeight,
                              {.list = NumberedTexts(comments_),
                               .isMultiselect = true,
                               .selectionListener =
                                   [this](const std::vector<core::ListRowParams>& ticked) {
                                     // The texts are gathered afresh from all the rows handed in,
                                     // so choices_ gets the full list and not just the latest
                                     // change.
                                     std::vector<std::string> texts;
                                     texts.reserve(ticked.size());

                                     for (const auto& row : ticked) texts.push_back(row.text.Text());
                                     choices_.Tick(std::move(texts));
                                   },
                               .fontSize = 15,
                               .rowHeight = 48});
    choices_.Clears(faces);
    choices_.Clears(comments);
    double y = listTop + listHeight + kFormGap;
    double boxTop = y + kFieldHeight + kFormGap;
    comment_ =
        CommentBox(x, boxTop, right, Bottom() - boxTop,
                   "Please enter your comment here, or build a comment by selecting a " + State().ResidentNoun.Text() +
                       " emotion and comment before clicking the 'Add to Comment' button.");
    // The button is given comment_ as it stands now, so the box has to be made before it.
    AddToCommentButton(x, y + kFieldHeight / 2, right, choices_, comment_);
  }

  // A row of the emotion list: the face at the left, the label beside it.
  static DisplayObject DrawEmotion(const core::ListRowParams& row, double height, double width) {
    DisplayObject group = platform::NewGroup();
    std::string face = FaceOf(static_cast<int>(row.value.NumberOr(0)));
    // Without a face the label starts at the row's left edge; with one it starts at 68, the face's
    // 56 and a gap of 12.
    double textLeft = 0;
    if (!face.empty()) {
      group.Insert(platform::NewImage(face, kFaceSize, kFaceSize).SetPosition(kFaceSize / 2, height / 2));
      textLeft = kFaceSize + 12;
    }
    DisplayObject label =
        platform::NewText({.text = row.text.Text(), .font = "Poppins-Medium", .size = 16, .color = theme::kKitInk});
    // The label may use only what the face leaves: 192 units in a row 260 wide.
    core::ResizeLabelForMaxWidth(label, width - textLeft);
    label.SetAnchor(0, 0.5).SetPosition(textLeft, height / 2);
    group.Insert(label);
    return group;
  }

  // The chosen emotion is not a field of its own: it reaches the record only through the text in
  // the comment box. The day is handed to Post beside the fields, not among them.
  void SaveRecord() override {
    using recording::Field;
    std::string today = DateToday();
    Post("SaveWellbeing",
         recording::Fields({Field("StaffIndex", State().StaffIndex.Text()), Field("Comment", comment_->GetText()),
                            Field("MCID", Mcid())}),
         {.date = DayAndMonth(today)});
  }

  CommentChoices choices_;
  std::vector<std::string> comments_;
  std::vector<Emotion> emotions_;
  std::shared_ptr<core::TextBoxObject> comment_;
};

platform::SceneRegistrar<Wellbeing> registrar("multiRecord_wellbeing");

}  // namespace
}  // namespace multirecord

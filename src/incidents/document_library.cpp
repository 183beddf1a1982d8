// The home's document library for staff: every document, narrowed by
// category and a search phrase, each opened in the system browser once the
// home has logged who opened it. A document with a password of its own
// opens through the password prompt.
#include <string>
#include <vector>

#include "caremanagers/opened_document.h"
#include "careplan/document_rows.h"
#include "core/navigation/navigation.h"
#include "core/screen.h"
#include "core/state/session.h"
#include "core/toolkit/bands.h"
#include "core/toolkit/cooledit.h"
#include "core/toolkit/cover.h"
#include "core/toolkit/header.h"
#include "core/toolkit/images.h"
#include "core/toolkit/named_dropdowns.h"
#include "core/toolkit/placed_text.h"
#include "core/toolkit/replies.h"
#include "core/toolkit/theme.h"
#include "platform/scene.h"
#include "platform/widget_scroll.h"

namespace incidents {
namespace {

namespace theme = core::theme;
using caremanagers::DocumentRow;
using core::State;
using platform::DisplayObject;

constexpr const char* kCategoryField = "txtDocCat";
constexpr const char* kSearchField = "txtSearchPhase";
constexpr double kFilterY = 152, kListLeft = 52, kListTop = 190;

// The page loads in a chain: Create makes two empty groups, Show fetches the categories, and their
// reply builds the filters and asks for the first list of documents. Every later list comes
// through FetchDocuments, which fills documents_ and has the rows drawn from it.
class DocumentLibrary final : public core::Screen {
  void Create(const platform::Params&) override {
    RemovePrevious();
    View().Insert(core::CreateStandardHeader({.buttonSet = 1, .staffName = State().StaffName.Text()}));
    View().Insert(core::NarrowDisplayBox({.color = theme::kNavy}));
    View().Insert(core::PlacedText(
        "Your Document Library",
        {.x = 70, .y = 100, .size = 20, .font = "Arial-Bold", .color = platform::colors::kWhite, .anchorY = 0.5}));
    filters_ = platform::NewGroup();
    View().Insert(filters_);
    list_ = platform::NewGroup();
    View().Insert(list_);
  }

  void Show(platform::Phase phase) override {
    if (phase != platform::Phase::Did) return;
    // A refused list gives its alert; the header stays usable.
    Fetch("GetDocCategoryList", {},
          [this](const core::Rows& rows) {
            // The list starts with "-1", the value that also goes out with the first request, so
            // the filter and the rows agree from the start.
            core::ChoiceList categories{{"-1", "All Categories"}};
            for (const core::Row& r : rows)
              if (!r[1].empty()) categories.push_back({r[1], r[2]});
            BuildFilters(categories);
            FetchDocuments("-1", "");
          },
          {.ready = false});
  }

  // The category's value and the search field are held under their names outside this object, so
  // they are given up here. The handle is checked because the field exists only once the
  // categories have arrived.
  void Destroy() override {
    core::ClearListValue(kCategoryField);
    if (core::CoolEdit_GetHandle(kSearchField)) core::CoolEdit_Destroy(kSearchField);
  }

  void BuildFilters(const core::ChoiceList& categories) {
    filters_.Insert(core::PlacedText(
        "Filter by Category:", {.x = kListLeft, .y = kFilterY, .size = 15, .font = "Arial-Bold", .anchorY = 0.5}));
    DisplayObject category = core::SuperDropDown({.width = 250,
                                                  .left = 208,
                                                  .y = kFilterY,
                                                  .list = categories,
                                                  .name = kCategoryField,
                                                  .boxHeight = 30,
                                                  .modalTitle = "Filter by Category:"});
    category.Insert(
        core::SetListValue({.name = kCategoryField, .value = "-1", .text = "All Categories", .x = 208, .y = kFilterY}));
    filters_.Insert(category);
    filters_.Insert(core::PlacedText("Search Phrase:",
                                     {.x = 490, .y = kFilterY, .size = 15, .font = "Arial-Bold", .anchorY = 0.5}));
    core::CoolEdit({.x = 610, .y = kFilterY - 0, .width = 240, .id = kSearchField, .group = filters_});
    // Choosing a category or typing a phrase fetches nothing by itself. Both are read here, when
    // the picture is touched, and sent together. Touches are ignored while the guard is up.
    filters_.Insert(core::StandardImage(
        {.name = "Refresh.png", .x = 920, .y = kFilterY, .listener = [this](const platform::TouchEvent& e) {
           if (e.phase == platform::TouchPhase::Began && !State().GuardUp())
             FetchDocuments(core::GetListValue(kCategoryField, "-1").Text(), core::CoolEdit_GetText(kSearchField));
           return true;
         }}));
  }

  void FetchDocuments(const std::string& category, const std::string& phrase) {
    Fetch("GetDocumentList", {category, phrase, "-1"}, [this](const core::Rows& rows) {
      // The old rows go only when the new reply is in, so a failed request leaves the list as it
      // was.
      documents_.clear();
      for (const core::Row& r : rows)
        if (!r[1].empty()) documents_.push_back(DocumentRow::From(r));
      ShowDocuments();
    });
  }

  // The whole list is rebuilt from documents_. Each row holds its index and not the document, and
  // its place is the index times the row height, so row 2 starts two heights down.
  void ShowDocuments() {
    list_.RemoveChildren();
    platform::ScrollView scroll({.left = kListLeft,
                                 .top = kListTop,
                                 .width = careplan::kDocumentRowWidth,
                                 .height = 4 * careplan::kDocumentRowHeight,  // whole rows: none cut across
                                 .horizontalScrollDisabled = true,
                                 .backgroundColor = std::nullopt});
    list_.Insert(scroll.View());
    for (size_t i = 0; i < documents_.size(); ++i)
      scroll.Content().Insert(careplan::DocumentListRow(
          documents_[i], static_cast<double>(i) * careplan::kDocumentRowHeight, [this, i] { Open(i); }));
  }

  void Open(size_t i) {
    // The index is checked again at the touch because documents_ may have been replaced since the
    // row was drawn.
    if (State().OverlayShow.Truthy() || i >= documents_.size()) return;
    // A copy is taken since the callback below may run after a refresh has cleared documents_.
    const DocumentRow doc = documents_[i];
    // The callback puts the cover under the password prompt and hands the document over as
    // parameters.
    caremanagers::OpenDocumentOfList(guard(), doc, [this, doc] {
      cover_.Remove();
      cover_ = core::FadeScreen();
      View().Insert(cover_);
      core::OverlayShow("documentPassword", "fromLeft",
                        platform::MakeParams({{"clientID", State().ClientID}, {"data", doc.AsParams()}}));
      // If the prompt did not open, no OverlayEnded will follow to take the cover away, and it
      // would stay over the list.
      if (!State().OverlayShow.Truthy()) cover_.Remove();
    });
  }

  void OverlayEnded(const std::string&) override {
    cover_.Remove();
    State().OverlayShow = false;
  }

  std::vector<DocumentRow> documents_;
  DisplayObject filters_, list_, cover_;
};

platform::SceneRegistrar<DocumentLibrary> registrar("documentLibrary");

}  // namespace
}  // namespace incidents

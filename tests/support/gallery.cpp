/*
 * Keeps the program's one list of gallery pages, draws a chosen page on an emptied stage, and
 * searches the items on show for texts that stray, are cut or are covered. Registrars fill the
 * list as static objects are constructed. A caller then takes a page from it, hands it to
 * BuildGalleryPage and can ask GalleryLayoutProblem about the result. Stage and dialogs are
 * shared, so a page is on show only until the next is built. The page's cleanup is left to the
 * caller.
 */
#include "tests/support/gallery.h"

#include <algorithm>

#include "core/toolkit/alerts.h"
#include "core/toolkit/cover.h"
#include "platform/inspect.h"
#include "platform/loop.h"
#include "platform/scene.h"
#include "platform/stage.h"
#include "platform/transition.h"
#include "platform/widget_text.h"
#include "tests/support/driver.h"
#include "tests/support/gallery_texts.h"
#include "tests/support/gallery_tools.h"

namespace driver {
namespace {

// Created on the first call, so a registrar in another file can add pages whatever order the
// files' static objects are constructed in.
std::vector<GalleryPage>& Pages() {
  static std::vector<GalleryPage> pages;
  return pages;
}

bool Within(platform::DisplayObject object, platform::DisplayObject group) {
  for (auto p = object; p; p = p.Parent())
    if (p == group) return true;
  return false;
}

// The toolkit's pages: its labels, boxes, text fields and drop-downs, and
// its bands, windows, switches, pickers and covers.
GalleryRegistrar toolkitPages({
    {.name = "toolkit-texts",
     .build = [](Driver&, platform::DisplayObject page) { LayOutTextsGallery(page); },
     .cleanup = ClearTextsGallery},
    {.name = "toolkit-tools",
     .build = [](Driver&, platform::DisplayObject page) { page.Insert(GalleryTools()); },
     .cleanup = core::ClearLoading},
});

}  // namespace

void AddGalleryPages(std::vector<GalleryPage> pages) {
  for (auto& p : pages) Pages().push_back(std::move(p));
}

// This is the live list: adding pages later may move its elements, so references to single pages
// don't outlast an AddGalleryPages call.
const std::vector<GalleryPage>& GalleryPages() { return Pages(); }

void BuildGalleryPage(Driver& driver, const GalleryPage& page) {
  platform::ResetScenes();
  platform::CancelAllTransitions();
  core::ClearDialogs();
  platform::ClearKeyboardFocus();
  platform::DisplayObject root = platform::StageRoot();
  // Runs from the last child down, because removing a child shifts the later ones and a forward
  // loop would skip some.
  for (int i = root.NumChildren() - 1; i >= 0; --i) {
    platform::DisplayObject child = root.Child(i);
    if (!(child == platform::SceneLayer())) child.Remove();
  }
  driver.Pair();
  platform::DisplayObject group = platform::NewGroup();
  platform::DisplayObject background = platform::NewRect(platform::kCanvasWidth / 2, platform::kCanvasHeight / 2,
                                                         platform::kCanvasWidth, platform::kCanvasHeight);
  background.SetFill(platform::Color::Rgb(0xF7, 0xF8, 0xFA));
  // Goes in before the exhibits, so it is painted beneath them and LayoutProblem doesn't take it
  // for a picture over their texts.
  group.Insert(background);
  page.build(driver, group);
  driver.Settle();
}

std::string LayoutProblem(const std::vector<platform::VisibleItem>& items) {
  std::vector<const platform::VisibleItem*> texts;
  for (const auto& i : items)
    if (i.kind != platform::VisibleItem::Kind::Picture) texts.push_back(&i);
  for (const auto* t : texts) {
    const auto& b = t->bounds;
    if (b.xMin < -0.5 || b.yMin < -0.5 || b.xMax > 1024.5 || b.yMax > 768.5) return "off the canvas: " + t->text;
    if (t->clipped) return "cut off: " + t->text;
  }
  for (size_t i = 0; i < texts.size(); ++i)
    for (size_t j = i + 1; j < texts.size(); ++j) {
      const auto &a = texts[i]->bounds, &b = texts[j]->bounds;
      // Negative when the two lie apart. Texts spanning x 100 to 200 and 190 to 300 give w = 10,
      // yet are reported only if h also exceeds 3.
      double w = std::min(a.xMax, b.xMax) - std::max(a.xMin, b.xMin);
      double h = std::min(a.yMax, b.yMax) - std::max(a.yMin, b.yMin);
      if (w > 3 && h > 3) return "\"" + texts[i]->text + "\" overlaps \"" + texts[j]->text + "\"";
    }
  // A picture drawn after a text, over it: the text is covered (a side tab
  // over a table's first letters). Items come in paint order.
  for (size_t i = 0; i < items.size(); ++i) {
    if (items[i].kind != platform::VisibleItem::Kind::Text) continue;
    for (size_t j = i + 1; j < items.size(); ++j) {
      if (items[j].kind != platform::VisibleItem::Kind::Picture) continue;
      const auto &a = items[i].bounds, &b = items[j].bounds;
      double w = std::min(a.xMax, b.xMax) - std::max(a.xMin, b.xMin);
      double h = std::min(a.yMax, b.yMax) - std::max(a.yMin, b.yMin);
      if (w > 3 && h > 3) return "the picture " + items[j].text + " lies over \"" + items[i].text + "\"";
    }
  }
  return "";
}

std::string GalleryLayoutProblem(bool topLayerOnly) {
  auto items = platform::VisibleItems();
  if (topLayerOnly) {
    platform::DisplayObject root = platform::StageRoot();
    // The last child is painted on top, so an open dialog must be the newest thing on the stage.
    platform::DisplayObject top = root.Child(root.NumChildren() - 1);
    items.erase(std::remove_if(items.begin(), items.end(),
                               [&](const platform::VisibleItem& i) { return !Within(i.object, top); }),
                items.end());
  }
  return LayoutProblem(items);
}

platform::DisplayObject GalleryCaption(const std::string& text, double x, double y) {
  platform::DisplayObject caption = platform::NewText(
      {.text = text, .font = "Poppins-Medium", .size = 12, .color = platform::Color::Rgb(0x6B, 0x6D, 0x85)});
  caption.SetAnchor(0, 0);
  caption.SetPosition(x, y);
  return caption;
}

}  // namespace driver

// Draw mode of the overlay: free-hand strokes, lines, arrows and labels in
// a layer over the collage, with a colour, a width and undo. The layer
// shows, and so is saved with the picture, only while draw mode is on.
#include "core/toolkit/alerts.h"
#include "core/toolkit/theme.h"
#include "imaging/advanced_image.h"
#include "imaging/drawing_geometry.h"
#include "imaging/palette.h"
#include "platform/loop.h"

namespace theme = core::theme;

namespace imaging {

using platform::TouchPhase;

// A switch moved while the overlay is busy is put back to the mode in force. Otherwise the busy
// state set here is released at the end of DisplayDrawLayers or HideDrawMode, so each branch has
// to reach one of them.
void AdvancedImage::DrawModeSwitch(bool on) {
  if (Busy()) {
    drawSwitch_.SetState(drawMode_);
    return;
  }
  SetBusy(true);
  drawMode_ = on;
  if (on) {
    LoadDrawMode();
  } else {
    HideDrawMode();
  }
}

void AdvancedImage::LoadDrawMode() {
  picTools_.Remove();
  picTools_ = DisplayObject();
  // The selection is held in three places, the frames, the count and the highlights, and they are
  // cleared together so that they agree when draw mode ends.
  for (auto& f : frames_) f.Selected = 0;
  selectedCount_ = 0;
  highlights_.RemoveChildren();
  // While drawing, only the Draw Mode switch of the bars can be used.
  shade_.Remove();
  shade_ = platform::NewRect(397, 106, 774, 86);
  shade_.SetFill(platform::colors::kWhite.WithAlpha(0.85f));
  shade_.OnTouch([](const TouchEvent&) { return true; });
  shade_.OnTap([](const TouchEvent&) { return true; });
  View().Insert(shade_);
  drawTools_.Remove();
  drawTools_ = platform::NewGroup();
  drawTools_.SetName("drawTools");
  const char* pictures[] = {"Images/btnFreeIcon.png", "Images/btnLineIcon.png", "Images/btnArrowIcon.png",
                            "Images/btnLabIcon.png"};
  // Inserted before the buttons so that it lies behind them, and created before ToolClick, which
  // moves it.
  toolHighlight_ = platform::NewImage("Images/btnToolHighlight.png", 58, 58);
  drawTools_.Insert(toolHighlight_);
  for (int id = 1; id <= 4; ++id)
    drawTools_.Insert(PictureButton(
        pictures[id - 1], kToolsX, kToolsTop + 50 * (id - 1), [this, id] { ToolClick(id); }, theme::kTouchTarget,
        theme::kTouchTarget));
  // Buttons stand 50 units apart: the four tools at 0 to 150, the colour swatch at 200, the width
  // button at 250 and undo at 300.
  drawTools_.Insert(PictureButton(
      "Images/btnUndoIcon.png", kToolsX, kToolsTop + 300, [this] { UndoDrawing(); }, theme::kTouchTarget,
      theme::kTouchTarget));
  View().Insert(drawTools_);
  DrawColourSwatch();
  DrawWidthButton();
  FadeIn(drawTools_);
  ToolClick(1);
  DisplayDrawLayers();
}

void AdvancedImage::DisplayDrawLayers() {
  // The layer is made once and kept, so leaving draw mode and coming back shows the earlier marks
  // again.
  if (layers_.empty()) {
    DisplayObject layer = platform::NewGroup();
    layer.SetName("drawLayer");
    // The nearly transparent surface covers the whole panel to catch touches. Marks are inserted
    // after it and so lie above it.
    DisplayObject surface = platform::NewRect(kPanelX, kPanelY, kPanelWidth, kPanelHeight);
    surface.SetFill(platform::colors::kWhite.WithAlpha(0.01f));
    surface.SetName("drawSurface");
    surface.OnTouch([this](const TouchEvent& e) {
      DrawEvent(e);
      return true;
    });
    layer.Insert(surface);
    layers_.push_back(layer);
    activeLayer_ = layer;
    collage_.Insert(layer);
  }
  for (auto& layer : layers_) layer.SetAlpha(1);
  SetBusy(false);
}

void AdvancedImage::HideDrawMode() {
  drawTools_.Remove();
  shade_.Remove();
  // Hidden layers are neither shown, nor touched, nor saved with the picture.
  for (auto& layer : layers_) layer.SetAlpha(0);
  // Forgets a label that was being moved, so the next touch with the label tool does not continue
  // it.
  editLabelId_ = 0;
  SetBusy(false);
}

// Unlike HideDrawMode, which keeps the marks, this drops them for good. The history and the label
// records go with the layer, because both refer to marks that were drawn in it.
void AdvancedImage::DiscardDrawing() {
  HideDrawMode();
  for (auto& layer : layers_) layer.Remove();
  layers_.clear();
  activeLayer_ = DisplayObject();
  history_.clear();
  labels_.clear();
  drawMode_ = false;
}

void AdvancedImage::ToolClick(int tool) {
  tool_ = tool;
  // Changing tools also ends the move of a label.
  editLabelId_ = 0;
  toolHighlight_.SetPosition(kToolsX, kToolsTop + 50 * (tool - 1));
}

void AdvancedImage::DrawColourSwatch() {
  colourSwatch_.Remove();
  // Built anew because the swatch is given its colour when made. Strokes and lines already drawn
  // keep theirs, since each takes drawColour_ at the time of drawing.
  colourSwatch_ = SwatchButton(drawColour_, kToolsX, kToolsTop + 200, [this] { ShowColours(1); });
  drawTools_.Insert(colourSwatch_);
}

void AdvancedImage::SetDrawColour(platform::Color colour) {
  drawColour_ = colour;
  DrawColourSwatch();
}

void AdvancedImage::DrawWidthButton() {
  widthButton_.Remove();
  widthButton_ = platform::NewGroup();
  double y = kToolsTop + 250;
  widthButton_.Insert(PictureButton(
      "Images/btnBlankTool.png", kToolsX, y, [this] { ShowWidths(); }, 60, 40));
  widthButton_.Insert(
      platform::NewLine({{kToolsX - 22, y}, {kToolsX + 22, y}}, platform::colors::kBlack, std::min(drawWidth_, 24)));
  drawTools_.Insert(widthButton_);
}

void AdvancedImage::ShowWidths() {
  DisplayObject layer = platform::NewGroup();
  layer.SetName("widths");
  layer.Insert(DimCover(0.5, [layer]() mutable { layer.Remove(); }));
  DisplayObject panel = platform::NewGroup();
  panel.Insert(platform::NewImage("Images/pinEntry.png", 400, 490).SetPosition(512, 398));
  for (int width = 1; width <= 24; ++width) {
    // Two columns of twelve: width 12 stands at (430, 596) and width 13 starts the second column
    // at (594, 200).
    double x = width <= 12 ? 430 : 594, y = 200 + 36 * ((width - 1) % 12);
    panel.Insert(PictureButton(
        "Images/btnBlankTool.png", x, y,
        [this, layer, width]() mutable {
          // The width is stored first because DrawWidthButton reads it for the sample line.
          drawWidth_ = width;
          DrawWidthButton();
          layer.Remove();
        },
        150, 30));
    panel.Insert(platform::NewLine({{x - 60, y}, {x + 60, y}}, platform::colors::kBlack, std::min(width, 26)));
  }
  layer.Insert(panel);
  FadeIn(panel);
  View().Insert(layer);
}

// Takes back the newest mark only. Undoing a label leaves its record in labels_, so the ids of the
// others still match their places.
void AdvancedImage::UndoDrawing() {
  if (history_.empty()) return;
  history_.back().Remove();
  history_.pop_back();
}

// Tool 1 draws free-hand, 2 a line, 3 an arrow and 4 labels. Each stroke, line or arrow collects
// its parts in one group, mark_, which enters the history when the touch ends, so a single undo
// removes it whole.
void AdvancedImage::DrawEvent(const TouchEvent& e) {
  if (Busy() || !activeLayer_) return;
  // Events carry stage coordinates, while marks are placed in the layer's own.
  platform::Point p = activeLayer_.ContentToLocal(e.x, e.y);
  if (tool_ == 4) {
    LabelEvent(e, p);
    return;
  }
  bool began = e.phase == TouchPhase::Began;
  if (tool_ == 1) {
    auto segment = [this](platform::Point from, platform::Point to) {
      if (drawWidth_ <= 8) {
        mark_.Insert(platform::NewLine({from, to}, drawColour_, drawWidth_));
        return;
      }
      // Wide strokes are a trail of squares, each of the width's side.
      DisplayObject square = platform::NewRect(to.x, to.y, drawWidth_, drawWidth_);
      square.SetFill(drawColour_).SetStroke(drawColour_, drawWidth_);
      mark_.Insert(square);
    };
    // The first segment runs from the point to itself, so a wide stroke begins with a square right
    // where the touch started.
    if (began) {
      mark_ = platform::NewGroup();
      activeLayer_.Insert(mark_);
      previous_ = p;
      segment(p, p);
      eventCount_ = 1;
    } else if (e.phase == TouchPhase::Moved && previous_) {
      // Thins out the moves: the count starts at 1 and reaches 3 after two of them, so the third,
      // sixth and ninth move each draw a segment from the last point used.
      if (eventCount_ == 3) {
        segment(*previous_, p);
        previous_ = p;
        eventCount_ = 0;
      }
      ++eventCount_;
    }
  } else if (began || e.phase == TouchPhase::Moved || e.phase == TouchPhase::Ended) {
    // A line may also start on a move, as when the touch slides onto the surface. An end without a
    // start returns here, with nothing made that would need clearing.
    if (!start_) {
      if (!began && e.phase != TouchPhase::Moved) return;
      start_ = p;
      mark_ = platform::NewGroup();
      activeLayer_.Insert(mark_);
    }
    // The line is replaced at each event, so it stretches from the fixed start to the current
    // point instead of leaving a fan of lines.
    line_.Remove();
    line_ = platform::NewLine({*start_, p}, drawColour_, drawWidth_);
    mark_.Insert(line_);
    // The head waits for the end of the touch, when the direction is final. ArrowHeadFor may give
    // nothing, and then the plain line stays.
    if (tool_ == 3 && e.phase == TouchPhase::Ended) {
      if (auto head = ArrowHeadFor(*start_, p, drawWidth_)) {
        DisplayObject triangle = platform::NewPolygon(head->centre.x, head->centre.y, head->vertices);
        triangle.SetFill(drawColour_).SetStroke(drawColour_, 1);
        triangle.SetRotation(head->rotation);
        mark_.Insert(triangle);
      }
    }
  }
  if (e.phase == TouchPhase::Ended || e.phase == TouchPhase::Cancelled) {
    // A touch that never started on the surface has made nothing.
    if (mark_) history_.push_back(mark_);
    // Only the handles are dropped; the drawn group stays in the layer. Without resetting the
    // start, the next line would begin where this one did.
    mark_ = DisplayObject();
    line_ = DisplayObject();
    start_.reset();
    previous_.reset();
  }
}

// The first touch creates a label in move mode, further moves carry it along, and the end of the
// touch opens the editor. editLabelId_ tells these states apart: 0 means that no label is in hand.
void AdvancedImage::LabelEvent(const TouchEvent& e, platform::Point p) {
  auto place = [this](ImageLabel& l, platform::Point at) {
    // Centres the label across the point. The group is built again because its position comes from
    // the record.
    l.PosX = at.x - l.Width / 2;
    l.PosY = at.y;
    labelGroup_.Remove();
    labelGroup_ = CreateLabel(l, l.id, 1);
    activeLayer_.Insert(labelGroup_);
  };
  if (editLabelId_ == 0 && (e.phase == TouchPhase::Began || e.phase == TouchPhase::Moved)) {
    // The id is one more than the index: with two records present the new label gets id 3 and is
    // stored at labels_[2]. Lookups by id rely on this.
    ImageLabel l = InitLabel(p.x - 100, p.y, 18, drawColour_, static_cast<int>(labels_.size()) + 1, 1);
    labels_.push_back(l);
    editLabelId_ = l.id;
    labelGroup_ = CreateLabel(l, l.id, 1);
    activeLayer_.Insert(labelGroup_);
    return;
  }
  if (editLabelId_ == 0 || editLabelId_ > static_cast<int>(labels_.size())) return;
  ImageLabel& l = labels_[editLabelId_ - 1];
  if (e.phase == TouchPhase::Moved) place(l, p);
  if (e.phase != TouchPhase::Ended) return;
  // Entered in the history before the editor opens; finishing or cancelling the edit looks for it
  // at the back and takes it out again.
  history_.push_back(labelGroup_);
  EditLabel2(
      l, static_cast<int>(labels_.size()), [this](int id) { ProcessLabelEdit(id); },
      [this](int id) { CancelLabelEdit(id); });
}

// Picks up a settled label on the first touch and passes the later phases to LabelEvent, which
// moves it and reopens the editor.
bool AdvancedImage::EditLabel(int id, const TouchEvent& e) {
  // With another tool in use the touch goes through to the surface.
  if (tool_ != 4 || Busy()) return false;
  if (e.phase == TouchPhase::Began && editLabelId_ == 0) {
    // A retired record has id 0 and cannot be picked up again.
    if (id < 1 || id > static_cast<int>(labels_.size()) || labels_[id - 1].id == 0) return false;
    editLabelId_ = id;
    ImageLabel& l = labels_[id - 1];
    // The label's mark goes; it comes back in move mode and later settles.
    for (auto it = history_.begin(); it != history_.end(); ++it)
      if (it->Name() == std::to_string(id)) {
        it->Remove();
        // Erasing invalidates the iterator, so the loop has to stop right after it.
        history_.erase(it);
        break;
      }
    labelGroup_ = CreateLabel(l, l.id, 1);
    activeLayer_.Insert(labelGroup_);
    return true;
  }
  if (editLabelId_ == 0) return false;
  LabelEvent(e, activeLayer_.ContentToLocal(e.x, e.y));
  return true;
}

void AdvancedImage::ProcessLabelEdit(int id) {
  if (id < 1 || id > static_cast<int>(labels_.size())) return;
  ImageLabel& old = labels_[id - 1];
  double x = old.PosX, y = old.PosY;
  ImageLabel edited = GetEditedLabel(x, y);
  ClearEditGroup();
  // The old record is retired and its mark removed.
  old.id = 0;
  if (!history_.empty() && history_.back() == labelGroup_) history_.pop_back();
  labelGroup_.Remove();
  edited.id = static_cast<int>(labels_.size()) + 1;
  edited.MoveModeOn = 0;
  // This may move the vector's storage, so the reference to the old record must not be used from
  // here on.
  labels_.push_back(edited);
  ShowSettledLabel(edited);
}

// Cancelling drops the edit but not the label: it settles with the same id at the place where it
// was last moved to.
void AdvancedImage::CancelLabelEdit(int id) {
  ClearEditGroup();
  if (!history_.empty() && history_.back() == labelGroup_) history_.pop_back();
  labelGroup_.Remove();
  if (id < 1 || id > static_cast<int>(labels_.size())) return;
  ImageLabel l = labels_[id - 1];
  l.MoveModeOn = 0;
  ShowSettledLabel(l);
}

void AdvancedImage::ShowSettledLabel(const ImageLabel& label) {
  int id = label.id;
  // The listener captures a copy of the id, because it outlives the label passed in.
  DisplayObject group = CreateLabel(label, id, 0, [this, id](const TouchEvent& e) { return EditLabel(id, e); });
  // The name is how EditLabel finds this mark in the history.
  group.SetName(std::to_string(id));
  activeLayer_.Insert(group);
  history_.push_back(group);
  labelGroup_ = DisplayObject();
  // Clearing the id lets the next touch start a new label or pick up a settled one.
  editLabelId_ = 0;
}

}  // namespace imaging

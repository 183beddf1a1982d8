/*
 * Draws a beaker with its scale and turns touches on the bands over it into a level from 0 to 10.
 * Make builds the layers from back to front, and a touch that ends on a band calls Show, which
 * swaps the filled picture and stores the level, before the owner's onLevel runs.
 */
#include "recording/beaker.h"

#include <string>

namespace recording {
namespace {

using platform::DisplayObject;
using platform::TouchEvent;
using platform::TouchPhase;

constexpr double kScaleWidth = 70, kScaleGap = 8;
// The beaker's pictures are drawn 300 units high: the 280 of the ten levels
// and, above the top mark, 20 of glass up to the rim, which would otherwise
// be cut off.
constexpr double kDrawnLevels = 280, kDrawnHeight = 300;

std::string LevelPicture(int level) { return "Images/level" + std::to_string(level) + "beaker.png"; }

}  // namespace

// The bands' listeners capture this, so the Beaker must stay at the same address while they can be
// touched.
void Beaker::Make(DisplayObject parent, BeakerOptions options) {
  options_ = std::move(options);
  parent_ = parent;
  level_ = 0;
  const double height = options_.bandHeight * kBeakerLevels, x = options_.centreX;
  const double middle = options_.bottom - height / 2;
  DisplayObject beaker = platform::NewImage(LevelPicture(0), kWidth, PictureHeight());
  // Positions are centres, so half the height is taken off to stand the picture on the bottom
  // edge.
  beaker.SetPosition(x, options_.bottom - PictureHeight() / 2);
  parent.Insert(beaker);
  DisplayObject scale = platform::NewImage("Images/fluidLevels.png", kScaleWidth, height);
  scale.SetPosition(x + kWidth / 2 + kScaleGap + kScaleWidth / 2, middle);
  parent.Insert(scale);
  levelPicture_ = platform::NewGroup();
  parent.Insert(levelPicture_);

  // Inserted after levelPicture_, so the bands stay above whichever level is showing.
  bands_ = platform::NewGroup();
  parent.Insert(bands_);
  auto band = [this, x](double top, double h, int level) {
    DisplayObject face = platform::NewImage("Images/whiteDefault.png", kWidth, h);
    face.SetPosition(x, top + h / 2);
    face.SetName("beakerBand" + std::to_string(level));
    face.OnTouch([this, level](const TouchEvent& e) {
      if (e.phase == TouchPhase::Ended) {
        Show(level);
        if (options_.onLevel) options_.onLevel(level);
      }
      return true;
    });
    bands_.Insert(face);
  };
  // Level 0's band hangs below the beaker; level n's top lies n band heights above the bottom, so
  // with 28 level 3 spans 56 to 84.
  band(options_.bottom, options_.belowHeight, 0);
  for (int level = 1; level <= kBeakerLevels; ++level)
    band(options_.bottom - options_.bandHeight * level, options_.bandHeight, level);
  if (options_.aboveHeight > 0) band(options_.bottom - height - options_.aboveHeight, options_.aboveHeight, 10);
}

// Scales the rim with the levels: 28 * 10 * 300 / 280 = 300, of which 280 is levels.
double Beaker::PictureHeight() const { return options_.bandHeight * kBeakerLevels * kDrawnHeight / kDrawnLevels; }

void Beaker::Show(int level) {
  level_ = level;
  levelPicture_.RemoveChildren();
  // The empty beaker is level 0's picture already.
  if (level == 0) return;
  DisplayObject full = platform::NewImage(LevelPicture(level), kWidth, PictureHeight());
  full.SetPosition(options_.centreX, options_.bottom - PictureHeight() / 2);
  levelPicture_.Insert(full);
}

}  // namespace recording

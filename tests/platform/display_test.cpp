#include "platform/display.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/app.h"
#include "platform/device.h"
#include "platform/file_stamp_internal.h"
#include "platform/frames.h"
#include "platform/inspect.h"
#include "platform/lifetime.h"
#include "platform/one_picture.h"
#include "platform/picture_file.h"
#include "platform/pictures_internal.h"
#include "platform/prepared_pictures.h"
#include "platform/stage.h"
#include "tests/platform/fixture.h"

namespace platform {

using DisplayList = StageTest;

TEST_F(DisplayList, RemovedObjectsAreHarmlessHandles) {
  DisplayObject group = NewGroup();
  DisplayObject rect = NewRect(10, 10, 20, 20);
  group.Insert(rect);
  rect.Remove();
  rect.Remove();  // twice
  rect.SetX(5).SetAlpha(0.5).SetFill(colors::kBlack);
  EXPECT_FALSE(rect.Exists());
  EXPECT_EQ(rect.X(), 0);
  EXPECT_EQ(group.NumChildren(), 0);
  EXPECT_FALSE(group.Child(3).Exists());
  group.Insert(rect);  // inserting a removed object does nothing
  EXPECT_EQ(group.NumChildren(), 0);
}

// A screen's listeners of keys, the wheel and the system's events hold what
// they capture; once the screen has gone they must be let go, though a tablet
// may see no key, wheel or event all day.
TEST_F(DisplayList, ListenersOfAnEndedOwnerAreLetGoThoughNothingIsHeard) {
  using Add = std::function<void(const Guard&, std::shared_ptr<int>)>;
  const std::pair<const char*, Add> lists[] = {
      {"keys",
       [](const Guard& g, std::shared_ptr<int> held) {
         AddKeyListener(g, [held](const std::string&, bool) { return false; });
       }},
      {"wheel",
       [](const Guard& g, std::shared_ptr<int> held) {
         AddWheelListener(g, [held](double, double, double, double) { return false; });
       }},
      {"system events",
       [](const Guard& g, std::shared_ptr<int> held) { OnSystemEvent(g, [held](const std::string&) {}); }},
  };
  Lifetime stays;
  for (const auto& [name, add] : lists) {
    SCOPED_TRACE(name);
    DisplayObject screen = NewGroup();
    auto held = std::make_shared<int>(0);
    std::weak_ptr<int> watched = held;
    add(screen.guard(), std::move(held));
    screen.Remove();
    for (int i = 0; i < 3; ++i) add(stays.guard(), std::make_shared<int>(i));
    EXPECT_TRUE(watched.expired());
  }
}

TEST_F(DisplayList, BoundsFollowAnchorsScalesAndGroups) {
  DisplayObject group = NewGroup();
  group.SetPosition(100, 50).SetScale(2, 1);
  DisplayObject rect = NewRect(10, 10, 20, 10);  // centred on (10, 10)
  group.Insert(rect);
  Bounds b = rect.ContentBounds();
  EXPECT_DOUBLE_EQ(b.xMin, 100 + 2 * 0);
  EXPECT_DOUBLE_EQ(b.xMax, 100 + 2 * 20);
  EXPECT_DOUBLE_EQ(b.yMin, 55);
  rect.SetAnchor(0, 0);
  EXPECT_DOUBLE_EQ(rect.ContentBounds().xMin, 120);
  rect.SetScale(-1, 1);  // a negative scale mirrors about the anchor
  EXPECT_DOUBLE_EQ(rect.ContentBounds().xMin, 80);
}

TEST_F(DisplayList, LocalPointsOfAGroupInAContainerFollowTheContainersAnchor) {
  DisplayObject clip = NewContainer(200, 100);
  clip.SetAnchor(0, 0).SetPosition(300, 200);  // top left at (300, 200)
  DisplayObject inner = NewGroup();
  inner.SetPosition(-100, -50);  // the container's top left
  clip.Insert(inner);
  DisplayObject dot = NewRect(10, 20, 2, 2);
  inner.Insert(dot);
  EXPECT_NEAR(dot.ContentBounds().xMin, 309, 1e-9);
  Point p = inner.LocalToContent(10, 20);
  EXPECT_NEAR(p.x, 310, 1e-9);
  EXPECT_NEAR(p.y, 220, 1e-9);
  Point back = inner.ContentToLocal(310, 220);
  EXPECT_NEAR(back.x, 10, 1e-9);
  EXPECT_NEAR(back.y, 20, 1e-9);
}

TEST_F(DisplayList, TouchesReachTopmostFirstAndFallThroughWhenUnclaimed) {
  std::vector<std::string> order;
  DisplayObject below = NewRect(50, 50, 100, 100);
  DisplayObject above = NewRect(50, 50, 40, 40);
  below.OnTouch([&](const TouchEvent& e) {
    if (e.phase == TouchPhase::Began) order.push_back("below");
    return true;
  });
  bool claim = false;
  above.OnTouch([&](const TouchEvent& e) {
    if (e.phase == TouchPhase::Began) order.push_back("above");
    return claim;
  });
  Tap(50, 50);
  EXPECT_EQ(order, (std::vector<std::string>{"above", "below"}));
  order.clear();
  claim = true;
  Tap(50, 50);
  EXPECT_EQ(order, (std::vector<std::string>{"above"}));
}

TEST_F(DisplayList, TransparentFillsTakeTouchesButInvisibleObjectsDoNot) {
  int touches = 0;
  DisplayObject clear = NewRect(50, 50, 100, 100);
  clear.SetFill(Color::Clear());
  clear.OnTap([&](const TouchEvent&) { return ++touches, true; });
  Tap(50, 50);
  EXPECT_EQ(touches, 1);
  clear.SetAlpha(0);
  Tap(50, 50);
  EXPECT_EQ(touches, 1);
  clear.SetHitTestable(true);
  Tap(50, 50);
  EXPECT_EQ(touches, 2);
}

// A radio drawn 20 across is a target of 44 about its centre: a finger just
// beside it reaches it, one further off does not, and a group grows as its
// leaves do. The inspector reports the grown area.
TEST_F(DisplayList, ASmallObjectTakesTouchesAcrossItsTouchSize) {
  int small = 0, grouped = 0;
  DisplayObject dot = NewRect(100, 100, 20, 20);
  dot.OnTap([&](const TouchEvent&) { return ++small, true; });
  Tap(120, 100);
  EXPECT_EQ(small, 0) << "its shape alone";
  dot.SetTouchSize(kLeastTouchTarget);
  Tap(120, 100);
  Tap(100, 79);
  EXPECT_EQ(small, 2);
  Tap(124, 100);
  EXPECT_EQ(small, 2) << "beyond 22 of its centre";

  DisplayObject group = NewGroup();
  group.Insert(NewRect(300, 100, 60, 10));
  group.SetTouchSize(kLeastTouchTarget).OnTap([&](const TouchEvent&) { return ++grouped, true; });
  Tap(300, 118);
  EXPECT_EQ(grouped, 1);

  std::vector<TouchTarget> targets = TouchTargets();
  auto of = [&](DisplayObject o) {
    for (const auto& t : targets)
      if (t.object == o) return t.bounds;
    return Bounds{};
  };
  EXPECT_DOUBLE_EQ(of(dot).Width(), 44);
  EXPECT_DOUBLE_EQ(of(group).Width(), 60);
  EXPECT_DOUBLE_EQ(of(group).Height(), 44);
}

// Two captions drawn 10 apart, each grown to 44: a touch on either's own
// text reaches that one, whichever is drawn on top; in the gap between
// them the nearer one takes it; a row they both stand on, and a cover
// over the page beneath, keep beneath them.
TEST_F(DisplayList, AGrownTargetNeverTakesItsNeighboursTouches) {
  std::vector<std::string> heard;
  DisplayObject cover = NewRect(300, 300, 600, 600);
  cover.OnTap([&](const TouchEvent&) { return heard.push_back("cover"), true; });
  DisplayObject row = NewRect(300, 100, 400, 60);
  row.OnTap([&](const TouchEvent&) { return heard.push_back("row"), true; });
  auto caption = [&](double x, const std::string& name) {
    DisplayObject c = NewRect(x, 100, 20, 14);
    c.SetTouchSize(kLeastTouchTarget).OnTap([&heard, name](const TouchEvent&) { return heard.push_back(name), true; });
    return c;
  };
  caption(200, "yes");
  caption(230, "no");  // drawn over the first's grown box
  struct Case {
    double x, y;
    const char* hears;
  } cases[] = {
      {209, 100, "yes"},  // on the first's own shape, inside the second's grown box
      {221, 100, "no"},   // on the second's own shape, inside the first's grown box
      {214, 100, "yes"},  // the gap, nearer the first
      {216, 100, "no"},   // the gap, nearer the second
      {200, 118, "yes"},  // under the first, on the row
      {400, 100, "row"},  // the row alone
      {250, 200, "cover"},
  };
  for (const Case& c : cases) {
    heard.clear();
    Tap(c.x, c.y);
    ASSERT_EQ(heard.size(), 1u) << c.x << ", " << c.y;
    EXPECT_EQ(heard.front(), c.hears) << c.x << ", " << c.y;
  }
}
TEST_F(DisplayList, FocusHandsTheFingerOverAndCancelsTheFormerOwner) {
  std::vector<TouchPhase> button, scroller;
  DisplayObject list = NewRect(100, 100, 200, 200);
  DisplayObject row = NewRect(100, 100, 200, 40);
  list.OnTouch([&](const TouchEvent& e) { return scroller.push_back(e.phase), true; });
  row.OnTouch([&](const TouchEvent& e) {
    button.push_back(e.phase);
    if (e.phase == TouchPhase::Began) SetFocus(row, e.id);
    if (e.phase == TouchPhase::Moved && std::abs(e.y - e.yStart) > 10) SetFocus(list, e.id);
    return true;
  });
  int taps = 0;
  row.OnTap([&](const TouchEvent&) { return ++taps, true; });
  DispatchTouch(TouchPhase::Began, 3, 100, 100);
  DispatchTouch(TouchPhase::Moved, 3, 100, 130);
  DispatchTouch(TouchPhase::Moved, 3, 100, 160);
  DispatchTouch(TouchPhase::Ended, 3, 100, 160);
  EXPECT_EQ(button, (std::vector<TouchPhase>{TouchPhase::Began, TouchPhase::Moved, TouchPhase::Cancelled}));
  EXPECT_EQ(scroller, (std::vector<TouchPhase>{TouchPhase::Moved, TouchPhase::Ended}));
  EXPECT_EQ(taps, 0);
}

TEST_F(DisplayList, RemovingAnObjectInsideItsOwnHandlerIsHarmless) {
  DisplayObject button = NewRect(50, 50, 40, 40);
  int taps = 0;
  button.OnTap([&](const TouchEvent&) {
    ++taps;
    button.Remove();
    button.SetX(3);
    return true;
  });
  Tap(50, 50);
  Tap(50, 50);
  EXPECT_EQ(taps, 1);
}

TEST_F(DisplayList, TimersAndTransitionsEndWithTheirOwner) {
  DisplayObject rect = NewRect(0, 0, 10, 10);
  int fired = 0;
  After(rect.guard(), 100, [&] { ++fired; });
  TransitionTo(rect, {.x = 100, .time = 200, .onComplete = [&] { ++fired; }});
  rect.Remove();
  AdvanceClock(1000);
  EXPECT_EQ(fired, 0);
  EXPECT_EQ(PendingOneShots(), 0);
  EXPECT_EQ(RunningTransitions(), 0);
}

TEST_F(DisplayList, AnExceptionInAHandlerReachesTheFailureListener) {
  std::string seen;
  SetUncaughtFailureListener([&](const Failure& f) { seen = f.message; });
  Lifetime life;
  After(life.guard(), 10, [] { throw std::runtime_error("broken screen"); });
  AdvanceClock(20);
  EXPECT_EQ(seen, "broken screen");
}

TEST_F(DisplayList, TransitionsEaseOnTheVirtualClockAndCanPause) {
  DisplayObject rect = NewRect(0, 0, 10, 10);
  bool done = false;
  TransitionTo(rect, {.x = 100, .time = 1000, .onComplete = [&] { done = true; }});
  AdvanceClock(500);
  EXPECT_NEAR(rect.X(), 50, 4);
  PauseAllTransitions();
  AdvanceClock(5000);
  EXPECT_NEAR(rect.X(), 50, 4);
  ResumeAllTransitions();
  AdvanceClock(600);
  EXPECT_DOUBLE_EQ(rect.X(), 100);
  EXPECT_TRUE(done);
}

TEST_F(DisplayList, ATransitionEndsAtItsTimeAndNotOnALaterFrame) {
  // Frames come a thirtieth of a second apart; a 50 ms slide, or one that
  // waits 10 ms and takes 5, still ends and calls on at its own moment.
  DisplayObject a = NewRect(0, 0, 10, 10), b = NewRect(0, 0, 10, 10);
  std::vector<std::string> done;
  TransitionTo(a, {.x = 100, .time = 50, .onComplete = [&] { done.push_back("a"); }});
  TransitionTo(b, {.x = 100, .time = 5, .delay = 10, .onComplete = [&] { done.push_back("b"); }});
  AdvanceClock(9);
  EXPECT_DOUBLE_EQ(b.X(), 0);
  AdvanceClock(7);
  EXPECT_EQ(done, std::vector<std::string>{"b"});
  AdvanceClock(33);
  EXPECT_LT(a.X(), 100);
  AdvanceClock(2);
  EXPECT_DOUBLE_EQ(a.X(), 100);
  EXPECT_EQ(done, (std::vector<std::string>{"b", "a"}));
}

TEST_F(DisplayList, TextIsMeasuredAtOnceAndBreaksOnCrLfAndCrlf) {
  TextOptions o{.text = "one", .size = 20};
  Point one = MeasureText(o);
  o.text = "one\ntwo";
  Point lf = MeasureText(o);
  o.text = "one\r\ntwo";
  Point crlf = MeasureText(o);
  o.text = "one\rtwo";
  Point cr = MeasureText(o);
  EXPECT_GT(one.x, 0);
  EXPECT_NEAR(lf.y, 2 * one.y, 3);
  EXPECT_EQ(lf.y, crlf.y);
  EXPECT_EQ(lf.y, cr.y);
  DisplayObject wrapped = NewText({.text = "a long sentence that must wrap", .width = 80, .size = 20});
  EXPECT_EQ(wrapped.Width(), 80);
  EXPECT_GT(wrapped.Height(), 2 * one.y);
}

TEST_F(DisplayList, ContainersClipTextsAsWellAsShapes) {
  DisplayObject group = NewGroup();
  DisplayObject paper = NewRect(100, 100, 200, 200);
  paper.SetFill(colors::kWhite);
  group.Insert(paper);
  DisplayObject clip = NewContainer(200, 50);
  clip.SetPosition(100, 25);
  group.Insert(clip);
  // Below the container's box: nothing of it may show.
  clip.Insert(NewText({.text = "MMMM", .x = 0, .y = 100, .size = 40}));
  DisplayObject box = NewRect(0, 100, 100, 60);
  box.SetFill(colors::kBlack);
  clip.Insert(box);
  std::string path = (std::filesystem::temp_directory_path() / "tw_clip_test.png").string();
  ASSERT_TRUE(group.Capture(path));
  EXPECT_EQ(PictureBusyness(path), 0);
  std::filesystem::remove(path);
}

TEST_F(DisplayList, CaptureWritesAPictureOfTheGroup) {
  DisplayObject group = NewGroup();
  DisplayObject red = NewRect(50, 25, 100, 50);
  red.SetFill(Color::Rgb(255, 0, 0));
  group.Insert(red);
  std::string path = (std::filesystem::temp_directory_path() / "tw_capture_test.png").string();
  ASSERT_TRUE(group.Capture(path));
  auto size = PictureFileSize(path);
  ASSERT_TRUE(size);
  EXPECT_EQ(size->width, 100);
  EXPECT_EQ(size->height, 50);
  EXPECT_EQ(PixelAt(path, 50, 25), Color::Rgb(255, 0, 0));
  std::filesystem::remove(path);
}

}  // namespace platform

namespace platform {

// A picture file larger than its place is decoded at the size shown and
// fills its box to the edges; one written again under the same name is read
// afresh by the next object that shows it.
TEST_F(DisplayList, APictureFileFillsTheBoxItIsShownInAndIsReadAgainOnceChanged) {
  auto dir = std::filesystem::temp_directory_path();
  std::string picture = (dir / "tw_portrait_test.jpg").string(), shot = (dir / "tw_portrait_shot.png").string();
  auto write = [&](Color colour, double side) {
    DisplayObject group = NewGroup();
    DisplayObject square = NewRect(side / 2, side / 2, side, side);
    square.SetFill(colour);
    group.Insert(square);
    ASSERT_TRUE(group.Capture(picture, 95));
    group.Remove();
  };
  auto looksLike = [&](double x, double y, Color colour) {
    std::optional<Color> seen = PixelAt(shot, static_cast<int>(x), static_cast<int>(y));
    return seen && std::abs(seen->r - colour.r) < 0.1 && std::abs(seen->g - colour.g) < 0.1 &&
           std::abs(seen->b - colour.b) < 0.1;
  };
  const Color red = Color::Rgb(220, 0, 0), blue = Color::Rgb(0, 0, 220);
  // Its own size, as its header gives it: read again as well once changed.
  auto naturalWidth = [&] {
    DisplayObject natural = NewImageFile(picture);
    double width = natural.Width();
    natural.Remove();
    return width;
  };
  write(red, 240);
  EXPECT_EQ(naturalWidth(), 240);
  EXPECT_EQ(naturalWidth(), 240);
  DisplayObject first = NewImageFile(picture, 100, 120);
  first.SetPosition(300, 200);
  ASSERT_TRUE(Screenshot(shot));
  Bounds box = first.ContentBounds();
  EXPECT_EQ(box.Width(), 100);
  EXPECT_EQ(box.Height(), 120);
  for (auto [x, y] :
       {std::pair{box.xMin + 2, box.yMin + 2}, {box.xMax - 2, box.yMax - 2}, {box.xMin + 2, box.yMax - 2}})
    EXPECT_TRUE(looksLike(x, y, red)) << x << "," << y;
  EXPECT_FALSE(looksLike(box.xMax + 3, (box.yMin + box.yMax) / 2, red));

  write(blue, 200);
  EXPECT_EQ(naturalWidth(), 200);
  DisplayObject second = NewImageFile(picture, 100, 120);
  second.SetPosition(600, 200);
  ASSERT_TRUE(Screenshot(shot));
  Bounds again = second.ContentBounds();
  EXPECT_TRUE(looksLike(again.xMax - 2, again.yMax - 2, blue));
  EXPECT_TRUE(looksLike((again.xMin + again.xMax) / 2, (again.yMin + again.yMax) / 2, blue));
  first.Remove();
  second.Remove();
  std::filesystem::remove(picture);
  std::filesystem::remove(shot);
}

std::string FileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// A picture file decoded beside the loop before it is shown (as a board's
// portraits are, as they arrive) draws the same pixels as one decoded by the
// frame; a file written again after that, or again after a copy of it was
// kept as unchanged, is drawn as it is now.
TEST_F(DisplayList, APreparedPictureFileDrawsAsTheFileIsWhenShown) {
  auto dir = std::filesystem::temp_directory_path();
  auto path = [&](const std::string& name) { return (dir / ("tw_prepared_" + name)).string(); };
  auto write = [&](const std::string& file, Color colour, double side) {
    DisplayObject group = NewGroup();
    DisplayObject square = NewRect(side / 2, side / 2, side, side);
    square.SetFill(colour);
    group.Insert(square);
    ASSERT_TRUE(group.Capture(file, 95));
    group.Remove();
  };
  // The screenshot of the file shown 100 by 120, and the colour at its middle.
  auto shown = [&](const std::string& file, const std::string& shot) {
    DisplayObject picture = NewImageFile(file, 100, 120);
    picture.SetPosition(300, 200);
    EXPECT_TRUE(Screenshot(shot));
    Bounds box = picture.ContentBounds();
    picture.Remove();
    return PixelAt(shot, static_cast<int>((box.xMin + box.xMax) / 2), static_cast<int>((box.yMin + box.yMax) / 2));
  };
  auto blueish = [](const std::optional<Color>& c) { return c && c->b > 0.7f && c->r < 0.2f; };
  const Color red = Color::Rgb(220, 0, 0), blue = Color::Rgb(0, 0, 220);

  // Drawn by the frame, and prepared first: the same pixels.
  write(path("plain.jpg"), red, 240);
  std::filesystem::copy_file(path("plain.jpg"), path("early.jpg"), std::filesystem::copy_options::overwrite_existing);
  shown(path("plain.jpg"), path("plain.png"));
  PrepareImageFile(path("early.jpg"), 100, 120);
  shown(path("early.jpg"), path("early.png"));
  EXPECT_EQ(FileBytes(path("plain.png")), FileBytes(path("early.png")));

  // Prepared, then written again before any frame showed it.
  write(path("changed.jpg"), red, 240);
  PrepareImageFile(path("changed.jpg"), 100, 120);
  write(path("changed.jpg"), blue, 200);
  EXPECT_TRUE(blueish(shown(path("changed.jpg"), path("changed.png"))));

  // Shown, then marked as new with its bytes unchanged: still drawn. Written
  // again and then marked so: what was kept of the old bytes is not.
  // Both of one length (a JPEG ends at its end marker; zeros may follow), so
  // that only the times of change tell them apart.
  std::string kept = path("kept.jpg");
  auto writeLong = [&](Color colour) {
    write(kept, colour, 240);
    ASSERT_LT(std::filesystem::file_size(kept), 60000u);
    std::filesystem::resize_file(kept, 60000);
  };
  writeLong(blue);
  shown(kept, path("kept.png"));
  // As a download that found the kept bytes unchanged marks them.
  auto touch = [](const std::string& file) { internal::TouchUnchangedFile(file); };
  touch(kept);
  EXPECT_TRUE(blueish(shown(kept, path("kept.png"))));
  writeLong(red);
  std::filesystem::last_write_time(kept, std::filesystem::file_time_type::clock::now() - std::chrono::hours(2));
  touch(kept);
  std::optional<Color> now = shown(kept, path("kept.png"));
  EXPECT_TRUE(now && now->r > 0.7f && now->b < 0.2f);

  for (const char* name :
       {"plain.jpg", "early.jpg", "plain.png", "early.png", "changed.jpg", "changed.png", "kept.jpg", "kept.png"})
    std::filesystem::remove(path(name));
}

TEST_F(DisplayList, GradientsTintsAndMasksReachThePixels) {
  std::string path = (std::filesystem::temp_directory_path() / "tw_paint_test.png").string();
  DisplayObject group = NewGroup();
  DisplayObject band = NewRect(50, 50, 100, 100);
  band.SetFill(Gradient{.from = Color::Rgb(255, 0, 0), .to = Color::Rgb(0, 0, 255), .direction = "down"});
  group.Insert(band);
  ASSERT_TRUE(group.Capture(path));
  auto top = PixelAt(path, 50, 2), bottom = PixelAt(path, 50, 97);
  ASSERT_TRUE(top && bottom);
  EXPECT_GT(top->r, 0.9f);
  EXPECT_GT(bottom->b, 0.9f);
  // A mask of a picture that does not resolve hides nothing and breaks nothing.
  band.SetMask("Images/noSuchMask.png");
  EXPECT_TRUE(group.Capture(path));
  band.ClearMask();
  // A rotated, mirrored rectangle still has its bounds and its touches.
  DisplayObject turned = NewRect(300, 300, 100, 20);
  turned.SetRotation(90).SetScale(-1, 1);
  Bounds b = turned.ContentBounds();
  EXPECT_NEAR(b.Width(), 20, 0.01);
  EXPECT_NEAR(b.Height(), 100, 0.01);
  int taps = 0;
  turned.OnTap([&](const TouchEvent&) { return ++taps, true; });
  Tap(300, 340);
  Tap(340, 300);  // outside once turned
  EXPECT_EQ(taps, 1);
  std::filesystem::remove(path);
}

}  // namespace platform

namespace platform {

// A long list scrolled inside its frame: rows out of view cost nothing to
// paint, a row cut by the frame's edge is still drawn where it shows.
TEST_F(DisplayList, AFrameDrawsWhatReachesIntoViewAndSkipsTheRest) {
  DisplayObject frame = NewContainer(200, 100);
  frame.SetAnchor(0, 0).SetPosition(300, 200);
  DisplayObject rows = NewGroup();
  rows.SetPosition(-100, -50);  // the frame's top left
  frame.Insert(rows);
  const Color red = Color::Rgb(255, 0, 0), blue = Color::Rgb(0, 0, 255);
  DisplayObject inside = NewRect(100, 20, 200, 30), cut = NewRect(100, 90, 200, 30), below = NewRect(100, 160, 200, 30);
  inside.SetFill(red);
  cut.SetFill(blue);
  below.SetFill(red);
  for (auto& row : {inside, cut, below}) rows.Insert(row);
  DisplayObject offCanvas = NewRect(1200, 100, 50, 50);
  offCanvas.SetFill(red);
  ProcessEvents();  // the window shows before it paints
  PaintNow();
  EXPECT_EQ(LastFrameItems(), 2);
  std::string path = (std::filesystem::temp_directory_path() / "tw_paint_skip_test.png").string();
  ASSERT_TRUE(Screenshot(path));
  EXPECT_EQ(PixelAt(path, 400, 290), blue) << "the part of the cut row inside the frame";
  EXPECT_NE(PixelAt(path, 400, 310), blue) << "the part outside it";
  // Scrolled up by 100: the first row leaves the view, the last comes in.
  rows.SetY(-150);
  PaintNow();
  EXPECT_EQ(LastFrameItems(), 2);
  ASSERT_TRUE(Screenshot(path));
  EXPECT_EQ(PixelAt(path, 400, 260), red);
  std::filesystem::remove(path);
}

}  // namespace platform

namespace platform {

// What an opaque box painted later covers whole is not painted, and only
// that: a shape reaching past its edge, one above it, one under a box that
// lets light through (its own alpha or its group's) or under its rounded
// corner, is drawn and shows as it did.
TEST_F(DisplayList, AnOpaqueBoxHidesOnlyWhatItCoversWholeBeneathIt) {
  const Color red = Color::Rgb(255, 0, 0), white = Color::Rgb(255, 255, 255);
  struct Case {
    const char* what;
    double x, y;  // the small red square's centre; the box spans 212-812 by 184-584
    bool above = false;
    double boxAlpha = 1, groupAlpha = 1, radius = 0;
    bool hidden = false;
  } cases[] = {
      {"wholly inside, beneath", 400, 300, false, 1, 1, 0, true},
      {"reaching past its left edge", 214, 300},
      {"painted above it", 400, 300, true},
      {"under a box of alpha 0.9", 400, 300, false, 0.9},
      {"under a box in a group of alpha 0.5", 400, 300, false, 1, 0.5},
      {"under its rounded corner", 222, 194, false, 1, 1, 40},
      {"inside the rounded box, clear of its corners", 400, 300, false, 1, 1, 40, true},
  };
  std::string path = (std::filesystem::temp_directory_path() / "tw_paint_hidden_test.png").string();
  ProcessEvents();  // the window shows before it paints
  for (const auto& c : cases) {
    DisplayObject group = NewGroup();
    DisplayObject square = NewRect(c.x, c.y, 20, 20);
    square.SetFill(red);
    DisplayObject box = c.radius > 0 ? NewRoundedRect(512, 384, 600, 400, c.radius) : NewRect(512, 384, 600, 400);
    box.SetFill(white).SetAlpha(c.boxAlpha);
    group.SetAlpha(c.groupAlpha);
    if (!c.above) group.Insert(square);
    group.Insert(box);
    if (c.above) group.Insert(square);
    PaintNow();
    EXPECT_EQ(LastFrameItems(), c.hidden ? 1 : 2) << c.what;
    ASSERT_TRUE(Screenshot(path));
    std::optional<Color> seen = PixelAt(path, static_cast<int>(c.x) - 8, static_cast<int>(c.y) - 8);
    ASSERT_TRUE(seen) << c.what;
    EXPECT_EQ(seen->r == 1 && seen->g == 1 && seen->b == 1, c.hidden) << c.what;
    if (!c.hidden) {
      EXPECT_GT(seen->r - seen->g, 0.05) << c.what << ": the red shows";
    }
    group.Remove();
  }
  std::filesystem::remove(path);
}

// A group painted as one picture shows the pixels that its children painted
// one by one show: where it stands, moved, at another scale of the display,
// and faded (which paints them one by one again, as their picture drawn
// faded would blend otherwise where they overlap).
TEST_F(DisplayList, AGroupPaintedAsOnePictureShowsWhatItsChildrenShow) {
  const std::string path = (std::filesystem::temp_directory_path() / "tw_one_picture_test.png").string();
  auto make = [] {
    DisplayObject group = NewGroup();
    group.SetPosition(100, 80);
    DisplayObject ground = NewRect(150, 100, 240, 140);
    ground.SetFill(Color::Rgb(30, 120, 200));
    DisplayObject disc = NewCircle(120, 100, 40);
    disc.SetFill(Color::Rgb(250, 200, 40));
    DisplayObject band = NewRect(200, 110, 80, 50);
    band.SetFill(Color::Rgb(200, 40, 60).WithAlpha(0.6f));
    for (auto& child : {ground, disc, band}) group.Insert(child);
    return group;
  };
  struct Case {
    const char* what;
    double x, y, alpha;
    int width, height;
  } cases[] = {
      {"where it stands", 100, 80, 1, 1024, 768},
      {"moved", 163, 141, 1, 1024, 768},
      {"at another scale", 100, 80, 1, 1280, 960},
      {"faded", 100, 80, 0.5, 1024, 768},
  };
  ProcessEvents();  // the window shows before it paints
  for (const auto& c : cases) {
    DisplayObject plain = make();
    plain.SetPosition(c.x, c.y).SetAlpha(c.alpha);
    ASSERT_TRUE(Screenshot(path, c.width, c.height));
    const std::string expected = FileBytes(path);
    PaintNow();
    const int itemsOneByOne = LastFrameItems();
    plain.Remove();
    DisplayObject whole = make();
    PaintAsOnePicture(whole);
    PaintNow();  // its picture is made where it stands, at the window's scale
    whole.SetPosition(c.x, c.y).SetAlpha(c.alpha);
    ASSERT_TRUE(Screenshot(path, c.width, c.height));
    EXPECT_EQ(FileBytes(path), expected) << c.what;
    PaintNow();  // back at the window's scale, the picture is made again
    PaintNow();
    EXPECT_EQ(LastFrameItems(), c.alpha < 1 ? itemsOneByOne : itemsOneByOne - 2) << c.what;
    whole.Remove();
  }
  std::filesystem::remove(path);
}

}  // namespace platform

#pragma once
// The display list: groups of shapes, pictures and texts on a canvas of
// 1024 by 768 units, origin at the top left. A DisplayObject is a handle:
// once the object has been removed every call on it is harmless and reads
// give neutral values. New objects are placed on the stage, above the
// scenes, until a group takes them; objects left there outlive a change of
// scene (the toolkit's dialogs rely on that).
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/color.h"
#include "platform/lifetime.h"

namespace platform {

// The least target a finger is given, each way, in canvas units.
inline constexpr double kLeastTouchTarget = 44;

struct Point {
  double x = 0, y = 0;
};
struct Bounds {
  double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
  double Width() const { return xMax - xMin; }
  double Height() const { return yMax - yMin; }
  bool Contains(double x, double y) const { return x >= xMin && x <= xMax && y >= yMin && y <= yMax; }
};

struct Gradient {
  Color from, to;
  // Where `to` lies: "down", "up", "left" or "right".
  std::string direction = "down";
};
// A picture that fills a shape, scaled to the shape's bounds.
struct PictureFill {
  std::string picture;
};
using Paint = std::variant<Color, Gradient, PictureFill>;

enum class Align { Left, Center, Right };

struct TextOptions {
  std::string text;
  double x = 0, y = 0;
  // Width 0: one line per line break, as wide as it needs. Otherwise the text
  // wraps at that width; height 0 grows to fit, else the box is cut to it.
  double width = 0, height = 0;
  // A font file's name without extension, such as "Poppins-Medium" or
  // "Arial" (see the font table of the picture pipeline).
  std::string font = "Arial";
  double size = 16;  // canvas units
  Align align = Align::Left;
  Color color = colors::kBlack;
};

enum class TouchPhase { Began, Moved, Ended, Cancelled };

struct TouchEvent {
  TouchPhase phase = TouchPhase::Began;
  int id = 0;  // one per finger
  double x = 0, y = 0;
  double xStart = 0, yStart = 0;
  double time = 0;  // platform clock, ms
};

class Node;
class ImageSheet;

class DisplayObject {
 public:
  DisplayObject() = default;

  bool Exists() const;
  explicit operator bool() const { return Exists(); }
  bool operator==(const DisplayObject& o) const;
  // Callbacks registered against this guard end with the object.
  Guard guard() const;

  // Placement: the point (x, y) of the parent is where the anchor lies.
  double X() const;
  double Y() const;
  DisplayObject& SetX(double x);
  DisplayObject& SetY(double y);
  DisplayObject& SetPosition(double x, double y);
  // Anchor as a fraction of the object's size: 0.5, 0.5 is the centre (the
  // default for all but groups, which anchor at their origin).
  DisplayObject& SetAnchor(double ax, double ay);
  double AnchorX() const;
  double AnchorY() const;
  double Rotation() const;
  DisplayObject& SetRotation(double degrees);
  double XScale() const;
  double YScale() const;
  DisplayObject& SetScale(double xs, double ys);
  DisplayObject& SetScale(double s) { return SetScale(s, s); }
  double Alpha() const;
  DisplayObject& SetAlpha(double alpha);
  bool IsVisible() const;
  DisplayObject& SetVisible(bool visible);
  // Hidden objects (invisible or of alpha 0) take touches only when set.
  DisplayObject& SetHitTestable(bool hit);
  // Takes touches anywhere in a box of at least `least` units each way about
  // the centre of what it draws (a group: of all it holds), however small it
  // is drawn: a finger's target around a small box or button. 0: its shape.
  DisplayObject& SetTouchSize(double least);
  double TouchSize() const;
  // A cover laid over the screen: while it shows, the native text inputs
  // that it lies over (those drawn before it) are hidden, as the stage's
  // own objects beneath it are dimmed and out of reach.
  DisplayObject& SetHidesInputsBeneath(bool hides = true);

  // Size of a shape, picture or text before scaling.
  double Width() const;
  double Height() const;
  DisplayObject& SetSize(double w, double h);
  // Bounds on the canvas, after every transform of the object and its groups.
  Bounds ContentBounds() const;
  Point LocalToContent(double x, double y) const;
  Point ContentToLocal(double x, double y) const;

  // Shapes: fill and stroke. On pictures, the fill colour tints.
  DisplayObject& SetFill(Paint paint);
  DisplayObject& SetStroke(Color color, double width = 1);
  DisplayObject& SetStrokeWidth(double width);
  // Masks the object with a picture: white shows, black hides.
  DisplayObject& SetMask(const std::string& picture);
  DisplayObject& ClearMask();

  // Texts.
  std::string Text() const;
  DisplayObject& SetText(const std::string& text);
  DisplayObject& SetTextColor(Color color);
  DisplayObject& SetFontSize(double size);
  double FontSize() const;

  // Pictures cut from a sheet: which frame shows (1-based).
  DisplayObject& SetFrame(int frame);
  int Frame() const;
  int FrameCount() const;
  // The picture name or file that a picture shows ("" for other objects).
  std::string Picture() const;

  // Groups: ordered children, last drawn on top.
  DisplayObject& Insert(const DisplayObject& child);
  DisplayObject& Insert(int index, const DisplayObject& child);  // 0-based index
  int NumChildren() const;
  DisplayObject Child(int index) const;  // empty handle when out of range
  DisplayObject Parent() const;
  DisplayObject& ToFront();
  DisplayObject& ToBack();
  // Removes the object and everything in it; its callbacks end with it.
  void Remove();
  // Removes every child, keeping the group.
  void RemoveChildren();
  // A group that clips what it holds to its width and height.
  bool IsContainer() const;

  // Touches reach the topmost object under the finger first and fall through
  // to those beneath (its groups among them) until a listener returns true.
  DisplayObject& OnTouch(std::function<bool(const TouchEvent&)> listener);
  // A tap: a touch that began and ended on the object without moving far.
  DisplayObject& OnTap(std::function<bool(const TouchEvent&)> listener);
  bool HasTouchListener() const;

  // A name for finding the object in tests and the driver ("" by default).
  DisplayObject& SetName(const std::string& name);
  std::string Name() const;

  // Renders the object into a picture file of the same size as its bounds on
  // the canvas. The format follows the extension (.jpg or .png).
  bool Capture(const std::string& path, int quality = 90) const;

  // For the platform's own use.
  explicit DisplayObject(const std::shared_ptr<Node>& node);
  std::shared_ptr<Node> node() const { return node_.lock(); }

 private:
  std::weak_ptr<Node> node_;
};

DisplayObject NewGroup();
// A group that clips to w by h, anchored at its centre.
DisplayObject NewContainer(double w, double h);
DisplayObject NewRect(double x, double y, double w, double h);
DisplayObject NewRoundedRect(double x, double y, double w, double h, double radius);
DisplayObject NewCircle(double x, double y, double radius);
// A polyline through points in the parent's coordinates.
DisplayObject NewLine(std::vector<Point> points, Color color = colors::kBlack, double width = 1);
// A filled polygon centred on (x, y); vertices are relative to their own centre.
DisplayObject NewPolygon(double x, double y, std::vector<Point> vertices);
// A picture by name ("Images/doneIcon.png"), resolved by the picture
// pipeline, drawn w by h (0 keeps the picture's natural size). A missing
// picture draws nothing and is logged.
DisplayObject NewImage(const std::string& picture, double w = 0, double h = 0);
// A picture file on disk (a photo in the temporary folder).
DisplayObject NewImageFile(const std::string& path, double w = 0, double h = 0);
DisplayObject NewText(const TextOptions& options);
// A picture cut from a sheet; SetFrame chooses the frame.
DisplayObject NewSprite(std::shared_ptr<ImageSheet> sheet, double w = 0, double h = 0);

// A picture cut into frames of equal size.
class ImageSheet {
 public:
  static std::shared_ptr<ImageSheet> Grid(const std::string& picture, int frameWidth, int frameHeight, int frames);
  static std::shared_ptr<ImageSheet> Frames(std::vector<std::string> pictures);
  int Count() const { return count_; }
  struct Impl;
  std::shared_ptr<Impl> impl;

 private:
  int count_ = 0;
  friend struct ImageSheetAccess;
};

// Size of a text drawn with these options, measured at once.
Point MeasureText(const TextOptions& options);

}  // namespace platform

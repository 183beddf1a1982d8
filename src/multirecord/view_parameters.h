#pragma once
// Where a recording form may draw, in canvas units. Alone, a form has the
// whole canvas; inside the multi-record screen it has the space between
// the resident overview and the right edge, below the header, of which the
// folded sidebars' tabs cover a strip at each side.
namespace multirecord {

struct ViewParameters {
  double contentCenterX = 512, contentCenterY = 384;
  double contentWidth = 1024, contentHeight = 768;
  // The part the sidebar tabs never cover: forms lay their fields out
  // within this width and place the footer by this height.
  double safeContentWidth = 1024, safeContentHeight = 768;

  double Left() const { return contentCenterX - safeContentWidth / 2; }
  double Top() const { return contentCenterY - safeContentHeight / 2; }
  double Bottom() const { return contentCenterY + safeContentHeight / 2; }
};

// The component's measures.
inline constexpr double kHeaderHeight = 70;
inline constexpr double kOverviewWidth = 250, kSeparatorWidth = 3;
inline constexpr double kSidebarWidth = 250, kSidebarInset = 10;
inline constexpr double kTabLength = 150, kTabThickness = 50, kTabOverlap = 14;

struct ComponentPadding {
  double left = 0, right = 0, bottom = 0;
};

// The space the component leaves for a form.
ViewParameters ComponentViewParameters(const ComponentPadding& padding = {});

}  // namespace multirecord

#pragma once
// The client's colours and spacing, each named once for what it means.
// A screen draws with these names rather than with numbers, so that a
// colour that says something (a warning, a red flag, a chosen row, a task
// done) says it the same way on every screen. Text roles keep a contrast of
// at least 4.5:1 against the grounds named beside them.
#include "platform/color.h"

namespace core::theme {

using platform::Color;

// --- Text --------------------------------------------------------------

// Titles, labels and body text on white or any of the pale grounds below.
inline constexpr Color kInk = Color::Rgb(30, 41, 59);
// Secondary text: hints, captions, dates under a name.
inline constexpr Color kSoftInk = Color::Rgb(71, 85, 105);
// Text on the accent, navy, heading and warning fills.
inline constexpr Color kInkOnDark = platform::colors::kWhite;
// Captions beside the older forms' boxes and drop-downs.
inline constexpr Color kCaptionInk = Color::Rgb(61, 61, 61);
// Secondary text on the dark ground (kNight).
inline constexpr Color kSoftInkOnDark = Color::Rgb(203, 213, 225);
// What a person types into a text field.
inline constexpr Color kFieldText = Color::Rgb(20, 20, 20);

// --- Accents -----------------------------------------------------------

// Links, main buttons, title bands and the outline of what can be touched.
inline constexpr Color kAccent = Color::Rgb(3, 101, 162);
// Headings, dark title bands and table heading rows.
inline constexpr Color kNavy = Color::Rgb(2, 56, 91);
// The brand teal: bands, progress fills and rings; never a text colour on
// white (it is too light), see kTealInk.
inline constexpr Color kTeal = Color::Rgb(28, 188, 178);
// The teal that carries text: teal text on white or the pale grounds (the
// pale teals among them), and a teal band or button under white text.
inline constexpr Color kTealInk = Color::Rgb(13, 112, 104);
// The crimson of a score's warning words (a weight lost). Headings and
// names are navy: red says that something is wrong.
inline constexpr Color kCrimson = Color::Rgb(136, 0, 21);
// The pale blue band that holds a record form's title, under dark text.
inline constexpr Color kTitleBand = Color::Rgb(201, 228, 246);
// A pale blue panel that sets a group of fields or a summary apart.
inline constexpr Color kInfoPanel = Color::Rgb(232, 239, 247);
// The purple title band of the older record forms.
inline constexpr Color kRecordBand = Color::Rgb(128, 100, 162);
// The one band of the record families: under the header of every care plan
// section and editor, assessment, care review and pre-admission page, naming
// the page and its resident in kInk, the section's navy button at its right.
inline constexpr Color kFamilyBand = Color::Rgb(0xDC, 0xE6, 0xF2);
// A small label that names a part of a page on a ground of its own (a care
// review's section, a health issue's state), under kInk.
inline constexpr Color kChip = kTitleBand;

// --- Grounds and lines -------------------------------------------------

// The ground of most screens.
inline constexpr Color kPage = Color::Rgb(248, 250, 252);
// The dark blue ground of the splash screen and the launcher's hub.
inline constexpr Color kNight = Color::Rgb(5, 35, 56);
// The grey ground of the screens that keep the older look.
inline constexpr Color kPageGrey = Color::Rgb(231, 231, 232);
// The pale ground under a form's white boxes (the record forms, the home
// and task screens), soft panels, wells behind a list, striped rows.
inline constexpr Color kMist = Color::Rgb(241, 245, 249);
// The bar of buttons along the foot, light title bands, grouping rows.
inline constexpr Color kBand = Color::Rgb(226, 232, 240);
// Panel outlines and the lines between rows.
inline constexpr Color kLine = Color::Rgb(203, 213, 225);
// The outline of a field or a box that takes input.
inline constexpr Color kFrame = Color::Rgb(148, 163, 184);
// The thin grey border of the kit's plain boxes and covers.
inline constexpr Color kBoxLine = Color::Rgb(166, 166, 166);
// The blue category row of the kit's lists, with white text, and the grey
// line between their rows.
inline constexpr Color kListHeading = Color::Rgb(57, 100, 152);
inline constexpr Color kListLine = Color::Rgb(212, 212, 212);
// Laid over the screen behind a window; use with an alpha.
inline constexpr Color kScrim = Color::Rgb(0, 0, 0);

// --- States ------------------------------------------------------------

// Something wrong or late: an error, an overdue or urgent task, a missing
// entry, an item still to do. Also the fill of a button that ends or
// deletes, with kInkOnDark on it.
inline constexpr Color kWarning = Color::Rgb(185, 28, 28);
// Something due but not yet late: outstanding and ongoing tasks (the same
// amber as their icons).
inline constexpr Color kDue = Color::Rgb(180, 83, 9);
// Done, ticked, complete, saved.
inline constexpr Color kDone = Color::Rgb(21, 128, 61);
// The dark red of a red flag and of a signature's strokes. Never for
// ordinary text: red says that something is wrong or overdue.
inline constexpr Color kDarkRed = Color::Rgb(120, 0, 4);
// A recorded value or detail set apart from its caption (the older forms,
// the kit's boxed labels, a medicine's name): navy, on white or the pale
// grounds.
inline constexpr Color kValueInk = kNavy;
// A record or note raised as a red flag: its texts are drawn in this.
inline constexpr Color kRedFlag = kDarkRed;
// The backing of the chosen row or item, and its outline.
inline constexpr Color kChosen = Color::Rgb(0xDB, 0xF4, 0xF3);
inline constexpr Color kChosenLine = Color::Rgb(0x9C, 0xE1, 0xDE);

// --- The component kit -------------------------------------------------
// The kit's widgets (buttons, boxes, wheels, list views) have a palette of
// their own; screens built of them use it too, so that they sit together.

// Ink of the kit's widgets: grey button labels, the chosen wheel row.
inline constexpr Color kKitInk = Color::Rgb(0x03, 0x2A, 0x44);
// The kit's dark text: labels, titles, list rows.
inline constexpr Color kKitDarkText = Color::Rgb(0x12, 0x37, 0x4F);
// Placeholders and the days of neighbouring months (light: not for text
// that must be read).
inline constexpr Color kKitLightText = Color::Rgb(0x8F, 0x90, 0xA6);
// Secondary text beside kit widgets.
inline constexpr Color kKitMuted = Color::Rgb(0x6B, 0x6D, 0x85);
// The kit's teal (its standard buttons and the underline of the tab shown),
// its blue, and the ring round a person's picture.
inline constexpr Color kKitTeal = Color::Rgb(0x19, 0xBA, 0xB2);
inline constexpr Color kKitBlue = Color::Rgb(0x09, 0x66, 0xA4);
inline constexpr Color kKitRing = Color::Rgb(0x38, 0xC3, 0xBC);
// The grey button and grey bands of the kit.
inline constexpr Color kKitGrey = Color::Rgb(0xE9, 0xE9, 0xF0);
// The outline of the kit's boxes, their pale fill, and its separators.
inline constexpr Color kKitOutline = Color::Rgb(0xC7, 0xC9, 0xD9);
inline constexpr Color kKitBoxFill = Color::Rgb(0xF5, 0xF6, 0xF8);
inline constexpr Color kKitSeparator = Color::Rgb(0xEA, 0xEA, 0xF1);

// --- The rota and its allocations -------------------------------------

// The heading row of the rota's grids (models, the day's groups).
inline constexpr Color kGridHeading = Color::Rgb(32, 76, 130);
// Every other row of a rota grid, and the line between its cells.
inline constexpr Color kGridStripe = Color::Rgb(242, 242, 242);
inline constexpr Color kGridCellLine = Color::Rgb(190, 198, 208);
// The model chosen in the list of rota models.
inline constexpr Color kGridChosenRow = Color::Rgb(200, 221, 240);
// Every other row of a member's own rota, and of the list of absences.
inline constexpr Color kOwnRotaStripe = Color::Rgb(240, 244, 248);
inline constexpr Color kAbsenceStripe = Color::Rgb(242, 245, 248);
// The band of a member's own rota, and its shift's note.
inline constexpr Color kOwnRotaBand = Color::Rgb(96, 160, 214);
inline constexpr Color kShiftNoteInk = Color::Rgb(200, 30, 40);
// The panel beside an allocation's page.
inline constexpr Color kAllocationPanel = Color::Rgb(236, 240, 244);
// A resident or member chosen for an allocation: the frame, and the wash
// laid over a chosen member.
inline constexpr Color kAllocated = Color::Rgb(22, 163, 74);
inline constexpr Color kAllocatedWash = Color::Rgb(22, 163, 74, 102);
// The cover over a resident already allocated elsewhere.
inline constexpr Color kAllocatedElsewhere = Color::Rgb(15, 23, 42, 110);
// A care group that the home gives no colour of its own.
inline constexpr Color kUncolouredGroup = Color::Rgb(209, 210, 212);
// The day rota's cover states: a shift that wants cover (and one whose cover
// is unconfirmed), an absence, a shift covered; and the red of a shift
// wanting cover's text and of an absent member's name.
inline constexpr Color kCoverWanted = Color::Rgb(255, 242, 0);
inline constexpr Color kCoverUnconfirmed = Color::Rgb(242, 81, 240);
inline constexpr Color kCoverAbsent = Color::Rgb(237, 28, 36);
inline constexpr Color kCoverDone = Color::Rgb(43, 181, 16);
// A frame drawn with no fill that still takes touches.
inline constexpr Color kClearWhite = Color::Rgb(255, 255, 255, 0);

// --- Spacing (canvas units) --------------------------------------------

// The least height and width of anything a finger must hit.
inline constexpr double kTouchTarget = 44;
// From the canvas edge to the content.
inline constexpr double kMargin = 20;
// Between stacked or neighbouring items, and half of it.
inline constexpr double kGap = 12;
inline constexpr double kSmallGap = 6;
// Inside a panel, from its edge to its content.
inline constexpr double kPadding = 16;
// Corner radius of boxes and fields, and of panels and cards.
inline constexpr double kRadius = 8;
inline constexpr double kPanelRadius = 14;

}  // namespace core::theme

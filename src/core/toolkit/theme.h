#pragma once
// The client's colours and spacing, each named once for what it means.
// A screen draws with these names rather than with numbers, so that a
// colour that says something (a warning, a red flag, a chosen row, a task
// done) says it the same way on every screen. Text roles keep a contrast of
// at least 4.5:1 against the grounds named beside them.
#include <array>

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

// The heading row of the rota's grids (models, the day's groups), and of the
// kitchen's lists and the administration's care services and sign-ins.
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

// --- The toolkit's own parts -------------------------------------------
// Colours that one part of the toolkit keeps for itself.

// The older toolkit's fourteen named colours (GetColors), besides those that
// are the theme's own.
inline constexpr Color kPaletteLightGreen = Color::Rgb(44, 211, 44);
inline constexpr Color kPaletteLightBlue = Color::Rgb(113, 170, 195);
inline constexpr Color kPaletteGrey = Color::Rgb(231, 231, 231);
inline constexpr Color kPaletteLightGrey = Color::Rgb(209, 210, 212);
inline constexpr Color kPaletteDarkGrey = Color::Rgb(89, 89, 91);
inline constexpr Color kPaletteRed = Color::Rgb(222, 103, 99);
inline constexpr Color kPaletteYellow = Color::Rgb(231, 231, 34);
inline constexpr Color kPaletteOrange = Color::Rgb(255, 125, 0);
inline constexpr Color kPaletteBlueAccent = Color::Rgb(2, 82, 132);
// The header's staff name (a dark blue) and its clock (a teal).
inline constexpr Color kHeaderStaffName = Color::Rgb(2, 54, 89);
inline constexpr Color kHeaderClock = Color::Rgb(23, 185, 178);
// The plain label's grey and the wrapped label's grey-brown.
inline constexpr Color kLabelInk = Color::Rgb(88, 88, 88);
inline constexpr Color kWrappedLabelInk = Color::Rgb(135, 122, 123);
// The boxed label's texts in its modes 2 and 0, the light grey box it draws
// on a white screen, and its pure red box.
inline constexpr Color kBoxedLabelRose = Color::Rgb(149, 55, 73);
inline constexpr Color kBoxedLabelOlive = Color::Rgb(74, 69, 42);
inline constexpr Color kBoxedLabelOnWhite = Color::Rgb(242, 242, 242);
inline constexpr Color kBoxedLabelRed = Color::Rgb(255, 0, 0);
// The date pickers' frames are outlined in pure red; the month wheel's
// backdrop darkens the page behind it.
inline constexpr Color kDatePickerFrame = Color::Rgb(255, 0, 0);
inline constexpr Color kWheelBackdrop = Color::Rgb(0, 0, 0, 110);
// A day of the calendar while a finger holds it.
inline constexpr Color kCalendarDayPressed = Color{0.9f, 0.9f, 0.9f, 1};
// The dialogs' caption, their own dark grey.
inline constexpr Color kDialogCaption = Color::Rgb(89, 89, 91);
// The loading status's light grey, on the dark cover.
inline constexpr Color kLoadingStatus = Color::Rgb(170, 170, 170);
// What an older text field (CoolEdit) shows: its value or its placeholder.
inline constexpr Color kCoolEditText = Color::Rgb(88, 88, 90);
// The blue of the "Edit" caption under an entry of a multi-line field.
inline constexpr Color kEditCaption = Color::Rgb(19, 109, 168);
// The grey-blue line between the rows of a choice list.
inline constexpr Color kChoiceListLine = Color::Rgb(0xD8, 0xD9, 0xE4);
// The small picture buttons' dark grey labels.
inline constexpr Color kSmallButtonLabel = Color::Rgb(51, 51, 51);
// The darker blue lip under a keypad's text button.
inline constexpr Color kPadButtonLip = Color::Rgb(2, 82, 132);
// The grey of a note's details in the note list's detail view.
inline constexpr Color kNoteDetailInk = Color::Rgb(64, 64, 64);
// The error screen's dark grey texts, and the light band with a thin dark
// border behind its buttons.
inline constexpr Color kProblemText = Color::Rgb(40, 40, 40);
inline constexpr Color kProblemBand = Color::Rgb(238, 236, 225);
inline constexpr Color kProblemBandLine = Color::Rgb(60, 60, 60);

// --- Treatment escalation ----------------------------------------------
// The grounds of a resident's resuscitation plan, fixed by the home: green to
// resuscitate, red not to, sand for no plan or a plan in the notes, yellow
// for a code the client does not know.
inline constexpr Color kResuscitate = Color::Rgb(0, 255, 0);
inline constexpr Color kDoNotResuscitate = Color::Rgb(255, 0, 0);
inline constexpr Color kTreatmentInNotes = Color::Rgb(221, 217, 195);
inline constexpr Color kUnknownTreatmentPlan = Color::Rgb(255, 255, 15);
// The plan's badge, a gradient from left to right: green, red, or blue for a
// plan in the notes or none.
inline constexpr Color kResuscitateBadgeLeft = Color::Rgb(0x0F, 0xC7, 0x9B);
inline constexpr Color kResuscitateBadgeRight = Color::Rgb(0x3D, 0xAA, 0xC2);
inline constexpr Color kDoNotResuscitateBadgeLeft = Color::Rgb(0xFF, 0x37, 0x43);
inline constexpr Color kDoNotResuscitateBadgeRight = Color::Rgb(0xB8, 0x44, 0x4B);
inline constexpr Color kOtherPlanBadgeLeft = Color::Rgb(0x99, 0xC0, 0xD9);
inline constexpr Color kOtherPlanBadgeRight = Color::Rgb(0x6A, 0xB1, 0xDE);

// --- Residents, recording and the multi-record forms -------------------

// The circle round a resident's picture while they have urgent issues, and
// while they have outstanding ones; their badges, pale red and pale orange.
inline constexpr Color kUrgentRing = Color::Rgb(0xFF, 0x33, 0x3F);
inline constexpr Color kOutstandingRing = Color::Rgb(0xFE, 0xAC, 0x4D);
inline constexpr Color kUrgentBadge = Color::Rgb(0xFF, 0xE4, 0xE7);
inline constexpr Color kOutstandingBadge = Color::Rgb(0xFF, 0xF0, 0xE6);
// The pale teal line between the visiting residents and the rest.
inline constexpr Color kVisitingDivider = Color::Rgb(0xA8, 0xE1, 0xDE);
// The behaviour record's ten steps from the top, red through grey to blue;
// the chosen step is marked in yellow, which stands out from every step.
inline constexpr std::array<Color, 10> kBehaviourSteps = {
    Color::Rgb(196, 0, 0),     Color::Rgb(255, 17, 17),   Color::Rgb(255, 83, 83),  Color::Rgb(255, 167, 167),
    Color::Rgb(235, 235, 235), Color::Rgb(201, 233, 233), Color::Rgb(93, 189, 255), Color::Rgb(25, 162, 255),
    Color::Rgb(0, 130, 218),   Color::Rgb(0, 114, 188)};
inline constexpr Color kBehaviourChosenStep = Color::Rgb(255, 242, 0);
// The pale purple panel under an ABC behaviour's details and its outline,
// to go with the form's purple band.
inline constexpr Color kAbcDetailsPanel = Color::Rgb(233, 228, 242);
inline constexpr Color kAbcDetailsLine = Color::Rgb(190, 178, 210);
// The food screens' selected row.
inline constexpr Color kFoodChosenRow = Color::Rgb(220, 220, 220);
// The drawn glass of the fluid record: its liquid's blue and its marks' grey.
inline constexpr Color kGlassLiquid = Color::Rgb(96, 170, 226);
inline constexpr Color kGlassMarks = Color::Rgb(94, 113, 134);
// The water in the multi-record form's beaker.
inline constexpr Color kBeakerWater = Color::Rgb(0x5B, 0xB4, 0xF0);
// The pale teal tile of the day's fluid totals.
inline constexpr Color kFluidTotalsTile = Color::Rgb(0xE9, 0xF7, 0xF6);
// The pale red behind a record card swiped aside to delete it.
inline constexpr Color kSwipeToDelete = Color::Rgb(0xFD, 0xE7, 0xEB);

// --- Scores and assessments --------------------------------------------

// The red frame round a score's total.
inline constexpr Color kScoreTotalFrame = Color::Rgb(200, 16, 46);
// The pressure ulcer screening chart: the bar under its steps, its cells
// that lead on to a further step, that mark a risk and that ask after an
// ulcer, its outcome box and its care pathway.
inline constexpr Color kScreeningStepBar = Color::Rgb(64, 64, 64);
inline constexpr Color kScreeningLeadsOn = Color::Rgb(201, 229, 244);
inline constexpr Color kScreeningRisk = Color::Rgb(255, 244, 95);
inline constexpr Color kScreeningUlcer = Color::Rgb(251, 215, 215);
inline constexpr Color kScreeningOutcome = Color::Rgb(101, 190, 69);
inline constexpr Color kScreeningPathway = Color::Rgb(208, 231, 192);
// The risk sheets' grey frames and the grey bar of their headings.
inline constexpr Color kRiskSheetFrame = Color::Rgb(150, 150, 150);
inline constexpr Color kRiskSheetBar = Color::Rgb(215, 218, 222);
// The pale blue ground of a care review's agreed actions.
inline constexpr Color kReviewActions = Color::Rgb(0xEE, 0xF4, 0xFB);

// --- Care plans --------------------------------------------------------

// The pale teal ground of the section being shown in the section menu.
inline constexpr Color kSectionShown = Color::Rgb(0xDE, 0xF5, 0xF4);
// The light grey bar under a care plan entry's header.
inline constexpr Color kEntryHeaderBar = Color::Rgb(0xD1, 0xD2, 0xD4);
// A medical history entry's row while it is being edited.
inline constexpr Color kHistoryEntryEdited = Color::Rgb(0xE2, 0xE8, 0xF0);
// The chosen row of the personal belongings, and the consent or capacity
// assessment chosen to be ended.
inline constexpr Color kBelongingChosen = Color::Rgb(0xD6, 0xD6, 0xD6);
inline constexpr Color kChosenToEnd = Color::Rgb(204, 204, 204);
// The contact form's card edge (as the kit's content box draws it), its
// band's navy and its delete button's red.
inline constexpr Color kContactCardLine = Color::Rgb(226, 232, 240);
inline constexpr Color kContactBand = Color::Rgb(0x02, 0x36, 0x59);
inline constexpr Color kContactDelete = Color::Rgb(0xFF, 0x37, 0x43);

// --- Medication --------------------------------------------------------

// A medicine's name in the colour of its type: a controlled drug, a regular
// medication, a cream.
inline constexpr Color kControlledDrugName = Color::Rgb(255, 0, 0);
inline constexpr Color kRegularMedicationName = Color::Rgb(7, 48, 93);
inline constexpr Color kCreamName = Color::Rgb(22, 103, 6);
// The heading colours of the chart's four time groups, fixed for the chart,
// and of any other group.
inline constexpr Color kMorningGroup = Color::Rgb(113, 140, 73);
inline constexpr Color kLunchTimeGroup = Color::Rgb(219, 181, 1);
inline constexpr Color kEveningGroup = Color::Rgb(191, 28, 49);
inline constexpr Color kNightGroup = Color::Rgb(112, 107, 137);
inline constexpr Color kOtherTimeGroup = Color::Rgb(150, 150, 150);
// A dose given late, on the chart.
inline constexpr Color kLateDose = Color::Rgb(255, 0, 0);
// The site of the latest patch on the body map.
inline constexpr Color kLatestPatchSite = Color::Rgb(220, 38, 38);

// --- Kitchen -----------------------------------------------------------

// An order's row: a resident with no order, and an order not yet served.
inline constexpr Color kOrderMissing = Color::Rgb(255, 242, 0);
inline constexpr Color kOrderNotServed = Color::Rgb(43, 181, 16);
// The ground of a meal that is not active, and of a meal changed on a menu
// for the date (excluded, or added for it).
inline constexpr Color kInactiveMeal = Color::Rgb(255, 244, 64);
inline constexpr Color kMenuChangedForDate = Color::Rgb(255, 244, 64);
// The frame of a resident's tile that is not ticked.
inline constexpr Color kUntickedTile = Color::Rgb(160, 160, 160);

// --- Checklists --------------------------------------------------------

// A task's priority badge: pale green, orange and red grounds with a dark
// ink of their own hue for the levels below "Urgent" (Medium and High share
// the orange).
inline constexpr Color kLowPriority = Color::Rgb(187, 247, 208);
inline constexpr Color kLowPriorityInk = Color::Rgb(20, 83, 45);
inline constexpr Color kHighPriority = Color::Rgb(253, 186, 116);
inline constexpr Color kHighPriorityInk = Color::Rgb(67, 20, 7);
inline constexpr Color kVeryHighPriority = Color::Rgb(252, 165, 165);
inline constexpr Color kVeryHighPriorityInk = Color::Rgb(69, 10, 10);

// --- Monitoring, incidents, calendar and administration ----------------

// The grounds of the monitoring schedules' two lists: current on a pale
// green, ended on a pale grey.
inline constexpr Color kCurrentSchedule = Color::Rgb(0xE8, 0xF5, 0xE9);
inline constexpr Color kEndedSchedule = Color::Rgb(0xEC, 0xEF, 0xF1);
// The custom monitoring manager's type opened below the list.
inline constexpr Color kOpenedMonitoringType = Color::Rgb(0xDC, 0xE6, 0xF2);
// The first line of a referral's page, its heading.
inline constexpr Color kReferralHeading = Color::Rgb(194, 65, 12);
// The amber edge round each entry's banner on the month calendar, whatever
// its own colour.
inline constexpr Color kCalendarEntryEdge = Color::Rgb(217, 150, 20);
// The chosen care service.
inline constexpr Color kChosenCareService = Color::Rgb(219, 234, 254);

// --- Handover notes and contacts --------------------------------------

// The resident's name over a handover note, crimson in every row, and the
// darker red of the name at the top of the note's pop-up: the home's own
// way of marking whose note it is, whether or not it is red-flagged.
inline constexpr Color kNoteResidentName = Color::Rgb(136, 0, 21);
inline constexpr Color kNoteDetailResidentName = Color::Rgb(146, 3, 3);
// The note filters that the system defines, which can only be switched on
// and off: drawn in this red, as the filters' own notice tells the user;
// in the darker red on a chosen row's grey, where this one would be faint.
inline constexpr Color kSystemFilter = Color::Rgb(237, 13, 9);
inline constexpr Color kSystemFilterChosen = kWarning;
// The contacts directory names a home's primary contact in red.
inline constexpr Color kPrimaryContact = kWarning;

// --- Start, sign-in and pictures ---------------------------------------

// The launcher's hub: its light blue glow (captions and the code box's
// outline) and the code box's deep blue.
inline constexpr Color kHubGlow = Color::Rgb(125, 211, 252);
inline constexpr Color kHubCodeBox = Color::Rgb(12, 52, 82);
// The near black of a camera's viewfinder.
inline constexpr Color kViewfinder = Color::Rgb(8, 12, 20);
// The pale teal of the button that opens the camera.
inline constexpr Color kCameraButton = Color::Rgb(0xBE, 0xEB, 0xE9);
// A collage's chosen frame, outlined and numbered.
inline constexpr Color kCollageChosen = Color::Rgb(255, 0, 0);
// The stroke across the palette cell that stands for no colour.
inline constexpr Color kNoColourStrike = Color::Rgb(220, 0, 0);

// --- The visitor book and the surveys ----------------------------------

// The kiosk's own green, of its header and top row.
inline constexpr Color kKioskGreen = Color::Rgb(20, 83, 45);
// A button on the kiosk's header: translucent over its green, opaque enough
// for white text.
inline constexpr Color kKioskHeaderButton = Color::Rgb(71, 85, 105, 220);
// The dark blue of the left half of the two-column forms, under white text.
inline constexpr Color kVisitorFormPanel = Color::Rgb(17, 45, 78);
// The dark plate behind a visit type's picture.
inline constexpr Color kVisitPicturePlate = Color::Rgb(15, 23, 42);
// The survey's big green buttons with a face.
inline constexpr Color kSurveyFaceButton = Color::Rgb(21, 128, 61);
// The strip over the survey's scale that takes its touches: white, all but
// clear.
inline constexpr Color kScaleTouchStrip = Color::Rgb(255, 255, 255, 1);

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

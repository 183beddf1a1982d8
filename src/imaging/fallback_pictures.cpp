// Drawings of the overlays' controls (tool buttons, panels, placeholders),
// made from their names. The picture pipeline asks generators only for names
// that no drawn picture and no icon row answers, so a drawing added under
// assets/Images/ takes the place of any of these.
#include <map>
#include <optional>
#include <string>

#include "platform/pictures.h"

namespace imaging {
namespace {

// Only Tool reads this constant, as its default fill. The other teal drawings spell the same
// colour out in their own markup, so a new value here recolours the tool buttons and leaves the
// close button, the popup and the arrows as they are.
const char* const kTealHex = "#1F6F8B";

// Wraps the shapes in an SVG root whose view box starts at 0 0 and has the same size as the
// picture, so one unit in `body` is one pixel at the natural size. Svg(40, 40, ...) gives the view
// box "0 0 40 40", and a circle at 20 20 sits in the middle. The body goes in as it stands,
// without escaping, so it has to be well-formed XML already.
std::string Svg(int w, int h, const std::string& body) {
  return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(w) + "\" height=\"" + std::to_string(h) +
         "\" viewBox=\"0 0 " + std::to_string(w) + " " + std::to_string(h) + "\">" + body + "</svg>";
}

// A 50 by 50 tool button: a teal rounded square with a white glyph drawn in
// its own 50 by 50 box.
std::string Tool(const std::string& glyph, const char* fill = kTealHex) {
  // The group around the glyph sets no fill, a white line of 3 and round ends and joins, so a
  // glyph needs to give only its shapes and inherits the rest. The square runs from 1 to 49, which
  // leaves one unit clear on each side. The std::string around the first literal is needed,
  // because two plain character pointers cannot be joined with +.
  return Svg(50, 50,
             std::string("<rect x=\"1\" y=\"1\" width=\"48\" height=\"48\" rx=\"10\" fill=\"") + fill +
                 "\"/><g fill=\"none\" stroke=\"#FFFFFF\" stroke-width=\"3\" stroke-linecap=\"round\" "
                 "stroke-linejoin=\"round\">" +
                 glyph + "</g>");
}

// A panel: white, rounded, with a soft grey edge.
std::string Panel(int w, int h) {
  // The rectangle is inset by 2 on each side: Panel(540, 300) draws it 536 by 296, from 2 2 to 538
  // 298. Its line of 2 lies half outside that edge and so reaches to 1 and 539, still inside the
  // picture. A smaller inset with the same line would bring the edge up to the border, where it
  // can be cut off. Both sizes must be above 4 for the rectangle to have an area.
  return Svg(w, h,
             "<rect x=\"2\" y=\"2\" width=\"" + std::to_string(w - 4) + "\" height=\"" + std::to_string(h - 4) +
                 "\" rx=\"18\" fill=\"#FFFFFF\" stroke=\"#94A3B8\" stroke-width=\"2\"/>");
}

// Builds a large 881 by 548 frame with a dashed border, a grey line glyph and a caption. Unlike a
// glyph for Tool, this one is placed in the coordinates of the whole picture. The two in use end
// at about y = 284 with their line width, well above the caption at y = 400; a taller glyph would
// run into the text. The caption is not escaped, so an ampersand or a "less than" sign in it must
// be written as an XML entity.
std::string Placeholder(const std::string& glyph, const std::string& caption) {
  // The dashed border keeps 12 units from each side: 12 + 857 = 869 and 12 + 524 = 536, against
  // 881 and 548. The glyph's group is closed before the text starts, so the caption does not take
  // on the thick line and the missing fill.
  return Svg(881, 548,
             "<rect width=\"881\" height=\"548\" fill=\"#F1F5F9\"/>"
             "<rect x=\"12\" y=\"12\" width=\"857\" height=\"524\" rx=\"16\" fill=\"none\" stroke=\"#94A3B8\" "
             "stroke-width=\"3\" stroke-dasharray=\"14 10\"/>"
             "<g fill=\"none\" stroke=\"#64748B\" stroke-width=\"8\" stroke-linejoin=\"round\" "
             "stroke-linecap=\"round\">" +
                 glyph +
                 "</g><text x=\"440\" y=\"400\" font-family=\"Poppins\" font-size=\"30\" fill=\"#475569\" "
                 "text-anchor=\"middle\">" +
                 caption + "</text>");
}

// Maps a picture name to its finished SVG text. The keys carry neither the "Images/" folder nor
// the ".png" ending that callers such as the label panel write, but they keep a deeper folder, as
// in "newImages/clearPhoto". They are matched exactly, capitals included: "popupBackGround" has a
// capital G and "monBackground" has not. If a key were listed twice, the map would keep the first
// entry and drop the second without a message.
const std::map<std::string, std::string>& Drawings() {
  // A local static is built on the first call and kept for the rest of the run, so the strings are
  // put together once, and no other file's start-up order matters to it. The sizes repeat those
  // that callers ask for, such as 64 by 32 for the keyboard button, 36 by 36 for the bold and
  // underline icons and 48 by 48 for the arrows, so a change of size has to be made in both
  // places.
  static const std::map<std::string, std::string> drawings = {
      {"closeWindow",
       Svg(40, 40,
           "<circle cx=\"20\" cy=\"20\" r=\"18\" fill=\"#FFFFFF\" stroke=\"#1F6F8B\" stroke-width=\"2\"/>"
           "<path d=\"M13 13 L27 27 M27 13 L13 27\" stroke=\"#1F6F8B\" stroke-width=\"3.5\" "
           "stroke-linecap=\"round\"/>")},
      {"monBackground", Panel(540, 300)},
      {"popupBackGround", Svg(940, 620,
                              "<rect x=\"2\" y=\"2\" width=\"936\" height=\"616\" rx=\"22\" fill=\"#1F6F8B\" "
                              "stroke=\"#0F3D4D\" stroke-width=\"2\"/>"
                              "<rect x=\"20\" y=\"50\" width=\"900\" height=\"480\" rx=\"14\" fill=\"#2A839F\"/>")},
      {"crReviewOverlay", Panel(360, 610)},
      {"pinEntry", Panel(400, 490)},
      {"imageViewerBackground", Svg(1024, 768,
                                    "<rect width=\"1024\" height=\"768\" fill=\"#F8FAFC\"/>"
                                    "<rect x=\"0\" y=\"0\" width=\"1024\" height=\"62\" fill=\"#1F6F8B\"/>")},
      {"btnBlankTool", Svg(60, 40,
                           "<rect x=\"1\" y=\"1\" width=\"58\" height=\"38\" rx=\"8\" fill=\"#E2E8F0\" "
                           "stroke=\"#94A3B8\" stroke-width=\"1.5\"/>")},
      {"btnNoColour", Svg(60, 40,
                          "<rect x=\"1\" y=\"1\" width=\"58\" height=\"38\" rx=\"8\" fill=\"#E2E8F0\" "
                          "stroke=\"#94A3B8\" stroke-width=\"1.5\"/>"
                          "<rect x=\"5\" y=\"5\" width=\"50\" height=\"30\" fill=\"#FFFFFF\" stroke=\"#FFFFFF\"/>"
                          "<path d=\"M7 33 L53 7\" stroke=\"#DC0000\" stroke-width=\"3\"/>")},
      {"imgBoldIcon", Svg(36, 36,
                          "<rect x=\"1\" y=\"1\" width=\"34\" height=\"34\" rx=\"7\" fill=\"#FFFFFF\" "
                          "stroke=\"#94A3B8\"/><text x=\"18\" y=\"26\" font-family=\"Liberation Sans\" "
                          "font-weight=\"bold\" font-size=\"22\" fill=\"#032A44\" text-anchor=\"middle\">B</text>")},
      {"imgBoldIconOn", Svg(36, 36,
                            "<rect x=\"1\" y=\"1\" width=\"34\" height=\"34\" rx=\"7\" fill=\"#1F6F8B\"/>"
                            "<text x=\"18\" y=\"26\" font-family=\"Liberation Sans\" font-weight=\"bold\" "
                            "font-size=\"22\" fill=\"#FFFFFF\" text-anchor=\"middle\">B</text>")},
      {"imgUnderlineIcon", Svg(36, 36,
                               "<rect x=\"1\" y=\"1\" width=\"34\" height=\"34\" rx=\"7\" fill=\"#FFFFFF\" "
                               "stroke=\"#94A3B8\"/><text x=\"18\" y=\"24\" font-family=\"Liberation Sans\" "
                               "font-size=\"20\" fill=\"#032A44\" text-anchor=\"middle\">U</text>"
                               "<path d=\"M10 29 H26\" stroke=\"#032A44\" stroke-width=\"2\"/>")},
      {"imgUnderlineIconOn", Svg(36, 36,
                                 "<rect x=\"1\" y=\"1\" width=\"34\" height=\"34\" rx=\"7\" fill=\"#1F6F8B\"/>"
                                 "<text x=\"18\" y=\"24\" font-family=\"Liberation Sans\" font-size=\"20\" "
                                 "fill=\"#FFFFFF\" text-anchor=\"middle\">U</text>"
                                 "<path d=\"M10 29 H26\" stroke=\"#FFFFFF\" stroke-width=\"2\"/>")},
      {"btnHideKeyboard", Svg(64, 32,
                              "<rect x=\"1\" y=\"1\" width=\"62\" height=\"30\" rx=\"7\" fill=\"#1F6F8B\"/>"
                              "<g fill=\"#FFFFFF\"><rect x=\"12\" y=\"7\" width=\"40\" height=\"13\" rx=\"2\" "
                              "fill=\"none\" stroke=\"#FFFFFF\" stroke-width=\"2\"/>"
                              "<path d=\"M26 23 L38 23 L32 28 Z\"/></g>")},
      {"btnPicture", Tool("<rect x=\"11\" y=\"14\" width=\"28\" height=\"22\" rx=\"3\"/>"
                          "<path d=\"M13 33 L21 24 L27 30 L31 26 L37 33\"/><circle cx=\"31\" cy=\"20\" r=\"2.5\"/>")},
      {"btnVideo", Tool("<rect x=\"9\" y=\"16\" width=\"22\" height=\"18\" rx=\"3\"/>"
                        "<path d=\"M31 22 L41 16 V34 L31 28 Z\"/>")},
      {"drawIcon", Svg(24, 24,
                       "<path d=\"M4 20 L5 15 L16 4 L20 8 L9 19 Z M14 6 L18 10\" fill=\"none\" stroke=\"#1F6F8B\" "
                       "stroke-width=\"2\" stroke-linejoin=\"round\"/>")},
      {"btnCamera",
       Tool("<path d=\"M10 18 H17 L20 14 H30 L33 18 H40 V35 H10 Z\"/><circle cx=\"25\" cy=\"26\" r=\"5.5\"/>")},
      {"btnLoadIcon", Tool("<path d=\"M9 17 H20 L23 20 H41 V36 H9 Z\"/><path d=\"M25 33 V23 M20 27 L25 22 L30 27\"/>")},
      {"btnBookIcon", Tool("<path d=\"M25 15 C20 12 14 12 10 14 V37 C14 35 20 35 25 38 C30 35 36 35 40 37 V14 "
                           "C36 12 30 12 25 15 Z M25 15 V38\"/>")},
      {"btnRemoveIcon", Tool("<path d=\"M14 17 H36 M20 17 V13 H30 V17 M17 17 L18.5 38 H31.5 L33 17 M22.5 22 V33 "
                             "M27.5 22 V33\"/>")},
      {"btnMergeIcon", Tool("<rect x=\"10\" y=\"12\" width=\"12\" height=\"12\"/><rect x=\"28\" y=\"12\" width=\"12\" "
                            "height=\"12\"/><rect x=\"10\" y=\"28\" width=\"30\" height=\"11\"/>")},
      {"btnAspect", Tool("<rect x=\"10\" y=\"15\" width=\"30\" height=\"20\" rx=\"2\"/><path d=\"M15 22 V19 H19 "
                         "M35 28 V31 H31\"/>")},
      {"btnFreeIcon", Tool("<path d=\"M10 33 C15 18 20 36 26 24 S36 14 40 20\"/>")},
      {"btnLineIcon", Tool("<path d=\"M12 37 L38 13\"/>")},
      {"btnArrowIcon", Tool("<path d=\"M12 37 L37 13 M26 13 H37 V24\"/>")},
      {"btnLabIcon", Tool("<path d=\"M14 14 H36 M25 14 V37 M20 37 H30\"/>")},
      {"btnUndoIcon", Tool("<path d=\"M17 21 H31 C36 21 39 25 39 29 C39 33 36 37 31 37 H21 M22 15 L16 21 L22 27\"/>")},
      {"btnToolHighlight", Svg(58, 58,
                               "<rect x=\"2\" y=\"2\" width=\"54\" height=\"54\" rx=\"13\" fill=\"none\" "
                               "stroke=\"#F59E0B\" stroke-width=\"4\"/>")},
      {"blankImage6", Placeholder("<rect x=\"370\" y=\"170\" width=\"140\" height=\"110\" rx=\"10\"/>"
                                  "<path d=\"M382 268 L420 222 L450 252 L468 234 L498 268\"/>"
                                  "<circle cx=\"472\" cy=\"202\" r=\"11\"/>",
                                  "Select this frame, then add a picture")},
      {"blankVideo", Placeholder("<rect x=\"360\" y=\"180\" width=\"120\" height=\"96\" rx=\"12\"/>"
                                 "<path d=\"M480 212 L530 186 V270 L480 244 Z\"/>",
                                 "Touch here to take or load a video")},
      {"loadedVideo", Svg(881, 548,
                          "<rect width=\"881\" height=\"548\" fill=\"#0F3D4D\"/>"
                          "<circle cx=\"440\" cy=\"250\" r=\"80\" fill=\"none\" stroke=\"#FFFFFF\" "
                          "stroke-width=\"8\"/><path d=\"M415 205 L480 250 L415 295 Z\" fill=\"#FFFFFF\"/>"
                          "<text x=\"440\" y=\"400\" font-family=\"Poppins\" font-size=\"30\" fill=\"#FFFFFF\" "
                          "text-anchor=\"middle\">Video loaded - touch to remove it</text>")},
      {"rightArrow", Svg(48, 48,
                         "<circle cx=\"24\" cy=\"24\" r=\"22\" fill=\"#1F6F8B\"/><path d=\"M20 14 L30 24 L20 34\" "
                         "fill=\"none\" stroke=\"#FFFFFF\" stroke-width=\"4\" stroke-linecap=\"round\" "
                         "stroke-linejoin=\"round\"/>")},
      {"leftArrow", Svg(48, 48,
                        "<circle cx=\"24\" cy=\"24\" r=\"22\" fill=\"#1F6F8B\"/><path d=\"M28 14 L18 24 L28 34\" "
                        "fill=\"none\" stroke=\"#FFFFFF\" stroke-width=\"4\" stroke-linecap=\"round\" "
                        "stroke-linejoin=\"round\"/>")},
      {"newImages/selectImageFile", Svg(60, 60,
                                        "<path d=\"M14 6 H36 L48 18 V54 H14 Z M36 6 V18 H48\" fill=\"#E6F4F7\" "
                                        "stroke=\"#1F6F8B\" stroke-width=\"3\" stroke-linejoin=\"round\"/>"
                                        "<path d=\"M31 46 V28 M24 35 L31 28 L38 35\" fill=\"none\" stroke=\"#1F6F8B\" "
                                        "stroke-width=\"3\" stroke-linecap=\"round\" stroke-linejoin=\"round\"/>")},
      {"newImages/takePhotoSmall", Svg(24, 24,
                                       "<path d=\"M3 8 H7 L9 5 H15 L17 8 H21 V19 H3 Z\" fill=\"none\" "
                                       "stroke=\"#1F6F8B\" stroke-width=\"2\" stroke-linejoin=\"round\"/>"
                                       "<circle cx=\"12\" cy=\"13\" r=\"3.2\" fill=\"none\" stroke=\"#1F6F8B\" "
                                       "stroke-width=\"2\"/>")},
      {"newImages/clearPhoto", Svg(36, 36,
                                   "<circle cx=\"18\" cy=\"18\" r=\"16\" fill=\"#FFFFFF\" stroke=\"#B91C1C\" "
                                   "stroke-width=\"2\"/><path d=\"M12 12 L24 24 M24 12 L12 24\" stroke=\"#B91C1C\" "
                                   "stroke-width=\"3\" stroke-linecap=\"round\"/>")},
      {"white_circle", Svg(100, 100, "<circle cx=\"50\" cy=\"50\" r=\"50\" fill=\"#FFFFFF\"/>")},
      {"circle_mask_small", Svg(76, 76,
                                "<rect width=\"76\" height=\"76\" fill=\"#000000\"/>"
                                "<circle cx=\"38\" cy=\"38\" r=\"38\" fill=\"#FFFFFF\"/>")},
      {"btnDef", Svg(97, 34, "<rect x=\"1\" y=\"1\" width=\"95\" height=\"32\" rx=\"8\" fill=\"#1F6F8B\"/>")},
      {"btnOver", Svg(97, 34, "<rect x=\"1\" y=\"1\" width=\"95\" height=\"32\" rx=\"8\" fill=\"#15556B\"/>")},
  };
  // Handing out a reference avoids copying the whole table for each lookup.
  return drawings;
}

// The registrar's constructor receives the generator while the program starts, before main.
// Nothing refers to this object by name, so the drawings take part merely by this file being
// linked in. The lambda captures nothing and leaves the table unbuilt until a name is first asked
// for.
platform::PictureGeneratorRegistrar registrar([](const std::string& name) -> std::optional<std::string> {
  // A lookup by find leaves the table as it is and makes a missing name an ordinary outcome;
  // operator[] could not be used on the const map.
  auto it = Drawings().find(name);
  // An empty optional says that there is no drawing under this name, which is different from an
  // answer with empty text. A misspelt name ends here too, without any message.
  if (it == Drawings().end()) return std::nullopt;
  // The SVG text is copied into the result, so the caller owns its string and cannot alter the
  // table through it.
  return it->second;
});

}  // namespace
}  // namespace imaging

#pragma once
// Registered text fields: a field is drawn as a white rounded box showing
// its text; a tap opens an input box at the top of the screen with a native
// field, "Cancel" and "OK", and only "OK" writes the text back. Fields are
// kept by the screen's text id in one registry for the life of the process:
// a screen destroys its fields when it leaves or rebuilds a form.
#include <functional>
#include <memory>
#include <string>

#include "platform/display.h"
#include "platform/value.h"

namespace core {

// Called after "OK" with an event whose phase is Ended; it reads the new
// text through the handle.
using CoolEditListener = std::function<void(const platform::TouchEvent&)>;

struct CoolEditOptions {
  platform::Value startText;  // a text or a number; "" when empty
  double x = 0;               // the box's left edge
  double y = 0;               // 15 units below the box's top edge
  double width = 200;
  double fontSize = 0;  // 0: 16
  std::string id;
  platform::DisplayObject group;  // the field is drawn into it, on top
  // Chooses the characters the input box takes (GetAllowedCharactersString);
  // "password" makes the field secure. "anyPassword" is secure too and takes
  // every printable character, for a password that someone else chose;
  // "pin" is secure and takes digits only.
  std::string type;
  // CoolEdit calls this one after "OK"; CoolEdit2 ignores it.
  CoolEditListener onchange;
  // CoolEdit2 calls this one after "OK"; CoolEdit ignores it.
  CoolEditListener listener;
  // CoolEdit2 only: an empty field shows "Search"; no outline.
  bool addSearch = false;
  bool noBorder = false;
};

struct CoolEditEntry;

// What CoolEdit_GetHandle gives: the entry, or nothing for an unknown id.
class CoolEditHandle {
 public:
  CoolEditHandle() = default;
  explicit CoolEditHandle(std::weak_ptr<CoolEditEntry> entry) : entry_(std::move(entry)) {}
  explicit operator bool() const { return !entry_.expired(); }
  const CoolEditEntry* operator->() const { return entry_.lock().get(); }
  void destroy() const;
  std::string getText() const;
  void setText(const platform::Value& text) const;

 private:
  std::weak_ptr<CoolEditEntry> entry_;
};

struct CoolEditEntry {
  std::string Textid;
  std::string StartText;
  double xPos = 0, yPos = 0, width = 0, fontsize = 16;
  platform::DisplayObject groupName;
  std::string type;
  std::string AllowedChars;
  bool Secure = false;
  CoolEditListener MainListener;
  bool addSearch = false, noBorder = false;
  platform::DisplayObject object;  // the drawing, replaced at every redraw
};

// Creates and draws a field; throws when the registry holds the id already.
void CoolEdit(const CoolEditOptions& options);
void CoolEdit2(const CoolEditOptions& options);
// Both throw for an id that the registry does not hold.
std::string CoolEdit_GetText(const std::string& id);
void CoolEdit_SetText(const std::string& id, const platform::Value& text);
// For an unknown id only writes a console line.
void CoolEdit_Destroy(const std::string& id);
CoolEditHandle CoolEdit_GetHandle(const std::string& id);

// The second module's names reach the same registry.
inline std::string CoolEdit2_GetText(const std::string& id) { return CoolEdit_GetText(id); }
inline void CoolEdit2_SetText(const std::string& id, const platform::Value& t) { CoolEdit_SetText(id, t); }
inline void CoolEdit2_Destroy(const std::string& id) { CoolEdit_Destroy(id); }
inline CoolEditHandle CoolEdit2_GetHandle(const std::string& id) { return CoolEdit_GetHandle(id); }

struct CoolEditBoxOptions {
  // The field's name, shown above the input; no line when empty.
  std::string caption;
  bool secure = false;
  std::string startText;
  std::string allowedChars;
  bool anyPrintable = false;  // every printable character, in place of allowedChars
  bool addSearch = false;     // a start text of "Search" opens empty
  bool decimal = false;       // one point at most
  std::function<void(const std::string& text)> onConfirm;
};
// The fields' input box: cover, native field, "Cancel" and "OK". At most one
// is open; opening one closes the other.
void ShowCoolEditInputBox(const CoolEditBoxOptions& options);
// Closes an open input box; its field keeps its text.
void CancelCoolEdit();
bool CoolEditInputBoxOpen();

}  // namespace core

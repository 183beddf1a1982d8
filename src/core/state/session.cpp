/*
 * Expands the header's field lists into a name-to-member table for lookup and into the assignments
 * of the reset. Kept fields enter only the table, so they can be found by name but survive
 * InitVariables.
 */
#include "core/state/session.h"

namespace core {

namespace {
using FieldTable = std::map<std::string, Value SessionState::*, std::less<>>;
const FieldTable& Fields() {
  static const FieldTable table = {
#define TW_FIELD(name, def) {#name, &SessionState::name},
      TW_SESSION_FIELDS(TW_FIELD)
#undef TW_FIELD
#define TW_FIELD(name) {#name, &SessionState::name},
          TW_SESSION_KEPT_FIELDS(TW_FIELD)
#undef TW_FIELD
  };
  return table;
}
}  // namespace

void SessionState::InitVariables() {
#define TW_FIELD(name, def) name = Value(def);
  TW_SESSION_FIELDS(TW_FIELD)
#undef TW_FIELD
  BackStructure.clear();
  // A new table, not a cleared one: a holder of the old one keeps its contents. multiRecordContext
  // is left as it was.
  Params = std::make_shared<platform::Table>();
}

Value* SessionState::Find(const std::string& name) {
  auto it = Fields().find(name);
  return it == Fields().end() ? nullptr : &(this->*(it->second));
}

std::string SessionState::SiteIdentity() const {
  std::string guid = SiteGUID.Text();
  return guid.empty() ? SiteCode.Text() : guid;
}

SessionState& State() {
  static SessionState state;
  return state;
}

void LeaveAssessmentMode() { State().AssessmentMode = 0; }

}  // namespace core

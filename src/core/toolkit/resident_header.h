#pragma once
// The header card of the redesigned care plan screens: the chosen
// resident's round picture, name and second line, date of birth and NHS
// number, and the screen's own icon and title. During a pre-admission
// assessment it shows the assessed person's name over "Pre-Assessment".
#include <functional>
#include <string>

#include "core/toolkit/replies.h"
#include "platform/display.h"

namespace core {

// The resident card that GetCarePlan_Client returns, one data set row.
struct ClientHeaderRow {
  std::string name, dateOfBirth;
  std::string status;  // "0" for a former resident
  std::string sex;
  std::string guid;  // the id of the resident's picture
  // As the header shows them.
  std::string headerName, secondLine, dateOfBirthText, bracketText, nhsNumber;

  static ClientHeaderRow From(const Row& row);
  bool Historic() const { return status == "0"; }
};

struct ResidentHeaderOptions {
  std::string pageTitle;
  std::string pageIcon;  // a picture of the pictures folder
  // Told the reply's first row once the header is built (an empty row when
  // the reply holds none), so that a screen reads the resident it names
  // from the same reply; not told of a refused reply.
  std::function<void(const Row&)> onRow;
};

// Asks for the card (GetCarePlan_Client, or during an assessment
// GetCarePlan_AssessmentPersonalDetails, for ClientID) and, once it has
// come, builds the header into `returnGroup`; a refused reply leaves it
// empty after its alert. The resident's picture may come later still.
void CarePlan_Header(platform::DisplayObject returnGroup, const ResidentHeaderOptions& options = {});

}  // namespace core

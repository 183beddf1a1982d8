#pragma once
// The rows of the pre-admission assessments home, each read once at the
// edge: the assessments under way, the enquiries the home has received and
// the care service groups the staff member may use.
#include <string>

#include "core/toolkit/replies.h"

namespace preadmission {

struct PreAssessmentSummaryRow {
  std::string assessmentId, clientName, keyContact, contactNumber, dateAdded;
  static PreAssessmentSummaryRow From(const core::Row& row) {
    return {.assessmentId = row[1],
            .clientName = row[2],
            .keyContact = row[3],
            .contactNumber = row[4],
            .dateAdded = row[5]};
  }
};

struct PreAssessmentEnquiryRow {
  std::string enquiryId, contactName, contactNumber, notes, forename, surname;
  static PreAssessmentEnquiryRow From(const core::Row& row) {
    return {.enquiryId = row[1],
            .contactName = row[2],
            .contactNumber = row[3],
            .notes = row[4],
            .forename = row[5],
            .surname = row[6]};
  }
};

struct CareServiceGroupRow {
  std::string groupId, description;
  static CareServiceGroupRow From(const core::Row& row) { return {.groupId = row[1], .description = row[2]}; }
};

}  // namespace preadmission

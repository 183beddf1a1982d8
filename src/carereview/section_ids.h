#pragma once
// The sections of a care review and what a screen hands the review
// information overlay. The home names a resident's sections and decides
// which their review has; the client itself knows only the overview, which
// is also the begin page of a review, and the end page.
#include <string>

#include "platform/value.h"

namespace carereview {

// A section (the screens call it a domain) by the home's id for it.
using CareReviewSectionID = int;

inline constexpr CareReviewSectionID kOverviewSection = 19;
inline constexpr CareReviewSectionID kEndPage = 20;
// An opener that leaves the choice of section (or of resident) to the user.
inline constexpr CareReviewSectionID kNoSection = -1;
inline constexpr long long kNoResident = -1;

// What an opener of "careReviewInfo" (and of the older read-only form)
// hands over. A resident or section of 0 or below, or one that is no whole
// number, counts as not given.
struct CareReviewInfoParams {
  long long clientID = kNoResident;
  CareReviewSectionID sectionID = kNoSection;

  bool ResidentGiven() const { return clientID > 0; }
  bool SectionGiven() const { return sectionID > 0; }

  static CareReviewInfoParams From(const platform::Params& params);
  platform::Params AsParams() const;
};

}  // namespace carereview

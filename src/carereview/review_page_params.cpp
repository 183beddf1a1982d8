/*
 * Reads the table that review pages pass along into typed fields with cautious defaults, and
 * writes it back for the next page.
 */
#include "carereview/review_page_params.h"

namespace carereview {

CareReviewPageParams CareReviewPageParams::From(const platform::Params& params) {
  CareReviewPageParams p;
  p.clientName = platform::Field(params, "clientName").Text();
  p.careReviewID = platform::Field(params, "careReviewID").Text();
  platform::Value index = platform::Field(params, "careReviewIndex");
  if (!index.Text().empty()) p.careReviewIndex = index.Text();
  std::optional<double> readOnly = platform::Field(params, "readOnly").Number();
  // Only a number equal to 0 allows editing: 0 gives false, while 1, 2, a missing value or one
  // that is no number gives true. With() writes the flag as 0 or 1, so the next page reads the
  // same answer.
  p.readOnly = !(readOnly && *readOnly == 0);
  std::optional<double> source = platform::Field(params, "source").Number();
  p.source = source && *source == 1 ? 1 : 0;
  return p;
}

platform::Params CareReviewPageParams::With(const std::string& index) const {
  return platform::MakeParams({{"clientName", clientName},
                               {"careReviewID", careReviewID},
                               {"careReviewIndex", index},
                               {"readOnly", ReadOnlyFlag()},
                               {"source", source}});
}

}  // namespace carereview

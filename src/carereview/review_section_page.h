#pragma once
// What the two generations of the section page share: the section shown
// and its row, moving to the section before and after (and off the ends to
// the begin and end pages), a step chosen in the sections overlay loaded in
// place, and the two edit overlays of a section's texts and level.
//
//   | Point              | careReview2                          | careReview (older)            |
//   |--------------------|--------------------------------------|-------------------------------|
//   | title              | CareNoun " Review for " name         | "Care Review for " name       |
//   | header             | Get Help only for relatives and      | Get Help only for relatives   |
//   |                    | in assessment mode                   |                               |
//   | Back and Next      | refused while loading, hold the      | act at once                   |
//   |                    | navigation until the row is in       |                               |
//   | Next off the end   | end page; personal details for an    | end page                      |
//   |                    | assessment                           |                               |
//   | level chooser gets | lvn, plvneed and guidance            | lvn only                      |
#include <string>

#include "carereview/review_page.h"
#include "carereview/review_section_rows.h"

namespace carereview {

class SectionPage : public ReviewPage {
 protected:
  explicit SectionPage(bool older) : older_(older) {}

  PageShape Shape() const override;
  void Load() override;
  void StepChosen(const std::string& step) override;

  // The section's row has come (or none: `hasRow` false); the page builds.
  virtual void SectionArrived(bool hasRow) = 0;
  // Where Next leads past the last section.
  virtual void PastTheEnd();

  const std::string& Section() const { return section_; }
  const CareReviewSectionRow& Row() const { return row_; }
  bool Older() const { return older_; }

  void Next();
  void Back();
  // The text editor for the present situation (1) or the actions (2).
  void EditText(int saveType);
  // The level chooser, with the previous level and guidance on the newer page.
  void EditLevel();

 private:
  void MoveTo(const std::string& section);

  bool older_;
  bool started_ = false;
  std::string section_;
  CareReviewSectionRow row_;
};

}  // namespace carereview

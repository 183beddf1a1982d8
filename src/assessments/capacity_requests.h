#pragma once
// Requests that the capacity and consent screens share: the default period
// of an assessment, and a value put into a post as the home expects it.
#include <functional>
#include <string>

#include "platform/lifetime.h"

namespace assessments {

// Asks for the home's "MentalHealth_ReviewPeriod", holding navigation until
// the reply; the reply, whatever it holds, is the starting period. A failed
// request gives its alert, frees the screen and calls `failed` instead of
// answering.
void AskReviewPeriod(const platform::Guard& owner, std::function<void(const std::string& period)> answer,
                     std::function<void()> failed = nullptr);

// An id or a number as it stands; anything else escaped, so that no value
// can add a field of its own to a post.
std::string AsItStands(const std::string& value);

}  // namespace assessments

#pragma once
// Makes the demo home as large as a big home is: more residents and a long
// handover, invented in the same style as the seeded ones. Used for
// measuring the client; the home's own seed stays as it is.
#include <stdexcept>

namespace demo {

class Db;

struct FillOptions {
  // Residents living here (the seeded ones count); 0 leaves them be.
  int residents = 0;
  // Handover notes in all (the seeded ones count); 0 leaves them be.
  int notes = 0;
};

// The most residents a home can hold: a resident's monitoring ids are the
// kind's base plus the client id, and the kinds' bases lie 1000 apart.
inline constexpr int kMaxFilledResidents = 850;

// Adds invented residents, with their portraits, monitoring and tasks, and
// invented notes, until the home has as many as asked. Throws
// std::invalid_argument when more residents are asked than fit.
void FillHome(Db& db, const FillOptions& options);

}  // namespace demo

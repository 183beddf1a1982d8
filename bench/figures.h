#pragma once
// The figures of the client's speed, each reported as it is measured.
#include <string>

namespace bench {

// Where the programs that run as children live.
struct Programs {
  std::string client, floor, drive, demo;
};

void MeasureStart(const Programs& programs);
void MeasureTourScenes();
void MeasureLongLists(const Programs& programs);
// Scenes whose commands are answered with 200,000 empty rows.
void MeasureFloodedScenes();
void MeasureDataSet();
void MeasureIdle();
void MeasureMemory(const Programs& programs);
// 5,000 changes of screen over every row of the tour, on one client.
void MeasureWorkingDay(const Programs& programs);

// The floor program's frame time for that many tiles: median and worst ms.
struct FloorFrames {
  double median = 0, worst = 0;
};
FloorFrames FloorFrameTimes(const Programs& programs, int tiles);

}  // namespace bench

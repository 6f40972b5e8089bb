#pragma once

#include "bench/report.h"

namespace plumora {

void measureDecks(Report& report);
void measureFirstFrame(Report& report);
void measureSoundStart(Report& report);
void measureBusiestScene(Report& report);
void measureTicks(Report& report);
void measureRest(Report& report);
void measureMemory(Report& report);

/// The process that `measureFirstFrame` launches: it starts the game, shows a frame, and prints a line.
void showFirstFrame(Report& report);

}  // namespace plumora

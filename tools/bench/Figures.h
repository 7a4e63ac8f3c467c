#pragma once

#include <functional>
#include <string>
#include <vector>

#include "pilot/Pilot.h"

namespace lanehold {

/// One measured figure, under the key it has in the summary line.
struct Figure {
    std::string key;
    double value = 0;
};

using Figures = std::vector<Figure>;

/// The units of the clash whose frame is the yardstick, and of the one it is compared with.
constexpr int kClashUnits = 200;
constexpr int kBigClashUnits = 800;
/// About as many as a campaign's battle has at its busiest.
constexpr int kOrdinaryUnits = 60;

// Each flies a pilot of its own, and a process has one pilot in its life: call each in a process of its own.

/// The frame of the clash on the null renderer, in CPU time: at both sizes the median of the quietest hundred frames,
/// and the spike over all frames at the first.
Figures measureClash(const PilotSettings& settings);
/// The clash's frame on the real renderer against the same vertices sent straight to SDL, both waited for; and the
/// frame of an ordinary battle's crowd there.
Figures measureDrawing(PilotSettings settings);
/// The frame that loads the game after the title, and the one that starts the first battle, in CPU time and wall time.
Figures measureLoading(PilotSettings settings);
/// The most texture memory that the campaign ever holds, and how long it takes.
Figures measureCampaign(const PilotSettings& settings);

/// Runs `measure` in a child process and hands back what it found; nothing when the child failed.
Figures inOwnProcess(const std::function<Figures()>& measure);

/// Times measured from the time each function is called. In milliseconds.
double threadMilliseconds();
double wallMilliseconds();

}  // namespace lanehold

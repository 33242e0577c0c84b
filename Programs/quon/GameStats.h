#pragma once

#include "CoreTypes.h"

#include <map>
#include <string>

class UObject;
class UWorld;

// The run's tally: a death is a player's dead flag turning true, a kill an
// enemy's state turning to respawning, each counted between two observations.
class FGameStats
{
public:
	// Takes the state after a frame (or before the first one, to start from).
	void Observe();
	// A frame's game time, summed at full precision so that long runs do not drift.
	void AddGameTime(double Seconds) { GameSeconds += Seconds; }

	// "frames=600 seconds=10.000 score=3 highScore=3 deaths=0 kills=3"; the score and
	// the high score are the locally controlled player's.
	std::string FormatSummary(int32 Frames, const UWorld& World) const;

private:
	std::map<const UObject*, bool> PlayerDead;
	std::map<const UObject*, int32> EnemyState;
	int32 Deaths = 0;
	int32 Kills = 0;
	double GameSeconds = 0.0;
};

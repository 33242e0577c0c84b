#pragma once

#include <cstdint>
#include <vector>

// Where a benchmark crowd stands: an 8000 by 8000 map with 100 energy
// sources, P players (the start of the controlled one and P-1 placed pawns)
// and N enemies, all spread evenly at random with a fixed seed, so that the
// engine's map and the flat reference are the same crowd in every run. Or
// else every enemy stands on the first one's spot: the densest crowd there is.
class FCrowdLayout
{
public:
	struct FPoint
	{
		float X = 0.f;
		float Y = 0.f;
		float Z = 0.f;
	};

	static constexpr float MapHalfSize = 4000.f;
	static constexpr int32_t EnergySourceCount = 100;

	enum class EEnemyPlacement
	{
		Spread,
		OnOneSpot,
	};

	FCrowdLayout(int32_t PlayerCount, int32_t EnemyCount, EEnemyPlacement EnemyPlacement = EEnemyPlacement::Spread);

	EEnemyPlacement EnemyPlacement;

	FPoint PlayerStart;
	std::vector<FPoint> EnergySources;
	std::vector<FPoint> PlacedPlayers;
	std::vector<FPoint> Enemies;
	std::vector<float> EnemyYaws;
};

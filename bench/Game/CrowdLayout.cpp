/*
 * Draws the whole crowd from one seeded random stream, so each draw shifts those after it: another
 * player count moves the enemies too.
 */
#include "CrowdLayout.h"

#include <algorithm>
#include <random>

namespace
{
	constexpr uint32_t PlacementSeed = 20170616u;
	constexpr float CharacterHeight = 100.f;
}

FCrowdLayout::FCrowdLayout(int32_t PlayerCount, int32_t EnemyCount, EEnemyPlacement InEnemyPlacement) : EnemyPlacement(InEnemyPlacement)
{
	std::mt19937 Random(PlacementSeed);
	std::uniform_real_distribution<float> Coordinate(-MapHalfSize, MapHalfSize);
	std::uniform_real_distribution<float> Yaw(-180.f, 180.f);
	// Drawn in this order since the first crowds were measured, so that old and new figures share a map.
	const auto RandomPoint = [&](float Z)
	{
		const float X = Coordinate(Random);
		const float Y = Coordinate(Random);
		return FPoint{X, Y, Z};
	};
	PlayerStart = RandomPoint(CharacterHeight);
	for (int32_t Index = 0; Index < EnergySourceCount; ++Index)
	{
		EnergySources.push_back(RandomPoint(0.f));
	}
	// Starts at 1 because PlayerStart already stands for the first player; a count of 1 places no
	// further pawns.
	for (int32_t Index = 1; Index < PlayerCount; ++Index)
	{
		PlacedPlayers.push_back(RandomPoint(CharacterHeight));
	}
	for (int32_t Index = 0; Index < EnemyCount; ++Index)
	{
		Enemies.push_back(RandomPoint(CharacterHeight));
		EnemyYaws.push_back(Yaw(Random));
	}
	// Done after all draws, so the yaws and the first enemy's spot match those of the spread
	// crowd.
	if (EnemyPlacement == EEnemyPlacement::OnOneSpot && !Enemies.empty())
	{
		std::fill(Enemies.begin(), Enemies.end(), Enemies.front());
	}
}

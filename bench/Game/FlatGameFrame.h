#pragma once

#include "CrowdLayout.h"

#include <cstdint>
#include <vector>

// The benchmark's yardstick: the game's frame for a crowd written the
// plainest way, on flat arrays, with no object system, no virtual calls and
// no allocation per frame. Players walk the energy sources and smooth their
// animation speed; enemies find the nearest living player, chase, swing and
// hit, and respawn; every pawn walks (acceleration, top speed, braking,
// turning toward its input) and is pushed out of its neighbours through a
// uniform grid. The engine's frame costs some multiple of this one, and that
// multiple, unlike a time, carries from one machine to another.
//
// As in the engine benchmark, players never die: a hit that would kill
// refills the energy instead, so that the enemies keep chasing and swinging.
class FFlatGameFrame
{
public:
	explicit FFlatGameFrame(const FCrowdLayout& Layout);

	void Tick(float DeltaSeconds);

private:
	enum class EEnemyState : uint8_t
	{
		Chasing,
		Swinging,
		Respawning,
	};

	// What walking moves: players and enemies alike.
	struct FPawn
	{
		float X = 0.f;
		float Y = 0.f;
		float Z = 0.f;
		float VelocityX = 0.f;
		float VelocityY = 0.f;
		float Yaw = 0.f;
		float InputX = 0.f;
		float InputY = 0.f;
		float Radius = 0.f;
		float HalfHeight = 0.f;
		bool bBlocks = true;
	};

	struct FPlayer
	{
		float Energy = 1.f;
		float AnimSpeed = 0.f;
		float TimeSinceAttack = 1.f;
		float TimeSinceDeath = 0.f;
		int32_t AnimAttack = 0;
	};

	struct FEnemy
	{
		EEnemyState State = EEnemyState::Chasing;
		float AttackTimer = 0.f;
		float AttackCooldown = 0.f;
		float RespawnTimer = 0.f;
		float AnimSpeed = 0.f;
		float LastInputX = 0.f;
		float LastInputY = 0.f;
		int32_t AnimAttack = 0;
	};

	float DrawFraction();
	void TickPlayer(int32_t Index, float DeltaSeconds);
	void TickEnemy(int32_t Index, float DeltaSeconds);
	void Chase(int32_t Index, float DeltaSeconds);
	void Swing(int32_t Index);
	void HitPlayer(int32_t Index);
	void Walk(FPawn& Pawn, float DeltaSeconds) const;
	void ResolveBlocking();
	int32_t CellOf(float X, float Y) const;
	void PushApart(FPawn& A, FPawn& B) const;

	// Enemies first, then players: the order in which the engine's benchmark map ticks them.
	std::vector<FPawn> Pawns;
	std::vector<FEnemy> Enemies;
	std::vector<FPlayer> Players;
	int32_t FirstPlayer = 0;
	std::vector<FCrowdLayout::FPoint> EnergySources;

	float CellSize = 1.f;
	int32_t CellsPerSide = 1;
	// Pawns sorted by cell: CellStarts[C] to CellStarts[C + 1] index into PawnsByCell.
	std::vector<int32_t> CellStarts;
	std::vector<int32_t> PawnsByCell;
	std::vector<int32_t> CellOfPawn;

	uint32_t RandomState = 1;
};

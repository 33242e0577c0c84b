/*
 * Plays the crowd's frame on plain arrays with no engine underneath. The constructor copies a
 * layout into one pawn array, enemies first and players from FirstPlayer on, while what only an
 * enemy or a player needs sits in separate arrays. In Tick, enemies and players decide first and
 * leave their wishes as input on the pawns; Walk then turns input into movement, and
 * ResolveBlocking sorts the pawns into a grid and parts those that overlap. Random draws share one
 * generator state, so their order is part of the result.
 */
#include "FlatGameFrame.h"

#include <algorithm>
#include <cmath>

namespace
{
	// The game's rules, as its players see them.
	constexpr float FullEnergy = 1.f;
	constexpr float EnemyHitCost = 0.25f;
	// Reaches are kept squared so that they compare with squared distances without a square root.
	constexpr float RechargeReachSquared = 400.f * 400.f;
	constexpr float RechargePerSecond = 0.2f;
	// A share of the remaining gap closed per frame, not per second: from 0 toward 100 the value
	// goes to 8, then 15.36.
	constexpr float SpeedSmoothing = 0.08f;
	constexpr float AttackShownSeconds = 0.3f;
	constexpr float ChaseReachSquared = 1000.f * 1000.f;
	constexpr float SwingReachSquared = 300.f * 300.f;
	constexpr float MeleeReachSquared = 200.f * 200.f;
	constexpr float MeleeMinAhead = 0.5f;
	constexpr float MaxSwingCooldown = 0.75f;
	constexpr float MaxExtraScale = 0.15f;
	constexpr float SwingShownSeconds = 0.2f;
	constexpr float SwingSeconds = 0.6f;
	// The distance the nearest player has to beat. It is that of about 46,341 units, far beyond
	// the map's diagonal of about 11,314.
	constexpr float NoTargetDistanceSquared = 2147483648.f;

	// Walking, and the pawns' capsules.
	constexpr float MaxWalkSpeed = 600.f;
	constexpr float MaxAcceleration = 2048.f;
	constexpr float BrakingDeceleration = 2048.f;
	constexpr float GroundFriction = 8.f;
	constexpr float YawRate = 360.f;
	constexpr float SmallInput = 1.e-4f;
	constexpr float PlayerRadius = 42.f;
	constexpr float PlayerHalfHeight = 96.f;
	constexpr float EnemyRadius = 34.f;
	constexpr float EnemyHalfHeight = 88.f;

	constexpr float DegreesPerRadian = 57.2957795f;
	constexpr float RandomScale = 1.f / 32767.f;

	// Brings an angle into the range above -180 up to and including 180, so that its sign tells
	// the shorter way to turn: 350 becomes -10, and -180 becomes 180.
	float NormalizeAxis(float Degrees)
	{
		Degrees = std::fmod(Degrees, 360.f);
		if (Degrees > 180.f)
		{
			Degrees -= 360.f;
		}
		else if (Degrees <= -180.f)
		{
			Degrees += 360.f;
		}
		return Degrees;
	}
}

FFlatGameFrame::FFlatGameFrame(const FCrowdLayout& Layout) : EnergySources(Layout.EnergySources)
{
	for (size_t Index = 0; Index < Layout.Enemies.size(); ++Index)
	{
		// Each enemy takes two draws, scale first and cooldown second. The scale runs from 1 to
		// 1.15, so radii run from 34 to 39.1.
		const float Scale = 1.f + DrawFraction() * MaxExtraScale;
		FPawn Pawn;
		Pawn.X = Layout.Enemies[Index].X;
		Pawn.Y = Layout.Enemies[Index].Y;
		Pawn.Yaw = Layout.EnemyYaws[Index];
		Pawn.Radius = EnemyRadius * Scale;
		Pawn.HalfHeight = EnemyHalfHeight * Scale;
		// Stands the capsule on the ground at height 0; the layout's own Z is not used.
		Pawn.Z = Pawn.HalfHeight;
		Pawns.push_back(Pawn);
		FEnemy Enemy;
		Enemy.AttackCooldown = DrawFraction() * MaxSwingCooldown;
		Enemies.push_back(Enemy);
	}
	// Equals the number of enemies: a pawn index below it is also an enemy index, and player P is
	// pawn FirstPlayer + P.
	FirstPlayer = static_cast<int32_t>(Pawns.size());
	std::vector<FCrowdLayout::FPoint> PlayerPoints = Layout.PlacedPlayers;
	PlayerPoints.push_back(Layout.PlayerStart);
	for (const FCrowdLayout::FPoint& Point : PlayerPoints)
	{
		FPawn Pawn;
		Pawn.X = Point.X;
		Pawn.Y = Point.Y;
		Pawn.Z = PlayerHalfHeight;
		Pawn.Radius = PlayerRadius;
		Pawn.HalfHeight = PlayerHalfHeight;
		Pawns.push_back(Pawn);
		Players.emplace_back();
	}

	// Overlapping capsules are less than two of the widest radii apart: with
	// cells that wide they share a cell or neighbouring ones.
	CellSize = 2.f * std::max(PlayerRadius, EnemyRadius * (1.f + MaxExtraScale));
	// With a cell size of 84, 8000 / 84 rounds up to 96 cells, and the 2 more form a border for
	// pawns beyond the map's edge, 98 in all.
	CellsPerSide = static_cast<int32_t>(std::ceil(2.f * FCrowdLayout::MapHalfSize / CellSize)) + 2;
	// One entry more than there are cells, so that the last cell also has a following start to
	// mark its end.
	CellStarts.resize(static_cast<size_t>(CellsPerSide) * static_cast<size_t>(CellsPerSide) + 1);
	PawnsByCell.resize(Pawns.size());
	CellOfPawn.resize(Pawns.size());
}

// Steps a linear congruential generator and returns bits 16 to 30 as a fraction from 0 to 1, both
// ends included. The low bits are passed over because they repeat after short periods in such a
// generator.
float FFlatGameFrame::DrawFraction()
{
	RandomState = RandomState * 214013u + 2531011u;
	return static_cast<float>((RandomState >> 16) & 0x7FFF) * RandomScale;
}

void FFlatGameFrame::Tick(float DeltaSeconds)
{
	const int32_t PawnCount = static_cast<int32_t>(Pawns.size());
	for (int32_t Index = 0; Index < FirstPlayer; ++Index)
	{
		TickEnemy(Index, DeltaSeconds);
	}
	for (int32_t Index = FirstPlayer; Index < PawnCount; ++Index)
	{
		TickPlayer(Index - FirstPlayer, DeltaSeconds);
	}
	// Walking waits until all have decided, so every enemy measures its distance to players where
	// the last frame left them.
	for (FPawn& Pawn : Pawns)
	{
		Walk(Pawn, DeltaSeconds);
	}
	ResolveBlocking();
}

void FFlatGameFrame::TickPlayer(int32_t Index, float DeltaSeconds)
{
	FPlayer& Player = Players[static_cast<size_t>(Index)];
	const FPawn& Pawn = Pawns[static_cast<size_t>(FirstPlayer + Index)];
	Player.TimeSinceDeath += DeltaSeconds;
	for (const FCrowdLayout::FPoint& Source : EnergySources)
	{
		const float DX = Source.X - Pawn.X;
		const float DY = Source.Y - Pawn.Y;
		const float DZ = Source.Z - Pawn.Z;
		// Each source in reach adds its own share, so two recharge twice as fast; one alone fills
		// an empty player in 5 seconds. A player's centre is 96 above the sources, which cuts the
		// reach along the ground to about 388.
		if (DX * DX + DY * DY + DZ * DZ < RechargeReachSquared)
		{
			Player.Energy = std::min(Player.Energy + DeltaSeconds * RechargePerSecond, FullEnergy);
		}
	}
	// Players take no input here: their animation speed eases toward standing.
	Player.AnimSpeed += (0.f - Player.AnimSpeed) * SpeedSmoothing;
	// Tested before the time is advanced, so the attack pose clears one frame after the limit is
	// passed.
	if (Player.TimeSinceAttack > AttackShownSeconds)
	{
		Player.AnimAttack = 0;
	}
	Player.TimeSinceAttack += DeltaSeconds;
}

void FFlatGameFrame::TickEnemy(int32_t Index, float DeltaSeconds)
{
	FEnemy& Enemy = Enemies[static_cast<size_t>(Index)];
	FPawn& Pawn = Pawns[static_cast<size_t>(Index)];
	// Reads the input the last frame's Chase left, and so must come before the clearing below.
	// That input is the raw offset to the target, so the speed eases toward a distance in units,
	// not toward a value of at most 1.
	Enemy.AnimSpeed += (std::sqrt(Enemy.LastInputX * Enemy.LastInputX + Enemy.LastInputY * Enemy.LastInputY) - Enemy.AnimSpeed) * SpeedSmoothing;
	Enemy.LastInputX = 0.f;
	Enemy.LastInputY = 0.f;
	switch (Enemy.State)
	{
	case EEnemyState::Chasing:
		Chase(Index, DeltaSeconds);
		break;
	case EEnemyState::Swinging:
		// The pose shows for the first 0.2 seconds and the enemy stands until 0.6 have passed.
		// Resetting the timer lets the next swing count from zero.
		Enemy.AttackTimer += DeltaSeconds;
		Enemy.AnimAttack = Enemy.AttackTimer < SwingShownSeconds ? 1 : 0;
		if (Enemy.AttackTimer > SwingSeconds)
		{
			Enemy.State = EEnemyState::Chasing;
			Enemy.AttackTimer = 0.f;
		}
		break;
	case EEnemyState::Respawning:
		Enemy.RespawnTimer -= DeltaSeconds;
		if (Enemy.RespawnTimer < 0.f)
		{
			// Back on the ground at once: enemies die only to a player's attack, which no benchmark frame makes.
			Pawn.X = (DrawFraction() * 2.f - 1.f) * FCrowdLayout::MapHalfSize;
			Pawn.Y = (DrawFraction() * 2.f - 1.f) * FCrowdLayout::MapHalfSize;
			Pawn.bBlocks = true;
			Enemy.State = EEnemyState::Chasing;
			Enemy.RespawnTimer = 0.f;
			Enemy.AnimAttack = 0;
		}
		break;
	}
}

void FFlatGameFrame::Chase(int32_t Index, float DeltaSeconds)
{
	FEnemy& Enemy = Enemies[static_cast<size_t>(Index)];
	FPawn& Pawn = Pawns[static_cast<size_t>(Index)];
	int32_t Target = -1;
	float TargetDistanceSquared = NoTargetDistanceSquared;
	for (int32_t Player = 0; Player < static_cast<int32_t>(Players.size()); ++Player)
	{
		const FPawn& PlayerPawn = Pawns[static_cast<size_t>(FirstPlayer + Player)];
		const float DX = PlayerPawn.X - Pawn.X;
		const float DY = PlayerPawn.Y - Pawn.Y;
		const float DZ = PlayerPawn.Z - Pawn.Z;
		const float DistanceSquared = DX * DX + DY * DY + DZ * DZ;
		// Strictly less, so of two players equally near the one with the lower index is chosen.
		if (DistanceSquared < TargetDistanceSquared)
		{
			Target = Player;
			TargetDistanceSquared = DistanceSquared;
		}
	}
	if (Target < 0 || TargetDistanceSquared >= ChaseReachSquared)
	{
		return;
	}
	const FPawn& TargetPawn = Pawns[static_cast<size_t>(FirstPlayer + Target)];
	const float OffsetX = TargetPawn.X - Pawn.X;
	const float OffsetY = TargetPawn.Y - Pawn.Y;
	// Between 300 and 1000 units the enemy only walks. The full offset serves as input because
	// Walk cuts it to length 1.
	if (TargetDistanceSquared > SwingReachSquared)
	{
		Pawn.InputX += OffsetX;
		Pawn.InputY += OffsetY;
		Enemy.LastInputX += OffsetX;
		Enemy.LastInputY += OffsetY;
		return;
	}
	// The cooldown runs only here, within 300 units of a target; it stands still while the enemy
	// walks or swings.
	Enemy.AttackCooldown -= DeltaSeconds;
	if (Enemy.AttackCooldown <= 0.f)
	{
		// Swings before turning, so the blow uses the facing left by the previous frame.
		Swing(Index);
	}
	Pawn.Yaw = std::atan2(OffsetY, OffsetX) * DegreesPerRadian;
}

void FFlatGameFrame::Swing(int32_t Index)
{
	FEnemy& Enemy = Enemies[static_cast<size_t>(Index)];
	const FPawn& Pawn = Pawns[static_cast<size_t>(Index)];
	Enemy.State = EEnemyState::Swinging;
	// Drawn at the swing's start but counted down only once chasing resumes, so swings lie at
	// least 0.6 seconds apart.
	Enemy.AttackCooldown = DrawFraction() * MaxSwingCooldown;
	const float FacingX = std::cos(Pawn.Yaw / DegreesPerRadian);
	const float FacingY = std::sin(Pawn.Yaw / DegreesPerRadian);
	for (int32_t Player = 0; Player < static_cast<int32_t>(Players.size()); ++Player)
	{
		const FPawn& PlayerPawn = Pawns[static_cast<size_t>(FirstPlayer + Player)];
		const float DX = PlayerPawn.X - Pawn.X;
		const float DY = PlayerPawn.Y - Pawn.Y;
		const float DZ = PlayerPawn.Z - Pawn.Z;
		// Hits every player in reach, not just the target. The reach of 200 is shorter than the
		// 300 that starts a swing, so one begun at 250 hits nobody. FacingX and FacingY form a
		// unit vector, so the second test asks for more than 0.5 units ahead, not for an angle.
		if (DX * DX + DY * DY + DZ * DZ < MeleeReachSquared && FacingX * DX + FacingY * DY > MeleeMinAhead)
		{
			HitPlayer(Player);
		}
	}
}

void FFlatGameFrame::HitPlayer(int32_t Index)
{
	float& Energy = Players[static_cast<size_t>(Index)].Energy;
	// From full, three hits leave 0.75, 0.5 and 0.25; the fourth finds energy not above the cost
	// and refills it, so it never reaches zero.
	Energy = Energy > EnemyHitCost ? Energy - EnemyHitCost : FullEnergy;
}

void FFlatGameFrame::Walk(FPawn& Pawn, float DeltaSeconds) const
{
	float InputX = Pawn.InputX;
	float InputY = Pawn.InputY;
	// Input counts for one frame only; left in place, it would add up with the next frame's.
	Pawn.InputX = 0.f;
	Pawn.InputY = 0.f;
	float InputSize = std::sqrt(InputX * InputX + InputY * InputY);
	// Longer input is cut to length 1 and shorter input is kept, so half input asks for half the
	// walking speed.
	if (InputSize > 1.f)
	{
		InputX /= InputSize;
		InputY /= InputSize;
		InputSize = 1.f;
	}
	const float Speed = std::sqrt(Pawn.VelocityX * Pawn.VelocityX + Pawn.VelocityY * Pawn.VelocityY);
	const float MaxInputSpeed = InputSize > SmallInput ? MaxWalkSpeed * InputSize : 0.f;
	// Speed is above zero in this branch, since MaxInputSpeed is never negative, so the divisions
	// by it hold. At 600 without input, a frame of 1/60 second takes off (4800 + 2048) / 60,
	// leaving about 486.
	if (Speed > MaxInputSpeed)
	{
		// Friction and braking slow the pawn down to what the input asks, never backwards.
		const float DirectionX = Pawn.VelocityX / Speed;
		const float DirectionY = Pawn.VelocityY / Speed;
		const float BrakedX = Pawn.VelocityX - (Pawn.VelocityX * GroundFriction + DirectionX * BrakingDeceleration) * DeltaSeconds;
		const float BrakedY = Pawn.VelocityY - (Pawn.VelocityY * GroundFriction + DirectionY * BrakingDeceleration) * DeltaSeconds;
		// A dot product of zero or less means that braking would stop or reverse the pawn. It then
		// takes exactly the speed its input asks for, which is zero without input.
		const bool bStops = BrakedX * Pawn.VelocityX + BrakedY * Pawn.VelocityY <= 0.f;
		if (bStops || std::sqrt(BrakedX * BrakedX + BrakedY * BrakedY) < MaxInputSpeed)
		{
			Pawn.VelocityX = DirectionX * MaxInputSpeed;
			Pawn.VelocityY = DirectionY * MaxInputSpeed;
		}
		else
		{
			Pawn.VelocityX = BrakedX;
			Pawn.VelocityY = BrakedY;
		}
	}
	else if (InputSize > SmallInput)
	{
		// Friction turns the velocity toward the input, then the input accelerates it.
		const float DirectionX = InputX / InputSize;
		const float DirectionY = InputY / InputSize;
		// At 1/60 second this turns about 13 percent of the way; the cap keeps frames longer than
		// 0.125 seconds from turning past the input's direction.
		const float Turn = std::min(DeltaSeconds * GroundFriction, 1.f);
		float NewX = Pawn.VelocityX - (Pawn.VelocityX - DirectionX * Speed) * Turn + DirectionX * MaxAcceleration * InputSize * DeltaSeconds;
		float NewY = Pawn.VelocityY - (Pawn.VelocityY - DirectionY * Speed) * Turn + DirectionY * MaxAcceleration * InputSize * DeltaSeconds;
		const float NewSpeed = std::sqrt(NewX * NewX + NewY * NewY);
		if (NewSpeed > MaxInputSpeed)
		{
			NewX *= MaxInputSpeed / NewSpeed;
			NewY *= MaxInputSpeed / NewSpeed;
		}
		Pawn.VelocityX = NewX;
		Pawn.VelocityY = NewY;
	}
	Pawn.X += Pawn.VelocityX * DeltaSeconds;
	Pawn.Y += Pawn.VelocityY * DeltaSeconds;
	if (InputSize > SmallInput)
	{
		const float TargetYaw = std::atan2(InputY, InputX) * DegreesPerRadian;
		const float Difference = NormalizeAxis(TargetYaw - Pawn.Yaw);
		// At most 6 degrees in a frame of 1/60 second. Within that, the yaw snaps to the target,
		// which avoids swinging back and forth around it.
		const float MaxStep = YawRate * DeltaSeconds;
		Pawn.Yaw = std::abs(Difference) <= MaxStep ? TargetYaw : Pawn.Yaw + (Difference > 0.f ? MaxStep : -MaxStep);
	}
}

// Cell 0 is the border, so -4000 falls in cell 1 and 4000 in cell 96. Pawns farther out are
// clamped into the border cells, which keeps near pawns in the same or neighbouring cells.
int32_t FFlatGameFrame::CellOf(float X, float Y) const
{
	const auto Axis = [this](float Coordinate)
	{
		const int32_t Cell = static_cast<int32_t>(std::floor((Coordinate + FCrowdLayout::MapHalfSize) / CellSize)) + 1;
		return std::clamp(Cell, 0, CellsPerSide - 1);
	};
	return Axis(Y) * CellsPerSide + Axis(X);
}

void FFlatGameFrame::ResolveBlocking()
{
	// Sorted by cell afresh each frame: a count per cell, then a place per pawn.
	std::fill(CellStarts.begin(), CellStarts.end(), 0);
	const int32_t PawnCount = static_cast<int32_t>(Pawns.size());
	for (int32_t Index = 0; Index < PawnCount; ++Index)
	{
		const FPawn& Pawn = Pawns[static_cast<size_t>(Index)];
		// A pawn that does not block gets -1 and is left out of the counts, the placing and the
		// pair search.
		const int32_t Cell = Pawn.bBlocks ? CellOf(Pawn.X, Pawn.Y) : -1;
		CellOfPawn[static_cast<size_t>(Index)] = Cell;
		if (Cell >= 0)
		{
			++CellStarts[static_cast<size_t>(Cell)];
		}
	}
	// Running sums turn each count into the end of its cell: counts 2, 0, 3 become 2, 2, 5.
	// Placing then counts each end down to its start, giving 0, 2, 2, while the extra last entry
	// keeps the total.
	for (size_t Cell = 1; Cell < CellStarts.size(); ++Cell)
	{
		CellStarts[Cell] += CellStarts[Cell - 1];
	}
	// Placed from the last pawn back, so that each cell's start ends where it
	// belongs and its pawns stay in order.
	for (int32_t Index = PawnCount - 1; Index >= 0; --Index)
	{
		const int32_t Cell = CellOfPawn[static_cast<size_t>(Index)];
		if (Cell >= 0)
		{
			PawnsByCell[static_cast<size_t>(--CellStarts[static_cast<size_t>(Cell)])] = Index;
		}
	}
	// Cells are not updated as pawns are pushed, so one moved into another cell is filed there
	// only in the next frame.
	for (int32_t Index = 0; Index < PawnCount; ++Index)
	{
		const int32_t Cell = CellOfPawn[static_cast<size_t>(Index)];
		if (Cell < 0)
		{
			continue;
		}
		const int32_t CellX = Cell % CellsPerSide;
		const int32_t CellY = Cell / CellsPerSide;
		for (int32_t NeighbourY = std::max(CellY - 1, 0); NeighbourY <= std::min(CellY + 1, CellsPerSide - 1); ++NeighbourY)
		{
			for (int32_t NeighbourX = std::max(CellX - 1, 0); NeighbourX <= std::min(CellX + 1, CellsPerSide - 1); ++NeighbourX)
			{
				const size_t Neighbour = static_cast<size_t>(NeighbourY * CellsPerSide + NeighbourX);
				// Each pair once, the earlier pawn first.
				for (int32_t Slot = CellStarts[Neighbour]; Slot < CellStarts[Neighbour + 1]; ++Slot)
				{
					const int32_t Other = PawnsByCell[static_cast<size_t>(Slot)];
					if (Other > Index)
					{
						PushApart(Pawns[static_cast<size_t>(Index)], Pawns[static_cast<size_t>(Other)]);
					}
				}
			}
		}
	}
}

// Treats the pawns as upright cylinders, where mere touching is no overlap, and moves each by half
// the overlap along the ground. Two of radius 34 standing 50 apart overlap by 18, so each moves 9.
void FFlatGameFrame::PushApart(FPawn& A, FPawn& B) const
{
	const float DX = B.X - A.X;
	const float DY = B.Y - A.Y;
	const float MinDistance = A.Radius + B.Radius;
	const float DistanceSquared = DX * DX + DY * DY;
	if (DistanceSquared >= MinDistance * MinDistance || std::abs(B.Z - A.Z) >= A.HalfHeight + B.HalfHeight)
	{
		return;
	}
	const float Distance = std::sqrt(DistanceSquared);
	// Pawns on the very same spot have no direction between them: part them along X.
	const bool bApart = Distance > SmallInput;
	const float HalfPush = 0.5f * (MinDistance - Distance);
	const float PushX = (bApart ? DX / Distance : 1.f) * HalfPush;
	const float PushY = (bApart ? DY / Distance : 0.f) * HalfPush;
	A.X -= PushX;
	A.Y -= PushY;
	B.X += PushX;
	B.Y += PushY;
}

/*
 * Tallies deaths and kills by comparing each character's state with the one stored at the previous
 * observation, and formats the totals as one line. The maps keyed by object carry that state
 * along, so a change that comes and goes between two observations is not counted.
 */
#include "GameStats.h"

#include "Engine/World.h"
#include "GameFramework/PlayerController.h"
#include "quon/npcCharacter.h"
#include "quon/quonCharacter.h"

#include <cstdio>

namespace
{
	// True when the value changed to Target since the last observation; the
	// first observation of an object only records it.
	template <typename TValue>
	bool TurnedTo(std::map<const UObject*, TValue>& Previous, const UObject* Object, TValue Value, TValue Target)
	{
		const auto [Entry, bInserted] = Previous.try_emplace(Object, Value);
		// Entry still holds the previous value here, since try_emplace leaves an existing entry
		// alone. With Target true, the values false, true, true count once, at the second.
		const bool bTurned = !bInserted && Entry->second != Target && Value == Target;
		Entry->second = Value;
		return bTurned;
	}
}

void FGameStats::Observe()
{
	ForEachObjectOfClass(AquonCharacter::StaticClass(), [this](const UObject* Object)
	{
		Deaths += TurnedTo(PlayerDead, Object, static_cast<const AquonCharacter*>(Object)->bIsDead, true) ? 1 : 0;
	});
	ForEachObjectOfClass(AnpcCharacter::StaticClass(), [this](const UObject* Object)
	{
		const int32 State = static_cast<const AnpcCharacter*>(Object)->AiState;
		Kills += TurnedTo(EnemyState, Object, State, static_cast<int32>(AnpcCharacter::Respawning)) ? 1 : 0;
	});
}

std::string FGameStats::FormatSummary(int32 Frames, const UWorld& World) const
{
	const APlayerController* Controller = World.GetFirstPlayerController();
	const AquonCharacter* Player = Controller ? Cast<AquonCharacter>(Controller->GetPawn()) : nullptr;
	// Without a controller, or with a pawn of another class, both scores print as 0.
	const int32 Score = Player ? Player->CurrentScore : 0;
	const int32 HighScore = Player && Player->HudWidget ? Player->HudWidget->HighScore : 0;
	char Line[160];
	std::snprintf(Line, sizeof(Line), "frames=%d seconds=%.3f score=%d highScore=%d deaths=%d kills=%d", Frames, GameSeconds, Score,
		HighScore, Deaths, Kills);
	return Line;
}

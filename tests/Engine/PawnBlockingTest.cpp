/*
 * Tests how overlapping pawn capsules are pushed apart in the horizontal plane. Most tests stand
 * characters on the floor, tick the world and then measure distances between capsule centres,
 * where two capsules that just touch are twice the radius apart. The last test calls
 * FPawnBlockingGrid directly, to count its pair tests and to see that a crowd on one spot gets
 * finite, changed positions.
 */
#include "EngineWorldFixture.h"
#include "PawnBlockingGrid.h"

#include <cmath>
#include <utility>
#include <vector>

namespace
{
	struct FSpot
	{
		float X;
		float Y;
	};

	float HorizontalDistance(const AActor& A, const AActor& B)
	{
		// Height is left out, so a capsule 500 units up and 10 units aside counts as 10 away.
		return (A.GetActorLocation() - B.GetActorLocation()).Size2D();
	}
}

class PawnBlockingTest : public EngineWorldTest
{
protected:
	// Read from the class default object, so the expected distances follow the default capsule
	// size instead of repeating a number.
	float Radius() const { return ACharacter::StaticClass()->GetDefaultObject<ACharacter>()->GetCapsuleComponent()->GetScaledCapsuleRadius(); }
};

TEST_F(PawnBlockingTest, OverlappingPawnsArePushedApartEvenly)
{
	// Pairs on either side of cell borders, far from the origin and on the very same spot.
	const FSpot Cases[][2] = {
		{{0.f, 0.f}, {30.f, 0.f}},
		{{-1.f, 0.f}, {1.f, 0.f}},
		{{-100.f, -100.f}, {-60.f, -80.f}},
		{{100000.f, -50000.f}, {100000.f, -49950.f}},
		{{500.f, 500.f}, {500.f, 500.f}},
	};
	for (const auto& Case : Cases)
	{
		ACharacter* A = SpawnStandingCharacter(Case[0].X, Case[0].Y);
		ACharacter* B = SpawnStandingCharacter(Case[1].X, Case[1].Y);
		// An even push keeps the midpoint. The pair at X 0 and 30 has its midpoint at 15 and must
		// end one radius to either side of it. For the pair on one spot no direction is given, so
		// the test checks distance and midpoint and leaves the direction open.
		const FVector MidpointBefore = (A->GetActorLocation() + B->GetActorLocation()) * 0.5f;

		World->Tick(0.01f);

		EXPECT_NEAR(HorizontalDistance(*A, *B), 2.f * Radius(), 1e-2f) << Case[0].X << "," << Case[0].Y;
		const FVector MidpointAfter = (A->GetActorLocation() + B->GetActorLocation()) * 0.5f;
		EXPECT_NEAR(MidpointAfter.X, MidpointBefore.X, 1e-2f);
		EXPECT_NEAR(MidpointAfter.Y, MidpointBefore.Y, 1e-2f);
		// Both must go before the next case: the first two cases lie around the origin, and
		// leftover pawns there would push the new pair.
		A->Destroy();
		B->Destroy();
	}
}

TEST_F(PawnBlockingTest, PairsFarApartInCellsThatShareATableSlotArePushedApart)
{
	// A thousand cells apart and in one row, so that the grid folds their cells
	// onto shared slots; each pair straddles a cell border.
	constexpr int32 PairCount = 4;
	const float CellWidth = 2.f * Radius();
	std::vector<std::pair<ACharacter*, ACharacter*>> Pairs;
	for (int32 Index = 0; Index < PairCount; ++Index)
	{
		// The borders lie at 1, 1025, 2049 and 3073 cell widths. Each pair stands 10 units to
		// either side of its border, so it starts 20 units apart in two neighbouring cells.
		const float Border = static_cast<float>(Index) * 1024.f * CellWidth + CellWidth;
		Pairs.emplace_back(SpawnStandingCharacter(Border - 10.f, 10.f), SpawnStandingCharacter(Border + 10.f, 10.f));
	}

	World->Tick(0.01f);

	for (const auto& [A, B] : Pairs)
	{
		EXPECT_NEAR(HorizontalDistance(*A, *B), 2.f * Radius(), 1e-2f) << A->GetActorLocation().X;
	}
}

TEST_F(PawnBlockingTest, PawnsBlockOnlyWhenBothBlockTheOther)
{
	struct FCase
	{
		ECollisionResponse AResponse;
		ECollisionResponse BResponse;
		bool bExpectPushed;
	};
	const FCase Cases[] = {
		{ECR_Block, ECR_Block, true},
		{ECR_Ignore, ECR_Block, false},
		{ECR_Block, ECR_Ignore, false},
		{ECR_Overlap, ECR_Block, false},
	};
	for (const FCase& Case : Cases)
	{
		ACharacter* A = SpawnStandingCharacter(0.f, 0.f);
		ACharacter* B = SpawnStandingCharacter(20.f, 0.f);
		// Set after spawning and before the first tick, so no push has happened yet under the
		// default responses.
		A->GetCapsuleComponent()->SetCollisionResponseToChannel(ECC_Pawn, Case.AResponse);
		B->GetCapsuleComponent()->SetCollisionResponseToChannel(ECC_Pawn, Case.BResponse);

		World->Tick(0.01f);

		// The pair starts 20 units apart; the threshold of 21 leaves one unit of slack, so
		// rounding does not count as a push.
		EXPECT_EQ(HorizontalDistance(*A, *B) > 21.f, Case.bExpectPushed) << int(Case.AResponse) << " " << int(Case.BResponse);
		A->Destroy();
		B->Destroy();
	}
}

TEST_F(PawnBlockingTest, APawnWalksThroughACapsuleThatIgnoresPawns)
{
	ACharacter* Walker = SpawnStandingCharacter(0.f, 0.f);
	ACharacter* Body = SpawnStandingCharacter(300.f, 0.f);
	Body->GetCapsuleComponent()->SetCollisionResponseToChannel(ECC_Pawn, ECR_Ignore);
	for (int32 Frame = 0; Frame < 120; ++Frame)
	{
		Walker->AddMovementInput(FVector(1.f, 0.f, 0.f));
		World->Tick(1.f / 60.f);
	}
	// 120 frames of 1/60 second make two seconds of walking, enough to end far beyond the body at
	// 300, which must not have moved at all.
	EXPECT_GT(Walker->GetActorLocation().X, 600.f);
	EXPECT_FLOAT_EQ(Body->GetActorLocation().X, 300.f);

	// Blocking again, the body stops the walker at its side (and gives way a little).
	Body->GetCapsuleComponent()->SetCollisionResponseToChannel(ECC_Pawn, ECR_Block);
	// Starts the second walk from rest at the old spot, keeping the standing height; otherwise the
	// walker would begin beyond the body with its earlier speed.
	Walker->SetActorLocation(FVector(0.f, 0.f, Walker->GetActorLocation().Z));
	Walker->GetCharacterMovement()->Velocity = FVector();
	for (int32 Frame = 0; Frame < 120; ++Frame)
	{
		Walker->AddMovementInput(FVector(1.f, 0.f, 0.f));
		World->Tick(1.f / 60.f);
	}
	// Needed beside the distance check, which has no sign and would also accept a walker that had
	// come out on the far side.
	EXPECT_LT(Walker->GetActorLocation().X, Body->GetActorLocation().X);
	EXPECT_NEAR(HorizontalDistance(*Walker, *Body), 2.f * Radius(), 1.f);
}

TEST_F(PawnBlockingTest, CapsulesAtDifferentHeightsDoNotBlock)
{
	World->BeginPlay();
	ACharacter* Ground = SpawnStandingCharacter(0.f, 0.f);
	ACharacter* Flyer = SpawnStandingCharacter(10.f, 0.f);
	// Flying keeps gravity from acting on the raised character during the tick.
	Flyer->GetCharacterMovement()->SetMovementMode(MOVE_Flying);
	Flyer->SetActorLocation(FVector(10.f, 0.f, 500.f));

	World->Tick(0.01f);

	EXPECT_FLOAT_EQ(HorizontalDistance(*Ground, *Flyer), 10.f);
}

TEST_F(PawnBlockingTest, ACrowdEndsWithNoBlockingPairOverlapping)
{
	// A dense block of pawns, some pairs straddling cell borders.
	std::vector<ACharacter*> Crowd;
	for (int32 Row = 0; Row < 6; ++Row)
	{
		for (int32 Column = 0; Column < 6; ++Column)
		{
			// Six by six pawns, 50 units apart, with X and Y running from -100 to 150.
			Crowd.push_back(SpawnStandingCharacter(Column * 50.f - 100.f, Row * 50.f - 100.f));
		}
	}
	// One second of frames, because parting one pair can press a pawn into its next neighbour, so
	// a crowd may need several rounds to settle.
	RunFrames(60, 1.f / 60.f);

	float Closest = 1e9f;
	for (size_t I = 0; I < Crowd.size(); ++I)
	{
		for (size_t J = I + 1; J < Crowd.size(); ++J)
		{
			Closest = FMath::Min(Closest, HorizontalDistance(*Crowd[I], *Crowd[J]));
		}
	}
	// Looks at the closest of all 630 pairs and allows it one unit of remaining overlap.
	EXPECT_GT(Closest, 2.f * Radius() - 1.f);
}

TEST_F(PawnBlockingTest, ACrowdOnOneSpotCostsABoundedNumberOfTestsPerCapsule)
{
	// Every pair of this crowd overlaps: testing them all would take half a million tests.
	constexpr int32 CrowdSize = 1000;
	TArray<UCapsuleComponent*> Capsules;
	for (int32 Index = 0; Index < CrowdSize; ++Index)
	{
		Capsules.Add(SpawnStandingCharacter(40.f, 40.f)->GetCapsuleComponent());
	}

	FPawnBlockingGrid Grid;
	// Called directly on fresh capsules, with no world tick before it, so all of them still share
	// one spot and the count covers a single pass.
	Grid.ResolveOverlaps(Capsules);

	// The limit grows linearly with the crowd, whereas testing all pairs would take 1000 * 999 / 2
	// = 499500 tests.
	EXPECT_LE(Grid.GetPairTestCount(), int64{CrowdSize} * FPawnBlockingGrid::MaxTestsPerCell);
	for (const UCapsuleComponent* Capsule : Capsules)
	{
		const FVector Location = Capsule->GetComponentLocation();
		// Capsules on one spot have a zero offset, and normalizing that could give NaN. This has
		// to come before the next check, since NaN also compares unequal to 40.
		ASSERT_TRUE(std::isfinite(Location.X) && std::isfinite(Location.Y));
		EXPECT_NE(Location.X, 40.f);
	}
}

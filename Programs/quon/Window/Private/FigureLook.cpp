/*
 * Decides how a character is drawn so that it does not get in the way of the camera. Choose
 * measures the gap from the camera to the capsule's surface and takes the first rule that fits,
 * from hidden through see-through and outline to solid. Its distances to capsules come from one
 * segment routine, in which the camera counts as a segment of no length.
 */
#include "FigureLook.h"

namespace
{
	struct FSegment
	{
		FVector Start;
		FVector End;
	};

	// The line between a capsule's two cap centres.
	FSegment CapsuleAxis(const FCharacterFigure& Figure)
	{
		// A half height of 90 and a radius of 30 put the cap centres 60 from the middle. A radius
		// as large as the half height leaves a single point.
		const FVector HalfAxis = Figure.Rotation.GetUpAxis() * FMath::Max(Figure.HalfHeight - Figure.Radius, 0.f);
		return FSegment{ Figure.Location - HalfAxis, Figure.Location + HalfAxis };
	}

	// Between the closest two points of two segments, either of which may be a single point.
	float Distance(const FSegment& First, const FSegment& Second)
	{
		constexpr float Tiny = 1.e-6f;
		const FVector FirstDirection = First.End - First.Start;
		const FVector SecondDirection = Second.End - Second.Start;
		const FVector Between = First.Start - Second.Start;
		const float FirstLengthSquared = FirstDirection.SizeSquared();
		const float SecondLengthSquared = SecondDirection.SizeSquared();
		const float FirstAlong = FVector::DotProduct(FirstDirection, Between);
		const float SecondAlong = FVector::DotProduct(SecondDirection, Between);
		float FirstShare = 0.f;
		float SecondShare = 0.f;
		// A segment this short counts as a point, which avoids dividing by its length; the other
		// segment then gets that point's clamped projection.
		if (FirstLengthSquared <= Tiny)
		{
			SecondShare = SecondLengthSquared <= Tiny ? 0.f : FMath::Clamp(SecondAlong / SecondLengthSquared, 0.f, 1.f);
		}
		else if (SecondLengthSquared <= Tiny)
		{
			FirstShare = FMath::Clamp(-FirstAlong / FirstLengthSquared, 0.f, 1.f);
		}
		else
		{
			const float Cross = FVector::DotProduct(FirstDirection, SecondDirection);
			const float Denominator = FirstLengthSquared * SecondLengthSquared - Cross * Cross;
			// The denominator nears zero for parallel segments, where the first one's start serves
			// as well as any point to begin from. Scaling the limit by both lengths makes the test
			// depend on the angle alone.
			FirstShare = Denominator > Tiny * FirstLengthSquared * SecondLengthSquared ? FMath::Clamp((Cross * SecondAlong - FirstAlong * SecondLengthSquared) / Denominator, 0.f, 1.f) : 0.f;
			SecondShare = (Cross * FirstShare + SecondAlong) / SecondLengthSquared;
			if (SecondShare < 0.f || SecondShare > 1.f)
			{
				// The second point fell outside its segment, so it moves to the nearer end and the
				// first is found anew from there. For (0,0,0)-(10,0,0) and (4,3,0)-(4,8,0) the
				// share -0.6 becomes 0, the first stays 0.4 and the distance is 3.
				SecondShare = FMath::Clamp(SecondShare, 0.f, 1.f);
				FirstShare = FMath::Clamp((Cross * SecondShare - FirstAlong) / FirstLengthSquared, 0.f, 1.f);
			}
		}
		const FVector OnFirst = First.Start + FirstDirection * FirstShare;
		const FVector OnSecond = Second.Start + SecondDirection * SecondShare;
		return (OnFirst - OnSecond).Size();
	}

	// Stands between the camera and the player's body, closer to the camera than the player's front.
	bool BlocksViewOfPlayer(const FCharacterFigure& Figure, const FVector& Camera, const FCharacterFigure& Player)
	{
		const bool bInSightLine = Distance(CapsuleAxis(Figure), FSegment{ Camera, Player.Location }) < Figure.Radius + Player.Radius;
		// The sight line ends at the player's centre, so figures just behind the player can touch
		// it too. With the player 500 away and a radius of 30, only centres nearer than 470 block.
		return bInSightLine && (Figure.Location - Camera).Size() < (Player.Location - Camera).Size() - Player.Radius;
	}
}

EFigureLook FFigureLook::Choose(const FCharacterFigure& Figure, const FVector& Camera, const FCharacterFigure* Player)
{
	// Negative when the camera is inside the capsule.
	const float SurfaceToCamera = Distance(CapsuleAxis(Figure), FSegment{ Camera, Camera }) - Figure.Radius;
	// Tested before the player's own rule, so the player also vanishes when too close.
	if (SurfaceToCamera < CameraClearance)
	{
		return EFigureLook::Hidden;
	}
	if (Figure.bIsPlayer)
	{
		return EFigureLook::SeeThrough;
	}
	if (SurfaceToCamera < OutlineDistance || (Player && BlocksViewOfPlayer(Figure, Camera, *Player)))
	{
		return EFigureLook::Outline;
	}
	return EFigureLook::Solid;
}

#pragma once

#include "EngineMinimal.h"
#include "EngineTestClasses.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

// A fresh world for each test, destroyed and collected afterwards.
class EngineWorldTest : public testing::Test
{
protected:
	void SetUp() override
	{
		static int32 WorldCount = 0;
		EngineTestLog().clear();
		World = UWorld::CreateWorld(FName(("EngineTestWorld" + std::to_string(++WorldCount)).c_str()));
	}

	void TearDown() override
	{
		World->DestroyWorld();
		CollectGarbage();
	}

	template <typename T = AActor>
	T* Spawn(UClass* Class, const FVector& Location = FVector(), const FRotator& Rotation = FRotator())
	{
		return World->SpawnActor<T>(Class, Location, Rotation);
	}

	// A character standing on the floor at X, Y, in a world that has begun play.
	ACharacter* SpawnStandingCharacter(float X, float Y)
	{
		if (!World->HasBegunPlay())
		{
			World->BeginPlay();
		}
		ACharacter* Character = Spawn<ACharacter>(ACharacter::StaticClass(), FVector(X, Y, 0.f));
		Character->SetActorLocation(FVector(X, Y, Character->GetCapsuleComponent()->GetScaledCapsuleHalfHeight()));
		return Character;
	}

	void RunFrames(int32 Count, float DeltaSeconds)
	{
		for (int32 Frame = 0; Frame < Count; ++Frame)
		{
			World->Tick(DeltaSeconds);
		}
	}

	UWorld* World = nullptr;
};

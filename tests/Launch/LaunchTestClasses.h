#pragma once

#include "EngineMinimal.h"

// An actor with one reflected property of each kind content may meet.
class ALaunchTestActor : public AActor
{
	DECLARE_CLASS(ALaunchTestActor, AActor, CLASS_None, CASTCLASS_None, "/Script/LaunchTests")
	DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(ALaunchTestActor)

public:
	explicit ALaunchTestActor(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	float Health = 10.f;
	int32 Count = 1;
	bool bArmed = false;
	UClass* PawnClass = nullptr; // meta class APawn
	UObject* Target = nullptr;
	float FixedRate = 45.f; // shown read-only
	int32 DefaultsOnly = 0; // editable on class defaults only
};

// A class whose default object looks content up in its constructor, as a game
// mode does: it shows whether content is reachable when class default objects are built.
class ALaunchFinderProbe : public AActor
{
	DECLARE_CLASS(ALaunchFinderProbe, AActor, CLASS_None, CASTCLASS_None, "/Script/LaunchTests")
	DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(ALaunchFinderProbe)

public:
	static constexpr const TCHAR* PawnAssetPath = TEXT("/Game/Probe/ProbePawn");

	explicit ALaunchFinderProbe(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// What the first construction found.
	static UClass*& FoundClass();
	static bool& bLookedUp();
};

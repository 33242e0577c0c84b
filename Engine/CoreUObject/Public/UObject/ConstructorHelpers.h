#pragma once

#include "UObject/SubclassOf.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/Loading.h"

namespace ConstructorHelpers
{
	// Stops with "FObjectFinders can't be used outside of constructors to find %s"
	// when no object is under construction.
	void CheckIfIsInConstructor(const TCHAR* ObjectToFind);
	// "/Game/A/B" names the class of the Blueprint asset B: "/Game/A/B.B_C".
	FString GetBlueprintClassPath(const TCHAR* PathName);
	// Loads the class with the base, roots it, and reports "CDO Constructor (%s): Failed to find %s\n" when it is not found.
	UClass* FindOrLoadClass(const TCHAR* PathName, UClass* BaseClass);

	// The constructor-time class finder: only inside a constructor.
	template <typename T>
	struct FClassFinder
	{
		TSubclassOf<T> Class;

		explicit FClassFinder(const TCHAR* ClassToFind)
		{
			CheckIfIsInConstructor(ClassToFind);
			Class = FindOrLoadClass(ClassToFind, T::StaticClass());
		}
	};
}

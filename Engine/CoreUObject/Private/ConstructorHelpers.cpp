/*
 * Turns a content path given in a constructor into a class, loading it if needed. FindOrLoadClass
 * completes the path, hands it to StaticLoadClass, and on failure logs which class was being
 * constructed and returns null. CheckIfIsInConstructor is a separate guard that FindOrLoadClass
 * does not call itself.
 */
#include "UObject/ConstructorHelpers.h"

#include "Misc/QuotedValue.h"

void ConstructorHelpers::CheckIfIsInConstructor(const TCHAR* ObjectToFind)
{
	const FObjectInitializer* Current = FObjectInitializer::GetCurrent();
	if (!Current || !Current->GetObj())
	{
		LowLevelFatalError("FObjectFinders can't be used outside of constructors to find %s", FString(ObjectToFind).ToUtf8().c_str());
	}
}

// "/Game/A/B" becomes "/Game/A/B.B_C"; a path that already contains a dot is returned unchanged.
FString ConstructorHelpers::GetBlueprintClassPath(const TCHAR* PathName)
{
	const FString Path(PathName);
	const std::u16string& Text = Path.ToU16();
	if (Text.find(u'.') != std::u16string::npos)
	{
		return Path;
	}
	const size_t LastSlash = Text.rfind(u'/');
	const std::u16string AssetName = LastSlash == std::u16string::npos ? Text : Text.substr(LastSlash + 1);
	return Path + FString(u".") + FString(AssetName) + FString(u"_C");
}

UClass* ConstructorHelpers::FindOrLoadClass(const TCHAR* PathName, UClass* BaseClass)
{
	const FString ClassPath = GetBlueprintClassPath(PathName);
	UClass* Class = StaticLoadClass(BaseClass, ClassPath);
	if (Class)
	{
		// Being in the root set keeps the class through collections even when no object refers to
		// it.
		Class->AddToRoot();
		return Class;
	}
	const FObjectInitializer* Current = FObjectInitializer::GetCurrent();
	const UClass* ConstructedClass = Current ? Current->GetClass() : nullptr;
	UE_LOG(LogUObjectGlobals, Error, "CDO Constructor (%s): Failed to find %s\n", ConstructedClass ? ConstructedClass->GetName().ToUtf8().c_str() : "None",
		ShortenValue(ClassPath.ToUtf8()).c_str());
	return nullptr;
}

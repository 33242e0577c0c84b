/*
 * Registers two actor classes with the object system by hand. Static objects hand over each
 * class's getter and its construct function before main runs; the construct function later marks
 * the class as native, adds its properties and links it. The constructors run after that, for
 * default objects and spawned actors alike, and the probe's first one also looks up a content
 * class.
 */
#include "LaunchTestClasses.h"

#include "UObject/ConstructorHelpers.h"

namespace
{
	constexpr EPropertyFlags EditableFlags = CPF_Edit | CPF_BlueprintVisible;

	// Returns true only to the call that has to add properties and link. The flag
	// CLASS_Constructed is set at once, so a later call for the same class returns false and
	// nothing is added twice.
	template <typename TClass>
	bool BeginConstruction(UClass* Class)
	{
		ForceObjectRegistration(Class);
		if (Class->HasAnyClassFlags(CLASS_Constructed))
		{
			return false;
		}
		Class->ClassFlags = Class->ClassFlags | CLASS_Native | CLASS_Constructed;
		// Static because the class is given its address; the template makes one for each TClass.
		static TCppClassTypeInfo<TClass> TypeInfo;
		Class->SetCppTypeInfo(&TypeInfo);
		return true;
	}

	UClass* Construct_UClass_ALaunchTestActor()
	{
		static UClass* Class = nullptr;
		if (!Class)
		{
			Class = ALaunchTestActor::StaticClass();
			if (BeginConstruction<ALaunchTestActor>(Class))
			{
				// CPF_DisableEditOnInstance is what makes a map's attempt to set this property on
				// a placed actor an error.
				NewNativeProperty<UIntProperty>(Class, TEXT("DefaultsOnly"), STRUCT_OFFSET(ALaunchTestActor, DefaultsOnly), EditableFlags | CPF_DisableEditOnInstance);
				NewNativeProperty<UFloatProperty>(Class, TEXT("FixedRate"), STRUCT_OFFSET(ALaunchTestActor, FixedRate), EditableFlags | CPF_BlueprintReadOnly | CPF_EditConst);
				NewNativeProperty<UObjectProperty>(Class, TEXT("Target"), STRUCT_OFFSET(ALaunchTestActor, Target), EditableFlags, UObject::StaticClass());
				NewNativeProperty<UClassProperty>(Class, TEXT("PawnClass"), STRUCT_OFFSET(ALaunchTestActor, PawnClass), EditableFlags, APawn::StaticClass(), UClass::StaticClass());
				// A bool is described by a setter and the object's size instead of an offset. The
				// setter gets untyped memory and finds the field by its byte offset.
				NewNativeBoolProperty(Class, TEXT("bArmed"), EditableFlags, [](void* Object, bool bValue) { *reinterpret_cast<bool*>(static_cast<uint8*>(Object) + offsetof(ALaunchTestActor, bArmed)) = bValue; }, sizeof(ALaunchTestActor));
				NewNativeProperty<UIntProperty>(Class, TEXT("Count"), STRUCT_OFFSET(ALaunchTestActor, Count), EditableFlags);
				NewNativeProperty<UFloatProperty>(Class, TEXT("Health"), STRUCT_OFFSET(ALaunchTestActor, Health), EditableFlags);
				// Linking comes last, when the properties above exist.
				Class->LinkWithDummyArchive(false);
			}
		}
		check(Class->GetClass());
		return Class;
	}

	UClass* Construct_UClass_ALaunchFinderProbe()
	{
		static UClass* Class = nullptr;
		if (!Class)
		{
			Class = ALaunchFinderProbe::StaticClass();
			if (BeginConstruction<ALaunchFinderProbe>(Class))
			{
				Class->LinkWithDummyArchive(false);
			}
		}
		check(Class->GetClass());
		return Class;
	}
}

IMPLEMENT_CLASS_GETTER(ALaunchTestActor, "LaunchTestActor")
static TClassCompiledInDefer<ALaunchTestActor> AutoInitializeALaunchTestActor(TEXT("ALaunchTestActor"), sizeof(ALaunchTestActor), 0x1A0C7E01u);
// Only records the construct function during static initialisation; the engine's start-up calls
// it.
static FCompiledInDefer Z_CompiledInDefer_ALaunchTestActor(Construct_UClass_ALaunchTestActor, &ALaunchTestActor::StaticClass, TEXT("ALaunchTestActor"), TEXT("/Script/LaunchTests"));

IMPLEMENT_CLASS_GETTER(ALaunchFinderProbe, "LaunchFinderProbe")
static TClassCompiledInDefer<ALaunchFinderProbe> AutoInitializeALaunchFinderProbe(TEXT("ALaunchFinderProbe"), sizeof(ALaunchFinderProbe), 0x1A0C7E02u);
static FCompiledInDefer Z_CompiledInDefer_ALaunchFinderProbe(Construct_UClass_ALaunchFinderProbe, &ALaunchFinderProbe::StaticClass, TEXT("ALaunchFinderProbe"), TEXT("/Script/LaunchTests"));

ALaunchTestActor::ALaunchTestActor(const FObjectInitializer& ObjectInitializer) : AActor(ObjectInitializer)
{
}

ALaunchFinderProbe::ALaunchFinderProbe(const FObjectInitializer& ObjectInitializer) : AActor(ObjectInitializer)
{
	// Looks up once per process. The flag is raised before the search, so an instance constructed
	// during the search would not start another. FoundClass stays null if nothing is found.
	if (!bLookedUp())
	{
		bLookedUp() = true;
		static ConstructorHelpers::FClassFinder<APawn> Finder(PawnAssetPath);
		FoundClass() = Finder.Class;
	}
}

UClass*& ALaunchFinderProbe::FoundClass()
{
	static UClass* Found = nullptr;
	return Found;
}

bool& ALaunchFinderProbe::bLookedUp()
{
	static bool bDone = false;
	return bDone;
}

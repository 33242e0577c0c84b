// Class objects, registration records and reflection data of the game's six classes.

#include "quon/quonClasses.h"

#include "EngineClassConstructors.h"
#include "UMGClassConstructors.h"
#include "UObject/NativeClassRegistration.h"
#include "quon/CharacterAnimInstance.h"
#include "quon/EnergySourceActor.h"
#include "quon/guiWidget.h"
#include "quon/npcCharacter.h"
#include "quon/quonCharacter.h"
#include "quon/quonGameMode.h"

// The names given to the getters drop the A or U prefix, while the registration records below keep
// the full C++ name.
IMPLEMENT_CLASS_GETTER(AEnergySourceActor, "EnergySourceActor")
IMPLEMENT_CLASS_GETTER(AquonCharacter, "quonCharacter")
IMPLEMENT_CLASS_GETTER(AquonGameMode, "quonGameMode")
IMPLEMENT_CLASS_GETTER(AnpcCharacter, "npcCharacter")
IMPLEMENT_CLASS_GETTER(UCharacterAnimInstance, "CharacterAnimInstance")
IMPLEMENT_CLASS_GETTER(UguiWidget, "guiWidget")

// Class registration records, queued in this order during static initialization.
static TClassCompiledInDefer<AEnergySourceActor> AutoInitializeAEnergySourceActor(TEXT("AEnergySourceActor"), sizeof(AEnergySourceActor), 0x6E1A4C02);
static TClassCompiledInDefer<AquonCharacter> AutoInitializeAquonCharacter(TEXT("AquonCharacter"), sizeof(AquonCharacter), 0x3B9D51F7);
static TClassCompiledInDefer<AquonGameMode> AutoInitializeAquonGameMode(TEXT("AquonGameMode"), sizeof(AquonGameMode), 0x91C2E8A5);
static TClassCompiledInDefer<AnpcCharacter> AutoInitializeAnpcCharacter(TEXT("AnpcCharacter"), sizeof(AnpcCharacter), 0x27F06B3D);
static TClassCompiledInDefer<UCharacterAnimInstance> AutoInitializeUCharacterAnimInstance(TEXT("UCharacterAnimInstance"), sizeof(UCharacterAnimInstance), 0xC4583A19);
static TClassCompiledInDefer<UguiWidget> AutoInitializeUguiWidget(TEXT("UguiWidget"), sizeof(UguiWidget), 0x5DA7F260);

namespace
{
	// Editable on defaults and instances; readable and writable from Blueprints.
	constexpr EPropertyFlags EditableReadWrite = CPF_Edit | CPF_BlueprintVisible | 0x0010000000000000;
	// Shown but not editable; read-only to Blueprints.
	constexpr EPropertyFlags VisibleReadOnly = CPF_Edit | CPF_BlueprintVisible | CPF_BlueprintReadOnly | CPF_EditConst | 0x0010000000000000;
	// Editable on class defaults only; read-only to Blueprints.
	constexpr EPropertyFlags DefaultsOnlyReadOnly =
		CPF_Edit | CPF_BlueprintVisible | CPF_BlueprintReadOnly | CPF_DisableEditOnInstance | 0x0004000000000000 | 0x0010000000000000;
	// An instanced subobject, shown but not editable; read-only to Blueprints.
	constexpr EPropertyFlags InstancedComponentReadOnly =
		CPF_Edit | CPF_BlueprintVisible | CPF_ExportObject | CPF_BlueprintReadOnly | CPF_EditConst | CPF_InstancedReference | 0x0040000000000000;

	// These pin each combination to its exact bits, so a changed CPF constant stops the build
	// instead of quietly altering the reflected flags. For example, 0x1 for Edit, 0x4 for
	// BlueprintVisible, 0x10 for BlueprintReadOnly and 0x20000 for EditConst give the low part
	// 0x20015.
	static_assert(EditableReadWrite == 0x0010000000000005 && VisibleReadOnly == 0x0010000000020015);
	static_assert(DefaultsOnlyReadOnly == 0x0014000000010015 && InstancedComponentReadOnly == 0x00400000000A001D);

	// The bit-setter of a native bool property: the engine finds the field's byte and bit with it.
	// It writes through the field's offset, since the scratch memory it is handed holds no
	// constructed object to cast to.
	template <int32 FieldOffset>
	void SetBoolProperty(void* Object, bool bValue)
	{
		*reinterpret_cast<bool*>(static_cast<uint8*>(Object) + FieldOffset) = bValue;
	}

	// The calls run against the header's order, from BaseLookUpRate back to CameraBoom, and a new
	// property has to go in at its mirrored place. Fields left out here, such as EnergyLevel and
	// CurrentScore, stay unknown to reflection and Blueprints.
	void CreateQuonCharacterProperties(UClass* OuterClass)
	{
		NewNativeProperty<UFloatProperty>(OuterClass, TEXT("BaseLookUpRate"), STRUCT_OFFSET(AquonCharacter, BaseLookUpRate), VisibleReadOnly);
		NewNativeProperty<UFloatProperty>(OuterClass, TEXT("BaseTurnRate"), STRUCT_OFFSET(AquonCharacter, BaseTurnRate), VisibleReadOnly);
		// A class property takes two classes: UguiWidget limits which classes may be chosen, and
		// UClass is the type of the stored value. The NoRegister getter names the widget class
		// without starting its construction in the middle of this one.
		NewNativeProperty<UClassProperty>(OuterClass, TEXT("UIClass"), STRUCT_OFFSET(AquonCharacter, UIClass), DefaultsOnlyReadOnly,
			Z_Construct_UClass_UguiWidget_NoRegister(), UClass::StaticClass());
		NewNativeProperty<UObjectProperty>(OuterClass, TEXT("FollowCamera"), STRUCT_OFFSET(AquonCharacter, FollowCamera), InstancedComponentReadOnly,
			Construct_UClass_UCameraComponent_NoRegister());
		NewNativeProperty<UObjectProperty>(OuterClass, TEXT("CameraBoom"), STRUCT_OFFSET(AquonCharacter, CameraBoom), InstancedComponentReadOnly,
			Construct_UClass_USpringArmComponent_NoRegister());
	}

	void CreateNpcCharacterProperties(UClass* OuterClass)
	{
		// The size of the whole class goes along with the setter because the setter writes at the
		// field's offset from the start of an object, so the memory it is handed must reach at
		// least that far.
		NewNativeBoolProperty(OuterClass, TEXT("IsEnemy"), EditableReadWrite, &SetBoolProperty<STRUCT_OFFSET(AnpcCharacter, IsEnemy)>, sizeof(AnpcCharacter));
	}

	// The quoted texts are the names Blueprint assets find these properties by. A C++ field can be
	// renamed freely, but changing its text cuts off the assets that use it.
	void CreateCharacterAnimInstanceProperties(UClass* OuterClass)
	{
		using ThisClass = UCharacterAnimInstance;
		// The offset is a template argument, which gives each field a setter of its own: a plain
		// function pointer has no room to carry an offset.
		NewNativeBoolProperty(OuterClass, TEXT("Dead"), EditableReadWrite, &SetBoolProperty<STRUCT_OFFSET(ThisClass, Dead)>, sizeof(ThisClass));
		NewNativeBoolProperty(OuterClass, TEXT("Falling"), EditableReadWrite, &SetBoolProperty<STRUCT_OFFSET(ThisClass, Falling)>, sizeof(ThisClass));
		NewNativeBoolProperty(OuterClass, TEXT("Flying"), EditableReadWrite, &SetBoolProperty<STRUCT_OFFSET(ThisClass, Flying)>, sizeof(ThisClass));
		NewNativeProperty<UIntProperty>(OuterClass, TEXT("Attack"), STRUCT_OFFSET(ThisClass, Attack), EditableReadWrite);
		NewNativeProperty<UFloatProperty>(OuterClass, TEXT("Speed"), STRUCT_OFFSET(ThisClass, Speed), EditableReadWrite);
	}

	void CreateGuiWidgetProperties(UClass* OuterClass)
	{
		NewNativeProperty<UIntProperty>(OuterClass, TEXT("HighScore"), STRUCT_OFFSET(UguiWidget, HighScore), EditableReadWrite);
		NewNativeProperty<UIntProperty>(OuterClass, TEXT("Score"), STRUCT_OFFSET(UguiWidget, Score), EditableReadWrite);
		NewNativeProperty<UFloatProperty>(OuterClass, TEXT("Energy"), STRUCT_OFFSET(UguiWidget, Energy), EditableReadWrite);
	}

	// What every construct function does; CreateProperties is null for a class without reflected properties. A class object that already carries
	// CLASS_Constructed is only cached: it gets no second set of flags or properties.
	// Properties are created last to first, since each joins the head of the
	// class's chain, so that the chain lists them in declaration order.
	template <typename TClass>
	UClass* ConstructGameClass(UClass*& OuterClass, FConstructFunction ConstructBaseClass, uint32 ConstructFlags, void (*CreateProperties)(UClass*),
		const TCHAR* OwnConfigName)
	{
		// OuterClass is the caller's static pointer, so the work below happens on the first call
		// and later calls fall through to the check and return.
		if (!OuterClass)
		{
			// The base class comes first because linking a class builds on its parent's finished
			// properties and size. The package has to be ready too, since the class object belongs
			// to it.
			ConstructBaseClass();
			Z_Construct_UPackage__Script_quon();
			OuterClass = TClass::StaticClass();
			if (!OuterClass->HasAnyClassFlags(CLASS_Constructed))
			{
				// Completes the class object's own pending registration before flags and
				// properties are attached to it.
				ForceObjectRegistration(OuterClass);
				// Or-ed in, so that flags set at registration survive. Each caller's
				// ConstructFlags include CLASS_Constructed, which is what makes the test above
				// skip this block for a finished class.
				OuterClass->ClassFlags = EClassFlags(OuterClass->ClassFlags | ConstructFlags);
				if (CreateProperties)
				{
					CreateProperties(OuterClass);
				}
				// Only AquonCharacter passes a name, "Game"; for the others the class keeps the
				// config name it already has.
				if (OwnConfigName)
				{
					OuterClass->ClassConfigName = FName(OwnConfigName, FNAME_Add);
				}
				// Static, so that it outlives this call and the class can go on referring to it;
				// each TClass gets its own.
				static TCppClassTypeInfo<TClass> TypeInfo;
				// Linking comes last because it works over the finished property chain; a property
				// added afterwards would be left out of the layout.
				LinkNativeClass(OuterClass, TypeInfo);
			}
		}
		check(OuterClass->GetClass());
		return OuterClass;
	}
}

// Runs from ConstructGameClass for each class, but looks the package up only once.
UPackage* Z_Construct_UPackage__Script_quon()
{
	static UPackage* ReturnPackage = nullptr;
	if (!ReturnPackage)
	{
		const FName PackageName(TEXT("/Script/quon"), FNAME_Add);
		// The package is found, not created, so it must exist before the first class is
		// constructed; CastChecked halts the program if the lookup returns null.
		ReturnPackage = CastChecked<UPackage>(StaticFindObjectFast(UPackage::StaticClass(), nullptr, PackageName, false, false, RF_NoFlags,
			EInternalObjectFlags::None));
		ReturnPackage->SetPackageFlags(PKG_CompiledIn);
		ReturnPackage->SetGuid(FGuid(0xF1429601, 0x1DD4FEAD, 0x00000000, 0x00000000));
	}
	return ReturnPackage;
}

// Returns the class object without entering ConstructGameClass, so one class can refer to another
// whatever state that one is in.
#define IMPLEMENT_NO_REGISTER_GETTER(TClass) \
	UClass* Z_Construct_UClass_##TClass##_NoRegister() \
	{ \
		return TClass::StaticClass(); \
	}

IMPLEMENT_NO_REGISTER_GETTER(AEnergySourceActor)
IMPLEMENT_NO_REGISTER_GETTER(AquonCharacter)
IMPLEMENT_NO_REGISTER_GETTER(AquonGameMode)
IMPLEMENT_NO_REGISTER_GETTER(AnpcCharacter)
IMPLEMENT_NO_REGISTER_GETTER(UCharacterAnimInstance)
IMPLEMENT_NO_REGISTER_GETTER(UguiWidget)

UClass* Z_Construct_UClass_AEnergySourceActor()
{
	// Owned here and passed by reference: ConstructGameClass fills it on the first call and reads
	// it on later ones.
	static UClass* OuterClass = nullptr;
	return ConstructGameClass<AEnergySourceActor>(OuterClass, Construct_UClass_AActor, CLASS_Constructed | CLASS_Native | 0x00800000 | 0x00100000,
		nullptr, nullptr);
}

UClass* Z_Construct_UClass_AquonCharacter()
{
	static UClass* OuterClass = nullptr;
	// This parent is the same as AnpcCharacter's, so whichever of the two is constructed first
	// completes ACharacter for both.
	return ConstructGameClass<AquonCharacter>(OuterClass, Construct_UClass_ACharacter, CLASS_Constructed | CLASS_Native | 0x00800000,
		CreateQuonCharacterProperties, TEXT("Game"));
}

UClass* Z_Construct_UClass_AquonGameMode()
{
	static UClass* OuterClass = nullptr;
	// CLASS_NotPlaceable keeps the game mode out of the editor's placeable actors. The 0x00000008
	// also stands in the class's declaration in its header, and the two need to agree.
	return ConstructGameClass<AquonGameMode>(OuterClass, Construct_UClass_AGameModeBase,
		CLASS_Constructed | CLASS_Native | CLASS_NotPlaceable | 0x00800000 | 0x00080000 | 0x00000008, nullptr, nullptr);
}

UClass* Z_Construct_UClass_AnpcCharacter()
{
	static UClass* OuterClass = nullptr;
	return ConstructGameClass<AnpcCharacter>(OuterClass, Construct_UClass_ACharacter, CLASS_Constructed | CLASS_Native | 0x00800000 | 0x00100000,
		CreateNpcCharacterProperties, nullptr);
}

UClass* Z_Construct_UClass_UCharacterAnimInstance()
{
	static UClass* OuterClass = nullptr;
	return ConstructGameClass<UCharacterAnimInstance>(OuterClass, Construct_UClass_UAnimInstance,
		CLASS_Constructed | CLASS_Native | 0x00800000 | 0x00100000 | 0x00000008, CreateCharacterAnimInstanceProperties, nullptr);
}

UClass* Z_Construct_UClass_UguiWidget()
{
	static UClass* OuterClass = nullptr;
	return ConstructGameClass<UguiWidget>(OuterClass, Construct_UClass_UUserWidget,
		CLASS_Constructed | CLASS_Native | 0x00800000 | 0x00200000 | 0x00100000 | 0x00001000, CreateGuiWidgetProperties, nullptr);
}

// Construct records, queued after the registration records and in the same order.
static FCompiledInDefer Z_CompiledInDefer_AEnergySourceActor(Z_Construct_UClass_AEnergySourceActor, &AEnergySourceActor::StaticClass, TEXT("AEnergySourceActor"),
	TEXT("/Script/quon"), false, nullptr, nullptr, nullptr);
// The record holds pointers to both functions, so nothing is constructed during static
// initialization; that waits until the engine works through its queue. The false marks a class
// that is not dynamic, which leaves the last three arguments, used for dynamic classes, null. The
// queue's order need not follow inheritance, since each construct function first completes its own
// base.
static FCompiledInDefer Z_CompiledInDefer_AquonCharacter(Z_Construct_UClass_AquonCharacter, &AquonCharacter::StaticClass, TEXT("AquonCharacter"),
	TEXT("/Script/quon"), false, nullptr, nullptr, nullptr);
static FCompiledInDefer Z_CompiledInDefer_AquonGameMode(Z_Construct_UClass_AquonGameMode, &AquonGameMode::StaticClass, TEXT("AquonGameMode"),
	TEXT("/Script/quon"), false, nullptr, nullptr, nullptr);
static FCompiledInDefer Z_CompiledInDefer_AnpcCharacter(Z_Construct_UClass_AnpcCharacter, &AnpcCharacter::StaticClass, TEXT("AnpcCharacter"),
	TEXT("/Script/quon"), false, nullptr, nullptr, nullptr);
static FCompiledInDefer Z_CompiledInDefer_UCharacterAnimInstance(Z_Construct_UClass_UCharacterAnimInstance, &UCharacterAnimInstance::StaticClass,
	TEXT("UCharacterAnimInstance"), TEXT("/Script/quon"), false, nullptr, nullptr, nullptr);
static FCompiledInDefer Z_CompiledInDefer_UguiWidget(Z_Construct_UClass_UguiWidget, &UguiWidget::StaticClass, TEXT("UguiWidget"), TEXT("/Script/quon"), false,
	nullptr, nullptr, nullptr);

// Named by the module's link anchor, which keeps these registrations with the module's own.
void EmptyLinkFunctionForGeneratedCodequon()
{
}

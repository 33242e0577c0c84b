/*
 * Checks the reflection data that the game's classes register with the engine: package, names,
 * flags, constructors, properties and default objects. The expected values are written out by hand
 * in a table of classes and in lists of properties, and the tests compare them with what the live
 * UClass objects report. Class-wide checks loop over ClassCases, while property checks hand their
 * lists to ExpectPropertyChain, which reads the live side through OwnProperties. The tests share
 * the engine's global registry and expect registration to be done and the default objects to exist
 * when they run.
 */
#include "GameWorldFixture.h"
#include "quon/quonClasses.h"
#include "quon/quonGameMode.h"

#include <string>
#include <vector>

namespace
{
	// Flags the game passes, one constant per way of declaring a property. ExpectPropertyChain
	// compares flags for equality, so a row must also OR in what the engine adds for the
	// property's kind; one extra or missing bit fails it.
	constexpr EPropertyFlags EditableReadWrite = 0x0010000000000005;
	constexpr EPropertyFlags VisibleReadOnly = 0x0010000000020015;
	constexpr EPropertyFlags DefaultsOnlyReadOnly = 0x0014000000010015;
	constexpr EPropertyFlags InstancedComponentReadOnly = 0x00400000000A001D;
	// What the engine's constructors of the kinds add to the flags the game passes.
	constexpr EPropertyFlags PlainValueFlags = CPF_ZeroConstructor | CPF_IsPlainOldData | CPF_NoDestructor | CPF_HasGetValueTypeHash;
	constexpr EPropertyFlags BoolFlags = CPF_HasGetValueTypeHash;

	// One row of expectations for a registered class. The class is reached through function
	// pointers instead of stored UClass pointers, so a test decides when a getter runs and can
	// compare the different routes to the same object.
	struct FClassCase
	{
		UClass* (*StaticClass)();
		UClass* (*ConstructFunction)();
		UClass* (*NoRegisterGetter)();
		ClassConstructorType InternalConstructor;
		const char* RegisteredName;
		UClass* (*SuperClass)();
		const char* ConfigName;
		// The complete expected value, compared for equality. The rows write it as two ORed parts,
		// and a bit present in both counts once: 0x10000008 | 0x20880288 gives 0x30880288.
		uint32 ClassFlags;
	};

	const std::vector<FClassCase>& ClassCases()
	{
		static const std::vector<FClassCase> Cases = {
			{ &AEnergySourceActor::StaticClass, &Z_Construct_UClass_AEnergySourceActor, &Z_Construct_UClass_AEnergySourceActor_NoRegister,
				&AEnergySourceActor::InternalConstructor, "EnergySourceActor",
				&AActor::StaticClass, "Engine", 0x10000000 | 0x20900080 },
			{ &AquonCharacter::StaticClass, &Z_Construct_UClass_AquonCharacter, &Z_Construct_UClass_AquonCharacter_NoRegister,
				&AquonCharacter::InternalConstructor, "quonCharacter", &ACharacter::StaticClass,
				"Game", 0x10000000 | 0x20800080 },
			{ &AquonGameMode::StaticClass, &Z_Construct_UClass_AquonGameMode, &Z_Construct_UClass_AquonGameMode_NoRegister,
				&AquonGameMode::InternalConstructor, "quonGameMode", &AGameModeBase::StaticClass,
				"Game", 0x10000008 | 0x20880288 },
			{ &AnpcCharacter::StaticClass, &Z_Construct_UClass_AnpcCharacter, &Z_Construct_UClass_AnpcCharacter_NoRegister,
				&AnpcCharacter::InternalConstructor, "npcCharacter", &ACharacter::StaticClass,
				"Game", 0x10000000 | 0x20900080 },
			{ &UCharacterAnimInstance::StaticClass, &Z_Construct_UClass_UCharacterAnimInstance,
				&Z_Construct_UClass_UCharacterAnimInstance_NoRegister, &UCharacterAnimInstance::InternalConstructor,
				"CharacterAnimInstance", &UAnimInstance::StaticClass, "Engine", 0x10000008 | 0x20900088 },
			{ &UguiWidget::StaticClass, &Z_Construct_UClass_UguiWidget, &Z_Construct_UClass_UguiWidget_NoRegister,
				&UguiWidget::InternalConstructor, "guiWidget", &UUserWidget::StaticClass, "Engine",
				0x10000000 | 0x20B01080 },
		};
		return Cases;
	}

	struct FPropertyCase
	{
		const char* Name;
		UClass* Kind;
		EPropertyFlags Flags;
		int32 Offset;
	};

	// Walks the class's own field list in link order. Children can hold functions as well as
	// properties, so the cast filters it; inherited fields are not in it because they hang on the
	// super class.
	std::vector<UProperty*> OwnProperties(const UClass* Class)
	{
		std::vector<UProperty*> Properties;
		for (UField* Field = Class->Children; Field; Field = Field->Next)
		{
			if (UProperty* Property = Cast<UProperty>(Field))
			{
				Properties.push_back(Property);
			}
		}
		return Properties;
	}

	// Compares a class's own properties with the list by position, so a swapped order fails even
	// when the set of names is right. The ASSERT returns from this helper alone: a test that calls
	// it several times still goes on to its next class.
	void ExpectPropertyChain(UClass* Class, const std::vector<FPropertyCase>& Expected)
	{
		const std::vector<UProperty*> Properties = OwnProperties(Class);
		// The sizes must agree before the loop, which indexes Properties by positions in Expected
		// and would read past the end if the class had fewer.
		ASSERT_EQ(Properties.size(), Expected.size()) << Class->GetName().ToUtf8();
		for (size_t Index = 0; Index < Expected.size(); ++Index)
		{
			const UProperty* Property = Properties[Index];
			const FPropertyCase& Case = Expected[Index];
			SCOPED_TRACE(Case.Name);
			EXPECT_EQ(Property->GetName().ToUtf8(), Case.Name);
			EXPECT_EQ(Property->GetClass(), Case.Kind);
			EXPECT_EQ(Property->PropertyFlags, Case.Flags);
			EXPECT_EQ(Property->GetOffset_ForInternal(), Case.Offset);
			EXPECT_EQ(Property->GetOuter(), Class);
			EXPECT_TRUE(Property->HasAllFlags(RF_Public | RF_MarkAsNative | RF_Transient));
			EXPECT_EQ(Class->FindPropertyByName(FName(Case.Name)), Property);
		}
	}
}

TEST(GameClassRegistration, EachClassLivesInTheScriptPackageUnderItsNameWithItsBaseConfigurationAndFlags)
{
	UPackage* Package = FindPackage(nullptr, TEXT("/Script/quon"));
	ASSERT_NE(Package, nullptr);
	for (const FClassCase& Case : ClassCases())
	{
		UClass* Class = Case.StaticClass();
		SCOPED_TRACE(Case.RegisteredName);
		EXPECT_EQ(Class->GetName().ToUtf8(), Case.RegisteredName);
		EXPECT_EQ(Class->GetOuter(), Package);
		EXPECT_EQ(Class->GetClass(), UClass::StaticClass());
		EXPECT_EQ(Case.NoRegisterGetter(), Class);
		EXPECT_EQ(StaticFindObjectFast(UClass::StaticClass(), Package, FName(Case.RegisteredName)), Class);
		EXPECT_EQ(Class->GetPathName().ToUtf8(), std::string("/Script/quon.") + Case.RegisteredName);
		EXPECT_EQ(Class->GetSuperClass(), Case.SuperClass());
		EXPECT_EQ(Class->ClassWithin, UObject::StaticClass());
		EXPECT_EQ(Class->ClassConfigName.ToString().ToUtf8(), Case.ConfigName);
		EXPECT_EQ(uint32(Class->ClassFlags), Case.ClassFlags);
		EXPECT_EQ(Class->ClassCastFlags, CASTCLASS_None);
		EXPECT_EQ(Class->ClassConstructor, Case.InternalConstructor);
		ASSERT_NE(Class->GetCppTypeInfo(), nullptr);
		EXPECT_FALSE(Class->GetCppTypeInfo()->IsAbstract());
		// Passing false asks for the existing default object without creating one, so null means
		// that start-up did not build it; with true the call could build it here and hide that.
		UObject* Defaults = Class->GetDefaultObject(false);
		ASSERT_NE(Defaults, nullptr) << "the default object is made at start-up";
		EXPECT_EQ(Defaults->GetClass(), Class);
	}
}

TEST(GameClassRegistration, TheScriptPackageIsCompiledInWithTheModulesGuid)
{
	UPackage* Package = Z_Construct_UPackage__Script_quon();
	EXPECT_EQ(Package, FindPackage(nullptr, TEXT("/Script/quon")));
	EXPECT_TRUE(Package->HasAnyPackageFlags(PKG_CompiledIn));
	EXPECT_EQ(Package->GetGuid(), FGuid(0xF1429601, 0x1DD4FEAD, 0, 0));
}

TEST(GameClassRegistration, ConstructFunctionsCalledAgainReturnTheSameCompleteClass)
{
	for (const FClassCase& Case : ClassCases())
	{
		UClass* Class = Case.StaticClass();
		// The baseline is taken once StaticClass has returned the class. Two more construct calls
		// must then leave it alone: if a repeat call linked the properties again, the player class
		// with its five own properties would report more than five.
		const size_t PropertyCount = OwnProperties(Class).size();
		const EClassFlags Flags = Class->ClassFlags;
		EXPECT_EQ(Case.ConstructFunction(), Class) << Case.RegisteredName;
		EXPECT_EQ(Case.ConstructFunction(), Class) << Case.RegisteredName;
		EXPECT_EQ(OwnProperties(Class).size(), PropertyCount) << Case.RegisteredName;
		EXPECT_EQ(Class->ClassFlags, Flags) << Case.RegisteredName;
	}
}

TEST(GameClassRegistration, InternalConstructorWithoutAnObjectAndTheVTableHelperCallerMakeNothing)
{
	for (const FClassCase& Case : ClassCases())
	{
		UClass* Class = Case.StaticClass();
		const int32 ObjectsBefore = GUObjectArray.GetObjectCount();
		{
			// The initializer has no target object. The inner block ends its life before the final
			// count, so whatever its destructor does is covered too. The starting count is taken
			// after StaticClass, which keeps objects made while fetching the class out of the
			// comparison.
			FObjectInitializer NoObject;
			Class->ClassConstructor(NoObject);
		}
		FVTableHelper Helper;
		EXPECT_EQ(Class->ClassVTableHelperCtorCaller(Helper), nullptr) << Case.RegisteredName;
		EXPECT_EQ(GUObjectArray.GetObjectCount(), ObjectsBefore) << Case.RegisteredName;
	}
}

TEST(GameClassRegistration, PlayerPropertiesListInDeclarationOrderWithTheirKindsAndFlags)
{
	UClass* Class = AquonCharacter::StaticClass();
	ExpectPropertyChain(Class, {
		{ "CameraBoom", UObjectProperty::StaticClass(), InstancedComponentReadOnly | PlainValueFlags, STRUCT_OFFSET(AquonCharacter, CameraBoom) },
		{ "FollowCamera", UObjectProperty::StaticClass(), InstancedComponentReadOnly | PlainValueFlags, STRUCT_OFFSET(AquonCharacter, FollowCamera) },
		{ "UIClass", UClassProperty::StaticClass(), DefaultsOnlyReadOnly | PlainValueFlags, STRUCT_OFFSET(AquonCharacter, UIClass) },
		{ "BaseTurnRate", UFloatProperty::StaticClass(), VisibleReadOnly | PlainValueFlags, STRUCT_OFFSET(AquonCharacter, BaseTurnRate) },
		{ "BaseLookUpRate", UFloatProperty::StaticClass(), VisibleReadOnly | PlainValueFlags, STRUCT_OFFSET(AquonCharacter, BaseLookUpRate) },
	});
	// These casts do not check the kind; the chain comparison above reports a wrong one. A missing
	// property stays null through the cast and is stopped by the ASSERT below.
	const auto* CameraBoom = static_cast<UObjectProperty*>(Class->FindPropertyByName(FName("CameraBoom")));
	const auto* FollowCamera = static_cast<UObjectProperty*>(Class->FindPropertyByName(FName("FollowCamera")));
	const auto* WidgetClass = static_cast<UClassProperty*>(Class->FindPropertyByName(FName("UIClass")));
	ASSERT_TRUE(CameraBoom && FollowCamera && WidgetClass);
	EXPECT_EQ(CameraBoom->PropertyClass, USpringArmComponent::StaticClass());
	EXPECT_EQ(FollowCamera->PropertyClass, UCameraComponent::StaticClass());
	// The value held by a class property is itself a UClass, so PropertyClass is UClass and the
	// restriction to widget classes sits in MetaClass.
	EXPECT_EQ(WidgetClass->PropertyClass, UClass::StaticClass());
	// The widget's class object was handed over before the widget's own construct function ran.
	EXPECT_EQ(WidgetClass->MetaClass, UguiWidget::StaticClass());
	EXPECT_EQ(Z_Construct_UClass_UguiWidget_NoRegister(), UguiWidget::StaticClass());
	// Own properties come first in the linked chain, then the engine character's.
	EXPECT_EQ(Class->PropertyLink, CameraBoom);
}

TEST(GameClassRegistration, RecordPropertiesListInDeclarationOrderWithTheirKindsAndFlags)
{
	using UAnim = UCharacterAnimInstance;
	ExpectPropertyChain(UAnim::StaticClass(), {
		{ "Speed", UFloatProperty::StaticClass(), EditableReadWrite | PlainValueFlags, STRUCT_OFFSET(UAnim, Speed) },
		{ "Attack", UIntProperty::StaticClass(), EditableReadWrite | PlainValueFlags, STRUCT_OFFSET(UAnim, Attack) },
		{ "Flying", UBoolProperty::StaticClass(), EditableReadWrite | BoolFlags, STRUCT_OFFSET(UAnim, Flying) },
		{ "Falling", UBoolProperty::StaticClass(), EditableReadWrite | BoolFlags, STRUCT_OFFSET(UAnim, Falling) },
		{ "Dead", UBoolProperty::StaticClass(), EditableReadWrite | BoolFlags, STRUCT_OFFSET(UAnim, Dead) },
	});
	ExpectPropertyChain(UguiWidget::StaticClass(), {
		{ "Energy", UFloatProperty::StaticClass(), EditableReadWrite | PlainValueFlags, STRUCT_OFFSET(UguiWidget, Energy) },
		{ "Score", UIntProperty::StaticClass(), EditableReadWrite | PlainValueFlags, STRUCT_OFFSET(UguiWidget, Score) },
		{ "HighScore", UIntProperty::StaticClass(), EditableReadWrite | PlainValueFlags, STRUCT_OFFSET(UguiWidget, HighScore) },
	});
	ExpectPropertyChain(AnpcCharacter::StaticClass(), {
		{ "IsEnemy", UBoolProperty::StaticClass(), EditableReadWrite | BoolFlags, STRUCT_OFFSET(AnpcCharacter, IsEnemy) },
	});
	// An empty list states that the class has no own properties: the size check does the work and
	// the loop does not run.
	ExpectPropertyChain(AEnergySourceActor::StaticClass(), {});
	ExpectPropertyChain(AquonGameMode::StaticClass(), {});
}

TEST(GameClassRegistration, BoolPropertiesSitOnTheirFieldsOwnByteWithMaskOne)
{
	struct FBoolCase
	{
		UClass* Class;
		const char* Name;
		int32 Offset;
	};
	const FBoolCase Cases[] = {
		{ AnpcCharacter::StaticClass(), "IsEnemy", STRUCT_OFFSET(AnpcCharacter, IsEnemy) },
		{ UCharacterAnimInstance::StaticClass(), "Flying", STRUCT_OFFSET(UCharacterAnimInstance, Flying) },
		{ UCharacterAnimInstance::StaticClass(), "Falling", STRUCT_OFFSET(UCharacterAnimInstance, Falling) },
		{ UCharacterAnimInstance::StaticClass(), "Dead", STRUCT_OFFSET(UCharacterAnimInstance, Dead) },
	};
	for (const FBoolCase& Case : Cases)
	{
		const auto* Property = Cast<UBoolProperty>(Case.Class->FindPropertyByName(FName(Case.Name)));
		ASSERT_NE(Property, nullptr) << Case.Name;
		// ByteOffset is added to the property's offset and ByteMask picks the bit. With 0 and 1
		// the property describes a native bool in a byte of its own, not one bit of a shared
		// bitfield.
		EXPECT_EQ(Property->ByteOffset, 0) << Case.Name;
		EXPECT_EQ(Property->GetOffset_ForInternal(), Case.Offset) << Case.Name;
		EXPECT_EQ(Property->ByteMask, 1) << Case.Name;
		EXPECT_EQ(Property->FieldSize, 1) << Case.Name;
		EXPECT_EQ(Property->ElementSize, 1) << Case.Name;
	}
	// Through the reflection data, a write lands in the field and nowhere else.
	UCharacterAnimInstance* Record = NewObject<UCharacterAnimInstance>();
	const auto* Falling = Cast<UBoolProperty>(UCharacterAnimInstance::StaticClass()->FindPropertyByName(FName("Falling")));
	// Falling is chosen because it stands between Flying and Dead in the property list: a write
	// that strayed to either neighbour would show in one of the checks below.
	Falling->SetPropertyValue_InContainer(Record, true);
	EXPECT_TRUE(Record->Falling);
	EXPECT_FALSE(Record->Flying);
	EXPECT_FALSE(Record->Dead);
}

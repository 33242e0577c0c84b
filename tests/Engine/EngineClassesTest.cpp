/*
 * Compares the engine's reflection data with tables of expected values. The first test takes each
 * listed class through its path, configuration name, superclass and flags, and then finds it again
 * by path. The second finds properties by name, checks their kind and flags, and then reads and
 * writes through two of them to prove that they address the real C++ members. No world is created:
 * the tests work on class objects and class default objects, which live for the whole process, so
 * a value written to one outlasts the test.
 */
#include "EngineMinimal.h"
#include "EngineClassConstructors.h"

#include <gtest/gtest.h>

namespace
{
	constexpr EPropertyFlags Editable = CPF_Edit | CPF_BlueprintVisible;
	// Contains both Editable bits and four more, so a component property would also pass a check
	// for Editable, while a plain editable one fails a check for Component.
	constexpr EPropertyFlags Component = CPF_Edit | CPF_BlueprintVisible | CPF_ExportObject | CPF_BlueprintReadOnly | CPF_EditConst | CPF_InstancedReference;
}

TEST(EngineClasses, ClassesAreRegisteredUnderTheirNamesWithTheirConfiguration)
{
	struct FCase
	{
		UClass* Class;
		const char* Path;
		const char* Config;
		UClass* Super;
	};
	const FCase Cases[] = {
		{AActor::StaticClass(), "/Script/Engine.Actor", "Engine", UObject::StaticClass()},
		{APawn::StaticClass(), "/Script/Engine.Pawn", "Engine", AActor::StaticClass()},
		{ACharacter::StaticClass(), "/Script/Engine.Character", "Game", APawn::StaticClass()},
		{ADefaultPawn::StaticClass(), "/Script/Engine.DefaultPawn", "Engine", APawn::StaticClass()},
		{UCapsuleComponent::StaticClass(), "/Script/Engine.CapsuleComponent", "Engine", UPrimitiveComponent::StaticClass()},
		{USpringArmComponent::StaticClass(), "/Script/Engine.SpringArmComponent", "Engine", USceneComponent::StaticClass()},
		{UCharacterMovementComponent::StaticClass(), "/Script/Engine.CharacterMovementComponent", "Engine", UActorComponent::StaticClass()},
		{UWorld::StaticClass(), "/Script/Engine.World", "Engine", UObject::StaticClass()},
		{UGameViewportClient::StaticClass(), "/Script/Engine.GameViewportClient", "Engine", UObject::StaticClass()},
	};
	for (const FCase& Case : Cases)
	{
		EXPECT_EQ(Case.Class->GetPathName().ToUtf8(), Case.Path);
		EXPECT_EQ(Case.Class->ClassConfigName, FName(Case.Config)) << Case.Path;
		EXPECT_EQ(Case.Class->GetSuperClass(), Case.Super) << Case.Path;
		// All three bits must be set; a class that is native but not yet constructed would fail
		// here.
		EXPECT_TRUE(Case.Class->HasAllClassFlags(CLASS_Native | CLASS_Constructed | CLASS_Intrinsic)) << Case.Path;
		// The lookup by full path must give back the very same object, which also rules out a
		// second class registered under that path.
		EXPECT_EQ(StaticFindObject(UClass::StaticClass(), FString(Case.Path)), Case.Class);
	}
	EXPECT_TRUE(UActorComponent::StaticClass()->HasAnyClassFlags(CLASS_Abstract));
	EXPECT_FALSE(ACharacter::StaticClass()->HasAnyClassFlags(CLASS_Abstract));
	// The construct functions must hand out the same class object as StaticClass, with and without
	// the _NoRegister suffix, because code may reach a class by either way and compare pointers.
	EXPECT_EQ(Construct_UClass_ACharacter(), ACharacter::StaticClass());
	EXPECT_EQ(Construct_UClass_USpringArmComponent_NoRegister(), USpringArmComponent::StaticClass());
	EXPECT_EQ(Construct_UClass_UCameraComponent_NoRegister(), UCameraComponent::StaticClass());
}

TEST(EngineClasses, ReflectedPropertiesReachTheirFields)
{
	struct FCase
	{
		UClass* Class;
		const char* Name;
		// Compared by equality with the property's own class, so a property of a derived kind does
		// not pass for its base kind.
		UClass* Kind;
		EPropertyFlags Flags;
	};
	const FCase Cases[] = {
		{UCapsuleComponent::StaticClass(), "CapsuleRadius", UFloatProperty::StaticClass(), Editable},
		{UCapsuleComponent::StaticClass(), "CapsuleHalfHeight", UFloatProperty::StaticClass(), Editable},
		{USkeletalMeshComponent::StaticClass(), "AnimClass", UClassProperty::StaticClass(), Editable},
		{UCharacterMovementComponent::StaticClass(), "MaxWalkSpeed", UFloatProperty::StaticClass(), Editable},
		{UCharacterMovementComponent::StaticClass(), "MaxAcceleration", UFloatProperty::StaticClass(), Editable},
		{UCharacterMovementComponent::StaticClass(), "JumpZVelocity", UFloatProperty::StaticClass(), Editable},
		{UCharacterMovementComponent::StaticClass(), "AirControl", UFloatProperty::StaticClass(), Editable},
		{UCharacterMovementComponent::StaticClass(), "GravityScale", UFloatProperty::StaticClass(), Editable},
		{UCharacterMovementComponent::StaticClass(), "bOrientRotationToMovement", UBoolProperty::StaticClass(), Editable},
		{USpringArmComponent::StaticClass(), "TargetArmLength", UFloatProperty::StaticClass(), Editable},
		{USpringArmComponent::StaticClass(), "bUsePawnControlRotation", UBoolProperty::StaticClass(), Editable},
		{UCameraComponent::StaticClass(), "FieldOfView", UFloatProperty::StaticClass(), Editable},
		{UCameraComponent::StaticClass(), "bUsePawnControlRotation", UBoolProperty::StaticClass(), Editable},
		{APawn::StaticClass(), "bUseControllerRotationPitch", UBoolProperty::StaticClass(), Editable},
		{ACharacter::StaticClass(), "bUseControllerRotationYaw", UBoolProperty::StaticClass(), Editable},
		{ACharacter::StaticClass(), "bUseControllerRotationRoll", UBoolProperty::StaticClass(), Editable},
		{ACharacter::StaticClass(), "CapsuleComponent", UObjectProperty::StaticClass(), Component},
		{ACharacter::StaticClass(), "Mesh", UObjectProperty::StaticClass(), Component},
		{ACharacter::StaticClass(), "CharacterMovement", UObjectProperty::StaticClass(), Component},
	};
	for (const FCase& Case : Cases)
	{
		const UProperty* Property = Case.Class->FindPropertyByName(FName(Case.Name));
		// An assertion rather than an expectation, because the next lines dereference the pointer;
		// a missing property ends the test and the remaining rows are not checked.
		ASSERT_NE(Property, nullptr) << Case.Name;
		EXPECT_EQ(Property->GetClass(), Case.Kind) << Case.Name;
		// Needs the listed bits and tolerates others, so a property may carry further flags
		// without failing.
		EXPECT_TRUE(Property->HasAllPropertyFlags(Case.Flags)) << Case.Name;
	}

	const UCharacterMovementComponent* Movement = UCharacterMovementComponent::StaticClass()->GetDefaultObject<UCharacterMovementComponent>();
	// The cast is unchecked; it relies on the MaxWalkSpeed row above, which expects a
	// UFloatProperty.
	const auto* Speed = static_cast<const UFloatProperty*>(UCharacterMovementComponent::StaticClass()->FindPropertyByName(FName("MaxWalkSpeed")));
	// Reading through the property must yield the value the default object was built with, which
	// fails if the property's offset points at another field.
	EXPECT_FLOAT_EQ(Speed->GetPropertyValue_InContainer(Movement), FCharacterMovementDefaults::MaxWalkSpeed);

	UCameraComponent* Camera = UCameraComponent::StaticClass()->GetDefaultObject<UCameraComponent>();
	const auto* Follow = static_cast<const UBoolProperty*>(UCameraComponent::StaticClass()->FindPropertyByName(FName("bUsePawnControlRotation")));
	// Written through reflection and read as a plain member: the two agree only if both reach the
	// same storage.
	Follow->SetPropertyValue_InContainer(Camera, true);
	EXPECT_TRUE(Camera->bUsePawnControlRotation);
	// The default object is shared, so a true left here would still be set for tests that run
	// later in this process.
	Follow->SetPropertyValue_InContainer(Camera, false);

	const auto* AnimClass = static_cast<const UClassProperty*>(USkeletalMeshComponent::StaticClass()->FindPropertyByName(FName("AnimClass")));
	// A class property stores a class, and MetaClass names the base that class must have; the
	// object property below names the type of the object it points to in PropertyClass instead.
	EXPECT_EQ(AnimClass->MetaClass, UAnimInstance::StaticClass());
	const auto* Mesh = static_cast<const UObjectProperty*>(ACharacter::StaticClass()->FindPropertyByName(FName("Mesh")));
	EXPECT_EQ(Mesh->PropertyClass, USkeletalMeshComponent::StaticClass());
}

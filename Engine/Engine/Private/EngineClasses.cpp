// Class objects, registration records and reflection data of the engine's
// actors, components, world and viewport.

#include "EngineClassConstructors.h"
#include "UObject/NativeClassRegistration.h"

#include "Animation/AnimInstance.h"
#include "Camera/CameraComponent.h"
#include "Components/CapsuleComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Engine/GameViewportClient.h"
#include "Engine/World.h"
#include "GameFramework/Character.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "GameFramework/DefaultPawn.h"
#include "GameFramework/SpringArmComponent.h"

// A reflected bool's bit-setter, from which the object system finds its byte
// and bit. It writes through the field's offset: the scratch memory it is
// handed holds no constructed object.
#define BOOL_SETTER(TClass, Member) \
	[](void* Object, bool bValue) { *reinterpret_cast<bool*>(static_cast<uint8*>(Object) + offsetof(TClass, Member)) = bValue; }

namespace
{
	// For plain values: the editor may change them and blueprints may read them. As
	// CPF_BlueprintReadOnly is left out, blueprints may write them too.
	constexpr EPropertyFlags EditableFlags = CPF_Edit | CPF_BlueprintVisible;
	// The least value of a size, a top speed or an acceleration: below it they
	// mean nothing, and a top speed below 0 would have the movement brake
	// toward it through a standstill, dividing by the zero speed.
	constexpr float NotNegative = 0.f;
	// For pointers to an actor's own components. CPF_EditConst and CPF_BlueprintReadOnly keep the
	// pointer itself from being replaced, while CPF_ExportObject and CPF_InstancedReference mark
	// what it points to as a subobject that belongs to the actor.
	constexpr EPropertyFlags ComponentFlags =
		CPF_Edit | CPF_BlueprintVisible | CPF_ExportObject | CPF_BlueprintReadOnly | CPF_EditConst | CPF_InstancedReference;

	// Passed to the IMPLEMENT_NATIVE_CLASS line of its class below, like the other Add functions
	// here. The compiler checks the member named in an offset but not the text beside it, so
	// renaming a member means changing both.
	void AddCapsuleComponentProperties(UClass* Class)
	{
		// FPawnBlockingGrid squares the sum of two radii. Radii of -20 and -20 would give 1600,
		// just as 20 and 20 do, and so count as an overlap, but the push worked out from their sum
		// of -40 would then pull the capsules together.
		NewNativeProperty<UFloatProperty>(Class, TEXT("CapsuleRadius"), STRUCT_OFFSET(UCapsuleComponent, CapsuleRadius), EditableFlags, NotNegative);
		// Two half-heights add up to the vertical distance within which capsules can push each
		// other: with 88 each, that is less than 176.
		NewNativeProperty<UFloatProperty>(Class, TEXT("CapsuleHalfHeight"), STRUCT_OFFSET(UCapsuleComponent, CapsuleHalfHeight), EditableFlags, NotNegative);
	}

	void AddSkeletalMeshComponentProperties(UClass* Class)
	{
		// The property holds a class, not an anim instance. UAnimInstance is therefore the base
		// that a chosen class has to derive from, and UClass is the type of the stored object
		// itself.
		NewNativeProperty<UClassProperty>(Class, TEXT("AnimClass"), STRUCT_OFFSET(USkeletalMeshComponent, AnimClass), EditableFlags,
			UAnimInstance::StaticClass(), UClass::StaticClass());
	}

	void AddSpringArmComponentProperties(UClass* Class)
	{
		// A bool is described by a setter instead of an offset, together with the size of the
		// object the setter writes into. That size has to belong to the same class as the member,
		// or the write could land beyond the scratch memory.
		NewNativeBoolProperty(Class, TEXT("bUsePawnControlRotation"), EditableFlags, BOOL_SETTER(USpringArmComponent, bUsePawnControlRotation),
			sizeof(USpringArmComponent));
		NewNativeProperty<UFloatProperty>(Class, TEXT("TargetArmLength"), STRUCT_OFFSET(USpringArmComponent, TargetArmLength), EditableFlags);
	}

	void AddCameraComponentProperties(UClass* Class)
	{
		// The spring arm has a property of the same name. Each is added to its own class and
		// writes its own member, so setting one leaves the other alone.
		NewNativeBoolProperty(Class, TEXT("bUsePawnControlRotation"), EditableFlags, BOOL_SETTER(UCameraComponent, bUsePawnControlRotation),
			sizeof(UCameraComponent));
		NewNativeProperty<UFloatProperty>(Class, TEXT("FieldOfView"), STRUCT_OFFSET(UCameraComponent, FieldOfView), EditableFlags);
	}

	void AddCharacterMovementComponentProperties(UClass* Class)
	{
		NewNativeBoolProperty(Class, TEXT("bOrientRotationToMovement"), EditableFlags, BOOL_SETTER(UCharacterMovementComponent, bOrientRotationToMovement),
			sizeof(UCharacterMovementComponent));
		// This and the next two pass no least value, unlike the acceleration and walking speed
		// after them, so their registration asks for no floor of 0.
		NewNativeProperty<UFloatProperty>(Class, TEXT("AirControl"), STRUCT_OFFSET(UCharacterMovementComponent, AirControl), EditableFlags);
		NewNativeProperty<UFloatProperty>(Class, TEXT("JumpZVelocity"), STRUCT_OFFSET(UCharacterMovementComponent, JumpZVelocity), EditableFlags);
		NewNativeProperty<UFloatProperty>(Class, TEXT("GravityScale"), STRUCT_OFFSET(UCharacterMovementComponent, GravityScale), EditableFlags);
		NewNativeProperty<UFloatProperty>(Class, TEXT("MaxAcceleration"), STRUCT_OFFSET(UCharacterMovementComponent, MaxAcceleration), EditableFlags, NotNegative);
		NewNativeProperty<UFloatProperty>(Class, TEXT("MaxWalkSpeed"), STRUCT_OFFSET(UCharacterMovementComponent, MaxWalkSpeed), EditableFlags, NotNegative);
	}

	void AddPawnProperties(UClass* Class)
	{
		// FaceControlRotation in PlayerController.cpp reads these three flags, one for each axis.
		// With only yaw set, a control rotation of pitch 30 and yaw 90 turns the pawn to yaw 90
		// and leaves its pitch and roll as they were.
		NewNativeBoolProperty(Class, TEXT("bUseControllerRotationRoll"), EditableFlags, BOOL_SETTER(APawn, bUseControllerRotationRoll), sizeof(APawn));
		NewNativeBoolProperty(Class, TEXT("bUseControllerRotationYaw"), EditableFlags, BOOL_SETTER(APawn, bUseControllerRotationYaw), sizeof(APawn));
		NewNativeBoolProperty(Class, TEXT("bUseControllerRotationPitch"), EditableFlags, BOOL_SETTER(APawn, bUseControllerRotationPitch), sizeof(APawn));
	}

	void AddCharacterProperties(UClass* Class)
	{
		// The class argument is the type the pointer is declared to hold: this class or one
		// derived from it. It has to agree with the member's C++ type, since the offset alone
		// carries no type.
		NewNativeProperty<UObjectProperty>(Class, TEXT("CharacterMovement"), STRUCT_OFFSET(ACharacter, CharacterMovement), ComponentFlags,
			UCharacterMovementComponent::StaticClass());
		NewNativeProperty<UObjectProperty>(Class, TEXT("Mesh"), STRUCT_OFFSET(ACharacter, Mesh), ComponentFlags, USkeletalMeshComponent::StaticClass());
		NewNativeProperty<UObjectProperty>(Class, TEXT("CapsuleComponent"), STRUCT_OFFSET(ACharacter, CapsuleComponent), ComponentFlags,
			UCapsuleComponent::StaticClass());
	}
}

// ----- Components -----

IMPLEMENT_NATIVE_CLASS(UActorComponent, "ActorComponent", 0x3A4E11C2u, Construct_UClass_UObject, CLASS_None, nullptr)
IMPLEMENT_NATIVE_CLASS(USceneComponent, "SceneComponent", 0x9B0C7D31u, Construct_UClass_UActorComponent, CLASS_None, nullptr)
IMPLEMENT_NATIVE_CLASS(UPrimitiveComponent, "PrimitiveComponent", 0x5E27A8F4u, Construct_UClass_USceneComponent, CLASS_None, nullptr)
IMPLEMENT_NATIVE_CLASS(UCapsuleComponent, "CapsuleComponent", 0xC81D6E09u, Construct_UClass_UPrimitiveComponent, CLASS_None, AddCapsuleComponentProperties)
IMPLEMENT_NATIVE_CLASS(USkeletalMeshComponent, "SkeletalMeshComponent", 0x17F3B25Au, Construct_UClass_UPrimitiveComponent, CLASS_None,
	AddSkeletalMeshComponentProperties)
IMPLEMENT_NATIVE_CLASS(USpringArmComponent, "SpringArmComponent", 0x62AD94E7u, Construct_UClass_USceneComponent, CLASS_None, AddSpringArmComponentProperties)
IMPLEMENT_NATIVE_CLASS(UCameraComponent, "CameraComponent", 0xAE5071B3u, Construct_UClass_USceneComponent, CLASS_None, AddCameraComponentProperties)
IMPLEMENT_NATIVE_CLASS(UCharacterMovementComponent, "CharacterMovementComponent", 0x4C98F0D6u, Construct_UClass_UActorComponent, CLASS_None,
	AddCharacterMovementComponentProperties)

UClass* Construct_UClass_USpringArmComponent_NoRegister()
{
	// In Unreal's generated code a _NoRegister function serves places that only need to refer to a
	// class. Callers declare it themselves and bind to it at link time, so its name and signature
	// must stay as they are.
	return USpringArmComponent::StaticClass();
}

UClass* Construct_UClass_UCameraComponent_NoRegister()
{
	return UCameraComponent::StaticClass();
}

// ----- Actors -----

IMPLEMENT_NATIVE_CLASS(AActor, "Actor", 0xD3B7245Fu, Construct_UClass_UObject, CLASS_None, nullptr)
IMPLEMENT_NATIVE_CLASS(APawn, "Pawn", 0x08E6C93Au, Construct_UClass_AActor, CLASS_None, AddPawnProperties)
IMPLEMENT_NATIVE_CLASS(ACharacter, "Character", 0x7D21E4B8u, Construct_UClass_APawn, CLASS_None, AddCharacterProperties)
IMPLEMENT_NATIVE_CLASS(ADefaultPawn, "DefaultPawn", 0xB5F3082Cu, Construct_UClass_APawn, CLASS_None, nullptr)

// ----- World and viewport -----

IMPLEMENT_NATIVE_CLASS(UWorld, "World", 0x2F9A6D15u, Construct_UClass_UObject, CLASS_None, nullptr)
IMPLEMENT_NATIVE_CLASS(UGameViewportClient, "GameViewportClient", 0xE04C57A9u, Construct_UClass_UObject, CLASS_None, nullptr)

void EmptyLinkFunctionForFrameworkClasses();

// The module's link anchor: a program's list of module anchors names it, and so
// keeps the registrations of this file and of FrameworkClasses.cpp even when the
// module is linked as a plain archive.
void EmptyLinkFunctionForStaticInitializationEngine()
{
	// The function called is empty; the reference to it is what counts. It makes the linker take
	// FrameworkClasses.cpp out of an archive, so that the registrations there do not depend on
	// other code happening to use one of those classes.
	EmptyLinkFunctionForFrameworkClasses();
}

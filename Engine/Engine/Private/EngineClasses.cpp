// Class objects, registration records and reflection data of the engine's
// actors, components, world and viewport.

#include "EngineClassConstructors.h"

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

namespace
{
	constexpr EPropertyFlags EditableFlags = CPF_Edit | CPF_BlueprintVisible;
	constexpr EPropertyFlags ComponentFlags =
		CPF_Edit | CPF_BlueprintVisible | CPF_ExportObject | CPF_BlueprintReadOnly | CPF_EditConst | CPF_InstancedReference;

	// True when the class still has to be completed: it is registered in its
	// package now, and marked so that a second call leaves it alone.
	bool BeginConstruction(UClass* Class)
	{
		ForceObjectRegistration(Class);
		if (Class->HasAnyClassFlags(CLASS_Constructed))
		{
			return false;
		}
		Class->ClassFlags = Class->ClassFlags | CLASS_Native | CLASS_Constructed;
		return true;
	}

	template <typename TClass>
	void FinishConstruction(UClass* Class)
	{
		static TCppClassTypeInfo<TClass> TypeInfo;
		Class->SetCppTypeInfo(&TypeInfo);
		Class->LinkWithDummyArchive(false);
		check(Class->GetClass());
	}
}

// The construct function of a class without reflected properties of its own.
#define IMPLEMENT_PLAIN_CONSTRUCT(TClass, ConstructSuper) \
	UClass* Construct_UClass_##TClass() \
	{ \
		static UClass* Class = nullptr; \
		if (!Class) \
		{ \
			ConstructSuper(); \
			Class = TClass::StaticClass(); \
			if (BeginConstruction(Class)) \
			{ \
				FinishConstruction<TClass>(Class); \
			} \
		} \
		return Class; \
	}

// A reflected bool's bit-setter, from which the object system finds its byte
// and bit. It writes through the field's offset: the scratch memory it is
// handed holds no constructed object.
#define BOOL_SETTER(TClass, Member) \
	[](void* Object, bool bValue) { *reinterpret_cast<bool*>(static_cast<uint8*>(Object) + offsetof(TClass, Member)) = bValue; }

#define IMPLEMENT_ENGINE_CLASS_RECORDS(TClass, Hash) \
	static TClassCompiledInDefer<TClass> AutoInitialize##TClass(TEXT(#TClass), sizeof(TClass), Hash); \
	static FCompiledInDefer Z_CompiledInDefer_##TClass(Construct_UClass_##TClass, &TClass::StaticClass, TEXT(#TClass), TEXT("/Script/Engine"));

namespace
{
	UClass* Construct_UClass_UObject()
	{
		return UObject::StaticClass();
	}
}

// ----- Components -----

IMPLEMENT_CLASS_GETTER(UActorComponent, "ActorComponent")
IMPLEMENT_PLAIN_CONSTRUCT(UActorComponent, Construct_UClass_UObject)
IMPLEMENT_ENGINE_CLASS_RECORDS(UActorComponent, 0x3A4E11C2u)

IMPLEMENT_CLASS_GETTER(USceneComponent, "SceneComponent")
IMPLEMENT_PLAIN_CONSTRUCT(USceneComponent, Construct_UClass_UActorComponent)
IMPLEMENT_ENGINE_CLASS_RECORDS(USceneComponent, 0x9B0C7D31u)

IMPLEMENT_CLASS_GETTER(UPrimitiveComponent, "PrimitiveComponent")
IMPLEMENT_PLAIN_CONSTRUCT(UPrimitiveComponent, Construct_UClass_USceneComponent)
IMPLEMENT_ENGINE_CLASS_RECORDS(UPrimitiveComponent, 0x5E27A8F4u)

IMPLEMENT_CLASS_GETTER(UCapsuleComponent, "CapsuleComponent")
UClass* Construct_UClass_UCapsuleComponent()
{
	static UClass* Class = nullptr;
	if (!Class)
	{
		Construct_UClass_UPrimitiveComponent();
		Class = UCapsuleComponent::StaticClass();
		if (BeginConstruction(Class))
		{
			NewNativeProperty<UFloatProperty>(Class, TEXT("CapsuleRadius"), STRUCT_OFFSET(UCapsuleComponent, CapsuleRadius), EditableFlags);
			NewNativeProperty<UFloatProperty>(Class, TEXT("CapsuleHalfHeight"), STRUCT_OFFSET(UCapsuleComponent, CapsuleHalfHeight), EditableFlags);
			FinishConstruction<UCapsuleComponent>(Class);
		}
	}
	return Class;
}
IMPLEMENT_ENGINE_CLASS_RECORDS(UCapsuleComponent, 0xC81D6E09u)

IMPLEMENT_CLASS_GETTER(USkeletalMeshComponent, "SkeletalMeshComponent")
UClass* Construct_UClass_USkeletalMeshComponent()
{
	static UClass* Class = nullptr;
	if (!Class)
	{
		Construct_UClass_UPrimitiveComponent();
		Class = USkeletalMeshComponent::StaticClass();
		if (BeginConstruction(Class))
		{
			NewNativeProperty<UClassProperty>(Class, TEXT("AnimClass"), STRUCT_OFFSET(USkeletalMeshComponent, AnimClass), EditableFlags,
				UAnimInstance::StaticClass(), UClass::StaticClass());
			FinishConstruction<USkeletalMeshComponent>(Class);
		}
	}
	return Class;
}
IMPLEMENT_ENGINE_CLASS_RECORDS(USkeletalMeshComponent, 0x17F3B25Au)

IMPLEMENT_CLASS_GETTER(USpringArmComponent, "SpringArmComponent")
UClass* Construct_UClass_USpringArmComponent_NoRegister()
{
	return USpringArmComponent::StaticClass();
}
UClass* Construct_UClass_USpringArmComponent()
{
	static UClass* Class = nullptr;
	if (!Class)
	{
		Construct_UClass_USceneComponent();
		Class = USpringArmComponent::StaticClass();
		if (BeginConstruction(Class))
		{
			NewNativeBoolProperty(Class, TEXT("bUsePawnControlRotation"), EditableFlags, BOOL_SETTER(USpringArmComponent, bUsePawnControlRotation),
				sizeof(USpringArmComponent));
			NewNativeProperty<UFloatProperty>(Class, TEXT("TargetArmLength"), STRUCT_OFFSET(USpringArmComponent, TargetArmLength), EditableFlags);
			FinishConstruction<USpringArmComponent>(Class);
		}
	}
	return Class;
}
IMPLEMENT_ENGINE_CLASS_RECORDS(USpringArmComponent, 0x62AD94E7u)

IMPLEMENT_CLASS_GETTER(UCameraComponent, "CameraComponent")
UClass* Construct_UClass_UCameraComponent_NoRegister()
{
	return UCameraComponent::StaticClass();
}
UClass* Construct_UClass_UCameraComponent()
{
	static UClass* Class = nullptr;
	if (!Class)
	{
		Construct_UClass_USceneComponent();
		Class = UCameraComponent::StaticClass();
		if (BeginConstruction(Class))
		{
			NewNativeBoolProperty(Class, TEXT("bUsePawnControlRotation"), EditableFlags, BOOL_SETTER(UCameraComponent, bUsePawnControlRotation),
				sizeof(UCameraComponent));
			NewNativeProperty<UFloatProperty>(Class, TEXT("FieldOfView"), STRUCT_OFFSET(UCameraComponent, FieldOfView), EditableFlags);
			FinishConstruction<UCameraComponent>(Class);
		}
	}
	return Class;
}
IMPLEMENT_ENGINE_CLASS_RECORDS(UCameraComponent, 0xAE5071B3u)

IMPLEMENT_CLASS_GETTER(UCharacterMovementComponent, "CharacterMovementComponent")
UClass* Construct_UClass_UCharacterMovementComponent()
{
	static UClass* Class = nullptr;
	if (!Class)
	{
		Construct_UClass_UActorComponent();
		Class = UCharacterMovementComponent::StaticClass();
		if (BeginConstruction(Class))
		{
			NewNativeBoolProperty(Class, TEXT("bOrientRotationToMovement"), EditableFlags,
				BOOL_SETTER(UCharacterMovementComponent, bOrientRotationToMovement), sizeof(UCharacterMovementComponent));
			NewNativeProperty<UFloatProperty>(Class, TEXT("AirControl"), STRUCT_OFFSET(UCharacterMovementComponent, AirControl), EditableFlags);
			NewNativeProperty<UFloatProperty>(Class, TEXT("JumpZVelocity"), STRUCT_OFFSET(UCharacterMovementComponent, JumpZVelocity), EditableFlags);
			NewNativeProperty<UFloatProperty>(Class, TEXT("GravityScale"), STRUCT_OFFSET(UCharacterMovementComponent, GravityScale), EditableFlags);
			NewNativeProperty<UFloatProperty>(Class, TEXT("MaxAcceleration"), STRUCT_OFFSET(UCharacterMovementComponent, MaxAcceleration), EditableFlags);
			NewNativeProperty<UFloatProperty>(Class, TEXT("MaxWalkSpeed"), STRUCT_OFFSET(UCharacterMovementComponent, MaxWalkSpeed), EditableFlags);
			FinishConstruction<UCharacterMovementComponent>(Class);
		}
	}
	return Class;
}
IMPLEMENT_ENGINE_CLASS_RECORDS(UCharacterMovementComponent, 0x4C98F0D6u)

// ----- Actors -----

IMPLEMENT_CLASS_GETTER(AActor, "Actor")
IMPLEMENT_PLAIN_CONSTRUCT(AActor, Construct_UClass_UObject)
IMPLEMENT_ENGINE_CLASS_RECORDS(AActor, 0xD3B7245Fu)

IMPLEMENT_CLASS_GETTER(APawn, "Pawn")
UClass* Construct_UClass_APawn()
{
	static UClass* Class = nullptr;
	if (!Class)
	{
		Construct_UClass_AActor();
		Class = APawn::StaticClass();
		if (BeginConstruction(Class))
		{
			NewNativeBoolProperty(Class, TEXT("bUseControllerRotationRoll"), EditableFlags, BOOL_SETTER(APawn, bUseControllerRotationRoll), sizeof(APawn));
			NewNativeBoolProperty(Class, TEXT("bUseControllerRotationYaw"), EditableFlags, BOOL_SETTER(APawn, bUseControllerRotationYaw), sizeof(APawn));
			NewNativeBoolProperty(Class, TEXT("bUseControllerRotationPitch"), EditableFlags, BOOL_SETTER(APawn, bUseControllerRotationPitch), sizeof(APawn));
			FinishConstruction<APawn>(Class);
		}
	}
	return Class;
}
IMPLEMENT_ENGINE_CLASS_RECORDS(APawn, 0x08E6C93Au)

IMPLEMENT_CLASS_GETTER(ACharacter, "Character")
UClass* Construct_UClass_ACharacter()
{
	static UClass* Class = nullptr;
	if (!Class)
	{
		Construct_UClass_APawn();
		Class = ACharacter::StaticClass();
		if (BeginConstruction(Class))
		{
			NewNativeProperty<UObjectProperty>(Class, TEXT("CharacterMovement"), STRUCT_OFFSET(ACharacter, CharacterMovement), ComponentFlags,
				UCharacterMovementComponent::StaticClass());
			NewNativeProperty<UObjectProperty>(Class, TEXT("Mesh"), STRUCT_OFFSET(ACharacter, Mesh), ComponentFlags, USkeletalMeshComponent::StaticClass());
			NewNativeProperty<UObjectProperty>(Class, TEXT("CapsuleComponent"), STRUCT_OFFSET(ACharacter, CapsuleComponent), ComponentFlags,
				UCapsuleComponent::StaticClass());
			FinishConstruction<ACharacter>(Class);
		}
	}
	return Class;
}
IMPLEMENT_ENGINE_CLASS_RECORDS(ACharacter, 0x7D21E4B8u)

IMPLEMENT_CLASS_GETTER(ADefaultPawn, "DefaultPawn")
IMPLEMENT_PLAIN_CONSTRUCT(ADefaultPawn, Construct_UClass_APawn)
IMPLEMENT_ENGINE_CLASS_RECORDS(ADefaultPawn, 0xB5F3082Cu)

// ----- World and viewport -----

IMPLEMENT_CLASS_GETTER(UWorld, "World")
IMPLEMENT_PLAIN_CONSTRUCT(UWorld, Construct_UClass_UObject)
IMPLEMENT_ENGINE_CLASS_RECORDS(UWorld, 0x2F9A6D15u)

IMPLEMENT_CLASS_GETTER(UGameViewportClient, "GameViewportClient")
IMPLEMENT_PLAIN_CONSTRUCT(UGameViewportClient, Construct_UClass_UObject)
IMPLEMENT_ENGINE_CLASS_RECORDS(UGameViewportClient, 0xE04C57A9u)

#pragma once

#include "UObject/Class.h"
#include "UObject/UObjectGlobals.h"

#include <limits>

// A reflected field of a struct or class: where it lies in the object, how
// large it is and what the editor and Blueprints may do with it.
class UProperty : public UField
{
	DECLARE_CLASS(UProperty, UField, CLASS_Abstract | CLASS_Intrinsic, CASTCLASS_None, "/Script/CoreUObject")
	DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(UProperty)

public:
	UProperty() = default;
	explicit UProperty(const FObjectInitializer& ObjectInitializer) : UField(ObjectInitializer) {}
	// A property over a native field; it adds itself to its outer struct.
	UProperty(const FObjectInitializer& ObjectInitializer, ECppProperty, int32 InOffset, EPropertyFlags InFlags);

	int32 GetOffset_ForInternal() const { return Offset_Internal; }
	bool HasAnyPropertyFlags(EPropertyFlags Flags) const { return (PropertyFlags & Flags) != 0; }
	bool HasAllPropertyFlags(EPropertyFlags Flags) const { return (PropertyFlags & Flags) == Flags; }

	void* ContainerPtrToValuePtr(void* Container) const { return static_cast<uint8*>(Container) + Offset_Internal; }
	const void* ContainerPtrToValuePtr(const void* Container) const { return static_cast<const uint8*>(Container) + Offset_Internal; }

	// Copies this property's value from one object to another of the same class.
	virtual void CopyCompleteValue_InContainer(void* Dest, const void* Src) const;
	// True when the property refers to another object (and so to collect).
	virtual bool HoldsObjectReference() const { return false; }

	int32 ArrayDim = 1;
	int32 ElementSize = 0;
	EPropertyFlags PropertyFlags = CPF_None;
	// Next in the owning struct's PropertyLink chain.
	UProperty* PropertyLinkNext = nullptr;

protected:
	int32 Offset_Internal = 0;
};

// A bool over a native one-byte bool or a bit of a bit field.
class UBoolProperty : public UProperty
{
	DECLARE_CLASS(UBoolProperty, UProperty, CLASS_Intrinsic, CASTCLASS_None, "/Script/CoreUObject")
	DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(UBoolProperty)

public:
	UBoolProperty() = default;
	explicit UBoolProperty(const FObjectInitializer& ObjectInitializer) : UProperty(ObjectInitializer) {}
	UBoolProperty(const FObjectInitializer& ObjectInitializer, ECppProperty, int32 InOffset, EPropertyFlags InFlags, uint32 InBitMask, uint32 InElementSize, bool bIsNativeBool);

	bool GetPropertyValue_InContainer(const void* Container) const;
	void SetPropertyValue_InContainer(void* Container, bool bValue) const;
	void CopyCompleteValue_InContainer(void* Dest, const void* Src) const override;

	uint8 FieldSize = 0;
	uint8 ByteOffset = 0;
	uint8 ByteMask = 0;
	uint8 FieldMask = 0;
};

// Finds the byte and bit that a bool field occupies by letting its setter write
// true into a zero-filled scratch object of SizeOf bytes. The mask must be a
// single bit; the checks "BitMask" and the power-of-two test end the process otherwise.
using FBoolBitSetter = void (*)(void* Object, bool bValue);
void DetermineBitfieldOffsetAndMask(uint32& Offset, uint32& BitMask, FBoolBitSetter SetBit, SIZE_T SizeOf);

// Numeric properties over plain fields.
template <typename TValue>
class TNumericProperty : public UProperty
{
public:
	TNumericProperty() = default;
	explicit TNumericProperty(FVTableHelper& Helper) : UProperty(Helper) {}
	explicit TNumericProperty(const FObjectInitializer& ObjectInitializer) : UProperty(ObjectInitializer) {}
	TNumericProperty(const FObjectInitializer& ObjectInitializer, ECppProperty, int32 InOffset, EPropertyFlags InFlags)
		: UProperty(ObjectInitializer, EC_CppProperty, InOffset, InFlags | CPF_ZeroConstructor | CPF_IsPlainOldData | CPF_NoDestructor | CPF_HasGetValueTypeHash)
	{
		ElementSize = sizeof(TValue);
	}

	TValue GetPropertyValue_InContainer(const void* Container) const { return *static_cast<const TValue*>(ContainerPtrToValuePtr(Container)); }
	void SetPropertyValue_InContainer(void* Container, TValue Value) const { *static_cast<TValue*>(ContainerPtrToValuePtr(Container)) = Value; }
};

class UFloatProperty : public TNumericProperty<float>
{
	DECLARE_CLASS_WITH_VTABLE_HELPER_CTOR(UFloatProperty, UProperty, CLASS_Intrinsic, CASTCLASS_None, "/Script/CoreUObject")
	DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(UFloatProperty)

public:
	using TNumericProperty::TNumericProperty;
	UFloatProperty() = default;
	UFloatProperty(const FObjectInitializer& ObjectInitializer, ECppProperty, int32 InOffset, EPropertyFlags InFlags, float InMinValue)
		: TNumericProperty(ObjectInitializer, EC_CppProperty, InOffset, InFlags), MinValue(InMinValue)
	{
	}

	// The least value content may give the field, for one whose smaller values
	// mean nothing (a negative top speed); the lowest float for the rest.
	float MinValue = std::numeric_limits<float>::lowest();
};

class UIntProperty : public TNumericProperty<int32>
{
	DECLARE_CLASS_WITH_VTABLE_HELPER_CTOR(UIntProperty, UProperty, CLASS_Intrinsic, CASTCLASS_None, "/Script/CoreUObject")
	DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(UIntProperty)

public:
	using TNumericProperty::TNumericProperty;
	UIntProperty() = default;
};

// A pointer to an object of PropertyClass (or of a class derived from it).
class UObjectProperty : public UProperty
{
	DECLARE_CLASS(UObjectProperty, UProperty, CLASS_Intrinsic, CASTCLASS_None, "/Script/CoreUObject")
	DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(UObjectProperty)

public:
	UObjectProperty() = default;
	explicit UObjectProperty(const FObjectInitializer& ObjectInitializer) : UProperty(ObjectInitializer) {}
	UObjectProperty(const FObjectInitializer& ObjectInitializer, ECppProperty, int32 InOffset, EPropertyFlags InFlags, UClass* InClass);

	static void AddReferencedObjects(UObject* This, FReferenceCollector& Collector);

	UObject* GetObjectPropertyValue_InContainer(const void* Container) const { return *static_cast<UObject* const*>(ContainerPtrToValuePtr(Container)); }
	void SetObjectPropertyValue_InContainer(void* Container, UObject* Value) const { *static_cast<UObject**>(ContainerPtrToValuePtr(Container)) = Value; }
	bool HoldsObjectReference() const override { return true; }
	void CopyCompleteValue_InContainer(void* Dest, const void* Src) const override;

	UClass* PropertyClass = nullptr;
};

// A pointer to a class object that must be MetaClass or derive from it.
class UClassProperty : public UObjectProperty
{
	DECLARE_CLASS(UClassProperty, UObjectProperty, CLASS_Intrinsic, CASTCLASS_None, "/Script/CoreUObject")
	DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(UClassProperty)

public:
	UClassProperty() = default;
	explicit UClassProperty(const FObjectInitializer& ObjectInitializer) : UObjectProperty(ObjectInitializer) {}
	UClassProperty(const FObjectInitializer& ObjectInitializer, ECppProperty, int32 InOffset, EPropertyFlags InFlags, UClass* InMetaClass, UClass* InClassType);

	static void AddReferencedObjects(UObject* This, FReferenceCollector& Collector);

	UClass* MetaClass = nullptr;
};

// Creates one reflected property over a native field of Outer, as a class's
// construct function does: memory under the property's name inside the class
// object with the flags 0x45 (RF_Public | RF_MarkAsNative | RF_Transient), then
// the kind's constructor inside a fresh initializer. Null, and no property,
// when the allocator has no memory.
template <typename TProperty, typename... ArgTypes>
TProperty* NewNativeProperty(UStruct* Outer, const TCHAR* Name, int32 Offset, EPropertyFlags Flags, ArgTypes... ExtraArgs)
{
	const FName PropertyName(Name, FNAME_Add);
	UObject* Memory = AllocateObject(TProperty::StaticClass(), Outer, PropertyName, RF_Public | RF_MarkAsNative | RF_Transient);
	if (!Memory)
	{
		return nullptr;
	}
	FObjectInitializer Initializer;
	return new (Memory) TProperty(Initializer, EC_CppProperty, Offset, Flags, ExtraArgs...);
}

// The same for a native one-byte bool: its offset and mask come from its bit-setter.
inline UBoolProperty* NewNativeBoolProperty(UStruct* Outer, const TCHAR* Name, EPropertyFlags Flags, FBoolBitSetter SetBit, SIZE_T ObjectSize)
{
	uint32 Offset = 0;
	uint32 BitMask = 0;
	DetermineBitfieldOffsetAndMask(Offset, BitMask, SetBit, ObjectSize);
	return NewNativeProperty<UBoolProperty>(Outer, Name, static_cast<int32>(Offset), Flags, BitMask, uint32(sizeof(bool)), true);
}

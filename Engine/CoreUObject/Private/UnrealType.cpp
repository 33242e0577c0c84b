/*
 * Properties find their value inside a container by offset, and read, write or copy it there. The
 * base class copies raw bytes, while bool and object properties go through their own getters and
 * setters. Object and class properties also report the classes they refer to, so that garbage
 * collection sees them.
 */
#include "UObject/UnrealType.h"

#include "UObject/Casts.h"
#include "UObject/GarbageCollection.h"

#include <vector>

UProperty::UProperty(const FObjectInitializer& ObjectInitializer, ECppProperty, int32 InOffset, EPropertyFlags InFlags)
	: UField(ObjectInitializer), PropertyFlags(InFlags), Offset_Internal(InOffset)
{
	// The outer must be a UStruct, or the cast ends the process. The property joins it before a
	// derived constructor has set ElementSize, so the size cannot be relied on yet.
	CastChecked<UStruct>(GetOuter())->AddCppProperty(this);
}

void UProperty::CopyCompleteValue_InContainer(void* Dest, const void* Src) const
{
	// Copies the whole fixed array: 4-byte elements with ArrayDim 3 make 12 bytes. Widening before
	// the multiplication keeps it out of int32.
	FMemory::Memcpy(ContainerPtrToValuePtr(Dest), ContainerPtrToValuePtr(Src), static_cast<SIZE_T>(ElementSize) * static_cast<SIZE_T>(ArrayDim));
}

UBoolProperty::UBoolProperty(const FObjectInitializer& ObjectInitializer, ECppProperty, int32 InOffset, EPropertyFlags InFlags, uint32 InBitMask, uint32 InElementSize, bool bIsNativeBool)
	: UProperty(ObjectInitializer, EC_CppProperty, InOffset, InFlags | CPF_HasGetValueTypeHash)
{
	check(InElementSize > 0 && InElementSize <= sizeof(uint64));
	ElementSize = static_cast<int32>(InElementSize);
	FieldSize = static_cast<uint8>(InElementSize);
	// A zero mask selects the lowest bit of the first byte.
	const uint32 Mask = InBitMask ? InBitMask : 1;
	// The mask is given in the field's own width; find the byte that holds the bit.
	for (ByteOffset = 0; ByteOffset < FieldSize; ++ByteOffset)
	{
		// With mask 0x0400 in a 4-byte field, byte 0 gives 0 and byte 1 gives 0x04, so the loop
		// stops at ByteOffset 1. This counts bytes from the least significant one.
		ByteMask = static_cast<uint8>(Mask >> (8 * ByteOffset));
		if (ByteMask)
		{
			break;
		}
	}
	// A native bool owns its whole byte: any non-zero value there reads as true.
	FieldMask = bIsNativeBool ? 0xFF : ByteMask;
}

bool UBoolProperty::GetPropertyValue_InContainer(const void* Container) const
{
	const uint8* Byte = static_cast<const uint8*>(ContainerPtrToValuePtr(Container)) + ByteOffset;
	return (*Byte & FieldMask) != 0;
}

void UBoolProperty::SetPropertyValue_InContainer(void* Container, bool bValue) const
{
	// Only the bits in FieldMask change. For a bitfield with mask 0x04, setting true turns 0x13
	// into 0x17 and keeps its neighbours; a native bool has its whole byte replaced.
	uint8* Byte = static_cast<uint8*>(ContainerPtrToValuePtr(Container)) + ByteOffset;
	*Byte = static_cast<uint8>((*Byte & ~FieldMask) | (bValue ? ByteMask : 0));
}

void UBoolProperty::CopyCompleteValue_InContainer(void* Dest, const void* Src) const
{
	// A raw byte copy would also overwrite other bitfields that share the byte in Dest.
	SetPropertyValue_InContainer(Dest, GetPropertyValue_InContainer(Src));
}

void DetermineBitfieldOffsetAndMask(uint32& Offset, uint32& BitMask, FBoolBitSetter SetBit, SIZE_T SizeOf)
{
	// Starting from zeros, whatever is non-zero after the setter ran is the bit sought. SizeOf
	// must cover all the setter touches.
	std::vector<uint8> Scratch(SizeOf, 0);
	SetBit(Scratch.data(), true);
	Offset = 0;
	BitMask = 0;
	for (SIZE_T Index = 0; Index < SizeOf; ++Index)
	{
		if (Scratch[Index] != 0)
		{
			Offset = static_cast<uint32>(Index);
			BitMask = Scratch[Index];
			break;
		}
	}
	check(BitMask);
	// Exactly one bit may be set: 4 rounds up to 4 and passes, 6 rounds up to 8 and stops.
	check(FMath::RoundUpToPowerOfTwo(uint32(BitMask)) == uint32(BitMask));
	SetBit(Scratch.data(), false);
}

UObjectProperty::UObjectProperty(const FObjectInitializer& ObjectInitializer, ECppProperty, int32 InOffset, EPropertyFlags InFlags, UClass* InClass)
	: UProperty(ObjectInitializer, EC_CppProperty, InOffset, InFlags | CPF_ZeroConstructor | CPF_IsPlainOldData | CPF_NoDestructor | CPF_HasGetValueTypeHash)
	, PropertyClass(InClass)
{
	ElementSize = sizeof(UObject*);
}

void UObjectProperty::AddReferencedObjects(UObject* This, FReferenceCollector& Collector)
{
	UProperty::AddReferencedObjects(This, Collector);
	// Passed by reference, so the collector can clear the field if the class is pending kill.
	Collector.AddReferencedObject(static_cast<UObjectProperty*>(This)->PropertyClass, This);
}

void UObjectProperty::CopyCompleteValue_InContainer(void* Dest, const void* Src) const
{
	SetObjectPropertyValue_InContainer(Dest, GetObjectPropertyValue_InContainer(Src));
}

// InMetaClass comes before InClassType, which becomes PropertyClass; swapping them would still
// compile.
UClassProperty::UClassProperty(const FObjectInitializer& ObjectInitializer, ECppProperty, int32 InOffset, EPropertyFlags InFlags, UClass* InMetaClass, UClass* InClassType)
	: UObjectProperty(ObjectInitializer, EC_CppProperty, InOffset, InFlags, InClassType), MetaClass(InMetaClass)
{
}

void UClassProperty::AddReferencedObjects(UObject* This, FReferenceCollector& Collector)
{
	UObjectProperty::AddReferencedObjects(This, Collector);
	Collector.AddReferencedObject(static_cast<UClassProperty*>(This)->MetaClass, This);
}

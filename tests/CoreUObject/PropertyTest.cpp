/*
 * Checks the property objects that describe native members: their order in a class, their flags,
 * sizes and offsets, and access to values through them. Expected offsets come from the compiler,
 * so a wrong registration shows up as a mismatch with the real layout. Bool properties get the
 * closest look, because their place is found by running a setter on scratch memory and seeing
 * which bit changes. Most tests read classes set up at startup and shared by the whole process, so
 * they must leave those classes unchanged.
 */
#include "CoreTesting.h"
#include "TestClasses.h"

#include "UObject/ReflectedFields.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstddef>

using testing::ElementsAre;
using testing::HasSubstr;

namespace
{
	// Follows Children and Next, which cover the struct's own fields only.
	std::vector<std::string> ChildNames(const UStruct* Struct)
	{
		std::vector<std::string> Names;
		for (const UField* Field = Struct->Children; Field; Field = Field->Next)
		{
			Names.push_back(Field->GetName().ToUtf8());
		}
		return Names;
	}

	// Follows PropertyLink, which runs on into the parents: UTestDerived gives its own 2 names and
	// then the 5 of UTestObject.
	std::vector<std::string> LinkNames(const UStruct* Struct)
	{
		std::vector<std::string> Names;
		for (const UProperty* Property = Struct->PropertyLink; Property; Property = Property->PropertyLinkNext)
		{
			Names.push_back(Property->GetName().ToUtf8());
		}
		return Names;
	}

	// Null both when the class lacks the name and when the property is of another kind.
	template <typename T>
	T* FindProperty(UClass* Class, const char* Name)
	{
		return Cast<T>(Class->FindPropertyByName(FName(Name)));
	}
}

TEST(Properties, ChainsListDeclarationOrderAlthoughCreatedInReverse)
{
	EXPECT_THAT(ChildNames(UTestObject::StaticClass()), ElementsAre("FloatValue", "IntValue", "bFlag", "Ref", "ClassRef"));
	// Own properties first, then the inherited ones.
	EXPECT_THAT(LinkNames(UTestDerived::StaticClass()), ElementsAre("DerivedValue", "Sub", "FloatValue", "IntValue", "bFlag", "Ref", "ClassRef"));
}

TEST(Properties, KindsAddTheirFlags)
{
	constexpr EPropertyFlags PlainData = CPF_ZeroConstructor | CPF_IsPlainOldData | CPF_NoDestructor | CPF_HasGetValueTypeHash;
	struct FCase
	{
		const char* Name;
		UClass* Kind;
		EPropertyFlags Flags;
		int32 ElementSize;
		int32 Offset;
	};
	// Each expected value is the declared CPF_Edit plus what the kind adds by itself. Bool adds
	// only the hash flag, not the plain data ones. The size of 8 for references assumes 64-bit
	// pointers.
	const FCase Cases[] = {
		{"FloatValue", UFloatProperty::StaticClass(), CPF_Edit | PlainData, 4, STRUCT_OFFSET(UTestObject, FloatValue)},
		{"IntValue", UIntProperty::StaticClass(), CPF_Edit | PlainData, 4, STRUCT_OFFSET(UTestObject, IntValue)},
		{"bFlag", UBoolProperty::StaticClass(), CPF_Edit | CPF_HasGetValueTypeHash, 1, STRUCT_OFFSET(UTestObject, bFlag)},
		{"Ref", UObjectProperty::StaticClass(), CPF_Edit | PlainData, 8, STRUCT_OFFSET(UTestObject, Ref)},
		{"ClassRef", UClassProperty::StaticClass(), CPF_Edit | PlainData, 8, STRUCT_OFFSET(UTestObject, ClassRef)},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		UProperty* Property = UTestObject::StaticClass()->FindPropertyByName(FName(Case.Name));
		ASSERT_NE(Property, nullptr);
		EXPECT_EQ(Property->GetClass(), Case.Kind);
		EXPECT_EQ(Property->PropertyFlags, Case.Flags);
		EXPECT_EQ(Property->ElementSize, Case.ElementSize);
		EXPECT_EQ(Property->GetOffset_ForInternal(), Case.Offset);
		EXPECT_EQ(Property->GetOuter(), UTestObject::StaticClass());
		EXPECT_EQ(Property->GetFlags(), RF_Public | RF_MarkAsNative | RF_Transient);
	}
	UClassProperty* ClassRef = FindProperty<UClassProperty>(UTestObject::StaticClass(), "ClassRef");
	// PropertyClass is the type of the object referred to, here a UClass; MetaClass limits which
	// classes the reference may hold.
	EXPECT_EQ(ClassRef->MetaClass, UObject::StaticClass());
	EXPECT_EQ(ClassRef->PropertyClass, UClass::StaticClass());
	EXPECT_EQ(FindProperty<UObjectProperty>(UTestDerived::StaticClass(), "Sub")->PropertyClass, UTestSubobject::StaticClass());
}

TEST(Properties, BoolOffsetAndMaskComeFromTheBitSetter)
{
	UBoolProperty* Native = FindProperty<UBoolProperty>(UTestBoolObject::StaticClass(), "bNative");
	UBoolProperty* Bit = FindProperty<UBoolProperty>(UTestBoolObject::StaticClass(), "bBitB");
	ASSERT_NE(Native, nullptr);
	ASSERT_NE(Bit, nullptr);
	EXPECT_EQ(Native->GetOffset_ForInternal(), STRUCT_OFFSET(UTestBoolObject, bNative));
	// A native bool owns its whole byte, hence the field mask 0xFF, and stores true as 1. A bit
	// field owns just its bit, so both of its masks are the same.
	EXPECT_EQ(Native->ByteMask, 1);
	EXPECT_EQ(Native->FieldMask, 0xFF);
	EXPECT_EQ(Native->ElementSize, 1);
	// offsetof cannot name a bit field, so the expected place is written as the byte after
	// bNative. bBitB is expected at the second bit: 1 << 1 is 2.
	EXPECT_EQ(Bit->GetOffset_ForInternal(), STRUCT_OFFSET(UTestBoolObject, bNative) + 1);
	EXPECT_EQ(Bit->ByteMask, 2);
	EXPECT_EQ(Bit->FieldMask, 2);

	UTestBoolObject* Object = NewObject<UTestBoolObject>();
	Bit->SetPropertyValue_InContainer(Object, true);
	EXPECT_TRUE(Object->Bits.bBitB);
	EXPECT_FALSE(Object->Bits.bBitA);
	EXPECT_FALSE(Object->bNative);
	// With the neighbouring bit set, a clear that wrote the whole byte instead of one bit would
	// lose bBitA and fail below.
	Object->Bits.bBitA = true;
	Bit->SetPropertyValue_InContainer(Object, false);
	EXPECT_FALSE(Bit->GetPropertyValue_InContainer(Object));
	EXPECT_TRUE(Object->Bits.bBitA);
	Native->SetPropertyValue_InContainer(Object, true);
	EXPECT_TRUE(Object->bNative);
}

TEST(Properties, BitMaskFinderLeavesTheScratchObjectAsItFoundIt)
{
	// Static so that the setter can record its calls without a capture; cleared first in case the
	// test is repeated in one process.
	static std::vector<bool> Calls;
	Calls.clear();
	// Starts with a value outside the 8 scratch bytes, so the check below proves that the finder
	// wrote it.
	uint32 Offset = 99;
	uint32 Mask = 0;
	DetermineBitfieldOffsetAndMask(Offset, Mask, [](void* Object, bool bValue) {
		Calls.push_back(bValue);
		// Byte 6 is the only one of the eight to change, and to 0x40, so offset 6 and mask 0x40
		// must come back. The second call, with false, is what returns the scratch memory to zero.
		static_cast<uint8*>(Object)[6] = bValue ? 0x40 : 0;
	}, 8);
	EXPECT_EQ(Offset, 6u);
	EXPECT_EQ(Mask, 0x40u);
	EXPECT_THAT(Calls, ElementsAre(true, false));
}

TEST(PropertiesDeathTest, BitMaskFinderRefusesSettersThatSetNoSingleBit)
{
	testing::FLAGS_gtest_death_test_style = "threadsafe";
	uint32 Offset = 0;
	uint32 Mask = 0;
	// This setter changes nothing, so no byte is nonzero and the mask stays 0.
	EXPECT_DEATH(DetermineBitfieldOffsetAndMask(Offset, Mask, [](void*, bool) {}, 8), HasSubstr("Assertion failed: BitMask"));
	// The value 3 has two bits set: rounded up to a power of two it becomes 4, which differs from
	// 3, so it is refused. A single bit such as 0x40 rounds to itself.
	EXPECT_DEATH(DetermineBitfieldOffsetAndMask(Offset, Mask, [](void* Object, bool bValue) { static_cast<uint8*>(Object)[2] = bValue ? 3 : 0; }, 8),
		HasSubstr("Assertion failed: FMath::RoundUpToPowerOfTwo(uint32(BitMask)) == uint32(BitMask)"));
}

TEST(Properties, AllocationFailureCreatesNoProperty)
{
	UClass* Class = UTestHolder::StaticClass();
	// Remembered because the class is shared: a property left half built in its list would be seen
	// by later users of the class.
	UField* const Before = Class->Children;
	FMemoryTesting::FailNextAllocations(1);
	EXPECT_EQ(NewNativeProperty<UIntProperty>(Class, TEXT("Missing"), 0, CPF_Edit), nullptr);
	EXPECT_EQ(Class->Children, Before);
}

TEST(Properties, ReflectedFieldsReadAValueOnlyByItsNameAndKind)
{
	UTestObject* Object = NewObject<UTestObject>();
	// All three values are nonzero, so a read that wrongly went through could not pass for the
	// empty result expected below.
	Object->FloatValue = 2.25f;
	Object->IntValue = -7;
	Object->bFlag = true;

	EXPECT_EQ(FReflectedFields::ReadFloat(*Object, FName("FloatValue")), 2.25f);
	EXPECT_EQ(FReflectedFields::ReadInt(*Object, FName("IntValue")), -7);
	EXPECT_EQ(FReflectedFields::ReadBool(*Object, FName("bFlag")), true);
	// Another kind of the same name, or a name the class lacks, reads nothing.
	EXPECT_FALSE(FReflectedFields::ReadInt(*Object, FName("FloatValue")));
	EXPECT_FALSE(FReflectedFields::ReadFloat(*Object, FName("bFlag")));
	EXPECT_FALSE(FReflectedFields::ReadBool(*Object, FName("IntValue")));
	EXPECT_FALSE(FReflectedFields::ReadFloat(*Object, FName("Missing")));
}

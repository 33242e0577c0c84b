#include "TestClasses.h"

std::vector<std::string> GRegistrationEvents;
const TCHAR* GFinderPath = nullptr;
UClass* GReentrantClassSeen = nullptr;

namespace
{
	// Bit-setters write into a scratch buffer that holds no object, so they
	// reach their field by offset rather than through the class.
	template <typename T>
	T& FieldAt(void* Object, SIZE_T Offset)
	{
		return *reinterpret_cast<T*>(static_cast<uint8*>(Object) + Offset);
	}

	void RecordDefaultObject(const UObject* Object)
	{
		if (Object->HasAnyFlags(RF_ClassDefaultObject))
		{
			GRegistrationEvents.push_back("Default:" + Object->GetClass()->GetName().ToUtf8());
		}
	}

	void CompleteClass(UClass* Class, const ICppClassTypeInfo& TypeInfo, void (*AddProperties)(UClass*))
	{
		if (Class->HasAnyClassFlags(CLASS_Constructed))
		{
			return;
		}
		ForceObjectRegistration(Class);
		Class->ClassFlags = Class->ClassFlags | CLASS_Native | CLASS_Constructed;
		if (AddProperties)
		{
			AddProperties(Class);
		}
		Class->SetCppTypeInfo(&TypeInfo);
		Class->LinkWithDummyArchive(false);
		GRegistrationEvents.push_back("Construct:" + Class->GetName().ToUtf8());
	}

	// Created last to first, as a construct function does.
	void AddTestObjectProperties(UClass* Class)
	{
		NewNativeProperty<UClassProperty>(Class, TEXT("ClassRef"), STRUCT_OFFSET(UTestObject, ClassRef), CPF_Edit, UObject::StaticClass(), UClass::StaticClass());
		NewNativeProperty<UObjectProperty>(Class, TEXT("Ref"), STRUCT_OFFSET(UTestObject, Ref), CPF_Edit, UObject::StaticClass());
		NewNativeBoolProperty(Class, TEXT("bFlag"), CPF_Edit, [](void* Object, bool bValue) { FieldAt<bool>(Object, offsetof(UTestObject, bFlag)) = bValue; }, sizeof(UTestObject));
		NewNativeProperty<UIntProperty>(Class, TEXT("IntValue"), STRUCT_OFFSET(UTestObject, IntValue), CPF_Edit);
		NewNativeProperty<UFloatProperty>(Class, TEXT("FloatValue"), STRUCT_OFFSET(UTestObject, FloatValue), CPF_Edit);
	}

	void AddTestSubobjectProperties(UClass* Class)
	{
		NewNativeProperty<UFloatProperty>(Class, TEXT("Value"), STRUCT_OFFSET(UTestSubobject, Value), CPF_Edit);
	}

	void AddTestDerivedProperties(UClass* Class)
	{
		NewNativeProperty<UObjectProperty>(Class, TEXT("Sub"), STRUCT_OFFSET(UTestDerived, Sub), CPF_Edit | CPF_InstancedReference, UTestSubobject::StaticClass());
		NewNativeProperty<UIntProperty>(Class, TEXT("DerivedValue"), STRUCT_OFFSET(UTestDerived, DerivedValue), CPF_Edit);
	}

	void AddTestBoolObjectProperties(UClass* Class)
	{
		uint32 Offset = 0;
		uint32 Mask = 0;
		DetermineBitfieldOffsetAndMask(Offset, Mask, [](void* Object, bool bValue) { FieldAt<UTestBoolObject::FBits>(Object, offsetof(UTestBoolObject, Bits)).bBitB = bValue; }, sizeof(UTestBoolObject));
		NewNativeProperty<UBoolProperty>(Class, TEXT("bBitB"), static_cast<int32>(Offset), CPF_Edit, Mask, uint32(sizeof(uint8)), false);
		NewNativeBoolProperty(Class, TEXT("bNative"), CPF_Edit, [](void* Object, bool bValue) { FieldAt<bool>(Object, offsetof(UTestBoolObject, bNative)) = bValue; }, sizeof(UTestBoolObject));
	}

	UClass* ReentrantWithinClass()
	{
		GReentrantClassSeen = UTestReentrant::StaticClass();
		return UObject::StaticClass();
	}
}

#define IMPLEMENT_TEST_CLASS(TClass, TRegisteredName, ConstructSuperClass, AddProperties) \
	IMPLEMENT_CLASS_GETTER(TClass, TRegisteredName) \
	static TClassCompiledInDefer<TClass> AutoInitialize##TClass(TEXT(#TClass), sizeof(TClass), 0x7E570000u); \
	UClass* Construct_UClass_##TClass() \
	{ \
		static UClass* OuterClass = nullptr; \
		if (!OuterClass) \
		{ \
			ConstructSuperClass(); \
			OuterClass = TClass::StaticClass(); \
			static TCppClassTypeInfo<TClass> TypeInfo; \
			CompleteClass(OuterClass, TypeInfo, AddProperties); \
		} \
		check(OuterClass->GetClass()); \
		return OuterClass; \
	} \
	static FCompiledInDefer Z_CompiledInDefer_##TClass(Construct_UClass_##TClass, &TClass::StaticClass, TEXT(#TClass), TClass::StaticPackage()); \
	TClass::TClass(FVTableHelper& Helper) : Super(Helper) {}

// The derived class is queued before its base: its class getter builds the base class object on the way.
IMPLEMENT_TEST_CLASS(UTestDerived, "TestDerived", Construct_UClass_UTestObject, AddTestDerivedProperties)
IMPLEMENT_TEST_CLASS(UTestObject, "TestObject", UObject::StaticClass, AddTestObjectProperties)
IMPLEMENT_TEST_CLASS(UTestSubobject, "TestSubobject", UObject::StaticClass, AddTestSubobjectProperties)
IMPLEMENT_TEST_CLASS(UTestBoolObject, "TestBoolObject", UObject::StaticClass, AddTestBoolObjectProperties)
IMPLEMENT_TEST_CLASS(UTestHolder, "TestHolder", UObject::StaticClass, nullptr)
IMPLEMENT_TEST_CLASS(UTestFinderUser, "TestFinderUser", UObject::StaticClass, nullptr)
IMPLEMENT_TEST_CLASS(UTestAbstract, "TestAbstract", UObject::StaticClass, nullptr)

UClass* UTestReentrant::GetPrivateStaticClass()
{
	static UClass* PrivateStaticClass = nullptr;
	if (!PrivateStaticClass)
	{
		ConstructNativeClass(StaticPackage(), TEXT("TestReentrant"), PrivateStaticClass, StaticRegisterNativesUTestReentrant, sizeof(UTestReentrant),
			EClassFlags(StaticClassFlags), StaticClassCastFlags, StaticConfigName(), &__DefaultConstructor, &__VTableCtorCaller, &AddReferencedObjects,
			&UObject::StaticClass, &ReentrantWithinClass, false);
	}
	return PrivateStaticClass;
}
UTestReentrant::UTestReentrant(FVTableHelper& Helper) : Super(Helper) {}

UTestObject::UTestObject(const FObjectInitializer& ObjectInitializer) : UObject(ObjectInitializer)
{
	RecordDefaultObject(this);
}

UTestSubobject::UTestSubobject(const FObjectInitializer& ObjectInitializer) : UObject(ObjectInitializer)
{
	RecordDefaultObject(this);
}

UTestDerived::UTestDerived() : UTestObject(FObjectInitializer::Get())
{
	DerivedValue = 3;
	Sub = CreateDefaultSubobject<UTestSubobject>(TEXT("Sub"));
}

void UTestHolder::AddReferencedObjects(UObject* This, FReferenceCollector& Collector)
{
	Super::AddReferencedObjects(This, Collector);
	Collector.AddReferencedObjects(static_cast<UTestHolder*>(This)->Held, This);
}

UTestFinderUser::UTestFinderUser(const FObjectInitializer& ObjectInitializer) : UObject(ObjectInitializer)
{
	if (GFinderPath)
	{
		ConstructorHelpers::FClassFinder<UTestObject> Finder(GFinderPath);
		FoundClass = Finder.Class;
	}
}

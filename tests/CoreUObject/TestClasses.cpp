/*
 * Builds the native classes that the reflection tests examine and keeps a log of how they came up.
 * The registration macro gives each queued class a callback that adds its properties and then logs
 * the finished class, while two constructors log the default objects they build. Tests read that
 * log from GRegistrationEvents, so its order matters as much as its content. GFinderPath carries
 * input the other way, from a test into a constructor, and GReentrantClassSeen holds what a class
 * getter answered in the middle of its own work.
 */
#include "TestClasses.h"

#include "UObject/NativeClassRegistration.h"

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
		// The cast to uint8* makes Offset count bytes. Nothing checks T against the field, so the
		// caller must name the field's declared type.
		return *reinterpret_cast<T*>(static_cast<uint8*>(Object) + Offset);
	}

	void RecordDefaultObject(const UObject* Object)
	{
		// Ordinary instances leave no event. GetClass is the object's real class, so the default
		// object of UTestDerived, which runs the UTestObject constructor too, is logged as
		// "Default:TestDerived".
		if (Object->HasAnyFlags(RF_ClassDefaultObject))
		{
			GRegistrationEvents.push_back("Default:" + Object->GetClass()->GetName().ToUtf8());
		}
	}

	// The last step of every class's property creation: the tests see which
	// construct functions completed their classes, and in which order.
	void RecordConstruction(UClass* Class)
	{
		GRegistrationEvents.push_back("Construct:" + Class->GetName().ToUtf8());
	}

	// Created last to first, as a construct function does.
	void AddTestObjectProperties(UClass* Class)
	{
		NewNativeProperty<UClassProperty>(Class, TEXT("ClassRef"), STRUCT_OFFSET(UTestObject, ClassRef), CPF_Edit, UObject::StaticClass(), UClass::StaticClass());
		NewNativeProperty<UObjectProperty>(Class, TEXT("Ref"), STRUCT_OFFSET(UTestObject, Ref), CPF_Edit, UObject::StaticClass());
		// The setter must write the field the property is named after, since its place is found
		// from what the setter changes. The size has to cover the whole class, because the write
		// lands at the field's offset within it.
		NewNativeBoolProperty(Class, TEXT("bFlag"), CPF_Edit, [](void* Object, bool bValue) { FieldAt<bool>(Object, offsetof(UTestObject, bFlag)) = bValue; }, sizeof(UTestObject));
		NewNativeProperty<UIntProperty>(Class, TEXT("IntValue"), STRUCT_OFFSET(UTestObject, IntValue), CPF_Edit);
		NewNativeProperty<UFloatProperty>(Class, TEXT("FloatValue"), STRUCT_OFFSET(UTestObject, FloatValue), CPF_Edit);
		// Kept last, so that an event in the log means the properties above already exist.
		RecordConstruction(Class);
	}

	void AddTestSubobjectProperties(UClass* Class)
	{
		NewNativeProperty<UFloatProperty>(Class, TEXT("Value"), STRUCT_OFFSET(UTestSubobject, Value), CPF_Edit);
		RecordConstruction(Class);
	}

	void AddTestDerivedProperties(UClass* Class)
	{
		// Asking for UTestSubobject's class here builds the class object if it is not there yet.
		// CPF_InstancedReference fits a field whose object belongs to its holder, as the
		// constructor's default subobject does.
		NewNativeProperty<UObjectProperty>(Class, TEXT("Sub"), STRUCT_OFFSET(UTestDerived, Sub), CPF_Edit | CPF_InstancedReference, UTestSubobject::StaticClass());
		NewNativeProperty<UIntProperty>(Class, TEXT("DerivedValue"), STRUCT_OFFSET(UTestDerived, DerivedValue), CPF_Edit);
		RecordConstruction(Class);
	}

	void AddTestBoolObjectProperties(UClass* Class)
	{
		uint32 Offset = 0;
		uint32 Mask = 0;
		// offsetof cannot name a bit field, and the order of bits in a byte is up to the compiler,
		// so both are found by setting the bit. If bBitB is the second lowest bit, Mask becomes
		// 0x02. This must run before the property is made from the two results.
		DetermineBitfieldOffsetAndMask(Offset, Mask, [](void* Object, bool bValue) { FieldAt<UTestBoolObject::FBits>(Object, offsetof(UTestBoolObject, Bits)).bBitB = bValue; }, sizeof(UTestBoolObject));
		// The false says that this is not a native bool: reads and writes go through Mask within
		// one byte and leave bBitA alone.
		NewNativeProperty<UBoolProperty>(Class, TEXT("bBitB"), static_cast<int32>(Offset), CPF_Edit, Mask, uint32(sizeof(uint8)), false);
		NewNativeBoolProperty(Class, TEXT("bNative"), CPF_Edit, [](void* Object, bool bValue) { FieldAt<bool>(Object, offsetof(UTestBoolObject, bNative)) = bValue; }, sizeof(UTestBoolObject));
		RecordConstruction(Class);
	}

	// Runs while ConstructNativeClass is still building TestReentrant. The nested StaticClass call
	// ends only if PrivateStaticClass is already set by then; with a null pointer it would start a
	// second construction and recurse.
	UClass* ReentrantWithinClass()
	{
		GReentrantClassSeen = UTestReentrant::StaticClass();
		return UObject::StaticClass();
	}
}

// ConstructBaseClass has to be the construct function of the C++ base class, as with UTestDerived
// and UTestObject. AddProperties must take a UClass*; a class without reflected fields passes
// RecordConstruction itself, so that it still shows up in the log.
#define IMPLEMENT_TEST_CLASS(TClass, TRegisteredName, ConstructBaseClass, AddProperties) \
	IMPLEMENT_NATIVE_CLASS(TClass, TRegisteredName, 0x7E570000u, ConstructBaseClass, CLASS_None, AddProperties)

// The derived class is queued before its base: its class getter builds the base class object on the way.
IMPLEMENT_TEST_CLASS(UTestDerived, "TestDerived", Construct_UClass_UTestObject, AddTestDerivedProperties)
IMPLEMENT_TEST_CLASS(UTestObject, "TestObject", Construct_UClass_UObject, AddTestObjectProperties)
IMPLEMENT_TEST_CLASS(UTestSubobject, "TestSubobject", Construct_UClass_UObject, AddTestSubobjectProperties)
IMPLEMENT_TEST_CLASS(UTestBoolObject, "TestBoolObject", Construct_UClass_UObject, AddTestBoolObjectProperties)
IMPLEMENT_TEST_CLASS(UTestHolder, "TestHolder", Construct_UClass_UObject, RecordConstruction)
IMPLEMENT_TEST_CLASS(UTestFinderUser, "TestFinderUser", Construct_UClass_UObject, RecordConstruction)
IMPLEMENT_TEST_CLASS(UTestAbstract, "TestAbstract", Construct_UClass_UObject, RecordConstruction)

UClass* UTestReentrant::GetPrivateStaticClass()
{
	static UClass* PrivateStaticClass = nullptr;
	if (!PrivateStaticClass)
	{
		// The new class comes back through PrivateStaticClass, which is also what the nested call
		// from ReentrantWithinClass reads.
		ConstructNativeClass(StaticPackage(), TEXT("TestReentrant"), PrivateStaticClass, StaticRegisterNativesUTestReentrant, sizeof(UTestReentrant),
			EClassFlags(StaticClassFlags), StaticClassCastFlags, StaticConfigName(), &InternalConstructor, &VTableHelperCtorCaller, &AddReferencedObjects,
			&UObject::StaticClass, &ReentrantWithinClass, false);
	}
	return PrivateStaticClass;
}

IMPLEMENT_CLASS_GETTER(UTestLateObject, "TestLateObject")
IMPLEMENT_CLASS_GETTER(UTestPreconstructed, "TestPreconstructed")

UTestObject::UTestObject(const FObjectInitializer& ObjectInitializer) : UObject(ObjectInitializer)
{
	RecordDefaultObject(this);
}

UTestSubobject::UTestSubobject(const FObjectInitializer& ObjectInitializer) : UObject(ObjectInitializer)
{
	RecordDefaultObject(this);
}

// Takes no initializer, so it fetches the one for the object now under construction; it therefore
// works only when the object system creates the object. The base constructor runs first, then
// DerivedValue goes from the header's 0 to 3.
UTestDerived::UTestDerived() : UTestObject(FObjectInitializer::Get())
{
	DerivedValue = 3;
	Sub = CreateDefaultSubobject<UTestSubobject>(TEXT("Sub"));
}

void UTestHolder::AddReferencedObjects(UObject* This, FReferenceCollector& Collector)
{
	// Keeps what the base class reports. Held is no property, so without the line after this one
	// an object referenced only from there could be collected.
	Super::AddReferencedObjects(This, Collector);
	Collector.AddReferencedObjects(static_cast<UTestHolder*>(This)->Held, This);
}

UTestFinderUser::UTestFinderUser(const FObjectInitializer& ObjectInitializer) : UObject(ObjectInitializer)
{
	if (GFinderPath)
	{
		// The finder may be used only inside a constructor. The path is read anew for each object,
		// the class default object included, so a test has to set it before the construction it
		// wants to affect.
		ConstructorHelpers::FClassFinder<UTestObject> Finder(GFinderPath);
		FoundClass = Finder.Class;
	}
}

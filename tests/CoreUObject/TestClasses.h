#pragma once

#include "CoreUObject.h"

#include <string>
#include <vector>

// What the registration of the classes below did, in order: "Construct:<Name>"
// when a construct function completed its class, "Default:<Name>" when a class
// default object was constructed.
extern std::vector<std::string> GRegistrationEvents;

// Reflected fields of every kind, declared in this order.
class UTestObject : public UObject
{
	DECLARE_CLASS(UTestObject, UObject, CLASS_Intrinsic, CASTCLASS_None, "/Script/CoreUObjectTests")
	DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(UTestObject)

public:
	explicit UTestObject(const FObjectInitializer& ObjectInitializer);
	void PostInitProperties() override { bPostInitCalled = true; }

	float FloatValue = 1.5f;
	int32 IntValue = 5;
	bool bFlag = false;
	UObject* Ref = nullptr;
	UClass* ClassRef = nullptr;

	bool bPostInitCalled = false;
};

class UTestSubobject : public UObject
{
	DECLARE_CLASS(UTestSubobject, UObject, CLASS_Intrinsic, CASTCLASS_None, "/Script/CoreUObjectTests")
	DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(UTestSubobject)

public:
	explicit UTestSubobject(const FObjectInitializer& ObjectInitializer);

	float Value = 0.f;
};

// Owns a default subobject named "Sub" and builds through its default constructor.
class UTestDerived : public UTestObject
{
	DECLARE_CLASS(UTestDerived, UTestObject, CLASS_Intrinsic, CASTCLASS_None, "/Script/CoreUObjectTests")
	DEFINE_DEFAULT_CONSTRUCTOR_CALL(UTestDerived)

public:
	UTestDerived();

	int32 DerivedValue = 0;
	UTestSubobject* Sub = nullptr;
};

// A native bool and two bits of a bit field.
class UTestBoolObject : public UObject
{
	DECLARE_CLASS(UTestBoolObject, UObject, CLASS_Intrinsic, CASTCLASS_None, "/Script/CoreUObjectTests")
	DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(UTestBoolObject)

public:
	explicit UTestBoolObject(const FObjectInitializer& ObjectInitializer) : UObject(ObjectInitializer) {}

	struct FBits
	{
		uint8 bBitA : 1;
		uint8 bBitB : 1;
	};

	int32 Padding = 0;
	bool bNative = false;
	FBits Bits;
};

// Holds objects that no reflected property shows; its reference collection reports them.
class UTestHolder : public UObject
{
	DECLARE_CLASS(UTestHolder, UObject, CLASS_Intrinsic, CASTCLASS_None, "/Script/CoreUObjectTests")
	DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(UTestHolder)

public:
	explicit UTestHolder(const FObjectInitializer& ObjectInitializer) : UObject(ObjectInitializer) {}
	static void AddReferencedObjects(UObject* This, FReferenceCollector& Collector);

	TArray<UObject*> Held;
};

// Runs the constructor-time class finder on GFinderPath when that is set.
class UTestFinderUser : public UObject
{
	DECLARE_CLASS(UTestFinderUser, UObject, CLASS_Intrinsic, CASTCLASS_None, "/Script/CoreUObjectTests")
	DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(UTestFinderUser)

public:
	explicit UTestFinderUser(const FObjectInitializer& ObjectInitializer);

	UClass* FoundClass = nullptr;
};
extern const TCHAR* GFinderPath;

class UTestAbstract : public UObject
{
	DECLARE_CLASS(UTestAbstract, UObject, CLASS_Abstract | CLASS_Intrinsic, CASTCLASS_None, "/Script/CoreUObjectTests")
	DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(UTestAbstract)

public:
	explicit UTestAbstract(const FObjectInitializer& ObjectInitializer) : UObject(ObjectInitializer) {}
};

// Its class getter is built by hand so that its within-class getter can ask
// for the class again while the class object is being built.
class UTestReentrant : public UObject
{
	DECLARE_CLASS(UTestReentrant, UObject, CLASS_Intrinsic, CASTCLASS_None, "/Script/CoreUObjectTests")
	DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(UTestReentrant)

public:
	explicit UTestReentrant(const FObjectInitializer& ObjectInitializer) : UObject(ObjectInitializer) {}
};
// What UTestReentrant::StaticClass returned from inside its own construction.
extern UClass* GReentrantClassSeen;

// Nothing queues these two; the tests complete their class objects by hand.
class UTestLateObject : public UObject
{
	DECLARE_CLASS(UTestLateObject, UObject, CLASS_Intrinsic, CASTCLASS_None, "/Script/CoreUObjectTests")
	DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(UTestLateObject)

public:
	explicit UTestLateObject(const FObjectInitializer& ObjectInitializer) : UObject(ObjectInitializer) {}

	int32 Value = 0;
};

class UTestPreconstructed : public UObject
{
	DECLARE_CLASS(UTestPreconstructed, UObject, CLASS_Intrinsic, CASTCLASS_None, "/Script/CoreUObjectTests")
	DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(UTestPreconstructed)

public:
	explicit UTestPreconstructed(const FObjectInitializer& ObjectInitializer) : UObject(ObjectInitializer) {}

	int32 Value = 0;
};

UClass* Construct_UClass_UTestObject();

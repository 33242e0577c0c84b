#include "UObject/UObjectGlobals.h"

#include "ObjectAllocation.h"
#include "UObject/Package.h"
#include "UObject/UObjectRegistration.h"

#include <utility>
#include <vector>

void RegisterDerivedClass(UClass* Class);

namespace
{
	struct FClassRegistration
	{
		FFieldCompiledInInfo* Info;
		const TCHAR* Name;
	};

	struct FConstructRecord
	{
		FConstructFunction Register;
		FConstructFunction StaticClass;
	};

	// A class object whose package and class are still to be given.
	struct FPendingRegistration
	{
		UObject* Object;
		const TCHAR* PackageName;
	};

	// Filled during static initialization, in whatever order the translation
	// units run, so each lives in a function that builds it on first use.
	std::vector<FClassRegistration>& GetClassRegistrations()
	{
		static std::vector<FClassRegistration> Queue;
		return Queue;
	}

	std::vector<FConstructRecord>& GetConstructRecords()
	{
		static std::vector<FConstructRecord> Queue;
		return Queue;
	}

	std::vector<FPendingRegistration>& GetPendingRegistrations()
	{
		static std::vector<FPendingRegistration> Queue;
		return Queue;
	}

	// The caller takes the object off the queue first: making the package may
	// queue more registrations and must not register this object twice.
	void RegisterObject(UObject* Object, const TCHAR* PackageName)
	{
		UPackage* Package = CreatePackage(nullptr, PackageName);
		Package->SetPackageFlags(PKG_CompiledIn);
		Package->AddToRoot();
		FObjectAllocation::SetRegistration(Object, Package, UClass::StaticClass());
		Object->AddToRoot();
	}

	void RegisterPendingObjects()
	{
		std::vector<FPendingRegistration>& Queue = GetPendingRegistrations();
		// Registering may queue more (a package's class getter); index, not iterator.
		for (size_t Index = 0; Index < Queue.size(); ++Index)
		{
			if (UObject* Object = std::exchange(Queue[Index].Object, nullptr))
			{
				RegisterObject(Object, Queue[Index].PackageName);
			}
		}
		Queue.clear();
	}

	void RegisterQueuedClasses()
	{
		std::vector<FClassRegistration> Queue;
		Queue.swap(GetClassRegistrations());
		for (const FClassRegistration& Registration : Queue)
		{
			Registration.Info->Register();
		}
	}

	void RunConstructFunctions(std::vector<FConstructFunction>& ConstructedClasses)
	{
		std::vector<FConstructRecord> Queue;
		Queue.swap(GetConstructRecords());
		for (const FConstructRecord& Record : Queue)
		{
			Record.Register();
			ConstructedClasses.push_back(Record.StaticClass);
		}
	}
}

void DeferClassRegistration(FFieldCompiledInInfo* ClassInfo, const TCHAR* Name, SIZE_T /*ClassSize*/, uint32 /*Crc*/)
{
	GetClassRegistrations().push_back(FClassRegistration{ClassInfo, Name});
}

void DeferCompiledInObject(FConstructFunction InRegister, FConstructFunction InStaticClass, const TCHAR* /*Name*/, const TCHAR* /*PackageName*/, bool /*bDynamic*/,
	const TCHAR* /*DynamicPackageName*/, const TCHAR* /*DynamicPathName*/, void (* /*InInitSearchableValues*/)(void*))
{
	GetConstructRecords().push_back(FConstructRecord{InRegister, InStaticClass});
}

void ProcessNewlyLoadedUObjects()
{
	std::vector<FConstructFunction> ConstructedClasses;
	// A construct function may reach class getters that nobody queued; their
	// class objects are registered before the next round of construct functions.
	while (!GetClassRegistrations().empty() || !GetPendingRegistrations().empty() || !GetConstructRecords().empty())
	{
		RegisterQueuedClasses();
		RegisterPendingObjects();
		RunConstructFunctions(ConstructedClasses);
	}
	for (FConstructFunction StaticClass : ConstructedClasses)
	{
		StaticClass()->GetDefaultObject(true);
	}
}

void ConstructNativeClass(const TCHAR* PackageName, const TCHAR* Name, UClass*& ReturnClass, void (*RegisterNativeFunc)(), uint32 InSize,
	EClassFlags InClassFlags, EClassCastFlags InClassCastFlags, const TCHAR* InConfigName, ClassConstructorType InClassConstructor,
	ClassVTableHelperCtorCallerType InClassVTableHelperCtorCaller, ClassAddReferencedObjectsType InClassAddReferencedObjects,
	StaticClassFunctionType InSuperClassFn, StaticClassFunctionType InWithinClassFn, bool /*bIsDynamic*/)
{
	check(!ReturnClass);
	const FName ClassName(Name, FNAME_Add);
	const EObjectFlags ClassObjectFlags = RF_Public | RF_Standalone | RF_Transient | RF_MarkAsNative | RF_MarkAsRootSet;
	// The class of every class object is UClass, which may not exist yet: it is given at registration.
	UObject* Memory = FObjectAllocation::Allocate(sizeof(UClass), nullptr, nullptr, ClassName, ClassObjectFlags);
	checkf(Memory, "Out of memory while building a class object");
	// Written before any getter runs, so that a getter reached again while
	// this class is being built returns it instead of building a second one.
	ReturnClass = new (Memory) UClass(EC_StaticConstructor, ClassName, InSize, InClassFlags, InClassCastFlags, InConfigName, ClassObjectFlags,
		InClassConstructor, InClassVTableHelperCtorCaller, InClassAddReferencedObjects);
	UClass* WithinClass = InWithinClassFn();
	UClass* SuperClass = InSuperClassFn();
	// UObject names itself as its super class: it has none.
	ReturnClass->SetSuperStruct(SuperClass == ReturnClass ? nullptr : SuperClass);
	ReturnClass->ClassWithin = WithinClass;
	GetPendingRegistrations().push_back(FPendingRegistration{ReturnClass, PackageName});
	RegisterDerivedClass(ReturnClass);
	RegisterNativeFunc();
}

void ForceObjectRegistration(UObject* Object)
{
	for (FPendingRegistration& Pending : GetPendingRegistrations())
	{
		if (Object && Pending.Object == Object)
		{
			Pending.Object = nullptr;
			RegisterObject(Object, Pending.PackageName);
			return;
		}
	}
}

UClass* NewDerivedClass(UPackage* Package, FName ClassName, UClass* ParentClass)
{
	check(Package && ParentClass);
	UClass* Class = NewObject<UClass>(Package, UClass::StaticClass(), ClassName, RF_Public);
	if (!Class)
	{
		return nullptr;
	}
	Class->SetSuperStruct(ParentClass);
	const EClassFlags NativeOnlyFlags = CLASS_Native | CLASS_Intrinsic | CLASS_Constructed | CLASS_Abstract;
	Class->ClassFlags = EClassFlags((ParentClass->ClassFlags & ~uint32(NativeOnlyFlags)) | CLASS_CompiledFromBlueprint);
	Class->ClassCastFlags = ParentClass->ClassCastFlags;
	Class->ClassConfigName = ParentClass->ClassConfigName;
	Class->ClassWithin = ParentClass->ClassWithin;
	Class->Bind();
	Class->Link(false);
	RegisterDerivedClass(Class);
	return Class;
}

#pragma once

#include "CoreMinimal.h"

// Object flags: what an object is and how the object system treats it.
enum EObjectFlags : uint32
{
	RF_NoFlags = 0x00000000,
	RF_Public = 0x00000001,
	RF_Standalone = 0x00000002,
	RF_MarkAsNative = 0x00000004,
	RF_Transactional = 0x00000008,
	RF_ClassDefaultObject = 0x00000010,
	RF_ArchetypeObject = 0x00000020,
	RF_Transient = 0x00000040,
	RF_MarkAsRootSet = 0x00000080,
	RF_DefaultSubObject = 0x00040000,
};
inline constexpr EObjectFlags operator|(EObjectFlags A, EObjectFlags B) { return EObjectFlags(uint32(A) | uint32(B)); }
inline constexpr EObjectFlags operator&(EObjectFlags A, EObjectFlags B) { return EObjectFlags(uint32(A) & uint32(B)); }
inline constexpr EObjectFlags operator~(EObjectFlags A) { return EObjectFlags(~uint32(A)); }

// Flags the object array keeps per slot rather than in the object.
enum class EInternalObjectFlags : int32
{
	None = 0,
	Native = 1 << 25,
	AsyncLoading = 1 << 27,
	Unreachable = 1 << 28,
	PendingKill = 1 << 29,
	RootSet = 1 << 30,
};
inline constexpr EInternalObjectFlags operator|(EInternalObjectFlags A, EInternalObjectFlags B) { return EInternalObjectFlags(int32(A) | int32(B)); }
inline constexpr EInternalObjectFlags operator&(EInternalObjectFlags A, EInternalObjectFlags B) { return EInternalObjectFlags(int32(A) & int32(B)); }
inline constexpr EInternalObjectFlags operator~(EInternalObjectFlags A) { return EInternalObjectFlags(~int32(A)); }
inline constexpr bool operator!(EInternalObjectFlags A) { return int32(A) == 0; }

enum EClassFlags : uint32
{
	CLASS_None = 0x00000000,
	CLASS_Abstract = 0x00000001,
	CLASS_Native = 0x00000080,
	CLASS_NotPlaceable = 0x00000200,
	CLASS_CompiledFromBlueprint = 0x00040000,
	CLASS_Intrinsic = 0x10000000,
	CLASS_Constructed = 0x20000000,
};
inline constexpr EClassFlags operator|(EClassFlags A, EClassFlags B) { return EClassFlags(uint32(A) | uint32(B)); }
inline constexpr EClassFlags operator&(EClassFlags A, EClassFlags B) { return EClassFlags(uint32(A) & uint32(B)); }

using EClassCastFlags = uint64;
inline constexpr EClassCastFlags CASTCLASS_None = 0;

using EPropertyFlags = uint64;
inline constexpr EPropertyFlags CPF_None = 0;
inline constexpr EPropertyFlags CPF_Edit = 0x0000000000000001;
inline constexpr EPropertyFlags CPF_BlueprintVisible = 0x0000000000000004;
inline constexpr EPropertyFlags CPF_ExportObject = 0x0000000000000008;
inline constexpr EPropertyFlags CPF_BlueprintReadOnly = 0x0000000000000010;
inline constexpr EPropertyFlags CPF_ZeroConstructor = 0x0000000000000200;
inline constexpr EPropertyFlags CPF_DisableEditOnInstance = 0x0000000000010000;
inline constexpr EPropertyFlags CPF_EditConst = 0x0000000000020000;
inline constexpr EPropertyFlags CPF_InstancedReference = 0x0000000000080000;
inline constexpr EPropertyFlags CPF_IsPlainOldData = 0x0000000040000000;
inline constexpr EPropertyFlags CPF_NoDestructor = 0x0000001000000000;
inline constexpr EPropertyFlags CPF_HasGetValueTypeHash = 0x0008000000000000;

enum EPackageFlags : uint32
{
	PKG_None = 0x00000000,
	PKG_CompiledIn = 0x00000010,
};

// Selects the constructors of property objects made from native fields.
enum ECppProperty
{
	EC_CppProperty
};

// Selects the constructor that builds a class object from its native description.
enum EStaticConstructor
{
	EC_StaticConstructor
};

class UClass;
class UObject;
class FObjectInitializer;
class FReferenceCollector;
struct FVTableHelper;

using ClassConstructorType = void (*)(const FObjectInitializer&);
using ClassVTableHelperCtorCallerType = UObject* (*)(FVTableHelper&);
using ClassAddReferencedObjectsType = void (*)(UObject*, FReferenceCollector&);
using StaticClassFunctionType = UClass* (*)();

// The object an initializer names; the internal constructors below read it
// before FObjectInitializer is a complete type.
UObject* GetObjectUnderConstruction(const FObjectInitializer& ObjectInitializer);

// The engine's hot-reload construction path; this engine never takes it, but
// classes still provide the entry so that their class objects are complete.
struct FVTableHelper
{
};

// In-class declarations every reflected class carries. The registered name,
// the configuration name and the reflection data live in the class's
// registration file, next to the class. The hot-reload constructor only
// builds the base part.
#define DECLARE_CLASS(TClass, TSuperClass, TStaticFlags, TStaticCastFlags, TPackage) \
	DECLARE_CLASS_MEMBERS(TClass, TSuperClass, TStaticFlags, TStaticCastFlags, TPackage) \
	TClass(FVTableHelper& Helper) : Super(Helper) {}

// The same for a class whose hot-reload constructor does more than build its
// base part (or whose C++ base is not its reflected super class), and so
// defines that constructor itself.
#define DECLARE_CLASS_WITH_VTABLE_HELPER_CTOR(TClass, TSuperClass, TStaticFlags, TStaticCastFlags, TPackage) \
	DECLARE_CLASS_MEMBERS(TClass, TSuperClass, TStaticFlags, TStaticCastFlags, TPackage) \
	TClass(FVTableHelper& Helper);

#define DECLARE_CLASS_MEMBERS(TClass, TSuperClass, TStaticFlags, TStaticCastFlags, TPackage) \
public: \
	using Super = TSuperClass; \
	using ThisClass = TClass; \
	using WithinClass = UObject; \
	static constexpr uint32 StaticClassFlags = (TStaticFlags); \
	static constexpr EClassCastFlags StaticClassCastFlags = (TStaticCastFlags); \
	static const TCHAR* StaticPackage() { return TEXT(TPackage); } \
	static UClass* StaticClass() { return GetPrivateStaticClass(); } \
	static UClass* GetPrivateStaticClass(); \
	static void StaticRegisterNatives##TClass() {} \
	static UObject* VTableHelperCtorCaller(FVTableHelper&) { return nullptr; }

// The configuration name a class and, unless they declare their own, its subclasses take.
#define DECLARE_CLASS_CONFIG(TConfigName) \
public: \
	static const TCHAR* StaticConfigName() { return TEXT(TConfigName); }

// The internal constructor: builds the object in the memory that the
// initializer names, through the class's default constructor...
#define DEFINE_DEFAULT_CONSTRUCTOR_CALL(TClass) \
public: \
	static void InternalConstructor(const FObjectInitializer& X) \
	{ \
		if (void* Memory = GetObjectUnderConstruction(X)) \
		{ \
			new (Memory) TClass; \
		} \
	}

// ...or through its constructor that takes the initializer.
#define DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(TClass) \
public: \
	static void InternalConstructor(const FObjectInitializer& X) \
	{ \
		if (void* Memory = GetObjectUnderConstruction(X)) \
		{ \
			new (Memory) TClass(X); \
		} \
	}

// The class getter: builds the class object on its first call, with the
// values given here, and afterwards is one load and one comparison.
#define IMPLEMENT_CLASS_GETTER(TClass, TRegisteredName) \
	UClass* TClass::GetPrivateStaticClass() \
	{ \
		static UClass* PrivateStaticClass = nullptr; \
		if (!PrivateStaticClass) \
		{ \
			ConstructNativeClass(StaticPackage(), TEXT(TRegisteredName), PrivateStaticClass, StaticRegisterNatives##TClass, sizeof(TClass), \
				EClassFlags(StaticClassFlags), StaticClassCastFlags, TClass::StaticConfigName(), &TClass::InternalConstructor, \
				&TClass::VTableHelperCtorCaller, &TClass::AddReferencedObjects, &TClass::Super::StaticClass, &TClass::WithinClass::StaticClass, false); \
		} \
		return PrivateStaticClass; \
	}

// Field offset of a reflected member, as the reflection data records it.
#define STRUCT_OFFSET(Struct, Member) static_cast<int32>(offsetof(Struct, Member))

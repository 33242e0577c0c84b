/*
 * Gives objects their identity: paths along the outer chain, class tests, collector flags and
 * default subobjects. The constructors take over the fields recorded at allocation, and the other
 * methods rely on them. Collector flags live in the object's slot in GUObjectArray, reached
 * through InternalIndex, while subobject creation goes to the innermost FObjectInitializer.
 */
#include "UObject/Object.h"

#include "ObjectAllocation.h"
#include "UObject/Casts.h"
#include "UObject/Package.h"
#include "UObject/UObjectArray.h"
#include "UObject/UObjectGlobals.h"

UObject::UObject()
{
	FObjectAllocation::TakePendingFields(this);
}

UObject::UObject(const FObjectInitializer& /*ObjectInitializer*/)
{
	FObjectAllocation::TakePendingFields(this);
}

UObject::~UObject() = default;

UWorld* UObject::GetWorld() const
{
	return OuterPrivate ? OuterPrivate->GetWorld() : nullptr;
}

FString UObject::GetPathName() const
{
	// The recursion puts the outermost name first: C inside B inside the package "/Game/A" gives
	// "/Game/A.B.C".
	return OuterPrivate ? OuterPrivate->GetPathName() + FString(u".") + GetName() : GetName();
}

FString UObject::GetFullName() const
{
	const FString ClassName = ClassPrivate ? ClassPrivate->GetName() : FString(u"None");
	return ClassName + FString(u" ") + GetPathName();
}

UPackage* UObject::GetOutermost() const
{
	const UObject* Top = this;
	while (Top->OuterPrivate)
	{
		Top = Top->OuterPrivate;
	}
	// The result is null when the outermost object is not a package.
	return const_cast<UPackage*>(Cast<UPackage>(Top));
}

namespace
{
	void SetInternalFlags(int32 Index, EInternalObjectFlags Flags, bool bSet)
	{
		FUObjectItem* Item = GUObjectArray.IndexToObject(Index);
		check(Item);
		Item->Flags = bSet ? (Item->Flags | Flags) : (Item->Flags & ~Flags);
	}
}

void UObject::MarkPendingKill()
{
	SetInternalFlags(InternalIndex, EInternalObjectFlags::PendingKill, true);
}

void UObject::AddToRoot()
{
	SetInternalFlags(InternalIndex, EInternalObjectFlags::RootSet, true);
}

void UObject::RemoveFromRoot()
{
	SetInternalFlags(InternalIndex, EInternalObjectFlags::RootSet, false);
}

bool UObject::IsA(const UClass* SomeBase) const
{
	return ClassPrivate && ClassPrivate->IsChildOf(SomeBase);
}

UObject* UObject::CreateDefaultSubobject(FName SubobjectName, UClass* ReturnType, UClass* ClassToCreateByDefault, bool bIsRequired, bool bIsAbstract, bool bIsTransient)
{
	const FObjectInitializer& Initializer = FObjectInitializer::Get();
	// Get returns the innermost construction on this thread, so calling this on an owner from
	// within its subobject's constructor fails here.
	checkf(Initializer.GetObj() == this, "CreateDefaultSubobject can only be used inside the constructor of the object that owns the subobject");
	return Initializer.CreateDefaultSubobject(this, SubobjectName, ReturnType, ClassToCreateByDefault, bIsRequired, bIsAbstract, bIsTransient);
}

UObject* UObject::GetDefaultSubobjectByName(FName Name) const
{
	UObject* Found = StaticFindObjectFast(UObject::StaticClass(), const_cast<UObject*>(this), Name);
	// The name alone is not enough: an object placed in this outer later, without
	// RF_DefaultSubObject, is not reported.
	return Found && Found->HasAnyFlags(RF_DefaultSubObject) ? Found : nullptr;
}

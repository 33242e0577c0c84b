#pragma once

#include "Delegates/Delegate.h"
#include "UObject/WeakObjectPtr.h"

#include <cstring>

// Binds a member function of an engine object. The object is held weakly, so
// a binding never keeps it alive, and the delegate stops being safe to
// execute once its object is pending kill, unreachable or gone.
template <typename UserClass, typename FuncType>
class TWeakObjectMethodDelegate;

template <typename UserClass, typename... ParamTypes>
class TWeakObjectMethodDelegate<UserClass, void(ParamTypes...)> final : public IBaseDelegateInstance<void(ParamTypes...)>
{
public:
	using FMethodPtr = void (UserClass::*)(ParamTypes...);
	using Super = IBaseDelegateInstance<void(ParamTypes...)>;

	TWeakObjectMethodDelegate(UserClass* InObject, FMethodPtr InMethod, FDelegateHandle InHandle) : Method(InMethod), Handle(InHandle)
	{
		Object.Assign(InObject);
	}

	FName GetFunctionName() const override { return NAME_None; }
	FName TryGetBoundFunctionName() const override { return NAME_None; }
	UObject* GetUObject() const override { return Object.Resolve(); }
	// The first word of a member-function pointer is the code address (for a
	// virtual handler, its table slot), which is what tells two handlers apart.
	uint64 GetBoundProgramCounter() const override
	{
		uint64 ProgramCounter = 0;
		static_assert(sizeof(FMethodPtr) >= sizeof(ProgramCounter));
		std::memcpy(&ProgramCounter, &Method, sizeof(ProgramCounter));
		return ProgramCounter;
	}
	const void* GetRawUserObject() const override { return Object.Resolve(); }
	EDelegateInstanceType::Type GetType() const override { return EDelegateInstanceType::UObjectMethod; }
	bool HasSameObject(const void* UserObject) const override { return UserObject == Object.Resolve(); }
	// An object pending kill but still reachable may yet be collected; only then is the binding dead.
	bool IsCompactable() const override { return !Object.Resolve(true); }
	bool IsSafeToExecute() const override { return Object.Resolve() != nullptr; }
	FDelegateHandle GetHandle() const override { return Handle; }

	void CreateCopy(FDelegateBase& Base) const override { new (Base) TWeakObjectMethodDelegate(*this); }
	bool IsSameFunction(const Super& Other) const override
	{
		const EDelegateInstanceType::Type OtherType = Other.GetType();
		return (OtherType == EDelegateInstanceType::UObjectMethod || OtherType == EDelegateInstanceType::RawMethod)
			&& Other.GetBoundProgramCounter() == GetBoundProgramCounter() && Other.GetRawUserObject() == Object.Resolve();
	}
	// The caller has asked IsSafeToExecute first.
	void Execute(ParamTypes... Params) const override { (ResolveObject()->*Method)(Params...); }
	bool ExecuteIfSafe(ParamTypes... Params) const override
	{
		UserClass* Target = ResolveObject();
		if (!Target)
		{
			return false;
		}
		(Target->*Method)(Params...);
		return true;
	}

private:
	UserClass* ResolveObject() const { return static_cast<UserClass*>(Object.Resolve()); }

	FWeakObjectPtr Object;
	FMethodPtr Method;
	FDelegateHandle Handle;
};

// Binds Target to Method on Object with a new handle. The delegate is built in
// a holder of its own first, so that Target receives it through the copy
// operation, handle and all, as every later copy of a binding does.
template <typename UserClass, typename... ParamTypes>
void BindWeakObjectMethod(TDelegate<void(ParamTypes...)>& Target, UserClass* Object, void (UserClass::*Method)(ParamTypes...))
{
	TDelegate<void(ParamTypes...)> Temporary;
	new (Temporary) TWeakObjectMethodDelegate<UserClass, void(ParamTypes...)>(Object, Method, FDelegateHandle(FDelegateHandle::GenerateNewHandle));
	Temporary.GetInstance()->CreateCopy(Target);
}

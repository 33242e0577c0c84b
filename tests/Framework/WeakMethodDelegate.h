/*
 * Lets a delegate call a member function of an engine object without keeping that object alive.
 * BindWeak constructs the instance inside a delegate; BindWeakAction and BindWeakAxis do so for a
 * local binding, which they then hand to the input component. Copies go through CreateCopy and
 * keep the handle of the instance they came from.
 */
#pragma once

#include "Components/InputComponent.h"

// Declared without a body, so that signatures returning something other than void fail to compile.
template <typename UserClass, typename FuncType>
class TWeakMethodDelegate;

// Binds an engine object's member function through a weak reference, the way
// the game binds its input handlers: once the object is pending kill or gone,
// the delegate is no longer safe to execute.
template <typename UserClass, typename... ParamTypes>
class TWeakMethodDelegate<UserClass, void(ParamTypes...)> final : public IBaseDelegateInstance<void(ParamTypes...)>
{
public:
	using FMethodPtr = void (UserClass::*)(ParamTypes...);
	using Super = IBaseDelegateInstance<void(ParamTypes...)>;

	TWeakMethodDelegate(UserClass* InObject, FMethodPtr InMethod, FDelegateHandle InHandle) : Object(InObject), Method(InMethod), Handle(InHandle) {}

	FName GetFunctionName() const override { return NAME_None; }
	FName TryGetBoundFunctionName() const override { return NAME_None; }
	UObject* GetUObject() const override { return Object.Resolve(); }
	uint64 GetBoundProgramCounter() const override { return 0; }
	const void* GetRawUserObject() const override { return Object.Resolve(); }
	EDelegateInstanceType::Type GetType() const override { return EDelegateInstanceType::UObjectMethod; }
	bool HasSameObject(const void* UserObject) const override { return UserObject == Object.Resolve(); }
	// Passing true also accepts an object that is pending kill. Such a binding is therefore kept
	// for now, though IsSafeToExecute already refuses it.
	bool IsCompactable() const override { return !Object.IsValid(true); }
	bool IsSafeToExecute() const override { return Object.IsValid(); }
	FDelegateHandle GetHandle() const override { return Handle; }

	// Constructs the copy in the storage of Base. The copied Handle lets the copy be recognized as
	// the same binding.
	void CreateCopy(FDelegateBase& Base) const override { new (Base) TWeakMethodDelegate(*this); }
	bool IsSameFunction(const Super& Other) const override
	{
		// Compares method and object but not the handle, so two separate bindings of the same
		// target count as the same function.
		return Other.GetType() == EDelegateInstanceType::UObjectMethod && static_cast<const TWeakMethodDelegate&>(Other).Method == Method &&
			Other.GetRawUserObject() == Object.Resolve();
	}
	// Does not check the object: callers must ask IsSafeToExecute first or use ExecuteIfSafe.
	void Execute(ParamTypes... Params) const override { (static_cast<UserClass*>(Object.Resolve())->*Method)(Params...); }
	bool ExecuteIfSafe(ParamTypes... Params) const override
	{
		UserClass* Target = static_cast<UserClass*>(Object.Resolve());
		if (!Target)
		{
			return false;
		}
		(Target->*Method)(Params...);
		return true;
	}

private:
	FWeakObjectPtr Object;
	FMethodPtr Method;
	FDelegateHandle Handle;
};

template <typename UserClass, typename... ParamTypes>
void BindWeak(TDelegate<void(ParamTypes...)>& Delegate, UserClass* Object, void (UserClass::*Method)(ParamTypes...))
{
	// Each call generates a new handle, even for an object and method that are already bound
	// elsewhere.
	new (Delegate) TWeakMethodDelegate<UserClass, void(ParamTypes...)>(Object, Method, FDelegateHandle(FDelegateHandle::GenerateNewHandle));
}

template <typename UserClass>
FInputActionBinding& BindWeakAction(UInputComponent& InputComponent, FName ActionName, EInputEvent KeyEvent, UserClass* Object, void (UserClass::*Method)())
{
	FInputActionBinding Binding(ActionName, KeyEvent);
	// The handler must be bound before the append, since the component keeps its own copy of the
	// binding.
	BindWeak(Binding.ActionDelegate.GetDelegateForManualSet(), Object, Method);
	return InputComponent.AppendActionBinding(Binding);
}

template <typename UserClass>
FInputAxisBinding& BindWeakAxis(UInputComponent& InputComponent, FName AxisName, UserClass* Object, void (UserClass::*Method)(float))
{
	FInputAxisBinding Binding(AxisName);
	BindWeak(Binding.AxisDelegate.GetDelegateForManualSet(), Object, Method);
	InputComponent.AxisBindings.Add(Binding);
	// Refers to the element just added. Adding more axis bindings can move the array's elements,
	// so use the reference before that.
	return InputComponent.AxisBindings.Last();
}

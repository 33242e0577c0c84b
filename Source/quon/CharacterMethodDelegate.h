#pragma once

#include "quon/quonCharacter.h"

#include <cstring>

// Binds one input handler to the player character. The character is held
// weakly, so a binding never keeps it alive, and the engine stops calling a
// handler once its character is pending kill, unreachable or gone.
template <typename FuncType>
class CharacterMethodDelegate;

template <typename... ParamTypes>
class CharacterMethodDelegate<void(ParamTypes...)> final : public IBaseDelegateInstance<void(ParamTypes...)>
{
public:
	using FMethodPtr = void (AquonCharacter::*)(ParamTypes...);
	using Super = IBaseDelegateInstance<void(ParamTypes...)>;

	CharacterMethodDelegate(AquonCharacter* InCharacter, FMethodPtr InMethod, FDelegateHandle InHandle)
		: Method(InMethod)
		, Handle(InHandle)
	{
		Character.Assign(InCharacter);
	}

	FName GetFunctionName() const override { return NAME_None; }
	FName TryGetBoundFunctionName() const override { return NAME_None; }
	UObject* GetUObject() const override { return Character.Resolve(); }
	// The first word of a member-function pointer is the code address (for a
	// virtual handler, its table slot), which is what tells two handlers apart.
	uint64 GetBoundProgramCounter() const override
	{
		uint64 ProgramCounter = 0;
		static_assert(sizeof(FMethodPtr) >= sizeof(ProgramCounter));
		std::memcpy(&ProgramCounter, &Method, sizeof(ProgramCounter));
		return ProgramCounter;
	}
	const void* GetRawUserObject() const override { return Character.Resolve(); }
	EDelegateInstanceType::Type GetType() const override { return EDelegateInstanceType::UObjectMethod; }
	bool HasSameObject(const void* UserObject) const override { return UserObject == Character.Resolve(); }
	// A character pending kill but still reachable may yet be collected; only then is the binding dead.
	bool IsCompactable() const override { return !Character.Resolve(true); }
	bool IsSafeToExecute() const override { return Character.Resolve() != nullptr; }
	FDelegateHandle GetHandle() const override { return Handle; }

	void CreateCopy(FDelegateBase& Base) const override { new (Base) CharacterMethodDelegate(*this); }
	bool IsSameFunction(const Super& Other) const override
	{
		const EDelegateInstanceType::Type OtherType = Other.GetType();
		return (OtherType == EDelegateInstanceType::UObjectMethod || OtherType == EDelegateInstanceType::RawMethod)
			&& Other.GetBoundProgramCounter() == GetBoundProgramCounter() && Other.GetRawUserObject() == Character.Resolve();
	}
	// The caller has asked IsSafeToExecute first.
	void Execute(ParamTypes... Params) const override { (ResolveCharacter()->*Method)(Params...); }
	bool ExecuteIfSafe(ParamTypes... Params) const override
	{
		AquonCharacter* Target = ResolveCharacter();
		if (!Target)
		{
			return false;
		}
		(Target->*Method)(Params...);
		return true;
	}

private:
	AquonCharacter* ResolveCharacter() const { return static_cast<AquonCharacter*>(Character.Resolve()); }

	FWeakObjectPtr Character;
	FMethodPtr Method;
	FDelegateHandle Handle;
};

// Appends a pressed-or-released binding of ActionName to Handler on Character; returns the stored binding.
FInputActionBinding& BindCharacterAction(UInputComponent* InputComponent, FName ActionName, EInputEvent KeyEvent, AquonCharacter* Character,
	void (AquonCharacter::*Handler)());
// Appends a binding of the axis AxisName to Handler on Character; returns the stored binding.
FInputAxisBinding& BindCharacterAxis(UInputComponent* InputComponent, FName AxisName, AquonCharacter* Character, void (AquonCharacter::*Handler)(float));

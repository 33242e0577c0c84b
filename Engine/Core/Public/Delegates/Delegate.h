#pragma once

#include "CoreTypes.h"
#include "Check.h"
#include "HAL/Memory.h"
#include "Name.h"

#include <new>
#include <utility>

class UObject;

// Identifies one bound delegate; copies of a delegate keep their handle.
class FDelegateHandle
{
public:
	enum EGenerateNewHandleType { GenerateNewHandle };

	FDelegateHandle() = default;
	explicit FDelegateHandle(EGenerateNewHandleType) : ID(NewId()) {}

	bool IsValid() const { return ID != 0; }
	uint64 GetId() const { return ID; }
	bool operator==(const FDelegateHandle& Other) const = default;

	// The current value of the process-wide counter, which then advances;
	// the counter starts at 1 and skips 0 when it wraps, so no handle is 0.
	static uint64 NewId();

private:
	uint64 ID = 0;
};

namespace EDelegateInstanceType
{
	enum Type
	{
		SharedPointerMethod,
		ThreadSafeSharedPointerMethod,
		RawMethod,
		UFunction,
		UObjectMethod,
		Raw,
		Functor,
	};
}

class FDelegateBase;

// What every bound delegate answers, in the order of its virtual slots.
class IDelegateInstance
{
public:
	virtual FName GetFunctionName() const = 0;
	virtual FName TryGetBoundFunctionName() const = 0;
	virtual UObject* GetUObject() const = 0;
	virtual uint64 GetBoundProgramCounter() const = 0;
	virtual const void* GetRawUserObject() const = 0;
	virtual EDelegateInstanceType::Type GetType() const = 0;
	virtual bool HasSameObject(const void* UserObject) const = 0;
	virtual bool IsCompactable() const = 0;
	virtual bool IsSafeToExecute() const = 0;
	virtual FDelegateHandle GetHandle() const = 0;
	virtual ~IDelegateInstance() = default;
};

template <typename FuncType>
class IBaseDelegateInstance;

template <typename RetType, typename... ParamTypes>
class IBaseDelegateInstance<RetType(ParamTypes...)> : public IDelegateInstance
{
public:
	// Destroys what Base holds and builds an equal delegate (same handle) in it.
	virtual void CreateCopy(FDelegateBase& Base) const = 0;
	virtual bool IsSameFunction(const IBaseDelegateInstance& Other) const = 0;
	// Calls the handler without testing that it can be called.
	virtual RetType Execute(ParamTypes... Params) const = 0;
	// Calls the handler when it is safe to; false when it was not called.
	virtual bool ExecuteIfSafe(ParamTypes... Params) const = 0;
};

// Holds at most one delegate instance, in storage taken from the engine allocator.
class FDelegateBase
{
public:
	FDelegateBase() = default;
	~FDelegateBase() { Unbind(); }
	FDelegateBase(const FDelegateBase&) = delete;
	FDelegateBase& operator=(const FDelegateBase&) = delete;

	// Destroys the held instance and returns its storage.
	void Unbind();
	// Destroys the held instance, then takes Size bytes for a new one.
	void* Allocate(SIZE_T Size);

	IDelegateInstance* GetDelegateInstance() const { return Instance; }
	FDelegateHandle GetHandle() const { return Instance ? Instance->GetHandle() : FDelegateHandle(); }
	UObject* GetUObject() const { return Instance ? Instance->GetUObject() : nullptr; }

private:
	IDelegateInstance* Instance = nullptr;
	void* Storage = nullptr;
};

// Builds a delegate instance in a holder: new (Holder) TInstance(...).
inline void* operator new(SIZE_T Size, FDelegateBase& Base) { return Base.Allocate(Size); }
inline void operator delete(void*, FDelegateBase&) {}

template <typename FuncType>
class TDelegate;

// A plain member-function binding to an object that is not an engine object.
template <typename UserClass, typename FuncType>
class TRawMethodDelegateInstance;

template <typename UserClass, typename RetType, typename... ParamTypes>
class TRawMethodDelegateInstance<UserClass, RetType(ParamTypes...)> final : public IBaseDelegateInstance<RetType(ParamTypes...)>
{
public:
	using FMethodPtr = RetType (UserClass::*)(ParamTypes...);
	using Super = IBaseDelegateInstance<RetType(ParamTypes...)>;

	TRawMethodDelegateInstance(UserClass* InUserObject, FMethodPtr InMethod, FDelegateHandle InHandle)
		: UserObject(InUserObject), Method(InMethod), Handle(InHandle)
	{
	}

	FName GetFunctionName() const override { return NAME_None; }
	FName TryGetBoundFunctionName() const override { return NAME_None; }
	UObject* GetUObject() const override { return nullptr; }
	uint64 GetBoundProgramCounter() const override { return 0; }
	const void* GetRawUserObject() const override { return UserObject; }
	EDelegateInstanceType::Type GetType() const override { return EDelegateInstanceType::RawMethod; }
	bool HasSameObject(const void* Other) const override { return UserObject == Other; }
	bool IsCompactable() const override { return false; }
	bool IsSafeToExecute() const override { return true; }
	FDelegateHandle GetHandle() const override { return Handle; }

	void CreateCopy(FDelegateBase& Base) const override { new (Base) TRawMethodDelegateInstance(*this); }
	bool IsSameFunction(const Super& Other) const override
	{
		const auto* OtherRaw = Other.GetType() == EDelegateInstanceType::RawMethod ? static_cast<const TRawMethodDelegateInstance*>(&Other) : nullptr;
		return OtherRaw && OtherRaw->UserObject == UserObject && OtherRaw->Method == Method;
	}
	RetType Execute(ParamTypes... Params) const override { return (UserObject->*Method)(std::forward<ParamTypes>(Params)...); }
	bool ExecuteIfSafe(ParamTypes... Params) const override
	{
		(UserObject->*Method)(std::forward<ParamTypes>(Params)...);
		return true;
	}

private:
	UserClass* UserObject;
	FMethodPtr Method;
	FDelegateHandle Handle;
};

template <typename RetType, typename... ParamTypes>
class TDelegate<RetType(ParamTypes...)> : public FDelegateBase
{
public:
	using FInstance = IBaseDelegateInstance<RetType(ParamTypes...)>;

	TDelegate() = default;
	TDelegate(const TDelegate& Other) { *this = Other; }
	TDelegate& operator=(const TDelegate& Other)
	{
		if (&Other != this)
		{
			if (const FInstance* OtherInstance = Other.GetInstance())
			{
				OtherInstance->CreateCopy(*this);
			}
			else
			{
				Unbind();
			}
		}
		return *this;
	}

	template <typename UserClass>
	static TDelegate CreateRaw(UserClass* UserObject, RetType (UserClass::*Method)(ParamTypes...))
	{
		TDelegate Result;
		Result.BindRaw(UserObject, Method);
		return Result;
	}

	template <typename UserClass>
	void BindRaw(UserClass* UserObject, RetType (UserClass::*Method)(ParamTypes...))
	{
		new (*this) TRawMethodDelegateInstance<UserClass, RetType(ParamTypes...)>(UserObject, Method, FDelegateHandle(FDelegateHandle::GenerateNewHandle));
	}

	bool IsBound() const { return GetInstance() && GetInstance()->IsSafeToExecute(); }

	RetType Execute(ParamTypes... Params) const
	{
		const FInstance* Bound = GetInstance();
		check(Bound != nullptr);
		return Bound->Execute(std::forward<ParamTypes>(Params)...);
	}

	bool ExecuteIfBound(ParamTypes... Params) const
	{
		const FInstance* Bound = GetInstance();
		return Bound && Bound->ExecuteIfSafe(std::forward<ParamTypes>(Params)...);
	}

	const FInstance* GetInstance() const { return static_cast<const FInstance*>(GetDelegateInstance()); }
};

#pragma once

#include "UObject/Class.h"

// A class reference restricted to T and its subclasses.
template <typename T>
class TSubclassOf
{
public:
	TSubclassOf() = default;
	TSubclassOf(UClass* InClass) : Class(InClass) {}

	// The class, or null when it is not T or derived from T.
	UClass* Get() const { return Class && Class->IsChildOf(T::StaticClass()) ? Class : nullptr; }
	UClass* operator*() const { return Get(); }
	UClass* operator->() const { return Get(); }
	operator UClass*() const { return Get(); }
	T* GetDefaultObject() const { return Get() ? static_cast<T*>(Class->GetDefaultObject()) : nullptr; }

private:
	UClass* Class = nullptr;
};

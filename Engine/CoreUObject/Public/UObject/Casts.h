#pragma once

#include "UObject/Class.h"

// Ends the process with "Cast of <object> to <class> failed"; "nullptr" for no object.
[[noreturn]] void ReportCastFailure(const UObject* Object, const UClass* DestinationClass);

template <typename To>
To* Cast(UObject* Src)
{
	return Src && Src->IsA(To::StaticClass()) ? static_cast<To*>(Src) : nullptr;
}

template <typename To>
const To* Cast(const UObject* Src)
{
	return Src && Src->IsA(To::StaticClass()) ? static_cast<const To*>(Src) : nullptr;
}

template <typename To>
To* CastChecked(UObject* Src)
{
	if (!Src || !Src->IsA(To::StaticClass()))
	{
		ReportCastFailure(Src, To::StaticClass());
	}
	return static_cast<To*>(Src);
}

#pragma once

#include "CoreUObject.h"

// Visits every live object of T or of a class derived from T, first to last
// in the object array's order: class default objects and unreachable objects
// are left out, objects pending kill are visited.
template <typename T, typename FVisitor>
void ForEachLiveInstance(FVisitor&& Visit)
{
	ForEachObjectOfClass(T::StaticClass(), [&Visit](UObject* Object) { Visit(static_cast<T*>(Object)); });
}

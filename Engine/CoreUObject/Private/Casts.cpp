/*
 * Builds the fatal error for a failed cast, printing "nullptr" for a missing object or class
 * instead of dereferencing it.
 */
#include "UObject/Casts.h"

void ReportCastFailure(const UObject* Object, const UClass* DestinationClass)
{
	const std::string ObjectName = Object ? Object->GetFullName().ToUtf8() : std::string("nullptr");
	const std::string ClassName = DestinationClass ? DestinationClass->GetFullName().ToUtf8() : std::string("nullptr");
	LowLevelFatalError("Cast of %s to %s failed", ObjectName.c_str(), ClassName.c_str());
}

/*
 * Attaches itself to the log when constructed and detaches when destroyed, copying the text of the
 * lines it receives in between for Count to search.
 */
#include "CoreTesting.h"

#include <algorithm>

FLogCapture::FLogCapture()
{
	FLog::AddOutputDevice(this);
}

FLogCapture::~FLogCapture()
{
	FLog::RemoveOutputDevice(this);
}

void FLogCapture::Serialize(ELogVerbosity, const char*, const char* Message)
{
	Lines.emplace_back(Message);
}

int32 FLogCapture::Count(const std::string& Text) const
{
	return static_cast<int32>(std::count_if(Lines.begin(), Lines.end(), [&](const std::string& Line) { return Line.find(Text) != std::string::npos; }));
}

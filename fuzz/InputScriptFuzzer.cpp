// Input scripts: any bytes are a script or a refusal that names file and line.

#include "FuzzSupport.h"
#include "Launch/InputScript.h"

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/)
{
	FFuzzSupport::StartEngine();
	return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
	const std::string FileName = "fuzz.input";
	FInputScript Script;
	std::string Error;
	const bool bAccepted = Script.Parse(FFuzzSupport::ToText(Data, Size), FileName, Error);
	FFuzzSupport::CheckOutcome(bAccepted, Error, FileName);
	return 0;
}

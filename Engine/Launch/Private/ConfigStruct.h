#pragma once

#include <string>
#include <utility>
#include <vector>

// A struct value of the ini syntax, "(Name="Text",Other=Word,Scale=1.0)": its
// fields in order, quotes removed. A nested struct, "Inner=(A=1,B=2)", is one
// field whose value is the inner struct's text.
struct FConfigStruct
{
	std::vector<std::pair<std::string, std::string>> Fields;

	// False, with the reason, for anything but a well-formed struct value.
	bool Parse(const std::string& Text, std::string& OutError);
	const std::string* Find(const std::string& Name) const;
};

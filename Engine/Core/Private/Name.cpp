/*
 * Interns text: each distinct string has one index in a process-wide table, and a name stores that
 * index. The constructors convert their input to UTF-8 and share Init, which finds or adds the
 * entry under the table's lock. Matching is by exact bytes, so case counts.
 */
#include "Name.h"

#include <mutex>
#include <unordered_map>
#include <vector>

namespace
{
	// Lives until the process ends: names made during static initialization
	// and at exit must stay valid.
	struct FNameTable
	{
		std::mutex Mutex;
		// Entry 0 must stay "None", here and in Indices: empty text and failed searches both yield
		// index 0.
		std::vector<std::string> Entries{std::string("None")};
		std::unordered_map<std::string, int32> Indices{{"None", 0}};
	};

	FNameTable& GetNameTable()
	{
		static FNameTable* Table = new FNameTable;
		return *Table;
	}
}

FName::FName(const ANSICHAR* Text, EFindName FindType)
{
	Init(Text ? std::string(Text) : std::string(), FindType);
}

FName::FName(const TCHAR* Text, EFindName FindType)
{
	Init(Text ? FString::Utf16ToUtf8(Text) : std::string(), FindType);
}

FName::FName(const FString& Text, EFindName FindType)
{
	Init(Text.ToUtf8(), FindType);
}

void FName::Init(const std::string& Utf8, EFindName FindType)
{
	if (Utf8.empty())
	{
		Index = 0;
		return;
	}
	FNameTable& Table = GetNameTable();
	std::lock_guard Lock(Table.Mutex);
	const auto Found = Table.Indices.find(Utf8);
	if (Found != Table.Indices.end())
	{
		Index = Found->second;
		return;
	}
	if (FindType == FNAME_Find)
	{
		Index = 0;
		return;
	}
	// The size before the push is the new entry's index, so the first added name gets 1. Entries
	// are not removed, which keeps indices valid.
	Index = static_cast<int32>(Table.Entries.size());
	Table.Entries.push_back(Utf8);
	Table.Indices.emplace(Utf8, Index);
}

std::string FName::ToUtf8() const
{
	FNameTable& Table = GetNameTable();
	std::lock_guard Lock(Table.Mutex);
	// Copied under the lock, since adding a name can move the entries.
	return Table.Entries[Index];
}

FString FName::ToString() const
{
	return FString(std::string_view(ToUtf8()));
}

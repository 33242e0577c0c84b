#include "Launch/InputSettingsReader.h"

#include "ConfigStruct.h"
#include "GameFramework/PlayerInput.h"
#include "Launch/ConfigFile.h"
#include "TextUtils.h"

namespace
{
	// One mapping line: its struct, checked for the fields a mapping may have.
	class FMappingLine
	{
	public:
		FMappingLine(const FConfigFile& InConfig, const FConfigFile::FEntry& InEntry) : Config(InConfig), Entry(InEntry) {}

		bool Parse(const char* NameField, bool bHasScale, std::string& OutError)
		{
			std::string Reason;
			if (!Struct.Parse(Entry.Value, Reason))
			{
				return Fail(Reason, OutError);
			}
			for (const auto& [Field, Value] : Struct.Fields)
			{
				if (Field != NameField && Field != "Key" && !(bHasScale && Field == "Scale"))
				{
					return Fail("unknown field " + Field, OutError);
				}
			}
			const std::string* Name = Struct.Find(NameField);
			if (!Name || Name->empty())
			{
				return Fail(std::string("missing ") + NameField, OutError);
			}
			return ParseKey(OutError) && (!bHasScale || ParseScale(OutError));
		}

		FName GetName(const char* NameField) const { return FName(Struct.Find(NameField)->c_str()); }
		const FKey& GetKey() const { return Key; }
		float GetScale() const { return Scale; }

	private:
		bool ParseKey(std::string& OutError)
		{
			const std::string* KeyName = Struct.Find("Key");
			if (!KeyName || KeyName->empty())
			{
				return Fail("missing Key", OutError);
			}
			if (!EKeys::IsKnownKeyName(FName(KeyName->c_str())))
			{
				return Fail("unknown key name '" + *KeyName + "'", OutError);
			}
			Key = FKey(FName(KeyName->c_str()));
			return true;
		}

		bool ParseScale(std::string& OutError)
		{
			const std::string* ScaleText = Struct.Find("Scale");
			if (ScaleText && !FTextUtils::ParseFloat(*ScaleText, Scale))
			{
				return Fail("Scale '" + *ScaleText + "' is not a number", OutError);
			}
			return true;
		}

		bool Fail(const std::string& Reason, std::string& OutError) const
		{
			OutError = Config.FormatError(Entry.Line, Reason + " in +" + Entry.Key + "=" + Entry.Value);
			return false;
		}

		const FConfigFile& Config;
		const FConfigFile::FEntry& Entry;
		FConfigStruct Struct;
		FKey Key;
		float Scale = 1.f;
	};
}

bool FInputSettingsReader::Read(const FConfigFile& Config, UInputSettings& Settings, std::string& OutError)
{
	TArray<FInputActionKeyMapping> ActionMappings;
	TArray<FInputAxisKeyMapping> AxisMappings;
	const FConfigFile::FSection* Section = Config.FindSection(SectionName);
	const std::vector<FConfigFile::FEntry> NoEntries;
	for (const FConfigFile::FEntry& Entry : Section ? Section->Entries : NoEntries)
	{
		FMappingLine Line(Config, Entry);
		if (Entry.Key == "ActionMappings")
		{
			if (!Line.Parse("ActionName", false, OutError))
			{
				return false;
			}
			ActionMappings.Add(FInputActionKeyMapping{Line.GetName("ActionName"), Line.GetKey()});
		}
		else if (Entry.Key == "AxisMappings")
		{
			if (!Line.Parse("AxisName", true, OutError))
			{
				return false;
			}
			AxisMappings.Add(FInputAxisKeyMapping{Line.GetName("AxisName"), Line.GetKey(), Line.GetScale()});
		}
		else
		{
			OutError = Config.FormatError(Entry.Line, "unknown setting '" + Entry.Key + "' in [" + SectionName + "]");
			return false;
		}
	}
	Settings.ActionMappings = ActionMappings;
	Settings.AxisMappings = AxisMappings;
	return true;
}

/*
 * Reads the input section of a config file into action mappings, axis mappings and the properties
 * of analog keys. Read chooses a reader by each entry's key, and that reader takes the struct text
 * apart through FStructFields, which checks the field names and converts the values. A refusal
 * travels up as a plain reason, to which Read alone adds the file position and the entry. Settings
 * is written once all entries have passed, so a failure leaves it untouched.
 */
#include "Launch/InputSettingsReader.h"

#include "ConfigStruct.h"
#include "GameFramework/PlayerInput.h"
#include "Launch/ConfigFile.h"
#include "Launch/InputLimits.h"
#include "Misc/QuotedValue.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>

namespace
{
	// The fields of one struct value, each read with the reason it is refused.
	// Fields of a struct nested in another are named "Outer.Field", and what
	// is wrong with the nested struct as a whole "Outer: ...".
	class FStructFields
	{
	public:
		explicit FStructFields(const std::string& OuterField = "")
			: Prefix(OuterField.empty() ? "" : OuterField + "."), StructPlace(OuterField.empty() ? "" : OuterField + ": ")
		{
		}

		// Must succeed before any of the Read methods is called, as they look their fields up in
		// Struct. Refusing unknown names here matters most for optional fields: a misspelt "Scale"
		// would otherwise pass as a missing one.
		bool Parse(const std::string& Text, std::initializer_list<std::string_view> AllowedFields, std::string& OutReason)
		{
			if (!Struct.Parse(Text, OutReason))
			{
				OutReason = StructPlace + OutReason;
				return false;
			}
			for (const auto& [Field, Value] : Struct.Fields)
			{
				if (std::find(AllowedFields.begin(), AllowedFields.end(), Field) == AllowedFields.end())
				{
					OutReason = "unknown field " + Prefix + ShortenValue(Field);
					return false;
				}
			}
			return true;
		}

		// The field's text, or null with the reason when it is missing or empty.
		const std::string* Require(const char* Field, std::string& OutReason) const
		{
			const std::string* Text = Struct.Find(Field);
			if (!Text || Text->empty())
			{
				OutReason = "missing " + Prefix + Field;
				return nullptr;
			}
			return Text;
		}

		bool ReadName(const char* Field, FName& OutName, std::string& OutReason) const
		{
			const std::string* Text = Require(Field, OutReason);
			if (Text)
			{
				OutName = FName(Text->c_str());
			}
			// The pointer turns into a bool: null, for which Require has already given the reason,
			// becomes false.
			return Text;
		}

		// Accepts any known key, analog or not; ReadAxisConfig adds its own test for an analog
		// one.
		bool ReadKey(const char* Field, FKey& OutKey, std::string& OutReason) const
		{
			FName KeyName;
			if (!ReadName(Field, KeyName, OutReason))
			{
				return false;
			}
			if (!EKeys::IsKnownKeyName(KeyName))
			{
				OutReason = "unknown key name " + QuoteValue(KeyName.ToUtf8());
				return false;
			}
			OutKey = FKey(KeyName);
			return true;
		}

		// A missing optional number leaves OutValue as it is.
		bool ReadNumber(const char* Field, bool bRequired, float& OutValue, std::string& OutReason) const
		{
			// An optional field that is present but empty does not count as missing: Find returns
			// its empty text, and ParseNumber refuses that.
			const std::string* Text = bRequired ? Require(Field, OutReason) : Struct.Find(Field);
			if (!Text)
			{
				return !bRequired;
			}
			return FInputLimits::ParseNumber(*Text, FInputLimits::MaxMagnitude, Prefix + Field, OutValue, OutReason);
		}

		bool ReadBool(const char* Field, bool& OutValue, std::string& OutReason) const
		{
			const std::string* Text = Require(Field, OutReason);
			if (!Text)
			{
				return false;
			}
			// Just these four spellings are accepted; "TRUE" or "1" is an error.
			if (*Text == "True" || *Text == "true" || *Text == "False" || *Text == "false")
			{
				OutValue = *Text == "True" || *Text == "true";
				return true;
			}
			OutReason = Prefix + Field + " " + QuoteValue(*Text) + " is neither True nor False";
			return false;
		}

	private:
		FConfigStruct Struct;
		std::string Prefix;
		std::string StructPlace;
	};

	bool ReadActionMapping(const std::string& Text, TArray<FInputActionKeyMapping>& Mappings, std::string& OutReason)
	{
		FStructFields Fields;
		FInputActionKeyMapping Mapping;
		// The chain stops at the first failure, so OutReason tells of the earliest problem, and
		// the mapping is added only when it is complete. Parse has to stay first.
		if (!Fields.Parse(Text, { "ActionName", "Key" }, OutReason) || !Fields.ReadName("ActionName", Mapping.ActionName, OutReason) ||
			!Fields.ReadKey("Key", Mapping.Key, OutReason))
		{
			return false;
		}
		Mappings.Add(Mapping);
		return true;
	}

	bool ReadAxisMapping(const std::string& Text, TArray<FInputAxisKeyMapping>& Mappings, std::string& OutReason)
	{
		FStructFields Fields;
		FInputAxisKeyMapping Mapping;
		// Scale is the one optional field: without it the mapping keeps the scale it was
		// constructed with.
		if (!Fields.Parse(Text, { "AxisName", "Key", "Scale" }, OutReason) || !Fields.ReadName("AxisName", Mapping.AxisName, OutReason) ||
			!Fields.ReadKey("Key", Mapping.Key, OutReason) || !Fields.ReadNumber("Scale", false, Mapping.Scale, OutReason))
		{
			return false;
		}
		Mappings.Add(Mapping);
		return true;
	}

	// All four fields are required. They are written straight into OutProperties, which may be
	// partly filled when this fails; ReadAxisConfig passes a local and discards it then.
	bool ReadAxisProperties(const std::string& Text, FInputAxisProperties& OutProperties, std::string& OutReason)
	{
		FStructFields Fields("AxisProperties");
		if (!Fields.Parse(Text, { "DeadZone", "Exponent", "Sensitivity", "bInvert" }, OutReason) ||
			!Fields.ReadNumber("DeadZone", true, OutProperties.DeadZone, OutReason) ||
			!Fields.ReadNumber("Exponent", true, OutProperties.Exponent, OutReason) ||
			!Fields.ReadNumber("Sensitivity", true, OutProperties.Sensitivity, OutReason) || !Fields.ReadBool("bInvert", OutProperties.bInvert, OutReason))
		{
			return false;
		}
		// A dead zone of 1 would stretch nothing over nothing; a large exponent
		// turns a fast mouse into an infinite turn.
		if (OutProperties.DeadZone < 0.f || OutProperties.DeadZone >= 1.f)
		{
			OutReason = "AxisProperties.DeadZone must be at least 0 and below 1";
			return false;
		}
		// 0 is refused, while MaxAxisExponent itself is allowed. The message prints the limit as
		// an int, so it is exact only as long as the limit is a whole number.
		if (OutProperties.Exponent <= 0.f || OutProperties.Exponent > FInputSettingsReader::MaxAxisExponent)
		{
			OutReason = "AxisProperties.Exponent must be above 0 and at most " + std::to_string(static_cast<int>(FInputSettingsReader::MaxAxisExponent));
			return false;
		}
		return true;
	}

	bool ReadAxisConfig(const std::string& Text, TArray<FInputAxisConfigEntry>& Entries, std::string& OutReason)
	{
		FStructFields Fields;
		FKey Key;
		if (!Fields.Parse(Text, { "AxisKeyName", "AxisProperties" }, OutReason) || !Fields.ReadKey("AxisKeyName", Key, OutReason))
		{
			return false;
		}
		if (!Key.IsAxis())
		{
			OutReason = "'" + Key.KeyName.ToUtf8() + "' is not an analog key";
			return false;
		}
		// The field's text is a struct of its own, which ReadAxisProperties parses with a second
		// FStructFields. The pointer leads into Fields, so Fields must outlive its use.
		const std::string* PropertiesText = Fields.Require("AxisProperties", OutReason);
		FInputAxisProperties Properties;
		if (!PropertiesText || !ReadAxisProperties(*PropertiesText, Properties, OutReason))
		{
			return false;
		}
		// An analog key may have one set of properties only, so a repeat is an error rather than
		// an override. The two mapping readers make no such check and keep repeated entries.
		for (const FInputAxisConfigEntry& Entry : Entries)
		{
			if (Entry.AxisKeyName == Key.KeyName)
			{
				OutReason = "a second AxisConfig for " + Key.KeyName.ToUtf8();
				return false;
			}
		}
		Entries.Add(FInputAxisConfigEntry{ Key.KeyName, Properties });
		return true;
	}
}

bool FInputSettingsReader::Read(const FConfigFile& Config, UInputSettings& Settings, std::string& OutError)
{
	TArray<FInputActionKeyMapping> ActionMappings;
	TArray<FInputAxisKeyMapping> AxisMappings;
	TArray<FInputAxisConfigEntry> AxisConfig;
	const FConfigFile::FSection* Section = Config.FindSection(SectionName);
	// Stands in for the entries of a missing section, so that the loop simply runs zero times. It
	// is a named variable because the loop refers to it throughout.
	const std::vector<FConfigFile::FEntry> NoEntries;
	for (const FConfigFile::FEntry& Entry : Section ? Section->Entries : NoEntries)
	{
		std::string Reason;
		bool bRead = false;
		if (Entry.Key == "ActionMappings")
		{
			bRead = ReadActionMapping(Entry.Value, ActionMappings, Reason);
		}
		else if (Entry.Key == "AxisMappings")
		{
			bRead = ReadAxisMapping(Entry.Value, AxisMappings, Reason);
		}
		else if (Entry.Key == "AxisConfig")
		{
			bRead = ReadAxisConfig(Entry.Value, AxisConfig, Reason);
		}
		else
		{
			OutError = Config.FormatError(Entry.Line, "unknown setting " + QuoteValue(Entry.Key) + " in [" + SectionName + "]");
			return false;
		}
		if (!bRead)
		{
			// The key and value are joined before they are shortened, so the cut applies to the
			// entry as a whole.
			OutError = Config.FormatError(Entry.Line, Reason + " in +" + ShortenValue(Entry.Key + "=" + Entry.Value));
			return false;
		}
	}
	// The arrays replace what Settings held rather than adding to it. A config without the section
	// therefore leaves all three lists empty and still succeeds.
	Settings.ActionMappings = ActionMappings;
	Settings.AxisMappings = AxisMappings;
	Settings.AxisConfig = AxisConfig;
	return true;
}

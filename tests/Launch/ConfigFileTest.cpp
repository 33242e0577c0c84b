/*
 * Tests the reading of ini files in two stages. FConfigFile turns text into sections of entries
 * that remember their line, and the readers for input settings and game maps settings then turn
 * those entries into typed values. Errors from both stages are compared as text, since they must
 * lead a user to the file and line at fault. The input tests write to the engine's shared settings
 * object, so their fixture saves it beforehand and restores it afterwards.
 */
#include "Launch/ConfigFile.h"
#include "Launch/GameMapsSettings.h"
#include "Launch/InputSettingsReader.h"

#include "GameFramework/PlayerInput.h"

#include <gtest/gtest.h>

namespace
{
	// Parses text that is meant to be valid. A function that returns a value cannot use ASSERT, so
	// a parse error is recorded with EXPECT and the caller still receives the config and runs on
	// with it.
	FConfigFile ParseOrFail(const std::string& Text)
	{
		FConfigFile Config;
		std::string Error;
		EXPECT_TRUE(Config.Parse(Text, "test.ini", Error)) << Error;
		return Config;
	}

	// Reduces the entries of a key to their values, in the order FindEntries gives them, so that a
	// test can compare whole lists.
	std::vector<std::string> ValuesOf(const FConfigFile& Config, const std::string& Section, const std::string& Key)
	{
		std::vector<std::string> Values;
		for (const FConfigFile::FEntry* Entry : Config.FindEntries(Section, Key))
		{
			Values.push_back(Entry->Value);
		}
		return Values;
	}

	// An AxisConfig line of the key, with the fields of its AxisProperties.
	std::string AxisConfigLine(const char* KeyName, const char* Properties)
	{
		// For "W" and "DeadZone=0" this gives
		// +AxisConfig=(AxisKeyName="W",AxisProperties=(DeadZone=0)), with no line break at the
		// end; callers add their own.
		return std::string("+AxisConfig=(AxisKeyName=\"") + KeyName + "\",AxisProperties=(" + Properties + "))";
	}
}

TEST(ConfigFileTest, ReadsSectionsAppendsReplacesAndSkipsComments)
{
	const FConfigFile Config = ParseOrFail("; a comment\n"
										   "[/Script/A]\n"
										   "  Key = first  \n"
										   "+List=(X=1)\n"
										   "\n"
										   "[Other]\n"
										   "Key=other\n"
										   "[/Script/A]\n"
										   "+List=(X=2)\n"
										   "Key=second\n");
	// The section /Script/A appears twice and is read as one. A plain Key=Value line replaces the
	// earlier value, so "second" wins over "first", while lines with a plus sign add up and keep
	// both List values in file order.
	EXPECT_EQ(ValuesOf(Config, "/Script/A", "Key"), std::vector<std::string>{"second"});
	EXPECT_EQ(ValuesOf(Config, "/Script/A", "List"), (std::vector<std::string>{"(X=1)", "(X=2)"}));
	EXPECT_EQ(ValuesOf(Config, "Other", "Key"), std::vector<std::string>{"other"});
	// Comments and blank lines count towards line numbers: the second List entry is the ninth line
	// of the text, although fewer entries come before it.
	EXPECT_EQ(Config.FindEntries("/Script/A", "List")[1]->Line, 9);
	EXPECT_EQ(Config.FindSection("Missing"), nullptr);
}

TEST(ConfigFileTest, MalformedLinesNameFileAndLine)
{
	const struct
	{
		const char* Text;
		const char* Expected;
	} Cases[] = {
		{"[A]\n[Broken\n", "test.ini:2: unterminated section header '[Broken'"},
		{"[ ]\n", "test.ini:1: empty section name"},
		{"[A]\nKey=1\nJustText\n", "test.ini:3: expected Key=Value, got 'JustText'"},
		{"[A]\n=Value\n", "test.ini:2: missing key before '='"},
		{"[A]\n+=Value\n", "test.ini:2: missing key before '='"},
		{"Key=Value\n[A]\n", "test.ini:1: 'Key' comes before any [Section] header"},
	};
	for (const auto& Case : Cases)
	{
		FConfigFile Config;
		std::string Error;
		EXPECT_FALSE(Config.Parse(Case.Text, "test.ini", Error)) << Case.Text;
		EXPECT_EQ(Error, Case.Expected);
	}
}

TEST(ConfigFileTest, ANulByteIsRefusedWithItsLine)
{
	using namespace std::string_literals;
	FConfigFile Config;
	std::string Error;
	// The s suffix builds the std::string with its full length. From a plain literal the string
	// would end at the \0, the parser would never see the NUL byte, and the test would check
	// nothing.
	EXPECT_FALSE(Config.Parse("[/Script/Engine.InputSettings]\n+ActionMappings=(ActionName=\"Attack\",Key=Enter\0junk)\n"s, "test.ini", Error));
	EXPECT_EQ(Error, "test.ini:2: a NUL byte in the line: names, keys and values are text");
}

TEST(ConfigFileTest, AHugeValueIsQuotedCutWithItsLength)
{
	FConfigFile Config;
	std::string Error;
	EXPECT_FALSE(Config.Parse("[A]\n" + std::string(1 << 20, 'x') + "\n", "test.ini", Error));
	// The line holds 1 << 20 = 1048576 characters. The message quotes the first 100, then gives
	// the full length, so that one bad line cannot flood the log.
	EXPECT_EQ(Error, "test.ini:2: expected Key=Value, got '" + std::string(100, 'x') + "...' (1048576 bytes)");
}

TEST(ConfigFileTest, MissingFileIsAnError)
{
	FConfigFile Config;
	std::string Error;
	EXPECT_FALSE(Config.Read("/nonexistent/DefaultInput.ini", Error));
	EXPECT_EQ(Error, "/nonexistent/DefaultInput.ini: cannot read the file");
}

// Saves the mappings of the shared UInputSettings object before a test and puts them back in
// TearDown, which googletest also runs after a failed ASSERT. A new setting that the reader fills
// must be added to both steps, or its test values would leak into later tests.
class InputSettingsReaderTest : public testing::Test
{
protected:
	void SetUp() override
	{
		Settings = UInputSettings::Get();
		SavedActions = Settings->ActionMappings;
		SavedAxes = Settings->AxisMappings;
		SavedAxisConfig = Settings->AxisConfig;
	}

	void TearDown() override
	{
		Settings->ActionMappings = SavedActions;
		Settings->AxisMappings = SavedAxes;
		Settings->AxisConfig = SavedAxisConfig;
	}

	bool ReadInput(const std::string& Lines, std::string& OutError)
	{
		const FConfigFile Config = ParseOrFail("[/Script/Engine.InputSettings]\n" + Lines);
		return FInputSettingsReader::Read(Config, *Settings, OutError);
	}

	UInputSettings* Settings = nullptr;
	TArray<FInputActionKeyMapping> SavedActions;
	TArray<FInputAxisKeyMapping> SavedAxes;
	TArray<FInputAxisConfigEntry> SavedAxisConfig;
};

TEST_F(InputSettingsReaderTest, ReadsActionAndAxisMappingsInOrder)
{
	std::string Error;
	ASSERT_TRUE(ReadInput("+ActionMappings=(ActionName=\"Attack\",Key=LeftMouseButton)\n"
						  "+ActionMappings=(ActionName=Attack, Key=Enter)\n"
						  "+AxisMappings=(AxisName=\"MoveForward\",Key=S,Scale=-1.000000)\n"
						  "+AxisMappings=(AxisName=\"Turn\",Key=MouseX)\n" +
							  AxisConfigLine("MouseX", "DeadZone=0.000000,Exponent=1.000000,Sensitivity=0.070000,bInvert=False") + "\n" +
							  AxisConfigLine("Gamepad_LeftY", "bInvert=true, Sensitivity=2, Exponent=3, DeadZone=0.25") + "\n",
		Error))
		<< Error;
	ASSERT_EQ(Settings->ActionMappings.Num(), 2);
	EXPECT_EQ(Settings->ActionMappings[0].ActionName, FName("Attack"));
	EXPECT_EQ(Settings->ActionMappings[0].Key, FKey(FName("LeftMouseButton")));
	EXPECT_EQ(Settings->ActionMappings[1].Key, FKey(FName("Enter")));
	ASSERT_EQ(Settings->AxisMappings.Num(), 2);
	EXPECT_EQ(Settings->AxisMappings[0].AxisName, FName("MoveForward"));
	EXPECT_EQ(Settings->AxisMappings[0].Key, FKey(FName("S")));
	EXPECT_FLOAT_EQ(Settings->AxisMappings[0].Scale, -1.f);
	// The MouseX mapping gives no Scale, and a missing Scale means 1.
	EXPECT_FLOAT_EQ(Settings->AxisMappings[1].Scale, 1.f);
	ASSERT_EQ(Settings->AxisConfig.Num(), 2);
	EXPECT_EQ(Settings->AxisConfig[0].AxisKeyName, FName("MouseX"));
	EXPECT_FLOAT_EQ(Settings->AxisConfig[0].AxisProperties.Sensitivity, 0.07f);
	EXPECT_FALSE(Settings->AxisConfig[0].AxisProperties.bInvert);
	// This entry was written with its fields in another order, with spaces after the commas and a
	// lower-case "true", so finding the right values shows that fields are matched by name and not
	// by position.
	const FInputAxisProperties* Stick = Settings->FindAxisProperties(FKey(FName("Gamepad_LeftY")));
	ASSERT_NE(Stick, nullptr);
	EXPECT_FLOAT_EQ(Stick->DeadZone, 0.25f);
	EXPECT_FLOAT_EQ(Stick->Exponent, 3.f);
	EXPECT_FLOAT_EQ(Stick->Sensitivity, 2.f);
	EXPECT_TRUE(Stick->bInvert);
	// A key without an AxisConfig line yields null, so callers have to handle keys that have no
	// properties.
	EXPECT_EQ(Settings->FindAxisProperties(FKey(FName("MouseY"))), nullptr);
}

TEST_F(InputSettingsReaderTest, BadMappingsNameFileLineAndValueAndChangeNothing)
{
	// Marker values that no row writes. They are still there after a failed read only if the
	// reader left the old settings in place.
	Settings->ActionMappings = {{FName("Keep"), FKey(FName("K"))}};
	Settings->AxisConfig = {{FName("MouseY"), FInputAxisProperties()}};
	const char* const MouseProperties = "DeadZone=0,Exponent=1,Sensitivity=0.07,bInvert=False";
	const struct
	{
		std::string Line;
		const char* Expected;
	} Cases[] = {
		{"+ActionMappings=(ActionName=\"Attack\",Key=Lmb)",
			"test.ini:3: unknown key name 'Lmb' in +ActionMappings=(ActionName=\"Attack\",Key=Lmb)"},
		{"+AxisMappings=(AxisName=\"Turn\",Key=Mouse_X,Scale=1.0)", "test.ini:3: unknown key name 'Mouse_X'"},
		{"+ActionMappings=(ActionName=\"Attack\")", "test.ini:3: missing Key in"},
		{"+ActionMappings=(Key=Enter)", "test.ini:3: missing ActionName in"},
		{"+ActionMappings=(ActionName=\"Attack\",Key=Enter,Scale=1.0)", "test.ini:3: unknown field Scale in"},
		{"+AxisMappings=(AxisName=\"Turn\",Key=MouseX,Scale=fast)", "test.ini:3: Scale 'fast' is not a number in"},
		{"+AxisMappings=(AxisName=\"Turn\",Key=MouseX,Scale=3e38)", "test.ini:3: Scale '3e38' is out of range (at most 1048576 either way) in"},
		{"+AxisMappings=(AxisName=\"Turn\",Key=MouseX,Scale=1e999)", "test.ini:3: Scale '1e999' is out of range (at most 1048576 either way) in"},
		{"+AxisMappings=AxisName=\"Turn\",Key=MouseX", "test.ini:3: expected a (Name=Value,...) struct in"},
		{"+AxisMappings=(AxisName=\"Turn,Key=MouseX)", "test.ini:3: unterminated quote in"},
		{"+AxisMappings=(AxisName=\"Turn\",Key=MouseX,Key=MouseY)", "test.ini:3: field Key given twice in"},
		{"+KeyMappings=(Name=\"Turn\")", "test.ini:3: unknown setting 'KeyMappings' in [/Script/Engine.InputSettings]"},
		{AxisConfigLine("Mouse_X", MouseProperties), "test.ini:3: unknown key name 'Mouse_X' in +AxisConfig=(AxisKeyName=\"Mouse_X\""},
		{AxisConfigLine("W", MouseProperties), "test.ini:3: 'W' is not an analog key in"},
		{"+AxisConfig=(AxisProperties=(DeadZone=0,Exponent=1,Sensitivity=0.07,bInvert=False))", "test.ini:3: missing AxisKeyName in"},
		{"+AxisConfig=(AxisKeyName=\"MouseX\")", "test.ini:3: missing AxisProperties in"},
		{"+AxisConfig=(AxisKeyName=\"MouseX\",AxisProperties=(DeadZone=0,Exponent=1)", "test.ini:3: unbalanced parentheses in"},
		{"+AxisConfig=(AxisKeyName=\"MouseX\",Properties=(DeadZone=0))", "test.ini:3: unknown field Properties in"},
		{AxisConfigLine("MouseX", "DeadZone=0,Exponent=1,bInvert=False"), "test.ini:3: missing AxisProperties.Sensitivity in"},
		{AxisConfigLine("MouseX", "DeadZone=0,Exponent=1,Sensitivity=fast,bInvert=False"), "test.ini:3: AxisProperties.Sensitivity 'fast' is not a number in"},
		{AxisConfigLine("MouseX", "DeadZone=0,Exponent=1,Sensitivity=0.07,bInvert=Maybe"), "test.ini:3: AxisProperties.bInvert 'Maybe' is neither True nor False in"},
		{AxisConfigLine("MouseX", "DeadZone=0,Exponent=1,Sensitivity=0.07,bInvert=False,Speed=2"), "test.ini:3: unknown field AxisProperties.Speed in"},
		{AxisConfigLine("MouseX", "DeadZone=0,DeadZone=0"), "test.ini:3: AxisProperties: field DeadZone given twice in"},
		{"+AxisConfig=(AxisKeyName=\"MouseX\",AxisProperties=( ))", "test.ini:3: AxisProperties: expected Name=Value, got '' in"},
		{AxisConfigLine("MouseX", "DeadZone=1,Exponent=1,Sensitivity=0.07,bInvert=False"), "test.ini:3: AxisProperties.DeadZone must be at least 0 and below 1 in"},
		{AxisConfigLine("MouseX", "DeadZone=0,Exponent=0,Sensitivity=0.07,bInvert=False"), "test.ini:3: AxisProperties.Exponent must be above 0 and at most 10 in"},
		{AxisConfigLine("MouseX", MouseProperties) + "\n" + AxisConfigLine("MouseX", MouseProperties), "test.ini:4: a second AxisConfig for MouseX in"},
	};
	for (const auto& Case : Cases)
	{
		std::string Error;
		EXPECT_FALSE(ReadInput(std::string("+ActionMappings=(ActionName=\"Fine\",Key=F)\n") + Case.Line + "\n", Error)) << Case.Line;
		// With a start position of 0, rfind can match at the beginning alone, which makes this a
		// prefix test.
		EXPECT_EQ(Error.rfind(Case.Expected, 0), 0u) << Error;
		ASSERT_EQ(Settings->ActionMappings.Num(), 1);
		EXPECT_EQ(Settings->ActionMappings[0].ActionName, FName("Keep"));
		ASSERT_EQ(Settings->AxisConfig.Num(), 1);
		EXPECT_EQ(Settings->AxisConfig[0].AxisKeyName, FName("MouseY"));
	}
}

TEST(GameMapsSettingsTest, ReadsGameModeAndMapAndKeepsDefaultsWithoutSection)
{
	FGameMapsSettings Settings;
	std::string Error;
	// A file without the section is valid: Read succeeds and leaves the defaults, the engine's
	// base game mode and no map.
	ASSERT_TRUE(Settings.Read(ParseOrFail("[Other]\nA=B\n"), Error));
	EXPECT_EQ(Settings.GlobalDefaultGameMode, "/Script/Engine.GameModeBase");
	EXPECT_EQ(Settings.GameDefaultMap, "");
	ASSERT_TRUE(Settings.Read(ParseOrFail("[/Script/EngineSettings.GameMapsSettings]\nGlobalDefaultGameMode=/Script/quon.quonGameMode\n"
										  "GameDefaultMap=\"/Game/Maps/Arena\"\n"),
		Error));
	EXPECT_EQ(Settings.GlobalDefaultGameMode, "/Script/quon.quonGameMode");
	// The value was quoted in the file; the quotes are taken off, so the stored path can be used
	// as it is.
	EXPECT_EQ(Settings.GameDefaultMap, "/Game/Maps/Arena");
}

TEST(GameMapsSettingsTest, UnknownOrEmptySettingsAreErrors)
{
	FGameMapsSettings Settings;
	std::string Error;
	// A misspelt key is an error and is not skipped; otherwise the game would start with the
	// default map and give no hint why.
	EXPECT_FALSE(Settings.Read(ParseOrFail("[/Script/EngineSettings.GameMapsSettings]\nGameDefaultMapp=/Game/Maps/Arena\n"), Error));
	EXPECT_EQ(Error, "test.ini:2: unknown setting 'GameDefaultMapp' in [/Script/EngineSettings.GameMapsSettings]");
	// Leaving GameDefaultMap out is allowed, as the test above shows, but naming it without a
	// value is refused, so an empty map can come from the default alone.
	EXPECT_FALSE(Settings.Read(ParseOrFail("[/Script/EngineSettings.GameMapsSettings]\nGameDefaultMap=\n"), Error));
	EXPECT_EQ(Error, "test.ini:2: GameDefaultMap is empty");
}

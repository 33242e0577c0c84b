/*
 * Loads maps through FContentLoader into a bare world and checks what was spawned or which error
 * came back. Each test writes its JSON assets into its own content folder and calls LoadMap, which
 * fills the world and PlayerStart on success and the error string on failure. The package loader
 * installed by the base fixture lets an actor's class be a Blueprint from the same folder. The bad
 * inputs cover malformed text, wrong values and names that are no content path.
 */
#include "ContentTestFixture.h"
#include "LaunchTestClasses.h"

#include "Engine/World.h"

class MapLoadingTest : public ContentTestFixture
{
protected:
	void SetUp() override
	{
		ContentTestFixture::SetUp();
		World = UWorld::CreateWorld(FName("MapTestWorld"));
	}

	// The world goes first, and its objects are collected while the package loader is still
	// installed; the base class then removes the loader.
	void TearDown() override
	{
		World->DestroyWorld();
		CollectGarbage();
		ContentTestFixture::TearDown();
	}

	// The player start comes back through the member and is not an actor, so it does not count in
	// GetActors().
	bool LoadMap(const std::string& Name, std::string& OutError) { return Loader->LoadMap(*World, Name, PlayerStart, OutError); }

	UWorld* World = nullptr;
	FTransform PlayerStart;
};

// Rotations are listed as pitch, yaw, roll, so [0, 180, 0] is a yaw of 180. The second actor gives
// neither rotation nor properties, as both are optional.
TEST_F(MapLoadingTest, SpawnsActorsInOrderWithPlacesAndProperties)
{
	WriteAsset("Guard", R"({"Type": "Blueprint", "ParentClass": "/Script/LaunchTests.LaunchTestActor", "Properties": {"Count": 4}})");
	WriteAsset("Arena", R"({"Type": "Map", "PlayerStart": {"Location": [0, 0, 100], "Rotation": [0, 45, 0]},
		"Actors": [
			{"Class": ")" + ClassPath("Guard") + R"(", "Location": [600, 0, 100], "Rotation": [0, 180, 0], "Properties": {"Health": 1.25, "bArmed": true}},
			{"Class": "/Script/LaunchTests.LaunchTestActor", "Location": [0, 300, 0]}]})");
	std::string Error;
	ASSERT_TRUE(LoadMap(PackagePath("Arena"), Error)) << Error;
	EXPECT_EQ(PlayerStart.GetLocation(), FVector(0.f, 0.f, 100.f));
	EXPECT_EQ(PlayerStart.GetRotation(), FRotator(0.f, 45.f, 0.f));
	ASSERT_EQ(World->GetActors().Num(), 2);
	const ALaunchTestActor* Guard = Cast<ALaunchTestActor>(World->GetActors()[0]);
	ASSERT_NE(Guard, nullptr);
	EXPECT_EQ(Guard->GetClass(), LoadClass(ClassPath("Guard")));
	EXPECT_EQ(Guard->GetActorLocation(), FVector(600.f, 0.f, 100.f));
	EXPECT_FLOAT_EQ(Guard->GetActorRotation().Yaw, 180.f);
	EXPECT_FLOAT_EQ(Guard->Health, 1.25f);
	EXPECT_TRUE(Guard->bArmed);
	// Count comes from the Blueprint's defaults and Health from the map, so the map's properties
	// are laid over those of the class and leave the others alone.
	EXPECT_EQ(Guard->Count, 4);
	const ALaunchTestActor* Plain = Cast<ALaunchTestActor>(World->GetActors()[1]);
	ASSERT_NE(Plain, nullptr);
	EXPECT_EQ(Plain->GetActorLocation(), FVector(0.f, 300.f, 0.f));
	// Still the C++ default: the values given to the first actor do not leak into the native class
	// both are built on.
	EXPECT_FLOAT_EQ(Plain->Health, 10.f);
	// Loading only spawns; beginning play is a separate step on the world.
	EXPECT_FALSE(Plain->HasActorBegunPlay());
}

// A name that does not start with /Game/ is taken as a file path, and the file may lie outside the
// content folder. The empty list of actors is valid.
TEST_F(MapLoadingTest, OpensAMapByFilePath)
{
	const std::string File = Project.Write("elsewhere/small.json", R"({"Type": "Map", "PlayerStart": {"Location": [1, 2, 3]}, "Actors": []})");
	std::string Error;
	ASSERT_TRUE(LoadMap(File, Error)) << Error;
	EXPECT_EQ(PlayerStart.GetLocation(), FVector(1.f, 2.f, 3.f));
	EXPECT_EQ(World->GetActors().Num(), 0);
}

// Most cases put a good actor before the bad one. Still no actor may be in the world afterwards,
// so a map has to be found good as a whole before any of it remains.
TEST_F(MapLoadingTest, BadMapsSpawnNothingAndNameFileAndProblem)
{
	const std::string GoodActor = R"({"Class": "/Script/LaunchTests.LaunchTestActor", "Location": [0, 0, 0]})";
	const std::string Start = R"("PlayerStart": {"Location": [0, 0, 0]})";
	// A Blueprint outside the content folder, which an absolute part in a content path would reach.
	const std::string Outside = Project.Write("outside/Evil.json", R"({"Type": "Blueprint", "ParentClass": "/Script/LaunchTests.LaunchTestActor"})");
	// Cuts off ".json", five characters. The result has an empty segment after "/Game/", because
	// the file's path begins with a slash itself.
	const std::string OutsideClass = "/Game/" + Outside.substr(0, Outside.size() - 5) + ".Evil_C";
	// Expected follows the file name. It starts with a line number where the fault lies in the
	// text, such as a syntax error, a repeated key or a NUL, and with a field path where a parsed
	// value is wrong. 1e309 is too large for a double and fails in the parser; 1e39 is a valid
	// double and fails the range check. A field path counts actors from 0, so the second is
	// Actors[1].
	const struct
	{
		std::string Json;
		std::string Expected;
	} Cases[] = {
		{"{\"Type\": \"Map\",\n" + Start + ",\n\"Actors\": [" + GoodActor + ",]}", ":3: malformed JSON: syntax error while parsing value"},
		{"{\"Type\": \"Map\",\n\"PlayerStart\": {\"Location\": [0,\n1e309, 0]}}", ":3: malformed JSON: number overflow parsing '1e309'"},
		{R"({"Type": "Blueprint", "ParentClass": "/Script/Engine.Actor"})", ": is a \"Blueprint\" asset, not a \"Map\""},
		{R"({"Type": "Map", "Actors": []})", ": missing field 'PlayerStart'"},
		{R"({"Type": "Map", "PlayerStart": {"Location": [0, 0]}})", ": PlayerStart.Location must be a list of three numbers"},
		{R"({"Type": "Map", "PlayerStart": {"Rotation": [0, 0, 0]}})", ": missing field 'PlayerStart.Location'"},
		{R"({"Type": "Map", "PlayerStart": {"Location": [0, 1e39, 0]}})", ": PlayerStart.Location '1e+39' is out of range (at most 1048576 either way)"},
		{R"({"Type": "Map", "PlayerStart": {"Location": [-1048577, 0, 0]}})",
			": PlayerStart.Location '-1048577' is out of range (at most 1048576 either way)"},
		{"{\"Type\": \"Map\", " + Start + ", \"Actors\": [" + GoodActor + R"(, {"Class": "/Script/LaunchTests.LaunchTestActor", "Location": [0, 0, 0], "Rotation": [0, 1e39, 0]}]})",
			": Actors[1].Rotation '1e+39' is out of range (at most 1048576 either way)"},
		{"{\"Type\": \"Map\", " + Start + ", \"Actors\": [" + GoodActor + ",\n" + R"({"Class": "/Script/LaunchTests.LaunchTestActor", "Location": [0, 0, 0], "Properties": {"bArmed\u0000junk": true}}]})",
			":2: a NUL character (\\u0000) in a string"},
		{"{\"Type\": \"Map\", " + Start + ", \"Actors\": [{\"Class\": \"" + OutsideClass + "\", \"Location\": [0, 0, 0]}]}",
			": Actors[0]: class '" + OutsideClass + "' not found"},
		{"{\"Type\": \"Map\", " + Start + ", \"Actors\": {}}", ": Actors must be an array, not an object"},
		// A key given twice is named where it stands, even spelled with an escape; the same key in two objects is no repeat.
		{"{\"Type\": \"Map\",\n\"Type\": \"Blueprint\", " + Start + "}", ":2: the key 'Type' is given twice in one object"},
		{"{\"Type\": \"Map\", " + Start + ", \"Actors\": [" + GoodActor + ",\n" + GoodActor + ",\n" + R"({"Class": "/Script/LaunchTests.LaunchTestActor",)" +
				"\n" + R"("Location": [0, 0, 0], "Properties": {"bArmed": true, "b\u0041rmed": false}}]})",
			":4: the key 'bArmed' is given twice in one object"},
		{"{\"Type\": \"Map\", " + Start + ", \"Actors\": [" + GoodActor + R"(, {"Class": "/Script/LaunchTests.Nobody", "Location": [0, 0, 0]}]})",
			": Actors[1]: class '/Script/LaunchTests.Nobody' not found"},
		{"{\"Type\": \"Map\", " + Start + ", \"Actors\": [" + GoodActor + R"(, {"Class": "/Script/Engine.AnimInstance", "Location": [0, 0, 0]}]})",
			": Actors[1]: class '/Script/Engine.AnimInstance' is not an actor class"},
		{"{\"Type\": \"Map\", " + Start + ", \"Actors\": [" + GoodActor + R"(, {"Location": [0, 0, 0]}]})", ": missing field 'Actors[1].Class'"},
		{"{\"Type\": \"Map\", " + Start + ", \"Actors\": [" + GoodActor + R"(, {"Class": "/Script/LaunchTests.LaunchTestActor"}]})",
			": missing field 'Actors[1].Location'"},
		{"{\"Type\": \"Map\", " + Start + ", \"Actors\": [" + GoodActor + R"(, {"Class": "/Script/LaunchTests.LaunchTestActor", "Location": [0, 0, 0], "Scale": 2}]})",
			": unknown field 'Actors[1].Scale'"},
		{"{\"Type\": \"Map\", " + Start + ", \"Actors\": [" + GoodActor +
				R"(, {"Class": "/Script/LaunchTests.LaunchTestActor", "Location": [0, 0, 0], "Properties": {"Armour": 1}}]})",
			": Actors[1].Properties.Armour: class LaunchTestActor has no property 'Armour'"},
		{"{\"Type\": \"Map\", " + Start + ", \"Actors\": [" + GoodActor +
				R"(, {"Class": "/Script/LaunchTests.LaunchTestActor", "Location": [0, 0, 0], "Properties": {"bArmed": "yes"}}]})",
			": Actors[1].Properties.bArmed must be true or false, not a string"},
		{"{\"Type\": \"Map\", " + Start + ", \"Actors\": [" + GoodActor +
				R"(, {"Class": "/Script/LaunchTests.LaunchTestActor", "Location": [0, 0, 0], "Properties": {"DefaultsOnly": 1}}]})",
			": Actors[1].Properties.DefaultsOnly can be set on class defaults only"},
	};
	int32 Index = 0;
	for (const auto& Case : Cases)
	{
		// A new name for each case, BadMap0, BadMap1 and so on, so that none can meet a package of
		// an earlier one.
		const std::string Name = "BadMap" + std::to_string(Index++);
		const std::string File = WriteAsset(Name, Case.Json);
		std::string Error;
		EXPECT_FALSE(LoadMap(PackagePath(Name), Error)) << Case.Json;
		// Only the beginning is compared, since a message may continue, for instance with the JSON
		// parser's own details.
		EXPECT_EQ(Error.rfind(File + Case.Expected, 0), 0u) << Error;
		EXPECT_EQ(World->GetActors().Num(), 0) << Case.Json;
	}
}

TEST_F(MapLoadingTest, MissingMapsAreErrors)
{
	std::string Error;
	EXPECT_FALSE(LoadMap(PackagePath("Nowhere"), Error));
	// Dropping the five characters of "/Game" leaves the part of the path below the content
	// folder. The error gives the file that was tried and not the package name.
	EXPECT_EQ(Error, Project.GetContentDir() + PackagePath("Nowhere").substr(5) + ".json: cannot read the file");
	EXPECT_FALSE(LoadMap("/Game/../Secrets", Error));
	EXPECT_EQ(Error, "'/Game/../Secrets' is not a content path");
	// Each segment is checked: none may be empty (an absolute part), "." or "..".
	const std::string Outside = Project.Write("outside/Map.json", R"({"Type": "Map", "PlayerStart": {"Location": [0, 0, 0]}})");
	// The first name leads to a valid map that exists, so it is the check of the path that must
	// refuse it. A trailing slash counts as an empty last segment, which also rules out "/Game/"
	// alone.
	for (const std::string& Name : {"/Game/" + Outside.substr(0, Outside.size() - 5), std::string("/Game/Maps//Arena"), std::string("/Game/./Arena"),
			 std::string("/Game/Maps/"), std::string("/Game/")})
	{
		EXPECT_FALSE(LoadMap(Name, Error)) << Name;
		EXPECT_EQ(Error, "'" + Name + "' is not a content path");
	}
}

/*
 * Runs the loading of JSON blueprint assets into classes, from good files through refused ones to
 * the class finder used by constructors. The fixture tests write small assets, load them by class
 * path and then look at the class's default object, at actors spawned from it, or at the log and
 * the loader's error count. Assets that refer to each other must be written before the load that
 * follows the reference. The last test writes nothing: it inspects the result of a lookup made
 * earlier, while class default objects were being built.
 */
#include "ContentTestFixture.h"
#include "LaunchTestClasses.h"

#include "Animation/AnimInstance.h"
#include "Components/SkeletalMeshComponent.h"
#include "GameFramework/Character.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "GameFramework/DefaultPawn.h"
#include "UObject/ConstructorHelpers.h"
#include "UObject/Package.h"

using BlueprintLoadingTest = ContentTestFixture;

TEST_F(BlueprintLoadingTest, BlueprintBecomesARootedClassWithItsDefaults)
{
	WriteAsset("Tough", R"({"Type": "Blueprint", "ParentClass": "/Script/LaunchTests.LaunchTestActor",
		"Properties": {"Health": 250, "Count": -3, "bArmed": true, "PawnClass": "/Script/Engine.DefaultPawn", "DefaultsOnly": 7}})");
	UClass* Class = LoadClass(ClassPath("Tough"));
	ASSERT_NE(Class, nullptr) << Log->GetLines().size();
	// Collecting between the two loads gives an unrooted class the chance to vanish. The same
	// pointer afterwards, with class and package both rooted, shows that the loader keeps what it
	// loaded.
	CollectGarbage();
	EXPECT_EQ(LoadClass(ClassPath("Tough")), Class);
	EXPECT_TRUE(Class->IsRooted());
	EXPECT_TRUE(Class->GetOuter()->IsRooted());
	EXPECT_EQ(Class->GetName(), FString(TEXT("Tough_C")));
	EXPECT_EQ(Class->GetSuperClass(), ALaunchTestActor::StaticClass());
	const ALaunchTestActor* Defaults = Class->GetDefaultObject<ALaunchTestActor>();
	EXPECT_FLOAT_EQ(Defaults->Health, 250.f);
	EXPECT_EQ(Defaults->Count, -3);
	EXPECT_TRUE(Defaults->bArmed);
	EXPECT_EQ(Defaults->PawnClass, ADefaultPawn::StaticClass());
	EXPECT_EQ(Defaults->DefaultsOnly, 7);
	// The asset does not mention FixedRate, so 45 comes from the native parent: loading leaves
	// unnamed properties alone.
	EXPECT_FLOAT_EQ(Defaults->FixedRate, 45.f);
	EXPECT_EQ(Loader->GetErrorCount(), 0);
}

TEST_F(BlueprintLoadingTest, BlueprintOfABlueprintLoadsItsParentAndKeepsItsValues)
{
	WriteAsset("Base", R"({"Type": "Blueprint", "ParentClass": "/Script/LaunchTests.LaunchTestActor", "Properties": {"Health": 5, "Count": 9}})");
	// The raw string stops just after the opening quote of the ParentClass value and resumes at
	// its closing quote, so that ClassPath can be spliced in between; without those inner quotes
	// the JSON would be malformed.
	WriteAsset("Child", R"({"Type": "Blueprint", "ParentClass": ")" + ClassPath("Base") + R"(", "Properties": {"Count": 2, "PawnClass": null}})");
	UClass* Child = LoadClass(ClassPath("Child"));
	ASSERT_NE(Child, nullptr);
	EXPECT_EQ(Child->GetSuperClass(), LoadClass(ClassPath("Base")));
	const ALaunchTestActor* Defaults = Child->GetDefaultObject<ALaunchTestActor>();
	// Values layer from parent to child: Health 5 comes through from Base, Count 2 replaces Base's
	// 9, and the explicit null leaves PawnClass empty.
	EXPECT_FLOAT_EQ(Defaults->Health, 5.f);
	EXPECT_EQ(Defaults->Count, 2);
	EXPECT_EQ(Defaults->PawnClass, nullptr);
}

TEST_F(BlueprintLoadingTest, ComponentValuesReachTheDefaultSubobjectsAndSpawnedActors)
{
	WriteAsset("Hero", R"({"Type": "Blueprint", "ParentClass": "/Script/Engine.Character", "Properties": {"bUseControllerRotationYaw": false},
		"Components": {"CharacterMesh0": {"AnimClass": "/Script/Engine.AnimInstance"}, "CharMoveComp": {"MaxWalkSpeed": 321.5}}})");
	UClass* Class = LoadClass(ClassPath("Hero"));
	ASSERT_NE(Class, nullptr);
	const ACharacter* Defaults = Class->GetDefaultObject<ACharacter>();
	EXPECT_FALSE(Defaults->bUseControllerRotationYaw);
	EXPECT_EQ(Defaults->GetMesh()->AnimClass, UAnimInstance::StaticClass());
	EXPECT_FLOAT_EQ(Defaults->GetCharacterMovement()->MaxWalkSpeed, 321.5f);
	// Component values must land in the blueprint's own default subobjects. If they reached those
	// of ACharacter's default object, plain characters would take on this AnimClass too.
	EXPECT_EQ(ACharacter::StaticClass()->GetDefaultObject<ACharacter>()->GetMesh()->AnimClass, nullptr);

	UWorld* World = UWorld::CreateWorld(FName("BlueprintComponentWorld"));
	const ACharacter* Hero = World->SpawnActor<ACharacter>(Class, FVector(), FRotator());
	EXPECT_EQ(Hero->GetMesh()->AnimClass, UAnimInstance::StaticClass());
	EXPECT_FLOAT_EQ(Hero->GetCharacterMovement()->MaxWalkSpeed, 321.5f);
	EXPECT_FALSE(Hero->bUseControllerRotationYaw);
	World->DestroyWorld();
	CollectGarbage();
}

TEST_F(BlueprintLoadingTest, ClassValuesOutsideTheMetaClassLoadAndTheirUserTurnsThemDown)
{
	WriteAsset("Odd", R"({"Type": "Blueprint", "ParentClass": "/Script/Engine.Character", "Components": {"CharacterMesh0": {"AnimClass": "/Script/Engine.Actor"}}})");
	WriteAsset("OddActor", R"({"Type": "Blueprint", "ParentClass": "/Script/LaunchTests.LaunchTestActor", "Properties": {"PawnClass": "/Script/Engine.Actor"}})");
	UClass* Class = LoadClass(ClassPath("Odd"));
	UClass* ActorClass = LoadClass(ClassPath("OddActor"));
	ASSERT_NE(Class, nullptr);
	ASSERT_NE(ActorClass, nullptr);
	// An actor class is neither an animation class nor a pawn class, yet loading stores both
	// values and counts no error. The refusal is left to the code that uses the value.
	EXPECT_EQ(Loader->GetErrorCount(), 0);
	EXPECT_EQ(Class->GetDefaultObject<ACharacter>()->GetMesh()->AnimClass, AActor::StaticClass());
	EXPECT_EQ(ActorClass->GetDefaultObject<ALaunchTestActor>()->PawnClass, AActor::StaticClass());

	UWorld* World = UWorld::CreateWorld(FName("OddAnimClassWorld"));
	World->BeginPlay();
	const ACharacter* Odd = World->SpawnActor<ACharacter>(Class, FVector(), FRotator());
	// The mesh turns the class down when an animation instance is due: the pointer stays null and
	// a log line names the class, while the spawn itself still succeeds.
	EXPECT_EQ(Odd->GetMesh()->GetAnimInstance(), nullptr);
	EXPECT_TRUE(Log->Contains("AnimClass /Script/Engine.Actor is no animation instance class that can be instanced"));
	World->DestroyWorld();
	CollectGarbage();
}

TEST_F(BlueprintLoadingTest, BadBlueprintsLoadNothingAndLogFileAndProblem)
{
	// The number rows probe different limits. 3e38 fits in a float but exceeds the loader's
	// 1048576; 3000000000 is above the 32-bit maximum of 2147483647; 18446744073709551615 does not
	// fit a signed 64-bit integer either and gets a message that quotes it; -1e-45 shows that even
	// a tiny step below the least value is refused.
	const struct
	{
		const char* Json;
		const char* Expected;
	} Cases[] = {
		{"{\"Type\": \"Blueprint\",\n\"ParentClass\": \"/Script/Engine.Actor\",,\n}", ":2: malformed JSON: syntax error while parsing object key"},
		{R"({"Type": "Map", "PlayerStart": {"Location": [0, 0, 0]}})", ": is a \"Map\" asset, not a \"Blueprint\""},
		{R"({"ParentClass": "/Script/Engine.Actor"})", ": missing field 'Type'"},
		{R"({"Type": "Blueprint"})", ": missing field 'ParentClass'"},
		{R"({"Type": "Blueprint", "ParentClass": "/Script/Engine.NoSuchClass"})", ": parent class '/Script/Engine.NoSuchClass' not found"},
		{R"({"Type": "Blueprint", "ParentClass": "/Script/Engine.Actor", "Colour": 1})", ": unknown field 'Colour'"},
		{R"({"Type": "Blueprint", "ParentClass": "/Script/LaunchTests.LaunchTestActor", "Properties": {"Healt": 1}})",
			": Properties.Healt: class LaunchTestActor has no property 'Healt'"},
		{R"({"Type": "Blueprint", "ParentClass": "/Script/LaunchTests.LaunchTestActor", "Properties": {"Health": "full"}})",
			": Properties.Health must be a number, not a string"},
		{R"({"Type": "Blueprint", "ParentClass": "/Script/LaunchTests.LaunchTestActor", "Properties": {"Health": 3e38}})",
			": Properties.Health '3e+38' is out of range (at most 1048576 either way)"},
		// 0 is a top speed (a character that stands); below it the movement brakes through a standstill.
		{R"({"Type": "Blueprint", "ParentClass": "/Script/Engine.Character", "Components": {"CharMoveComp": {"MaxWalkSpeed": 0, "MaxAcceleration": -1e-45}}})",
			": Components.CharMoveComp.MaxAcceleration '-1e-45' is below its least value, 0"},
		{"{\"Type\": \"Blueprint\", \"ParentClass\": \"/Script/Engine.Character\",\n\"Components\": {\"CharacterMesh0\\u0000\": {}}}",
			":2: a NUL character (\\u0000) in a string"},
		{R"({"Type": "Blueprint", "ParentClass": "/Script/LaunchTests.LaunchTestActor", "Properties": {"Count": 1.5}})",
			": Properties.Count must be a 32-bit integer, not a number"},
		{R"({"Type": "Blueprint", "ParentClass": "/Script/LaunchTests.LaunchTestActor", "Properties": {"Count": 3000000000}})",
			": Properties.Count must be a 32-bit integer, not an integer"},
		{R"({"Type": "Blueprint", "ParentClass": "/Script/LaunchTests.LaunchTestActor", "Properties": {"Count": 18446744073709551615}})",
			": Properties.Count must be a 32-bit integer, not an integer as large as '18446744073709551615'"},
		{R"({"Type": "Blueprint", "ParentClass": "/Script/LaunchTests.LaunchTestActor", "Properties": {"bArmed": 1}})",
			": Properties.bArmed must be true or false, not an integer"},
		{R"({"Type": "Blueprint", "ParentClass": "/Script/LaunchTests.LaunchTestActor", "Properties": {"PawnClass": 5}})",
			": Properties.PawnClass must be a class path or null, not an integer"},
		{R"({"Type": "Blueprint", "ParentClass": "/Script/LaunchTests.LaunchTestActor", "Properties": {"Target": null}})",
			": Properties.Target refers to an object, which content cannot set"},
		{R"({"Type": "Blueprint", "ParentClass": "/Script/LaunchTests.LaunchTestActor", "Properties": {"FixedRate": 90}})",
			": Properties.FixedRate is read-only"},
		{R"({"Type": "Blueprint", "ParentClass": "/Script/Engine.Character", "Components": {"Mesh0": {"AnimClass": null}}})",
			": Components.Mesh0: class Character has no component 'Mesh0'"},
		{R"({"Type": "Blueprint", "ParentClass": "/Script/Engine.Character", "Components": {"CharacterMesh0": {"AnimClass": "/Script/Engine.NoSuchAnim"}}})",
			": Components.CharacterMesh0.AnimClass: class '/Script/Engine.NoSuchAnim' not found"},
	};
	int32 Index = 0;
	for (const auto& Case : Cases)
	{
		// A fresh name per row, Bad0, Bad1 and so on, keeps one row's file and log lines from
		// satisfying the checks of another.
		const std::string Name = "Bad" + std::to_string(Index++);
		const std::string File = WriteAsset(Name, Case.Json);
		const int32 ErrorsBefore = Loader->GetErrorCount();
		EXPECT_EQ(LoadClass(ClassPath(Name)), nullptr) << Case.Json;
		// A refused asset must not leave its package behind, where a later lookup by name would
		// find it.
		EXPECT_EQ(FindPackage(nullptr, *FString(PackagePath(Name))), nullptr) << Case.Json;
		EXPECT_TRUE(Log->Contains(File + Case.Expected)) << "expected: " << File + Case.Expected << "\nlast: " << (Log->GetLines().empty() ? "" : Log->GetLines().back());
		// Measured against the count before the load, since the counter runs on from row to row:
		// one bad file adds exactly one error.
		EXPECT_EQ(Loader->GetErrorCount(), ErrorsBefore + 1) << Case.Json;
	}
}

TEST_F(BlueprintLoadingTest, MissingAssetIsNotFoundAndParentLoopsAreErrors)
{
	EXPECT_EQ(LoadClass(ClassPath("Absent")), nullptr);
	// The substr call drops the first five characters of the package path, because on disk the
	// content directory stands in their place.
	EXPECT_TRUE(Log->Contains(Project.GetContentDir() + PackagePath("Absent").substr(5) + ".json: no such asset"));
	// Not found is no content error: the game then starts with the default pawn.
	EXPECT_EQ(Loader->GetErrorCount(), 0);

	const std::string FileA = WriteAsset("LoopA", R"({"Type": "Blueprint", "ParentClass": ")" + ClassPath("LoopB") + R"("})");
	WriteAsset("LoopB", R"({"Type": "Blueprint", "ParentClass": ")" + ClassPath("LoopA") + R"("})");
	EXPECT_EQ(LoadClass(ClassPath("LoopA")), nullptr);
	// LoopA names LoopB as its parent and LoopB names LoopA, so the load comes back to where it
	// began and the error goes to LoopA's file. Without this check, following the parents would
	// never end.
	EXPECT_TRUE(Log->Contains(FileA + ": the parent classes of " + PackagePath("LoopA") + " lead back to itself"));
	EXPECT_EQ(LoadClass(ClassPath("LoopB")), nullptr);
}

TEST_F(BlueprintLoadingTest, ClassFinderGetsNullForBadContent)
{
	// A valid blueprint of the wrong family: it loads as a class, but its parent is no pawn, so
	// the finder logs the mismatch as well as the failed search.
	WriteAsset("NotAPawn", R"({"Type": "Blueprint", "ParentClass": "/Script/LaunchTests.LaunchTestActor"})");
	EXPECT_EQ(ConstructorHelpers::FindOrLoadClass(*FString(PackagePath("NotAPawn")), APawn::StaticClass()), nullptr);
	EXPECT_TRUE(Log->Contains("NotAPawn_C is not a child class of Pawn"));
	EXPECT_TRUE(Log->Contains("Failed to find " + ClassPath("NotAPawn")));
	EXPECT_EQ(ConstructorHelpers::FindOrLoadClass(*FString(PackagePath("Nothing")), APawn::StaticClass()), nullptr);
	EXPECT_TRUE(Log->Contains("Failed to find " + ClassPath("Nothing")));
}

TEST(ContentStartupTest, ContentIsReachableWhenClassDefaultObjectsAreBuilt)
{
	// Separates a probe that never ran from one that ran and found nothing, which the next line
	// tests. As a plain TEST, this has no fixture that could be what makes the content reachable.
	ASSERT_TRUE(ALaunchFinderProbe::bLookedUp());
	ASSERT_NE(ALaunchFinderProbe::FoundClass(), nullptr);
	EXPECT_EQ(ALaunchFinderProbe::FoundClass()->GetName(), FString(TEXT("ProbePawn_C")));
	EXPECT_TRUE(ALaunchFinderProbe::FoundClass()->IsChildOf(ADefaultPawn::StaticClass()));
}

/*
 * Turns the JSON of a Blueprint asset into a class in two stages. Parse resolves the parent class,
 * checks the property and component values against it and keeps them in members; Create then makes
 * the package and class and writes those values into the new default object. The parent must be
 * resolved first because the values are looked up on it, and Create relies on a Parse that
 * returned true.
 */
#include "BlueprintAsset.h"

#include "JsonFile.h"
#include "Misc/QuotedValue.h"
#include "UObject/Package.h"

bool FBlueprintAsset::Parse(const nlohmann::json& Root, std::string& OutError)
{
	std::string ParentPath;
	if (!FJsonFile::CheckObject(Root, {"Type", "ParentClass", "Properties", "Components"}, "", OutError)
		|| !FJsonFile::ReadString(Root, "ParentClass", true, "", ParentPath, OutError))
	{
		return false;
	}
	// Finding a parent that is itself a Blueprint can load that asset, so another Parse may run
	// inside this call.
	ParentClass = StaticLoadClass(UObject::StaticClass(), FString(ParentPath));
	if (!CheckParent(ParentPath, OutError))
	{
		return false;
	}
	const auto Properties = Root.find("Properties");
	// These are class defaults, not a placed instance, so properties editable on defaults only are
	// accepted too.
	if (Properties != Root.end() && !Defaults.Parse(ParentClass, *Properties, false, "Properties", OutError))
	{
		return false;
	}
	const auto ComponentList = Root.find("Components");
	return ComponentList == Root.end() || ParseComponents(*ComponentList, OutError);
}

bool FBlueprintAsset::CheckParent(const std::string& ParentPath, std::string& OutError) const
{
	if (!ParentClass)
	{
		OutError = "parent class " + QuoteValue(ParentPath) + " not found";
		return false;
	}
	// The parent's own construction asked for this Blueprint: making its class
	// would run that construction again from inside itself.
	if (FObjectInitializer::IsDefaultObjectUnderConstruction(ParentClass))
	{
		OutError = "parent class " + QuoteValue(ParentPath) + " is still being built: its default object's construction asks for this Blueprint";
		return false;
	}
	int32 Depth = 0;
	for (const UClass* Class = ParentClass; Class; Class = Class->GetSuperClass())
	{
		Depth += Class->IsNative() ? 0 : 1;
	}
	// Depth counts the Blueprint classes from the parent upwards, not the new one. With MaxDepth
	// 64, a parent at depth 63 is accepted and its child stands at 64; a parent at 64 is refused.
	if (Depth >= MaxDepth)
	{
		OutError = "parent class " + QuoteValue(ParentPath) + " is " + std::to_string(Depth) + " Blueprints deep already; Blueprints stand at most "
			+ std::to_string(MaxDepth) + " deep on each other";
		return false;
	}
	return true;
}

bool FBlueprintAsset::ParseComponents(const nlohmann::json& ComponentList, std::string& OutError)
{
	if (!ComponentList.is_object())
	{
		OutError = "Components must be an object, not " + FJsonFile::DescribeType(ComponentList);
		return false;
	}
	// The parent's default object has the same components as the new class's will.
	const UObject* ParentDefaults = ParentClass->GetDefaultObject();
	for (const auto& [Name, Values] : ComponentList.items())
	{
		const std::string Place = FJsonFile::JoinPlace("Components", Name);
		FComponentValues Component{FName(Name.c_str()), FContentPropertyValues()};
		const UObject* Subobject = ParentDefaults->GetDefaultSubobjectByName(Component.Name);
		if (!Subobject)
		{
			OutError = Place + ": class " + ParentClass->GetName().ToUtf8() + " has no component " + QuoteValue(Name);
			return false;
		}
		// The component's own class decides which property names and types are valid.
		if (!Component.Values.Parse(Subobject->GetClass(), Values, false, Place, OutError))
		{
			return false;
		}
		Components.push_back(Component);
	}
	return true;
}

UPackage* FBlueprintAsset::Create(const std::string& PackageName) const
{
	UPackage* Package = CreatePackage(nullptr, *FString(PackageName));
	Package->AddToRoot();
	// "/Game/X/HUD" gives "HUD" and so the class "HUD_C". Without a slash, rfind returns npos,
	// adding 1 wraps it to 0, and the whole name is kept.
	const std::string AssetName = PackageName.substr(PackageName.rfind('/') + 1);
	UClass* Class = NewDerivedClass(Package, FName((AssetName + "_C").c_str()), ParentClass);
	Class->AddToRoot();
	UObject* ClassDefaults = Class->GetDefaultObject();
	Defaults.ApplyTo(ClassDefaults);
	for (const FComponentValues& Component : Components)
	{
		// ParseComponents found each of these names on the parent's default object, so the derived
		// one is expected to have them.
		Component.Values.ApplyTo(ClassDefaults->GetDefaultSubobjectByName(Component.Name));
	}
	return Package;
}

#pragma once

#include "CoreUObject.h"

class APlayerController;
class UGameInstance;
class UWorld;

// Widgets with named slots answer for them through this interface.
class UNamedSlotInterface
{
public:
	virtual ~UNamedSlotInterface() = default;
	virtual void GetSlotNames(TArray<FName>& /*SlotNames*/) const {}
};

// A widget made in content (a widget Blueprint); abstract, so only classes
// derived from it are instantiated. It is drawn by the window from its
// reflected properties.
class UUserWidget : public UObject, public UNamedSlotInterface
{
	DECLARE_CLASS(UUserWidget, UObject, CLASS_Abstract | CLASS_Intrinsic, CASTCLASS_None, "/Script/UMG")
	DECLARE_CLASS_CONFIG("Engine")
	DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(UUserWidget)

public:
	explicit UUserWidget(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Shows the widget over the game view of its world, at ZOrder.
	void AddToViewport(int32 ZOrder = 0);
	void RemoveFromParent();
	bool IsInViewport() const { return bIsInViewport; }

	UWorld* GetWorld() const override;

private:
	bool bIsInViewport = false;
};

// A new widget of the class for the world, or null when the class is null,
// abstract or no widget class.
UUserWidget* CreateWidget(UClass* WidgetClass, UGameInstance* OwningGameInstance, UWorld* World, APlayerController* OwningPlayer);

template <typename T = UUserWidget>
T* CreateWidget(UWorld* World, UClass* WidgetClass = T::StaticClass())
{
	return Cast<T>(CreateWidget(WidgetClass, nullptr, World, nullptr));
}

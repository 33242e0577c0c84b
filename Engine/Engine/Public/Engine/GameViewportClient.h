#pragma once

#include "CoreUObject.h"

// The widgets shown over the game view, drawn in ascending z-order (widgets of
// equal z-order in the order they were added).
class UGameViewportClient : public UObject
{
	DECLARE_CLASS(UGameViewportClient, UObject, CLASS_Intrinsic, CASTCLASS_None, "/Script/Engine")
	DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(UGameViewportClient)

public:
	explicit UGameViewportClient(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	static void AddReferencedObjects(UObject* This, FReferenceCollector& Collector);

	struct FViewportWidget
	{
		UObject* Widget = nullptr;
		int32 ZOrder = 0;
	};

	void AddViewportWidgetContent(UObject* Widget, int32 ZOrder);
	void RemoveViewportWidgetContent(UObject* Widget);
	const TArray<FViewportWidget>& GetViewportWidgets() const { return ViewportWidgets; }

private:
	TArray<FViewportWidget> ViewportWidgets;
};

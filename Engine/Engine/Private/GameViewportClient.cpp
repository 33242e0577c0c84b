/*
 * Keeps the viewport's widgets in ascending z-order, with one entry for each widget, and reports
 * them to the garbage collector so that they stay alive while listed.
 */
#include "Engine/GameViewportClient.h"

#include <algorithm>

UGameViewportClient::UGameViewportClient(const FObjectInitializer& ObjectInitializer) : UObject(ObjectInitializer)
{
}

void UGameViewportClient::AddReferencedObjects(UObject* This, FReferenceCollector& Collector)
{
	Super::AddReferencedObjects(This, Collector);
	for (FViewportWidget& Entry : static_cast<UGameViewportClient*>(This)->ViewportWidgets)
	{
		Collector.AddReferencedObject(Entry.Widget, This);
	}
}

void UGameViewportClient::AddViewportWidgetContent(UObject* Widget, int32 ZOrder)
{
	if (!Widget)
	{
		return;
	}
	// Adding a listed widget again moves it to its new z-order instead of listing it twice.
	RemoveViewportWidgetContent(Widget);
	ViewportWidgets.Add(FViewportWidget{Widget, ZOrder});
	// Stable, so that widgets of equal z-order keep the order they were added in.
	std::stable_sort(ViewportWidgets.begin(), ViewportWidgets.end(),
		[](const FViewportWidget& A, const FViewportWidget& B) { return A.ZOrder < B.ZOrder; });
}

void UGameViewportClient::RemoveViewportWidgetContent(UObject* Widget)
{
	// Runs backward because RemoveAt shifts the later entries down, and a forward loop would skip
	// one.
	for (int32 Index = ViewportWidgets.Num() - 1; Index >= 0; --Index)
	{
		if (ViewportWidgets[Index].Widget == Widget)
		{
			ViewportWidgets.RemoveAt(Index);
		}
	}
}

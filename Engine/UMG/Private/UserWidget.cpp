/*
 * Makes widgets for a world and puts them on, or takes them off, that world's game viewport.
 * CreateWidget gives the new widget its world as outer, and showing and removing it later find the
 * viewport through that same world. A private flag records whether the widget is shown, so
 * repeated calls neither add nor remove it twice.
 */
#include "Blueprint/UserWidget.h"

#include "Engine/GameViewportClient.h"
#include "Engine/World.h"

namespace
{
	UGameViewportClient* GetViewportOf(const UUserWidget& Widget)
	{
		UWorld* World = Widget.GetWorld();
		return World ? World->GetGameViewport() : nullptr;
	}
}

UUserWidget::UUserWidget(const FObjectInitializer& ObjectInitializer) : UObject(ObjectInitializer)
{
}

void UUserWidget::AddToViewport(int32 ZOrder)
{
	if (bIsInViewport)
	{
		UE_LOG(LogUMG, Warning, "%s is already in the viewport", GetName().ToUtf8().c_str());
		return;
	}
	UGameViewportClient* Viewport = GetViewportOf(*this);
	if (!Viewport)
	{
		UE_LOG(LogUMG, Warning, "%s has no game viewport to be shown on", GetName().ToUtf8().c_str());
		return;
	}
	Viewport->AddViewportWidgetContent(this, ZOrder);
	// The return for a missing viewport comes before this, so the flag stays false there and a
	// later call can try again.
	bIsInViewport = true;
}

void UUserWidget::RemoveFromParent()
{
	if (!bIsInViewport)
	{
		return;
	}
	if (UGameViewportClient* Viewport = GetViewportOf(*this))
	{
		Viewport->RemoveViewportWidgetContent(this);
	}
	// Cleared even when no viewport was found, so the widget can be shown again later.
	bIsInViewport = false;
}

UWorld* UUserWidget::GetWorld() const
{
	// A widget is made with its world as outer; the class default object has no world.
	return HasAnyFlags(RF_ClassDefaultObject) ? nullptr : UObject::GetWorld();
}

UUserWidget* CreateWidget(UClass* WidgetClass, UGameInstance* /*OwningGameInstance*/, UWorld* World, APlayerController* /*OwningPlayer*/)
{
	if (!WidgetClass)
	{
		UE_LOG(LogUMG, Error, "CreateWidget called with a null class");
		return nullptr;
	}
	const std::string ClassName = WidgetClass->GetName().ToUtf8();
	if (!WidgetClass->IsChildOf(UUserWidget::StaticClass()))
	{
		UE_LOG(LogUMG, Error, "CreateWidget can only be used on UUserWidget children; %s is not one", ClassName.c_str());
		return nullptr;
	}
	// UUserWidget carries this flag itself, so only a class derived from it gets past here.
	if (WidgetClass->HasAnyClassFlags(CLASS_Abstract))
	{
		UE_LOG(LogUMG, Error, "CreateWidget cannot make a widget of the abstract class %s", ClassName.c_str());
		return nullptr;
	}
	if (!World)
	{
		UE_LOG(LogUMG, Error, "CreateWidget called without a world for %s", ClassName.c_str());
		return nullptr;
	}
	return NewObject<UUserWidget>(World, WidgetClass);
}

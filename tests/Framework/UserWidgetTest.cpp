/*
 * Checks how widgets are created in a world and how the game viewport orders them. CreateWidget
 * makes a widget that belongs to the world but is not shown yet; AddToViewport enters it in the
 * viewport's list and RemoveFromParent takes it out. The fixture gives each test a new world and
 * reads that list back as plain pointers for comparison.
 */
#include "Blueprint/UserWidget.h"
#include "CoreTesting.h"
#include "EngineMinimal.h"
#include "TestWidget.h"

#include <gtest/gtest.h>

class UserWidgetTest : public testing::Test
{
protected:
	void SetUp() override { World = UWorld::CreateWorld(FName("WidgetTestWorld")); }

	void TearDown() override
	{
		World->DestroyWorld();
		CollectGarbage();
	}

	UUserWidget* Create(int32 ZOrder)
	{
		UUserWidget* Widget = CreateWidget<UUserWidget>(World, UTestWidget::StaticClass());
		Widget->AddToViewport(ZOrder);
		return Widget;
	}

	std::vector<UObject*> ViewportWidgets() const
	{
		std::vector<UObject*> Widgets;
		for (const UGameViewportClient::FViewportWidget& Entry : World->GetGameViewport()->GetViewportWidgets())
		{
			Widgets.push_back(Entry.Widget);
		}
		return Widgets;
	}

	UWorld* World = nullptr;
};

TEST_F(UserWidgetTest, CreateWidgetRefusesClassesThatCannotMakeAWidget)
{
	struct FCase
	{
		const char* Description;
		UClass* Class;
		bool bWithWorld;
	};
	const FCase Cases[] = {
		{ "no class", nullptr, true },
		{ "the abstract widget base", UUserWidget::StaticClass(), true },
		{ "a class that is no widget", AActor::StaticClass(), true },
		{ "no world", UTestWidget::StaticClass(), false },
	};
	for (const FCase& Case : Cases)
	{
		// A new capture for each case, so the message has to come from this call and not from an
		// earlier one.
		FLogCapture Log;
		EXPECT_EQ(CreateWidget(Case.Class, nullptr, Case.bWithWorld ? World : nullptr, nullptr), nullptr) << Case.Description;
		EXPECT_TRUE(Log.Contains("CreateWidget")) << Case.Description;
	}
}

TEST_F(UserWidgetTest, CreateWidgetMakesANativeOrContentSubclassInTheWorld)
{
	// A class made at run time below the native one. The widget must get this exact class, not its
	// native parent.
	UClass* ContentClass = NewDerivedClass(CreatePackage(nullptr, TEXT("/Game/UI/Hud")), FName("Hud_C"), UTestWidget::StaticClass());
	for (UClass* Class : { UTestWidget::StaticClass(), ContentClass })
	{
		UUserWidget* Widget = CreateWidget(Class, nullptr, World, nullptr);
		ASSERT_NE(Widget, nullptr) << Class->GetName().ToUtf8();
		EXPECT_EQ(Widget->GetClass(), Class);
		EXPECT_EQ(Widget->GetOuter(), World);
		EXPECT_EQ(Widget->GetWorld(), World);
		EXPECT_FALSE(Widget->IsInViewport());
	}
}

TEST_F(UserWidgetTest, ViewportListsWidgetsInZOrderThenInTheOrderAdded)
{
	// Added out of order on purpose: sorting gives -1, 0, 5, 5, and the two widgets at 5 keep the
	// order in which they were added.
	UUserWidget* Five = Create(5);
	UUserWidget* Zero = Create(0);
	UUserWidget* SecondFive = Create(5);
	UUserWidget* Below = Create(-1);
	EXPECT_EQ(ViewportWidgets(), (std::vector<UObject*>{ Below, Zero, Five, SecondFive }));
	EXPECT_TRUE(Zero->IsInViewport());

	// If the new order of 10 were taken, Zero would move to the end of the list.
	Zero->AddToViewport(10);
	EXPECT_EQ(ViewportWidgets(), (std::vector<UObject*>{ Below, Zero, Five, SecondFive })) << "a second add changes nothing";

	Zero->RemoveFromParent();
	EXPECT_FALSE(Zero->IsInViewport());
	EXPECT_EQ(ViewportWidgets(), (std::vector<UObject*>{ Below, Five, SecondFive }));
}

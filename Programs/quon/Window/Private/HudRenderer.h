#pragma once

#include "HudLayout.h"
#include "SceneSnapshot.h"
#include "WindowPalette.h"

#include <map>
#include <string>

struct _TTF_Font;

// The widget Blueprint's part: for each widget on the viewport a panel with
// its "Energy" as a bar and its "Score" and "HighScore" as text.
class FHudRenderer
{
public:
	FHudRenderer() = default;
	~FHudRenderer();
	FHudRenderer(const FHudRenderer&) = delete;
	FHudRenderer& operator=(const FHudRenderer&) = delete;

	// Needs SDL2_ttf initialised; a font file it cannot read is an error naming it.
	bool LoadFont(const std::string& FontFilePath, std::string& OutError);

	// Over whatever was drawn before, in window pixels.
	void Draw(const std::vector<FHudPanel>& Panels, int32 ViewportWidth, int32 ViewportHeight);

	// The share of the bar that an energy value fills.
	static float EnergyBarFill(float Energy) { return FMath::Clamp(Energy, 0.f, 1.f); }

private:
	struct FTextTexture
	{
		uint32 Texture = 0;
		int32 Width = 0;
		int32 Height = 0;
		bool bUsedThisFrame = false;
	};

	void DrawPanel(const FHudPanel& Panel, int32 PanelIndex);
	void DrawText(const std::string& Text, int32 Left, const FHudRect& Line);
	const FTextTexture* FindOrRenderText(const std::string& Text);
	void ReleaseUnusedTexts();

	_TTF_Font* Font = nullptr;
	// Text changes seldom (the score), so each string is rendered once and kept while shown.
	std::map<std::string, FTextTexture> TextTextures;
};

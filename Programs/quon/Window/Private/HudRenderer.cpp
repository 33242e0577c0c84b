/*
 * Draws the head-up display over the finished picture as flat rectangles and textured text, in
 * pixel coordinates. Each distinct string is rendered once into a texture and kept under its text
 * for as long as successive frames go on using it. Every frame clears the usage marks, draws the
 * panels, which sets marks again, and then frees the textures left unmarked. The font has to be
 * loaded before the first draw, or no text appears.
 */
#include "HudRenderer.h"

#include <SDL_opengl.h>
#include <SDL_ttf.h>


namespace
{
	void SetColor(FWindowColor Color)
	{
		glColor4ub(Color.R, Color.G, Color.B, 255);
	}

	void FillRect(int32 Left, int32 Top, int32 Width, int32 Height)
	{
		glBegin(GL_QUADS);
		glVertex2i(Left, Top);
		glVertex2i(Left + Width, Top);
		glVertex2i(Left + Width, Top + Height);
		glVertex2i(Left, Top + Height);
		glEnd();
	}

	void FillRect(const FHudRect& Rect, FWindowColor Color)
	{
		SetColor(Color);
		FillRect(Rect.Left, Rect.Top, Rect.Width, Rect.Height);
	}

	// Window pixels, the origin at the top left.
	void SetUpPixelProjection(int32 ViewportWidth, int32 ViewportHeight)
	{
		glViewport(0, 0, ViewportWidth, ViewportHeight);
		glMatrixMode(GL_PROJECTION);
		glLoadIdentity();
		// Passing the height as the bottom and 0 as the top makes Y grow downwards, as FHudLayout
		// counts it.
		glOrtho(0.0, ViewportWidth, ViewportHeight, 0.0, -1.0, 1.0);
		glMatrixMode(GL_MODELVIEW);
		glLoadIdentity();
	}
}

FHudRenderer::~FHudRenderer()
{
	// An empty cache makes no OpenGL call, so a renderer that never drew can be destroyed without
	// a context.
	for (auto& [Text, Entry] : TextTextures)
	{
		glDeleteTextures(1, &Entry.Texture);
	}
	if (Font)
	{
		TTF_CloseFont(Font);
	}
}

bool FHudRenderer::LoadFont(const std::string& FontFilePath, std::string& OutError)
{
	Font = TTF_OpenFont(FontFilePath.c_str(), FHudLayout::FontPointSize);
	if (!Font)
	{
		OutError = FontFilePath + ": cannot load the font: " + TTF_GetError();
		return false;
	}
	return true;
}

void FHudRenderer::Draw(const std::vector<FHudPanel>& Panels, int32 ViewportWidth, int32 ViewportHeight)
{
	SetUpPixelProjection(ViewportWidth, ViewportHeight);
	// The scene's depths must not hide the panels. Depth testing stays off on return, while
	// blending is switched off again.
	glDisable(GL_DEPTH_TEST);
	glEnable(GL_BLEND);
	glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
	for (auto& [Text, Entry] : TextTextures)
	{
		Entry.bUsedThisFrame = false;
	}
	for (int32 Index = 0; Index < static_cast<int32>(Panels.size()); ++Index)
	{
		DrawPanel(Panels[static_cast<size_t>(Index)], Index);
	}
	ReleaseUnusedTexts();
	glDisable(GL_BLEND);
}

void FHudRenderer::DrawPanel(const FHudPanel& Panel, int32 PanelIndex)
{
	FillRect(FHudLayout::Panel(PanelIndex), FWindowPalette::HudPanel);
	if (Panel.Energy)
	{
		const FHudRect Bar = FHudLayout::EnergyBar(PanelIndex);
		FillRect(Bar, FWindowPalette::EnergyBarEmpty);
		FHudRect Filled = Bar;
		// Adding 0.5 rounds to the nearest pixel: the bar is 380 - 2 * 12 - 88 = 268 wide, so a
		// fill of 0.7 gives 187.6 and is drawn 188 wide.
		Filled.Width = static_cast<int32>(static_cast<float>(Bar.Width) * EnergyBarFill(*Panel.Energy) + 0.5f);
		FillRect(Filled, FWindowPalette::EnergyBar);
		const FHudRect Label = FHudLayout::TextLine(PanelIndex, 0, 0);
		DrawText("Energy", Label.Left, Label);
	}
	if (Panel.Score)
	{
		const FHudRect Line = FHudLayout::TextLine(PanelIndex, 1, 0);
		DrawText("Score  " + std::to_string(*Panel.Score), Line.Left, Line);
	}
	if (Panel.HighScore)
	{
		const FHudRect Line = FHudLayout::TextLine(PanelIndex, 1, 1);
		DrawText("High score  " + std::to_string(*Panel.HighScore), Line.Left, Line);
	}
}

void FHudRenderer::DrawText(const std::string& Text, int32 Left, const FHudRect& Line)
{
	const FTextTexture* Entry = FindOrRenderText(Text);
	if (!Entry)
	{
		// Text that cannot be rendered is left out and the rest of the panel still appears.
		return;
	}
	// Centred on the line's height.
	const int32 Top = Line.Top + (Line.Height - Entry->Height) / 2;
	glEnable(GL_TEXTURE_2D);
	glBindTexture(GL_TEXTURE_2D, Entry->Texture);
	// The texture already holds the text colour, and OpenGL multiplies it by the current colour by
	// default; white leaves it unchanged.
	glColor4ub(255, 255, 255, 255);
	glBegin(GL_QUADS);
	glTexCoord2f(0.f, 0.f);
	glVertex2i(Left, Top);
	glTexCoord2f(1.f, 0.f);
	glVertex2i(Left + Entry->Width, Top);
	glTexCoord2f(1.f, 1.f);
	glVertex2i(Left + Entry->Width, Top + Entry->Height);
	glTexCoord2f(0.f, 1.f);
	glVertex2i(Left, Top + Entry->Height);
	glEnd();
	// Left on, texturing would also apply to the plain rectangles of the next panel.
	glDisable(GL_TEXTURE_2D);
}

const FHudRenderer::FTextTexture* FHudRenderer::FindOrRenderText(const std::string& Text)
{
	const auto Found = TextTextures.find(Text);
	if (Found != TextTextures.end())
	{
		Found->second.bUsedThisFrame = true;
		return &Found->second;
	}
	const SDL_Color Color{ FWindowPalette::HudText.R, FWindowPalette::HudText.G, FWindowPalette::HudText.B, 255 };
	SDL_Surface* Rendered = Font ? TTF_RenderUTF8_Blended(Font, Text.c_str(), Color) : nullptr;
	// OpenGL reads the pixels as bytes R, G, B, A.
	SDL_Surface* Pixels = Rendered ? SDL_ConvertSurfaceFormat(Rendered, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
	// Freeing null is harmless in SDL, so a failed render needs no branch of its own.
	SDL_FreeSurface(Rendered);
	if (!Pixels)
	{
		return nullptr;
	}
	FTextTexture Entry;
	Entry.Width = Pixels->w;
	Entry.Height = Pixels->h;
	Entry.bUsedThisFrame = true;
	glGenTextures(1, &Entry.Texture);
	glBindTexture(GL_TEXTURE_2D, Entry.Texture);
	// Only level 0 is uploaded, and the default minifying filter expects mipmaps, without which
	// the texture would not be usable. Text is drawn one texel to a pixel, so nearest keeps it
	// sharp.
	glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
	glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
	glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
	// SDL may pad its rows. The pitch is in bytes and OpenGL wants pixels of 4 bytes: a pitch of
	// 256 means 64 pixels a row, even for narrower text. It is reset afterwards so that later
	// uploads are not affected.
	glPixelStorei(GL_UNPACK_ROW_LENGTH, Pixels->pitch / 4);
	glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, Pixels->w, Pixels->h, 0, GL_RGBA, GL_UNSIGNED_BYTE, Pixels->pixels);
	glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
	SDL_FreeSurface(Pixels);
	return &TextTextures.emplace(Text, Entry).first->second;
}

// When a score goes from 10 to 20, the texture for "Score  10" is unmarked after that frame's
// panels and goes here; otherwise each new score would leave one behind.
void FHudRenderer::ReleaseUnusedTexts()
{
	for (auto It = TextTextures.begin(); It != TextTextures.end();)
	{
		if (It->second.bUsedThisFrame)
		{
			++It;
			continue;
		}
		glDeleteTextures(1, &It->second.Texture);
		// Erasing invalidates the iterator, so the loop goes on from the one returned.
		It = TextTextures.erase(It);
	}
}

// The appearance section's quick colour menus and its line-style list: the palette of 51 colours,
// the item tags of the palette and custom-colour menus, the swatch each item shows, and the
// entries of the line-style list. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ui/CDV_CGContext.h"
#include "ui/CDV_Menu.h"

class CDV_Color;
class CDV_Menu;
class CDV_VrimLineStyle;
class CDV_VrimLineStyleList;

// Item tags of the colour menus.
constexpr int64_t kVrimPaletteTagFirst = 1000;      // 1000 + palette index
constexpr int64_t kVrimCustomColorTagFirst = 2000;  // 2000 + custom colour index
constexpr int64_t kVrimPaletteSize = 51;
constexpr int64_t kVrimCustomColorCount = 16;
// Custom-drawn items of the four colour menus.
constexpr int64_t kVrimColorMenuItemWidth = 80;
constexpr int64_t kVrimColorMenuItemHeight = 20;
// The line-style previews of the list.
constexpr int64_t kVrimLineStylePreviewWidth = 100;
constexpr int64_t kVrimLineStylePreviewHeight = 20;

// Appends the 51 palette entries: packed 0xFFBBGGRR (red in the low byte, the top byte all ones
// and never used), white, black, red, yellow, green, cyan, blue and magenta first, then the
// colours around the wheel, ten browns and eleven greys.
void BuildColorPalette(std::vector<uint64_t>& palette);

// The colour a menu tag names: a palette entry (tag 1000 + i with i inside the palette) or a
// custom colour of the colour picker (tag 2000 + j, j from 0 to 15). False for any other tag.
bool ColorOfMenuTag(const std::vector<uint64_t>& palette, int64_t tag, CDV_Color& color);

// The swatch of a colour-menu item: the item's rectangle inset by 4 on every side filled with the
// colour (packed 0x00BBGGRR) at full opacity and framed in black with a line width of 0.5, on a
// transparent image of the item's size. Null for an item of 8 or less in either direction.
CDV_CGImageRef MakeColorSwatchImage(int64_t width, int64_t height, uint32_t packedColor);
// Draws the swatch of a colour (packed 0x00BBGGRR) into a custom menu item.
void DrawColorSwatch(CDV_Menu::MENU_ITEM_DRAW_INFO* info, uint32_t packedColor);
// The palette entry's colour (black outside the palette), packed 0x00BBGGRR.
uint32_t PaletteSwatchColor(const std::vector<uint64_t>& palette, int64_t index);
// The picker's custom colour j (black outside 0 to 15), packed 0x00BBGGRR.
uint32_t CustomSwatchColor(int64_t index);

// The window layer's receiver of menu actions: a native object whose action methods
// ("OnMenuButtonFill:", "OnMenuButtonStroke:", "OnMenuButton:") call the handler with the
// selector and the item's tag. Installed at start-up; without it menus with an action reach
// nobody.
using VrimMenuRelayHandler = std::function<void(const char* selector, int64_t tag)>;
struct SDV_MenuRelayHooks
{
  std::function<CDV_NativeObject(VrimMenuRelayHandler handler)> create;
  std::function<void(CDV_NativeObject relay)> destroy;
};
void SetMenuRelayHooks(const SDV_MenuRelayHooks& hooks);
const SDV_MenuRelayHooks& GetMenuRelayHooks();

// The action target of a section's menus: the relay made through the hooks, kept for the
// target's life.
class CDV_VrimMenuRelay : public CDV_MenuActionTarget
{
public:
  explicit CDV_VrimMenuRelay(VrimMenuRelayHandler handler);
  ~CDV_VrimMenuRelay() override;
  CDV_VrimMenuRelay(const CDV_VrimMenuRelay&) = delete;
  CDV_VrimMenuRelay& operator=(const CDV_VrimMenuRelay&) = delete;
  CDV_NativeObject GetMenuActionObject() override { return m_pNative; }

private:
  CDV_NativeObject m_pNative = nullptr;
  std::function<void(CDV_NativeObject)> m_Destroy;
};

// Fills a palette menu (51 custom-drawn items, tags 1000 + i, title "1") or a custom-colour menu
// (16 custom-drawn items, tags 2000 + j, empty titles) after emptying it; items of 80 x 20.
void FillPaletteMenu(CDV_Menu& menu, int64_t count);
void FillCustomColorMenu(CDV_Menu& menu);

// One entry of the line-style list: the title and the preview of the style at the same position
// of the registry. Every style has its entry, so that entry i is always style i; a style whose
// preview cannot be drawn gets a blank image.
struct SDV_LineStyleEntry
{
  std::string title;     // "%d" of n − 1 − i, then 25 blanks
  CDV_CGImageRef image;  // 100 x 20
};
std::vector<SDV_LineStyleEntry> MakeLineStyleEntries(const CDV_VrimLineStyleList* styles);
// The title of entry i of n.
std::string LineStyleEntryTitle(int64_t index, int64_t count);
// The workspace's line styles: the global registry, made on first use with the six built-in
// patterns and the user's custom ones (from the line-styles folder of the program's folders).
CDV_VrimLineStyleList* GetWorkspaceLineStyles();
// The position of the style in the registry; -1 when it is not there (or null).
int64_t LineStyleIndexOf(const CDV_VrimLineStyleList* styles, const CDV_VrimLineStyle* style);

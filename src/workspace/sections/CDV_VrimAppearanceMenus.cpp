/*
 * Turns palette and custom-colour positions into menu items, menu tags back into colours, and
 * colours into the swatches the items show. The fill functions number their items from the two tag
 * bases and ColorOfMenuTag undoes the same arithmetic, so both sides must change together. The
 * palette table is written with red on top but travels packed with red in the low byte;
 * BuildColorPalette is where the order flips. The line-style functions fetch one shared registry,
 * complete it in stages and give each style an entry at the style's own index. The relay hooks are
 * one program-wide value, read when a relay is constructed.
 */
#include "workspace/sections/CDV_VrimAppearanceMenus.h"

#include <cstdio>

#include "document/CDV_VrimLineStyle.h"
#include "foundation/CDV_Color.h"
#include "foundation/CDV_VrimAppFolders.h"
#include "ui/CDV_ColorPickerDialog.h"
#include "ui/CDV_DrawContext.h"
#include "ui/CDV_Menu.h"

namespace {

// #RRGGBB of the palette, in order.
constexpr uint32_t kPaletteRgb[kVrimPaletteSize] = {
    0xFFFFFF, 0x000000, 0xFF0000, 0xFFFF00, 0x00FF00, 0x00FFFF, 0x0000FF, 0xFF00FF, 0xBE1E2D, 0xEF4136,
    0xF15A29, 0xF7941D, 0xFBB040, 0xF9ED32, 0xD7DF23, 0x8DC63F, 0x39B54A, 0x009444, 0x006838, 0x2BB673,
    0x00A79D, 0x27AAE1, 0x1C75BC, 0x2B3990, 0x262262, 0x662D91, 0x92278F, 0x9E1F63, 0xDA1C5C, 0xEE2A7B,
    0xC2B59B, 0x9B8579, 0x726658, 0x594A42, 0xC49A6C, 0xA97C50, 0x8B5E3C, 0x754C29, 0x603913, 0x3C2415,
    0x1E1E1E, 0x414242, 0x5A5A5A, 0x6E6E6E, 0x828282, 0x969696, 0xAAAAAA, 0xBEBEBE, 0xD2D2D2, 0xE6E6E6,
    0xF0F0F0};

constexpr int kLineStyleTitleBlanks = 25;

SDV_MenuRelayHooks& RelayHooks()
{
  // Made on the first call, so the hooks can be set or read at any point of start-up without
  // depending on the order in which globals are built.
  static SDV_MenuRelayHooks hooks;
  return hooks;
}

}  // namespace

void SetMenuRelayHooks(const SDV_MenuRelayHooks& hooks) { RelayHooks() = hooks; }
const SDV_MenuRelayHooks& GetMenuRelayHooks() { return RelayHooks(); }

CDV_VrimMenuRelay::CDV_VrimMenuRelay(VrimMenuRelayHandler handler)
{
  // With no create hook installed the target stays null, and the destructor then has nothing to
  // release.
  const SDV_MenuRelayHooks& hooks = RelayHooks();
  if (!hooks.create)
    return;
  m_pNative = hooks.create(std::move(handler));
  // The destroy hook is copied, so hooks installed later do not change how this object is
  // released.
  m_Destroy = hooks.destroy;
}

CDV_VrimMenuRelay::~CDV_VrimMenuRelay()
{
  if (m_pNative != nullptr && m_Destroy)
    m_Destroy(m_pNative);
}

void BuildColorPalette(std::vector<uint64_t>& palette)
{
  for (uint32_t rgb : kPaletteRgb) {
    // The table entry 0xBE1E2D splits into red BE, green 1E and blue 2D and is stored as
    // 0xFF2D1EBE.
    const uint32_t red = (rgb >> 16) & 0xFF, green = (rgb >> 8) & 0xFF, blue = rgb & 0xFF;
    palette.push_back(0xFF000000u | (blue << 16) | (green << 8) | red);
  }
}

bool ColorOfMenuTag(const std::vector<uint64_t>& palette, int64_t tag, CDV_Color& color)
{
  // With 51 entries the tags 1000 to 1050 match and 1051 falls through to false. The last test
  // keeps a palette of more than 1000 entries from claiming the tags of the custom colours.
  if (tag >= kVrimPaletteTagFirst && tag < kVrimPaletteTagFirst + static_cast<int64_t>(palette.size()) &&
      tag < kVrimCustomColorTagFirst) {
    color.SetRGB(static_cast<uint32_t>(palette[static_cast<size_t>(tag - kVrimPaletteTagFirst)] & 0xFFFFFFFFu));
    return true;
  }
  if (tag >= kVrimCustomColorTagFirst && tag < kVrimCustomColorTagFirst + kVrimCustomColorCount) {
    color.Assign(CDV_ColorPickerDialog::GetCustomColor(static_cast<int>(tag - kVrimCustomColorTagFirst)));
    return true;
  }
  return false;
}

uint32_t PaletteSwatchColor(const std::vector<uint64_t>& palette, int64_t index)
{
  if (index < 0 || index >= static_cast<int64_t>(palette.size()))
    return 0;
  return static_cast<uint32_t>(palette[static_cast<size_t>(index)] & 0x00FFFFFFu);
}

uint32_t CustomSwatchColor(int64_t index)
{
  if (index < 0 || index >= kVrimCustomColorCount)
    return 0;
  CDV_Color color = CDV_ColorPickerDialog::GetCustomColor(static_cast<int>(index));
  return color.ToARGB() & 0x00FFFFFFu;
}

CDV_CGImageRef MakeColorSwatchImage(int64_t width, int64_t height, uint32_t packedColor)
{
  // The inset takes 4 from both sides, so a side of 8 or less leaves no interior. An item of 80 x
  // 20 gets an inner rectangle of 72 x 12.
  if (width <= 8 || height <= 8)
    return nullptr;
  CDV_DrawContext dc;
  if (!dc.Create(width, height, 6))
    return nullptr;
  dc.Clear();
  DV_REALRECT inner;
  inner.left = 4.0;
  inner.top = 4.0;
  inner.right = static_cast<double>(width) - 4.0;
  inner.bottom = static_cast<double>(height) - 4.0;
  dc.FillRect(inner, packedColor & 0x00FFFFFFu);
  dc.SetColor(0x000000u);
  dc.SetLineWidth(0.5);
  dc.AddRect(inner.left, inner.top, inner.right - inner.left, inner.bottom - inner.top);
  dc.Stroke(0);
  return dc.CreateCGImage();
}

void DrawColorSwatch(CDV_Menu::MENU_ITEM_DRAW_INFO* info, uint32_t packedColor)
{
  if (info == nullptr)
    return;
  const int64_t width = info->m_nRight - info->m_nLeft, height = info->m_nBottom - info->m_nTop;
  CDV_CGImageRef swatch = MakeColorSwatchImage(width, height, packedColor);
  std::unique_ptr<CDV_CGContext> context = CDV_CGContext::FromNative(info->m_pContext);
  if (swatch == nullptr || context == nullptr)
    return;
  // The context comes from the menu item, so its state is saved and put back around the drawing.
  context->SaveGState();
  context->DrawImage(*swatch, static_cast<double>(info->m_nLeft), static_cast<double>(info->m_nTop),
                     static_cast<double>(width), static_cast<double>(height));
  context->RestoreGState();
}

// The count is the caller's. An item past the end of the palette would get a tag for which
// ColorOfMenuTag answers false and a swatch colour of 0.
void FillPaletteMenu(CDV_Menu& menu, int64_t count)
{
  menu.SetItemSize(kVrimColorMenuItemWidth, kVrimColorMenuItemHeight);
  menu.RemoveAllItems();
  for (int64_t i = 0; i < count; ++i)
    menu.AppendItem(kVrimPaletteTagFirst + i, "1", false, true, false, true);
}

void FillCustomColorMenu(CDV_Menu& menu)
{
  menu.SetItemSize(kVrimColorMenuItemWidth, kVrimColorMenuItemHeight);
  menu.RemoveAllItems();
  for (int64_t j = 0; j < kVrimCustomColorCount; ++j)
    menu.AppendItem(kVrimCustomColorTagFirst + j, "", false, true, false, true);
}

std::string LineStyleEntryTitle(int64_t index, int64_t count)
{
  char number[32];
  // The numbers run downwards: of 6 styles entry 0 is titled "5" and entry 5 is titled "0".
  std::snprintf(number, sizeof number, "%lld", static_cast<long long>(count - 1 - index));
  return std::string(number) + std::string(kLineStyleTitleBlanks, ' ');
}

std::vector<SDV_LineStyleEntry> MakeLineStyleEntries(const CDV_VrimLineStyleList* styles)
{
  std::vector<SDV_LineStyleEntry> entries;
  if (styles == nullptr)
    return entries;
  const int64_t count = styles->GetCount();
  for (int64_t i = 0; i < count; ++i) {
    SDV_LineStyleEntry entry;
    entry.title = LineStyleEntryTitle(i, count);
    if (const CDV_VrimLineStyle* style = styles->GetStyle(i))
      entry.image = CreateLineStyleImage(*style, kVrimLineStylePreviewWidth, kVrimLineStylePreviewHeight);
    // A style without a preview keeps its place with a blank picture.
    if (!entry.image)
      entry.image = CDV_CGImage::CreateFilled(kVrimLineStylePreviewWidth, kVrimLineStylePreviewHeight, 0xFFFFFFu);
    entries.push_back(std::move(entry));
  }
  return entries;
}

CDV_VrimLineStyleList* GetWorkspaceLineStyles()
{
  CDV_VrimLineStyleList* styles = FindLineStyleList(nullptr);
  if (styles == nullptr) {
    styles = CreateLineStyleList(nullptr);
    if (styles == nullptr)
      return nullptr;
    // Only a list made here gets the defaults this way; a list found already made is completed by
    // the step below.
    styles->AddDefaults();
  }
  // A list without its folder was made before the workspace asked (a project read first puts
  // only its own custom styles in): the built-ins go in front, and once the program's folders are
  // known the user's custom styles are read and kept in their folder.
  if (styles->m_pathFolder.IsEmpty()) {
    styles->AddMissingDefaults();
    if (const CDV_VrimAppFolders* folders = FindFolderPathsRecord(nullptr)) {
      const CDV_Path& folder = folders->GetFolder(kDV_AppFolderLineStyles);
      if (!folder.IsEmpty()) {
        // A folder that is set keeps later calls out of this branch, so the custom styles are not
        // read again. While the folders are unknown, each call comes back here and tries once
        // more.
        styles->SetFolder(folder);
        styles->LoadCustom();
      }
    }
  }
  return styles;
}

// Compares addresses, not contents: a copy with the same pattern is not found.
int64_t LineStyleIndexOf(const CDV_VrimLineStyleList* styles, const CDV_VrimLineStyle* style)
{
  if (styles == nullptr || style == nullptr)
    return -1;
  for (int64_t i = 0; i < styles->GetCount(); ++i)
    if (styles->GetStyle(i) == style)
      return i;
  return -1;
}

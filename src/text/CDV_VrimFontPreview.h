// Font samples for lists and menus: one preview item per font of a font vector, each drawing a
// sample of its font into a rectangle of a drawing context. Digital content fonts show their
// stored picture, font files the glyphs "abcdeABCDE", installed fonts the line "ABCDEabcde";
// all of them are drawn from the fonts' own outlines.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/CDV_Color.h"
#include "text/CDV_VrimFontFaceCache.h"
#include "ui/CDV_Menu.h"
#include "ui/CDV_UiTypes.h"

class CDV_ContentKey;
class CDV_DrawContext;
class CDV_VrimFont;
class CDV_VrimFontPreviewList;

// Draw flags of the samples.
enum : uint32_t
{
    kVrimPreviewRowLayout = 0x1,  // the sample is inset and at the full height
    kVrimPreviewClip = 0x2,  // the installed-font line is clipped to the rectangle
};

class CDV_VrimFontPreviewItem
{
public:
    CDV_VrimFontPreviewItem(const CDV_VrimFont* font, CDV_VrimFontPreviewList* list);
    virtual ~CDV_VrimFontPreviewItem();

    // Forgets the sized font and the font.
    void Release();
    // Draws the sample into the rectangle (left, top, right, bottom) of the context in the
    // colour; true when something answered for the font (see the steps in the source).
    bool Draw(CDV_DrawContext& context, const DV_RECT& rect, const CDV_Color& color, uint32_t flags,
              const CDV_ContentKey* key);

    const CDV_VrimFont* GetFont() const { return m_pFont; }
    // The pixel size of the installed-font line, fixed by the first rectangle drawn into (0 before).
    double GetSampleSize() const { return m_dSampleSize; }

private:
    bool DrawContentPicture(CDV_DrawContext& context, const DV_RECT& rect, uint32_t flags, const CDV_ContentKey* key);
    bool DrawFileSample(CDV_DrawContext& context, const DV_RECT& rect, uint32_t flags, const CDV_ContentKey* key);
    void DrawSystemLine(CDV_DrawContext& context, const DV_RECT& rect, const CDV_Color& color, uint32_t flags);

    double m_dSampleSize = 0.0;  // the sized font of the line samples
    const CDV_VrimFont* m_pFont;  // not owned
    CDV_VrimFontPreviewList* m_pList;
};

class CDV_VrimFontPreviewList
{
public:
    CDV_VrimFontPreviewList();
    virtual ~CDV_VrimFontPreviewList();
    CDV_VrimFontPreviewList(const CDV_VrimFontPreviewList&) = delete;
    CDV_VrimFontPreviewList& operator=(const CDV_VrimFontPreviewList&) = delete;

    void Clear();
    // One item per font of the vector, in order; true.
    bool Rebuild(const std::vector<CDV_VrimFont*>& fonts);
    bool RemoveItem(int64_t index);
    int64_t GetCount() const { return static_cast<int64_t>(m_vItems.size()); }
    // Null outside the list.
    CDV_VrimFontPreviewItem* GetPointerAt(int64_t index) const;
    CDV_VrimFontFaceCache& GetFaceCache() { return m_FaceCache; }

private:
    std::vector<CDV_VrimFontPreviewItem*> m_vItems;  // owned
    CDV_VrimFontFaceCache m_FaceCache;  // previews keep their faces out of the document's cache
};

// Draws the sample of the list's entry into the rectangle (the design library's font rows);
// false for a null entry.
bool DrawFontPreview(CDV_VrimFontPreviewItem* entry, CDV_DrawContext& context, const DV_RECT& rect,
                     const CDV_Color& color, uint32_t flags, const CDV_ContentKey* key);

// One row of a font list or menu (state 0 normal, 1 highlighted): the font's name in the
// 12-point system font 8 pixels from the left, vertically centred, in white when highlighted or
// dark and black otherwise, then the sample from the name's right + 16 to the right edge, 6 below
// the top to 2 above the bottom. False when the index has no font.
bool DrawFontListRow(CDV_VrimFontPreviewList& list, CDV_DrawContext& context, int64_t index, const DV_RECT& rect,
                     int state);
// The same into the native context of a custom-drawn menu or drop list item.
void DrawFontListItem(CDV_VrimFontPreviewList& list, CDV_Menu::MENU_ITEM_DRAW_INFO* info);

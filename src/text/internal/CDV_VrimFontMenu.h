// The workspace's font menu: one item per installed font (command ids from 7000 in list order),
// each row drawn with the font's name and a sample of the font when the setting
// "show_font_menu_sample" is on.
#pragma once

#include <cstdint>
#include <vector>

#include "text/CDV_VrimFontPreview.h"
#include "ui/CDV_Menu.h"

class CDV_DrawContext;
class CDV_VrimFont;

inline constexpr int64_t kVrimFontMenuFirstCommand = 7000;

class CDV_VrimFontMenu : public CDV_Menu
{
public:
    // The workspace is kept for its content key (not owned; may be null).
    explicit CDV_VrimFontMenu(void* workspace);
    ~CDV_VrimFontMenu() override;

    // Rebuilds the previews from the vector and appends one item per font with the id 7000 +
    // index and the font's name; the items are custom-drawn when the sample setting is on. The
    // caller empties the menu first and calls InstallCustomDraw afterwards.
    void Fill(const std::vector<CDV_VrimFont*>& fonts);
    // Registers the row drawer with the menu peer, the menu as its data.
    void InstallCustomDraw() override;
    // Draws the row of the record into its native context.
    void DrawItem(MENU_ITEM_DRAW_INFO* info) override;
    // Draws row `index` (rectangle in the context, state 0 normal, 1 highlighted): the name in
    // the 12-point system font 8 pixels from the left, vertically centred, then the sample from
    // the name's right + 16 to the right edge, 6 below the top to 2 above the bottom. False when
    // the index has no font.
    bool DrawRow(CDV_DrawContext& context, int64_t index, const DV_RECT& rect, int state);

    int64_t GetFirstCommand() const { return m_nFirstCommand; }
    CDV_VrimFontPreviewList& GetPreviewList() { return m_Previews; }

protected:
    // Appends one font item to the menu.
    virtual bool AddFontItem(int64_t id, const char* title, bool custom);

private:
    static void DrawRowCallback(MENU_ITEM_DRAW_INFO* info, void* menu);

    int64_t m_nFirstCommand = 0;
    void* m_pWorkspace;
    int32_t m_nReserved = 0;
    CDV_VrimFontPreviewList m_Previews;
};

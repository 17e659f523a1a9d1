// The workspace's font menu.

#include "text/CDV_VrimFontMenu.h"

#include "foundation/CDV_String.h"
#include "text/CDV_VrimFont.h"
#include "text/CDV_VrimTextServices.h"
#include "ui/CDV_DrawContext.h"
#include "ui/CDV_FontInfo.h"

CDV_VrimFontMenu::CDV_VrimFontMenu(void* workspace) : m_pWorkspace(workspace) {}

CDV_VrimFontMenu::~CDV_VrimFontMenu()
{
    m_Previews.Clear();
}

void CDV_VrimFontMenu::Fill(const std::vector<CDV_VrimFont*>& fonts)
{
    m_Previews.Rebuild(fonts);
    m_nFirstCommand = kVrimFontMenuFirstCommand;
    const auto& sample = GetTextServices().showFontMenuSample;
    const bool custom = sample && sample();
    for (size_t i = 0; i < fonts.size(); ++i)
        AddFontItem(m_nFirstCommand + static_cast<int64_t>(i), fonts[i] ? fonts[i]->GetName().GetBuffer() : "", custom);
}

bool CDV_VrimFontMenu::AddFontItem(int64_t id, const char* title, bool custom)
{
    return AppendItem(id, title, false, true, false, custom);
}

void CDV_VrimFontMenu::InstallCustomDraw()
{
    SetDrawCallback(&CDV_VrimFontMenu::DrawRowCallback, this);
}

bool CDV_VrimFontMenu::DrawRow(CDV_DrawContext& context, int64_t index, const DV_RECT& rect, int state)
{
    CDV_VrimFontPreviewItem* item = m_Previews.GetPointerAt(index);
    if (!item || !item->GetFont())
        return false;
    const bool dark = GetTextServices().isDarkMode && GetTextServices().isDarkMode();
    CDV_FontInfo label;
    label.Init();
    label.SetSize(12);
    context.SetFont(label);
    const CDV_String name(item->GetFont()->GetName());
    int64_t nameWidth = 0, nameHeight = 0;
    context.SetTextFont(label);
    context.MeasureText(name, nameWidth, nameHeight);
    CDV_Color ink;
    ink.SetFromRgbValue((state == 1 || dark) ? 0xFFFFFFu : 0x000000u);
    context.SetColor(ink);
    const int64_t itemHeight = rect.bottom - rect.top;
    DV_RECT line;
    line.left = rect.left + 8;
    line.right = rect.right;
    line.top = rect.top;
    line.bottom = rect.top + itemHeight / 2 + nameHeight / 2;
    context.DrawTextInRect(name.GetBuffer(), line, 0);

    DV_RECT sample;
    sample.left = rect.left + nameWidth + 16;
    sample.right = rect.right;
    sample.top = rect.top + 6;
    sample.bottom = rect.bottom - 2;
    const auto& key = GetTextServices().getContentKey;
    item->Draw(context, sample, ink, static_cast<uint32_t>(state) * 4 + 1, key ? key() : nullptr);
    return true;
}

void CDV_VrimFontMenu::DrawItem(MENU_ITEM_DRAW_INFO* info)
{
    if (!info || !info->m_pContext)
        return;
    const int64_t width = info->m_nRight - info->m_nLeft;
    const int64_t height = info->m_nBottom - info->m_nTop;
    if (width <= 0 || height <= 0)
        return;
    CDV_DrawContext row;
    if (!row.Create(width, height, 1))
        return;
    DV_RECT rect{0, 0, width, height};
    if (!DrawRow(row, info->m_nIndex, rect, info->m_bHighlighted ? 1 : 0))
        return;
    DV_RECT dest{info->m_nLeft, info->m_nTop, info->m_nRight, info->m_nBottom};
    row.DrawRectToCGContext(rect, info->m_pContext, dest);
}

void CDV_VrimFontMenu::DrawRowCallback(MENU_ITEM_DRAW_INFO* info, void* menu)
{
    if (menu)
        static_cast<CDV_VrimFontMenu*>(menu)->DrawItem(info);
}

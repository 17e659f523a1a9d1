// The workspace's font menu.

#include "text/internal/CDV_VrimFontMenu.h"

#include "foundation/CDV_String.h"
#include "text/CDV_VrimFont.h"
#include "text/CDV_VrimTextServices.h"

// Keeps a menu and its font samples in step: Fill makes one preview and one command item per font,
// in the same order, so a row's index also finds its preview. InstallCustomDraw registers a static
// callback with this object as its context, which leads back to DrawItem and the shared preview
// list.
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
    // A null font still gets an item, with an empty title, so later indexes do not shift.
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
    return DrawFontListRow(m_Previews, context, index, rect, state);
}

void CDV_VrimFontMenu::DrawItem(MENU_ITEM_DRAW_INFO* info)
{
    DrawFontListItem(m_Previews, info);
}

void CDV_VrimFontMenu::DrawRowCallback(MENU_ITEM_DRAW_INFO* info, void* menu)
{
    if (menu)
        static_cast<CDV_VrimFontMenu*>(menu)->DrawItem(info);
}

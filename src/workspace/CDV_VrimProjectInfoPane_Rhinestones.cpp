#include "workspace/CDV_VrimProjectInfoPane_Rhinestones.h"

#include <string>

#include "document/CDV_VrimDocument.h"
#include "document/objects/CDV_VrimObjectRoot.h"
#include "document/CDV_VrimPage.h"
#include "effects/CDV_VrimObjectRhinestone.h"
#include "foundation/CDV_Resources.h"
#include "ui/CDV_UiPeerRegistry.h"

namespace {

constexpr int64_t kStoneInfoSwatch = 16;
constexpr uint32_t kStoneInfoSurfaceKind = 2;

std::string StoneInfoText(int id, const char* fallback)
{
    std::string text;
    return LookupLocalizedString(id, text) ? text : std::string(fallback);
}

}  // namespace

void DeclareProjectInfoRhinestonesPane()
{
    DeclareNativeControllerClass(kVrimProjectInfoRhinestonesView, CDV_ControllerKind::Pane);
}

CDV_VrimProjectInfoPane_Rhinestones::CDV_VrimProjectInfoPane_Rhinestones(CDV_VrimDocument* document)
    : m_pDocument(document)
{
}

CDV_VrimProjectInfoPane_Rhinestones::~CDV_VrimProjectInfoPane_Rhinestones() = default;

bool CDV_VrimProjectInfoPane_Rhinestones::AttachControls()
{
    AttachControl(kVrimStoneInfoTagPages, &m_comboPages);
    AttachControl(kVrimStoneInfoTagTotal, &m_staticTotal);
    AttachControl(kVrimStoneInfoTagTable, &m_listStones);
    return true;
}

bool CDV_VrimProjectInfoPane_Rhinestones::InitControls()
{
    m_nRowHeight = kStoneInfoSwatch;
    m_vRowImages.clear();
    m_vRowImages.reserve(64);
    m_listStones.InsertColumn(0, StoneInfoText(kVrimStoneInfoColourTitle, "Color").c_str(), 120, 0);
    m_listStones.InsertColumn(1, "Size", 90, 0);
    m_listStones.InsertColumn(2, "Stones", 70, 0);
    m_comboPages.ResetContent();
    m_comboPages.AddStringId(kVrimStoneInfoAllPages);
    if (m_pDocument) {
        for (int64_t i = 0; i < m_pDocument->GetPageCount(); ++i) {
            CDV_VrimPage* page = m_pDocument->m_vecPages[static_cast<size_t>(i)];
            m_comboPages.AddString(page ? page->m_strName.GetBuffer() : "");
            m_pageCounts[page];
        }
    }
    return true;
}

bool CDV_VrimProjectInfoPane_Rhinestones::OnInitDialog()
{
    AttachControls();
    InitControls();
    return true;
}

int64_t CDV_VrimProjectInfoPane_Rhinestones::PageIndexOf(CDV_VrimPage* page) const
{
    if (!m_pDocument)
        return -1;
    for (int64_t i = 0; i < m_pDocument->GetPageCount(); ++i)
        if (m_pDocument->m_vecPages[static_cast<size_t>(i)] == page)
            return i;
    return -1;
}

std::unique_ptr<CDV_VrimStoneCountTable> CDV_VrimProjectInfoPane_Rhinestones::CountPage(CDV_VrimPage* page)
{
    auto table = std::make_unique<CDV_VrimStoneCountTable>();
    if (page)
        CountRhinestones(page->GetRoot(), table.get());
    ++m_nCountRuns;
    return table;
}

CDV_VrimStoneCountTable* CDV_VrimProjectInfoPane_Rhinestones::TableOf(CDV_VrimPage* page)
{
    std::unique_ptr<CDV_VrimStoneCountTable>& entry = m_pageCounts[page];
    if (!entry)
        entry = CountPage(page);
    return entry.get();
}

void CDV_VrimProjectInfoPane_Rhinestones::DataToControls()
{
    CDV_VrimPage* page = m_pDocument ? m_pDocument->GetCurrentPage() : nullptr;
    m_comboPages.SetCurSel(PageIndexOf(page) + 1);
    m_pageCounts[page] = CountPage(page);
    ShowCounts(*m_pageCounts[page]);
}

int64_t CDV_VrimProjectInfoPane_Rhinestones::OnCommand(int64_t id, int64_t* /*result*/)
{
    if (id != kVrimStoneInfoTagPages)
        return 0;
    OnPageChanged();
    return 1;
}

void CDV_VrimProjectInfoPane_Rhinestones::OnPageChanged()
{
    const int64_t index = m_comboPages.GetCurSel();
    if (index < 0 || !m_pDocument)
        return;
    if (index > 0) {
        CDV_VrimPage* page = index - 1 < m_pDocument->GetPageCount() ? m_pDocument->m_vecPages[static_cast<size_t>(index - 1)] : nullptr;
        if (page)
            ShowCounts(*TableOf(page));
        return;
    }
    if (!m_pAllPages) {
        m_pAllPages = std::make_unique<CDV_VrimStoneCountTable>();
        for (int64_t i = 0; i < m_pDocument->GetPageCount(); ++i)
            if (CDV_VrimPage* page = m_pDocument->m_vecPages[static_cast<size_t>(i)])
                MergeStoneCounts(*m_pAllPages, *TableOf(page));
    }
    ShowCounts(*m_pAllPages);
}

void CDV_VrimProjectInfoPane_Rhinestones::ShowCounts(const CDV_VrimStoneCountTable& table)
{
    m_listStones.DeleteAllItems();
    m_listStones.SetImageList({});
    m_vRowImages.clear();
    m_vRowImage.clear();
    int64_t row = 0;
    for (const auto& [colour, sizes] : table) {
        const int64_t swatch = static_cast<int64_t>(m_vRowImages.size());
        auto image = std::make_unique<CDV_DrawContext>();
        if (image->Create(kStoneInfoSwatch, kStoneInfoSwatch, kStoneInfoSurfaceKind))
            // The key packs the colour as 0xAABBGGRR; the surface takes 0x00BBGGRR.
            image->FillAll(colour & 0x00FFFFFFu);
        m_vRowImages.push_back(std::move(image));
        for (const auto& [diameter, count] : sizes) {
            const std::string texts[] = {StoneColourText(colour), StoneDiameterText(diameter), std::to_string(count)};
            for (int64_t column = 0; column < 3; ++column) {
                CDV_ListViewItem item;
                item.m_nMask = column == 0 ? kDV_ListItemText | kDV_ListItemImage : kDV_ListItemText;
                item.m_nImage = swatch;
                item.m_nRow = row;
                item.m_nColumn = column;
                item.m_strText = texts[column];
                if (column == 0)
                    m_listStones.InsertItem(item);
                else
                    m_listStones.SetItem(item);
            }
            m_vRowImage.push_back(swatch);
            ++row;
        }
    }
    std::vector<CDV_DrawContext*> swatches;
    for (const std::unique_ptr<CDV_DrawContext>& image : m_vRowImages)
        swatches.push_back(image.get());
    m_listStones.SetImageList(std::move(swatches));
    m_staticTotal.SetNumber(TotalStoneCount(table));
}

// The rhinestones pane of the project information window: how many stones of each colour and size
// one page, or all pages, of the document need, with the total. Counts are made when a page (or
// all pages) is first shown and kept while the pane lives; showing the pane again recounts the
// current page.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "effects/CDV_VrimObjectUtilsRhinestoneCounter.h"
#include "ui/CDV_ControlDropList.h"
#include "ui/CDV_ControlListView.h"
#include "ui/CDV_ControlStaticText.h"
#include "ui/CDV_Dialog.h"
#include "ui/CDV_DrawContext.h"
#include "ui/CDV_UiTypes.h"

class CDV_VrimDocument;
class CDV_VrimPage;

constexpr const char* kVrimProjectInfoRhinestonesView = "CDVNS_VrimProjectInfoRhinestonesViewController";
constexpr int64_t kVrimStoneInfoTagPages = DV_FourCC("mPag");
constexpr int64_t kVrimStoneInfoTagTotal = DV_FourCC("sCnt");
constexpr int64_t kVrimStoneInfoTagTable = DV_FourCC("lvSz");
// Title of the colour column and of the all-pages entry.
constexpr int kVrimStoneInfoColourTitle = 1147;
constexpr int kVrimStoneInfoAllPages = 1309;

class CDV_VrimProjectInfoPane_Rhinestones : public CDV_Dialog
{
public:
    // Reads the document (not owned) the project information window shows.
    explicit CDV_VrimProjectInfoPane_Rhinestones(CDV_VrimDocument* document);
    ~CDV_VrimProjectInfoPane_Rhinestones() override;

    bool AttachControls() override;
    // Row height 16, the three columns, and the page list: all pages, then one entry per page.
    bool InitControls() override;
    bool OnInitDialog() override;
    // Selects the current page and shows its count, made anew.
    void DataToControls() override;
    bool ControlsToData() override { return true; }
    int64_t OnCommand(int64_t id, int64_t* result) override;

    virtual void OnPageChanged();
    // One row per colour and diameter ("FF 00 00", "3.20 mm", count) with the colour's swatch;
    // the total below.
    virtual void ShowCounts(const CDV_VrimStoneCountTable& table);

    // The 16 x 16 swatch of each colour shown, in table order.
    const std::vector<std::unique_ptr<CDV_DrawContext>>& GetRowImages() const { return m_vRowImages; }
    // The swatch index of every row.
    const std::vector<int64_t>& GetRowImageIndexes() const { return m_vRowImage; }
    // How many times a page was counted.
    int64_t GetCountRuns() const { return m_nCountRuns; }

    CDV_ControlDropList m_comboPages;
    CDV_ControlStaticText m_staticTotal;
    CDV_ControlListView m_listStones;

private:
    // A new table with the page's stones.
    std::unique_ptr<CDV_VrimStoneCountTable> CountPage(CDV_VrimPage* page);
    CDV_VrimStoneCountTable* TableOf(CDV_VrimPage* page);
    int64_t PageIndexOf(CDV_VrimPage* page) const;

    CDV_VrimDocument* m_pDocument;  // not owned
    std::map<CDV_VrimPage*, std::unique_ptr<CDV_VrimStoneCountTable>> m_pageCounts;
    std::unique_ptr<CDV_VrimStoneCountTable> m_pAllPages;
    std::vector<std::unique_ptr<CDV_DrawContext>> m_vRowImages;
    std::vector<int64_t> m_vRowImage;
    int64_t m_nRowHeight = 16;
    int64_t m_nCountRuns = 0;
};

// Makes the pane's layout known to the window layer.
void DeclareProjectInfoRhinestonesPane();

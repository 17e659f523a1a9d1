// The path detail window: the segment list of the selected objects (one row per move, line and
// cubic step, coordinates in inches) beside a preview of their outlines that marks the chosen
// segment in red. It changes nothing.
#pragma once

#include <cstdint>
#include <vector>

#include "effects/internal/CDV_VrimControlObjectPathPreview.h"
#include "effects/internal/CDV_VrimPathDetailRows.h"
#include "ui/CDV_ControlListView.h"
#include "ui/CDV_ControlStaticText.h"
#include "ui/CDV_Dialog.h"
#include "ui/CDV_UiTypes.h"

class CDV_VrimObject;

constexpr const char* kPathDetailWindowController = "CDVNS_VrimPathDetailsWindowController";
constexpr int64_t kPathDetailDialogId = 2935;
constexpr int64_t kPathDetailTagPreview = DV_FourCC("uPrv");
constexpr int64_t kPathDetailTagList = DV_FourCC("lvFl");
constexpr int64_t kPathDetailTagInfo = DV_FourCC("sInf");
constexpr int64_t kPathDetailColumnWidth = 600;

class CDV_VrimPathDetailDialog : public CDV_Dialog
{
public:
    // The objects stay the caller's.
    explicit CDV_VrimPathDetailDialog(const std::vector<CDV_VrimObject*>& objects);
    ~CDV_VrimPathDetailDialog() override;

    void DataToControls() override;
    bool OnInitDialog() override;
    int64_t OnCommand(int64_t id, int64_t* result) override;
    // The layout gives the preview the window's growth; it is drawn again at its new size.
    int64_t OnSize(int64_t width, int64_t height) override;

    // The command of the chosen row (null without one): the segment the preview marks.
    const CDV_VrimPathCommand* GetHighlightedSegment() const { return m_pHighlighted; }

    CDV_VrimControlObjectPathPreview m_controlPreview;
    CDV_ControlListView m_lvSegments;
    CDV_ControlStaticText m_staticInfo;
    CDV_VrimPathDetailRows m_Rows;
    std::vector<CDV_VrimObject*> m_Objects;
    uint8_t m_bInches = 1;

private:
    const CDV_VrimPathCommand* m_pHighlighted = nullptr;
};

// Makes the window controller known to the window layer.
void DeclarePathDetailWindowController();

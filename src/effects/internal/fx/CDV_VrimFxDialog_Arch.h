// The arch window: the ellipse's width and height, and the offset, position and alignment, which
// are kept with the settings.
#pragma once

#include "effects/fx/CDV_VrimFxDialog.h"
#include "ui/CDV_ControlDropList.h"
#include "ui/CDV_ControlEditBoxMeasure.h"
#include "ui/CDV_UiTypes.h"

class CDV_VrimFxArch;

constexpr int64_t kVrimFxTagArchWidth = DV_FourCC("eXdi");
constexpr int64_t kVrimFxTagArchHeight = DV_FourCC("eYdi");
constexpr int64_t kVrimFxTagArchPosition = DV_FourCC("mPos");
constexpr int64_t kVrimFxTagArchOffset = DV_FourCC("eOff");
constexpr int64_t kVrimFxTagArchAlignment = DV_FourCC("mAli");
// The titles of the four positions and of the two alignments.
constexpr int kVrimFxStringArchPositionFirst = 1280;
constexpr int kVrimFxStringArchAlignmentFirst = 1284;

class CDV_VrimFxDialog_Arch : public CDV_VrimFxDialog
{
public:
    CDV_VrimFxDialog_Arch(CDV_VrimFxWorkspace* workspace, CDV_VrimSelection* selection);
    ~CDV_VrimFxDialog_Arch() override;

    bool AttachControls() override;
    bool InitControls() override;
    void DataToControls() override;
    bool ControlsToData() override;
    int64_t OnCommand(int64_t id, int64_t* result) override;
    int64_t OnEditEnd(int64_t id) override;
    void OnUnitsChanged(int64_t unit) override;

    CDV_VrimFxArch* GetArch() const;

    CDV_ControlEditBoxMeasure m_editWidth;
    CDV_ControlEditBoxMeasure m_editHeight;
    CDV_ControlDropList m_comboPosition;
    CDV_ControlEditBoxMeasure m_editOffset;
    CDV_ControlDropList m_comboAlignment;

private:
    // Stores a field that holds a number; false when its setter refuses it.
    bool StoreField(int64_t id);
};

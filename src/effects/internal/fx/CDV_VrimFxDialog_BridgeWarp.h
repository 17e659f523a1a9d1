// The bridge warp window: the two bends, the result's width and height, straight guides and
// synchronised bends.
#pragma once

#include "effects/fx/CDV_VrimFxDialog.h"
#include "ui/CDV_ControlCheckBox.h"
#include "ui/CDV_ControlEditBoxMeasure.h"
#include "ui/CDV_UiTypes.h"

class CDV_VrimFxBridgeWarp;

constexpr int64_t kVrimFxTagBridgeStraight = DV_FourCC("cStr");
constexpr int64_t kVrimFxTagBridgeTopBend = DV_FourCC("eTof");
constexpr int64_t kVrimFxTagBridgeBottomBend = DV_FourCC("eBof");
constexpr int64_t kVrimFxTagBridgeWidth = DV_FourCC("eScx");
constexpr int64_t kVrimFxTagBridgeHeight = DV_FourCC("eScy");
constexpr int64_t kVrimFxTagBridgeSync = DV_FourCC("cSyc");

class CDV_VrimFxDialog_BridgeWarp : public CDV_VrimFxDialog
{
public:
    CDV_VrimFxDialog_BridgeWarp(CDV_VrimFxWorkspace* workspace, CDV_VrimSelection* selection);
    ~CDV_VrimFxDialog_BridgeWarp() override;

    bool AttachControls() override;
    bool InitControls() override;
    // Width and height start at the selection's size.
    void DataToControls() override;
    bool ControlsToData() override;
    int64_t OnCommand(int64_t id, int64_t* result) override;
    int64_t OnEditEnd(int64_t id) override;
    void OnUnitsChanged(int64_t unit) override;

    // The sync box changed: turning it on derives the bottom bend from the top bend.
    void OnSyncChanged();

    CDV_VrimFxBridgeWarp* GetBridge() const;

    CDV_ControlCheckBox m_checkStraight;
    CDV_ControlEditBoxMeasure m_editTopYOffset;
    CDV_ControlEditBoxMeasure m_editBottomYOffset;
    CDV_ControlEditBoxMeasure m_editWidth;
    CDV_ControlEditBoxMeasure m_editHeight;
    CDV_ControlCheckBox m_checkSyncOffsets;

private:
    void ShowBends();
    void ShowValue(CDV_ControlEditBoxMeasure& field, double inches);
};

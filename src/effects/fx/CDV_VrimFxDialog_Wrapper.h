// The wrap window: the vessel's top and bottom sizes (each as diameter, radius or
// circumference), its height (slanted side or vertical), the template switch, and the design's
// offsets and scales. Confirmed values are stored under the nine "fx_wrapper_*" keys.
#pragma once

#include "effects/fx/CDV_VrimFxDialog.h"
#include "ui/CDV_ControlCheckBox.h"
#include "ui/CDV_ControlDropList.h"
#include "ui/CDV_ControlEditBoxMeasure.h"
#include "ui/CDV_UiTypes.h"

class CDV_VrimFxWrapper;
class CDV_VrimFxWrapperSettings;
class CDV_VrimFxSettingsStore;

constexpr int64_t kVrimFxTagWrapTop = DV_FourCC("eDit");
constexpr int64_t kVrimFxTagWrapBottom = DV_FourCC("eDib");
constexpr int64_t kVrimFxTagWrapHeight = DV_FourCC("eHei");
constexpr int64_t kVrimFxTagWrapTopMode = DV_FourCC("mDit");
constexpr int64_t kVrimFxTagWrapBottomMode = DV_FourCC("mDib");
constexpr int64_t kVrimFxTagWrapHeightMode = DV_FourCC("mHei");
constexpr int64_t kVrimFxTagWrapAddTemplate = DV_FourCC("cBor");
constexpr int64_t kVrimFxTagWrapOffsetX = DV_FourCC("eBrh");
constexpr int64_t kVrimFxTagWrapOffsetY = DV_FourCC("eBrv");
constexpr int64_t kVrimFxTagWrapScaleX = DV_FourCC("eScx");
constexpr int64_t kVrimFxTagWrapScaleY = DV_FourCC("eScy");
constexpr int64_t kVrimFxTagWrapKeepProportions = DV_FourCC("cRat");

// Copies the nine stored wrap values into the settings (defaults for missing keys), and back.
void LoadFxWrapperSettings(const CDV_VrimFxSettingsStore* store, CDV_VrimFxWrapperSettings& settings);
void StoreFxWrapperSettings(CDV_VrimFxSettingsStore* store, const CDV_VrimFxWrapperSettings& settings);

class CDV_VrimFxDialog_Wrapper : public CDV_VrimFxDialog
{
public:
    CDV_VrimFxDialog_Wrapper(CDV_VrimFxWorkspace* workspace, CDV_VrimSelection* selection);
    ~CDV_VrimFxDialog_Wrapper() override;

    bool AttachControls() override;
    bool InitControls() override;
    void DataToControls() override;
    bool ControlsToData() override;
    int64_t OnCommand(int64_t id, int64_t* result) override;
    int64_t OnEditEnd(int64_t id) override;
    void OnUnitsChanged(int64_t unit) override;

    CDV_VrimFxWrapper* GetWrapper() const;
    // Shows a size (top, bottom or height field) in its current mode.
    void ShowSize(int64_t id);
    // Reads a size field into the setter of its mode; false for an empty field or a refusal.
    bool StoreSize(int64_t id);

    CDV_ControlEditBoxMeasure m_editTopDiameter;
    CDV_ControlEditBoxMeasure m_editBottomDiameter;
    CDV_ControlEditBoxMeasure m_editHeight;
    CDV_ControlDropList m_comboTopDiameter;
    CDV_ControlDropList m_comboBottomDiameter;
    CDV_ControlDropList m_comboHeight;
    CDV_ControlCheckBox m_checkAddTemplate;
    CDV_ControlEditBoxMeasure m_editXOffset;
    CDV_ControlEditBoxMeasure m_editYOffset;
    CDV_ControlEditBoxMeasure m_editXScale;
    CDV_ControlEditBoxMeasure m_editYScale;
    CDV_ControlCheckBox m_checkKeepProportions;

    int64_t m_nTopMode = 0;  // 0 diameter, 1 radius, 2 circumference
    int64_t m_nBottomMode = 0;
    int64_t m_nHeightMode = 0;  // 0 slant height, 1 vertical height

private:
    void ShowOffset(CDV_ControlEditBoxMeasure& field, double value);
    void ShowScale(CDV_ControlEditBoxMeasure& field, double value);
    // Reads a whole percentage; false when the field holds none.
    static bool ReadPercent(CDV_ControlEditBoxMeasure& field, double& value);
};

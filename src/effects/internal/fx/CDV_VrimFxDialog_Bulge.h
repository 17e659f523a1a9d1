// The bulge window: offset and curve position of each edge, and the two link lists.
#pragma once

#include "effects/fx/CDV_VrimFxDialog.h"
#include "ui/CDV_ControlDropList.h"
#include "ui/CDV_ControlEditBoxMeasure.h"
#include "ui/CDV_UiTypes.h"

class CDV_VrimFxBulge;

constexpr int64_t kVrimFxTagBulgeTopOffset = DV_FourCC("eTof");
constexpr int64_t kVrimFxTagBulgeTopCurve = DV_FourCC("eTan");
constexpr int64_t kVrimFxTagBulgeBottomOffset = DV_FourCC("eBof");
constexpr int64_t kVrimFxTagBulgeBottomCurve = DV_FourCC("eBan");
constexpr int64_t kVrimFxTagBulgeLeftOffset = DV_FourCC("eLof");
constexpr int64_t kVrimFxTagBulgeLeftCurve = DV_FourCC("eLan");
constexpr int64_t kVrimFxTagBulgeRightOffset = DV_FourCC("eRof");
constexpr int64_t kVrimFxTagBulgeRightCurve = DV_FourCC("eRan");
constexpr int64_t kVrimFxTagBulgeTopLink = DV_FourCC("mTop");
constexpr int64_t kVrimFxTagBulgeLeftLink = DV_FourCC("mLef");
// The titles of the link modes 0, 1 and 2 (independent, opposite, equal).
constexpr int kVrimFxStringBulgeLinkFirst = 1258;

class CDV_VrimFxDialog_Bulge : public CDV_VrimFxDialog
{
public:
    CDV_VrimFxDialog_Bulge(CDV_VrimFxWorkspace* workspace, CDV_VrimSelection* selection);
    ~CDV_VrimFxDialog_Bulge() override;

    bool AttachControls() override;
    bool InitControls() override;
    void DataToControls() override;
    bool ControlsToData() override;
    int64_t OnCommand(int64_t id, int64_t* result) override;
    int64_t OnEditEnd(int64_t id) override;
    void OnUnitsChanged(int64_t unit) override;

    // The link list changed: the second edge follows (its fields greyed) or is free again.
    void OnTopBottomLinkChanged(bool refresh = true);
    void OnLeftRightLinkChanged(bool refresh = true);

    CDV_VrimFxBulge* GetBulge() const;

    CDV_ControlEditBoxMeasure m_editTopOffset;
    CDV_ControlEditBox m_editTopCurve;
    CDV_ControlEditBoxMeasure m_editBottomOffset;
    CDV_ControlEditBox m_editBottomCurve;
    CDV_ControlEditBoxMeasure m_editLeftOffset;
    CDV_ControlEditBox m_editLeftCurve;
    CDV_ControlEditBoxMeasure m_editRightOffset;
    CDV_ControlEditBox m_editRightCurve;
    CDV_ControlDropList m_comboTopBottom;
    CDV_ControlDropList m_comboLeftRight;

private:
    // One edge's two fields and settings.
    struct Edge;
    Edge EdgeOf(int64_t id);
    void ShowEdge(const Edge& edge);
    // Reads the field into its setter; false when the text does not parse.
    bool StoreField(int64_t id);
};

// The path offset window: the distance (slider and field), inset, corner style and miter limit,
// a live preview of the offset outlines over the mat, and OK replacing each selected object's
// geometry by its outline as one undo step.
#pragma once

#include <cstdint>

#include "effects/CDV_VrimObjectUtilsOffset.h"
#include "ui/CDV_ControlCheckBox.h"
#include "ui/CDV_ControlDropList.h"
#include "ui/CDV_ControlEditBox.h"
#include "ui/CDV_ControlEditBoxMeasure.h"
#include "ui/CDV_ControlSlider.h"
#include "ui/CDV_ControlStaticText.h"
#include "ui/CDV_Dialog.h"
#include "ui/CDV_UiTypes.h"

class CDV_UndoAction_Vrim;
class CDV_VrimFxWorkspace;
class CDV_VrimPage;
class CDV_VrimSelection;

constexpr int64_t kPathOffsetTagSlider = DV_FourCC("slSz");
constexpr int64_t kPathOffsetTagDistance = DV_FourCC("eSiz");
constexpr int64_t kPathOffsetTagInset = DV_FourCC("cIns");
constexpr int64_t kPathOffsetTagType = DV_FourCC("mTyp");
constexpr int64_t kPathOffsetTagMiterCaption = DV_FourCC("sMit");
constexpr int64_t kPathOffsetTagMiter = DV_FourCC("eMit");
// The unit of the distance field ("in", "mm", "cm": the document's unit), beside the field.
constexpr int64_t kPathOffsetTagDistanceUnit = DV_FourCC("sUsz");
constexpr const char* kPathOffsetWindowController = "CDVNS_VrimPathOffsetWindowController";
constexpr int64_t kPathOffsetDialogId = 2999;
// The corner style titles (miter, round, square) and the undo step's name.
constexpr int kPathOffsetStringMiter = 1306;
constexpr int kPathOffsetUndoStringId = 4098;

// The stored settings of the window.
extern const char* const kSettingPathOffsetInch;  // "path_offset_inch", 0.1
extern const char* const kSettingPathOffsetMiter;  // "path_offset_miter", 1.0
extern const char* const kSettingPathOffsetInset;  // "path_offset_inset", false
extern const char* const kSettingPathOffsetType;  // "path_offset_type", 2 (2 miter, 1 round, 0 square)

// The preference store as the offset window sees it. The workspace fills it from the
// application settings record; null stands for the defaults, nothing stored.
class CDV_VrimPathOffsetSettings
{
public:
    virtual ~CDV_VrimPathOffsetSettings() = default;
    virtual bool HasKey(const char* key) const = 0;
    virtual double GetDouble(const char* key) const = 0;
    virtual int64_t GetInteger(const char* key) const = 0;
    virtual bool GetBool(const char* key) const = 0;
    virtual void SetDouble(const char* key, double value) = 0;
    virtual void SetInteger(const char* key, int64_t value) = 0;
    virtual void SetBool(const char* key, bool value) = 0;
};

// The distance field's stepper range for a unit index (0 inches, 1 millimetres, 2 centimetres).
struct CDV_VrimDistanceRange
{
    double minimum, maximum, step;
};
CDV_VrimDistanceRange OffsetDistanceRange(int64_t unit);
// Units 0, 1, 2 show "in", "mm", "cm" on the field and answer the factor from inches (1, 25.4,
// 2.54); any other index shows "in" and answers `factor` unchanged.
double ApplyDistanceUnits(CDV_ControlEditBoxMeasure& field, int64_t unit, double factor);

class CDV_VrimPathOffsetDialog : public CDV_Dialog
{
public:
    // The selection's top-level objects of the workspace's current page are offset.
    CDV_VrimPathOffsetDialog(CDV_VrimFxWorkspace* workspace, CDV_VrimSelection* selection,
                             CDV_VrimPathOffsetSettings* settings);
    ~CDV_VrimPathOffsetDialog() override;

    bool AttachControls() override;
    bool InitControls() override;
    void DataToControls() override;
    bool OnInitDialog() override;
    int64_t OnCommand(int64_t id, int64_t* result) override;
    int64_t OnEndEditing(CDVNS_Control_Impl* focused, CDVNS_Control_Impl* edited) override;
    bool OnClose() override;
    virtual int64_t OnEditEnd(int64_t id);
    // Units 0, 1, 2 (inches, millimetres, centimetres) set the field's unit and factor; the unit
    // is named beside the field.
    virtual void SetUnits(int64_t unit);

    CDV_ControlSlider m_sliderOffset;
    CDV_ControlCheckBox m_checkInset;
    CDV_ControlEditBoxMeasure m_editOffset;
    CDV_ControlDropList m_comboType;
    CDV_ControlStaticText m_staticMiter;
    CDV_ControlEditBox m_editMiter;
    CDV_ControlStaticText m_staticDistanceUnit;

    double m_dUnitFactor = 1.0;
    CDV_VrimPage* m_pPage = nullptr;
    CDV_VrimSelection* m_pSelection = nullptr;
    int64_t m_nTypeIndex = 0;  // 0 miter, 1 round, 2 square
    double m_dDistance = 0.1;  // inches
    double m_dMiter = 1.0;
    CDV_UndoAction_Vrim* m_pUndoAction = nullptr;  // owned until pushed
    CDV_VrimObjectUtilsOffset m_Offset;
    CDV_VrimFxWorkspace* m_pWorkspace = nullptr;
    CDV_VrimPathOffsetSettings* m_pSettings = nullptr;

private:
    void BuildPreview(bool smooth);
    void ShowDistance();
    void ShowMiterControls();
    bool OnOK();
    // The distance typed, in the field's unit; false, with a message that names what is missing
    // or the field's range, for a field without a number or with one outside the range.
    bool ReadDistance(double& value);
    void Finish(int64_t code);
    double Scale() const;
};

// Makes the window controller known to the window layer.
void DeclarePathOffsetWindowController();

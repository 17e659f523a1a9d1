// The fill-mode panes of the rhinestone window: one pane per fill mode shows the values that mode
// uses, reads them back into a settings record, checks single fields when their editing ends and
// shows lengths (kept in inches) in the document's unit. The window decides which pane shows and
// which record a pane loads or saves; a pane keeps no settings of its own.
#pragma once

#include <cstdint>
#include <vector>

#include "document/fills/CDV_VrimFillSettings.h"
#include "ui/CDV_ControlCheckBox.h"
#include "ui/CDV_ControlDropList.h"
#include "ui/CDV_ControlEditBox.h"
#include "ui/CDV_ControlEditBoxMeasure.h"
#include "ui/CDV_ControlStaticText.h"
#include "ui/CDV_Dialog.h"
#include "ui/CDV_UiTypes.h"

class CDV_VrimRhinestoneDialog;

// The layouts of the panes, named like their controllers.
constexpr const char* kVrimStoneSectionGridView = "CDVNS_VrimRhinestoneSectionGridViewController";
constexpr const char* kVrimStoneSectionLinearView = "CDVNS_VrimRhinestoneSectionLinearViewController";
constexpr const char* kVrimStoneSectionContourView = "CDVNS_VrimRhinestoneSectionContourViewController";
constexpr const char* kVrimStoneSectionRayView = "CDVNS_VrimRhinestoneSectionRayViewController";
constexpr const char* kVrimStoneSectionFadeLinearView = "CDVNS_VrimRhinestoneSectionFadeLinearViewController";
constexpr const char* kVrimStoneSectionFadeRadialView = "CDVNS_VrimRhinestoneSectionFadeRadialViewController";
constexpr const char* kVrimStoneSectionInnerScatterView = "CDVNS_VrimRhinestoneSectionInnerScatterViewController";

constexpr int64_t kVrimStoneTagAngleLabel = DV_FourCC("sAng");
constexpr int64_t kVrimStoneTagAngle = DV_FourCC("eAng");
constexpr int64_t kVrimStoneTagFadeLengthLabel = DV_FourCC("sFdL");
constexpr int64_t kVrimStoneTagFadeLength = DV_FourCC("eFdL");
constexpr int64_t kVrimStoneTagFadeGapLabel = DV_FourCC("sFdS");
constexpr int64_t kVrimStoneTagFadeGap = DV_FourCC("eFdS");
constexpr int64_t kVrimStoneTagFadePercentLabel = DV_FourCC("sFdA");
constexpr int64_t kVrimStoneTagFadePercent = DV_FourCC("eFdA");
constexpr int64_t kVrimStoneTagOriginLabel = DV_FourCC("sOrg");
constexpr int64_t kVrimStoneTagOrigin = DV_FourCC("mOrg");
constexpr int64_t kVrimStoneTagOriginXLabel = DV_FourCC("sOrX");
constexpr int64_t kVrimStoneTagOriginX = DV_FourCC("eOrX");
constexpr int64_t kVrimStoneTagOriginYLabel = DV_FourCC("sOrY");
constexpr int64_t kVrimStoneTagOriginY = DV_FourCC("eOrY");
constexpr int64_t kVrimStoneTagStagger = DV_FourCC("cStg");
constexpr int64_t kVrimStoneTagScatterLengthLabel = DV_FourCC("sScL");
constexpr int64_t kVrimStoneTagScatterLength = DV_FourCC("eScL");
constexpr int64_t kVrimStoneTagScatterStartLabel = DV_FourCC("sScS");
constexpr int64_t kVrimStoneTagScatterStart = DV_FourCC("eScS");
constexpr int64_t kVrimStoneTagScatterAmountLabel = DV_FourCC("sScA");
constexpr int64_t kVrimStoneTagScatterAmount = DV_FourCC("eScA");

// Whole degrees brought into 0..359 (-30 gives 330, 725 gives 5).
int64_t NormaliseStoneAngle(int64_t degrees);

class CDV_VrimRhinestoneSectionUI : public CDV_Dialog
{
public:
    explicit CDV_VrimRhinestoneSectionUI(CDV_VrimRhinestoneDialog* owner);
    ~CDV_VrimRhinestoneSectionUI() override;

    // Shows the record (a pane may first correct a field of it).
    virtual void LoadSettings(CDV_VrimRhinestoneSettings& settings);
    // Reads the fields into the record; false when a required field does not parse.
    virtual bool SaveSettings(CDV_VrimRhinestoneSettings& settings);
    virtual void EnableControls(bool enable);
    // 0 inches, 1 millimetres, 2 centimetres: the factor from inches and the unit of every length
    // field (converting what it shows); other values show millimetres and keep the factor.
    virtual void ApplyDocumentUnits(int64_t units);
    // A bound field's editing ended: its id goes to OnEditEnd (nothing without a control).
    virtual int64_t OnFieldEvent(CDV_Control* control);
    virtual int64_t OnEditEnd(int64_t id);
    // The layout the pane is made from.
    virtual const char* GetLayoutName() const = 0;

    bool OnInitDialog() override;
    int64_t OnCommand(int64_t id, int64_t* result) override;
    int64_t OnEndEditing(CDVNS_Control_Impl* focused, CDVNS_Control_Impl* edited) override;

    double GetDisplayFactor() const { return m_dFactor; }
    CDV_VrimRhinestoneDialog* GetOwnerDialog() const { return m_pOwner; }

protected:
    // The pane's length fields, which follow the document unit.
    virtual std::vector<CDV_ControlEditBoxMeasure*> LengthFields() { return {}; }
    // Marks a field so that the end of its editing reaches OnEditEnd.
    void Bind(CDV_ControlEditBox* field) { m_vBound.push_back(field); }
    // Sets a field's input kind and spin range.
    static void SetupField(CDV_ControlEditBox& field, int64_t kind, double minimum, double maximum, double step);
    // The angle field: digits with a leading minus, arrows 0..360 by 5.
    static void SetupAngle(CDV_ControlEditBox& field);
    // Reads the angle, normalises it and shows it again; false when it does not parse.
    static bool ReadAngle(CDV_ControlEditBox& field, int64_t& degrees);
    // A fade length or gap in inches: the shown value / factor, 0.1 inch when not above 0.
    bool ReadFadeLength(CDV_ControlEditBoxMeasure& field, double& inches) const;
    // The origin list's index and the two offsets (shown value / factor) that parse.
    void ReadOrigin(CDV_ControlDropList& list, CDV_ControlEditBoxMeasure& x, CDV_ControlEditBoxMeasure& y,
                    CDV_VrimRhinestoneSettings& settings) const;
    // The end of editing of a fade length, gap or percent: corrected and shown again.
    void CorrectFadeField(int64_t id, CDV_ControlEditBox& field, int decimals);

    CDV_VrimRhinestoneDialog* m_pOwner;  // not owned
    double m_dFactor = 1.0;
    std::vector<CDV_ControlEditBox*> m_vBound;
};

class CDV_VrimRhinestoneSectionUI_Contour : public CDV_VrimRhinestoneSectionUI
{
public:
    using CDV_VrimRhinestoneSectionUI::CDV_VrimRhinestoneSectionUI;
    const char* GetLayoutName() const override { return kVrimStoneSectionContourView; }
};

class CDV_VrimRhinestoneSectionUI_Grid : public CDV_VrimRhinestoneSectionUI
{
public:
    using CDV_VrimRhinestoneSectionUI::CDV_VrimRhinestoneSectionUI;
    bool AttachControls() override;
    bool InitControls() override;
    void LoadSettings(CDV_VrimRhinestoneSettings& settings) override;
    bool SaveSettings(CDV_VrimRhinestoneSettings& settings) override;
    void EnableControls(bool enable) override;
    int64_t OnEditEnd(int64_t id) override;
    const char* GetLayoutName() const override { return kVrimStoneSectionGridView; }

    CDV_ControlStaticText m_staticAngle;
    CDV_ControlEditBox m_editAngle;
    CDV_ControlCheckBox m_checkStagger;
};

class CDV_VrimRhinestoneSectionUI_Linear : public CDV_VrimRhinestoneSectionUI
{
public:
    using CDV_VrimRhinestoneSectionUI::CDV_VrimRhinestoneSectionUI;
    bool AttachControls() override;
    bool InitControls() override;
    void LoadSettings(CDV_VrimRhinestoneSettings& settings) override;
    bool SaveSettings(CDV_VrimRhinestoneSettings& settings) override;
    void EnableControls(bool enable) override;
    const char* GetLayoutName() const override { return kVrimStoneSectionLinearView; }

    CDV_ControlStaticText m_staticAngle;
    CDV_ControlEditBox m_editAngle;
};

class CDV_VrimRhinestoneSectionUI_Ray : public CDV_VrimRhinestoneSectionUI
{
public:
    using CDV_VrimRhinestoneSectionUI::CDV_VrimRhinestoneSectionUI;
    bool AttachControls() override;
    bool InitControls() override;
    // An angle of 0 becomes 15 in the record before it is shown.
    void LoadSettings(CDV_VrimRhinestoneSettings& settings) override;
    bool SaveSettings(CDV_VrimRhinestoneSettings& settings) override;
    void EnableControls(bool enable) override;
    // Writes straight into the owning window's live record.
    int64_t OnEditEnd(int64_t id) override;
    int64_t OnCommand(int64_t id, int64_t* result) override;
    virtual void OnOriginChanged();
    const char* GetLayoutName() const override { return kVrimStoneSectionRayView; }

    CDV_ControlStaticText m_staticAngle;
    CDV_ControlEditBox m_editAngle;
    CDV_ControlStaticText m_staticOrigin;
    CDV_ControlDropList m_comboOrigin;
    CDV_ControlStaticText m_staticOriginX;
    CDV_ControlEditBoxMeasure m_editOriginX;
    CDV_ControlStaticText m_staticOriginY;
    CDV_ControlEditBoxMeasure m_editOriginY;

protected:
    std::vector<CDV_ControlEditBoxMeasure*> LengthFields() override { return {&m_editOriginX, &m_editOriginY}; }
};

class CDV_VrimRhinestoneSectionUI_FadeLinear : public CDV_VrimRhinestoneSectionUI
{
public:
    using CDV_VrimRhinestoneSectionUI::CDV_VrimRhinestoneSectionUI;
    bool AttachControls() override;
    bool InitControls() override;
    void LoadSettings(CDV_VrimRhinestoneSettings& settings) override;
    bool SaveSettings(CDV_VrimRhinestoneSettings& settings) override;
    void EnableControls(bool enable) override;
    int64_t OnEditEnd(int64_t id) override;
    const char* GetLayoutName() const override { return kVrimStoneSectionFadeLinearView; }

    CDV_ControlStaticText m_staticAngle;
    CDV_ControlEditBox m_editAngle;
    CDV_ControlStaticText m_staticFadeLength;
    CDV_ControlEditBoxMeasure m_editFadeLength;
    CDV_ControlStaticText m_staticFadeGap;
    CDV_ControlEditBoxMeasure m_editFadeGap;
    CDV_ControlStaticText m_staticFadePercent;
    CDV_ControlEditBox m_editFadePercent;

protected:
    std::vector<CDV_ControlEditBoxMeasure*> LengthFields() override { return {&m_editFadeLength, &m_editFadeGap}; }
};

class CDV_VrimRhinestoneSectionUI_FadeRadial : public CDV_VrimRhinestoneSectionUI
{
public:
    using CDV_VrimRhinestoneSectionUI::CDV_VrimRhinestoneSectionUI;
    bool AttachControls() override;
    bool InitControls() override;
    void LoadSettings(CDV_VrimRhinestoneSettings& settings) override;
    // Always true: every field that parses is stored.
    bool SaveSettings(CDV_VrimRhinestoneSettings& settings) override;
    void EnableControls(bool enable) override;
    int64_t OnEditEnd(int64_t id) override;
    int64_t OnCommand(int64_t id, int64_t* result) override;
    // The origin is read when the pane is saved.
    virtual void OnOriginChanged() {}
    const char* GetLayoutName() const override { return kVrimStoneSectionFadeRadialView; }

    CDV_ControlStaticText m_staticFadeLength;
    CDV_ControlEditBoxMeasure m_editFadeLength;
    CDV_ControlStaticText m_staticFadeGap;
    CDV_ControlEditBoxMeasure m_editFadeGap;
    CDV_ControlStaticText m_staticFadePercent;
    CDV_ControlEditBox m_editFadePercent;
    CDV_ControlStaticText m_staticOrigin;
    CDV_ControlDropList m_comboOrigin;
    CDV_ControlStaticText m_staticOriginX;
    CDV_ControlEditBoxMeasure m_editOriginX;
    CDV_ControlStaticText m_staticOriginY;
    CDV_ControlEditBoxMeasure m_editOriginY;

protected:
    std::vector<CDV_ControlEditBoxMeasure*> LengthFields() override
    {
        return {&m_editFadeLength, &m_editFadeGap, &m_editOriginX, &m_editOriginY};
    }
};

// Three fields that no setting uses: the pane attaches and sets them up, nothing more.
class CDV_VrimRhinestoneSectionUI_InnerScatter : public CDV_VrimRhinestoneSectionUI
{
public:
    using CDV_VrimRhinestoneSectionUI::CDV_VrimRhinestoneSectionUI;
    bool AttachControls() override;
    bool InitControls() override;
    const char* GetLayoutName() const override { return kVrimStoneSectionInnerScatterView; }

    CDV_ControlStaticText m_staticLength;
    CDV_ControlEditBoxMeasure m_editLength;
    CDV_ControlStaticText m_staticStart;
    CDV_ControlEditBoxMeasure m_editStart;
    CDV_ControlStaticText m_staticAmount;
    CDV_ControlEditBox m_editAmount;
};

// Makes the seven pane layouts known to the window layer.
void DeclareRhinestoneSectionControllers();

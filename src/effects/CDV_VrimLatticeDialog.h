// The lattice window: edits one lattice record (directions, bar width, gap, angle, rotation,
// invert) and attaches it to every selected object. A small preview shows the raw bar sets over a
// sample rectangle; "Preview" applies the record to the selection at once; OK keeps the change as
// one undo step "Lattice" and Cancel gives the selection its earlier appearance back.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "document/fills/CDV_VrimFillSettings.h"
#include "ui/CDV_Control.h"
#include "ui/CDV_ControlCheckBox.h"
#include "ui/CDV_ControlDropList.h"
#include "ui/CDV_ControlEditBox.h"
#include "ui/CDV_ControlEditBoxMeasure.h"
#include "ui/CDV_ControlSlider.h"
#include "ui/CDV_ControlStaticText.h"
#include "ui/CDV_Dialog.h"
#include "ui/CDV_DrawContext.h"
#include "ui/CDV_UiTypes.h"

class CDV_UndoAction_Vrim;
class CDV_VrimFxWorkspace;
class CDV_VrimLatticeDialog;
class CDV_VrimObject;
class CDV_VrimSelection;

constexpr const char* kLatticeWindowController = "CDVNS_VrimLatticeWindowController";
constexpr int64_t kLatticeDialogId = 2139;
// The window peer the dialog makes for itself, by class name.
constexpr const char* kLatticeWindowPeerClass = "CDVNS_VrimLatticeWindowController_Impl";
// The preview's peer, bound to the layout's preview view.
constexpr const char* kLatticePreviewPeerClass = "CDVNS_VrimLatticePreviewNSViewControl_Impl";
constexpr int64_t kLatticeTagLines = DV_FourCC("mLin");
constexpr int64_t kLatticeTagWidth = DV_FourCC("eSzw");
constexpr int64_t kLatticeTagWidthSlider = DV_FourCC("lSzw");
constexpr int64_t kLatticeTagWidthUnit = DV_FourCC("sSzw");
constexpr int64_t kLatticeTagGap = DV_FourCC("eGap");
constexpr int64_t kLatticeTagGapSlider = DV_FourCC("lGap");
constexpr int64_t kLatticeTagGapUnit = DV_FourCC("sGap");
constexpr int64_t kLatticeTagAngle = DV_FourCC("eAng");
constexpr int64_t kLatticeTagAngleSlider = DV_FourCC("lAng");
constexpr int64_t kLatticeTagRotation = DV_FourCC("eRot");
constexpr int64_t kLatticeTagRotationSlider = DV_FourCC("lRot");
constexpr int64_t kLatticeTagInvert = DV_FourCC("cInv");
constexpr int64_t kLatticeTagPreview = DV_FourCC("uPrv");
constexpr int64_t kLatticeTagApplyNow = DV_FourCC("bPrv");
// Texts of the direction list (horizontal, vertical) and of the two-direction entry.
constexpr int kLatticeStringBoth = 1373;
constexpr int kLatticeStringHorizontal = 1371;
constexpr int kLatticeStringVertical = 1372;
constexpr const char* kLatticeUndoName = "Lattice";

// Shows bar-set shapes, centred and unscaled, on an offscreen surface: dark bars on white, or
// white bars on dark blue when inverting.
class CDV_VrimControlLatticePreview : public CDV_Control
{
public:
    explicit CDV_VrimControlLatticePreview(CDV_VrimLatticeDialog* owner = nullptr) : m_pOwner(owner) {}
    ~CDV_VrimControlLatticePreview() override;

    void WrapNative(CDV_NativeView view) override;
    bool OnInit() override;
    void OnDraw(CDV_NativeGraphicsContext context) override;
    using CDV_Control::GetContentSize;

    virtual bool InitSurface();
    virtual void BlitSurface(CDV_NativeGraphicsContext context);
    // Stores the list (not owned), paints it and, when asked, redraws.
    virtual void SetLines(const std::vector<CDV_VrimObject*>* lines, bool invert, bool redraw);
    virtual void ClearAndRedraw();
    virtual bool HasSurface() const { return m_bSurface; }
    virtual bool CreateSurface(int64_t width, int64_t height);
    virtual void Render(bool invert);
    // The extent of the listed shapes in inches (1 x 1 without shapes; a zero side counts 1) and
    // their top-left corner in inches.
    virtual void GetContentSize(double& width, double& height);
    virtual void GetContentPosition(double& x, double& y);

    CDV_DrawContext& GetSurface() { return m_dc; }
    int64_t GetSurfaceWidth() const { return m_nWidth; }
    int64_t GetSurfaceHeight() const { return m_nHeight; }

private:
    CDV_DrawContext m_dc;
    bool m_bSurface = false;
    int64_t m_nWidth = 0;
    int64_t m_nHeight = 0;
    const std::vector<CDV_VrimObject*>* m_pLines = nullptr;  // not owned
    CDV_VrimLatticeDialog* m_pOwner;
};

class CDV_VrimLatticeDialog : public CDV_Dialog
{
public:
    // Works on the selection (not owned); the undo step "Lattice" starts here.
    CDV_VrimLatticeDialog(CDV_VrimFxWorkspace* workspace, CDV_VrimSelection* selection);
    ~CDV_VrimLatticeDialog() override;

    bool AttachControls() override;
    bool InitControls() override;
    void DataToControls() override;
    bool ControlsToData() override;
    bool OnInitDialog() override;
    int64_t OnCommand(int64_t id, int64_t* result) override;
    int64_t OnEndEditing(CDVNS_Control_Impl* focused, CDVNS_Control_Impl* edited) override;
    virtual int64_t OnEditEnd(int64_t id);
    // The close button counts as Cancel: the selection gets its earlier appearance back.
    bool OnClose() override;
    // Commits the undo step with OK; otherwise undoes it; then ends the dialog with the code.
    virtual void End(int64_t code);

    virtual void RebuildPreview(bool recreate);
    virtual void ClearPreviewLines();
    virtual void OnWidthEditEnd();
    virtual void OnGapEditEnd();
    virtual void OnAngleEditEnd();
    virtual void OnRotationEditEnd();
    virtual void OnWidthSlider();
    virtual void OnGapSlider();
    virtual void OnAngleSlider();
    virtual void OnRotationSlider();
    virtual void SetWidth(double inches);
    virtual void SetGap(double inches);
    virtual void SetAngle(double degrees);
    virtual void SetRotation(double degrees);
    virtual void ApplyAndClose();
    virtual void ApplyNow();
    virtual void OnInvertChanged();
    virtual void OnLinesChanged();

    // Copies the first selected object's lattice, when it has one, into the record.
    void ReadSelectionLattice();
    // Every selected object gets the record (built).
    void ApplyLatticeToSelection();

    const CDV_VrimLatticeSettings& GetSettings() const { return m_settings; }
    CDV_VrimControlLatticePreview& GetPreview() { return m_controlPreview; }
    const std::vector<CDV_VrimObject*>& GetPreviewLines() const { return m_lines; }
    double GetUnitFactor() const { return m_dUnitFactor; }

    CDV_ControlDropList m_comboLineTypes;
    CDV_ControlEditBoxMeasure m_editWidth;
    CDV_ControlSlider m_sliderWidth;
    CDV_ControlStaticText m_staticWidthUnit;
    CDV_ControlEditBoxMeasure m_editGap;
    CDV_ControlSlider m_sliderGap;
    CDV_ControlStaticText m_staticGapUnit;
    CDV_ControlEditBox m_editAngle;
    CDV_ControlSlider m_sliderAngle;
    CDV_ControlEditBox m_editRotate;
    CDV_ControlSlider m_sliderRotate;
    CDV_ControlCheckBox m_checkInverse;
    CDV_ControlButton m_buttonPreview;

private:
    void ShowMeasure(CDV_ControlEditBoxMeasure& field, CDV_ControlSlider& slider, double inches);
    // The texts last written into the width and gap fields, and reading a field only when the
    // user changed it (false otherwise, or when it does not parse).
    void RememberShownLengths();
    bool ReadLength(CDV_ControlEditBoxMeasure& field, const std::string& shown, double& inches);

    CDV_VrimControlLatticePreview m_controlPreview;
    CDV_VrimFxWorkspace* m_pWorkspace = nullptr;
    CDV_VrimSelection* m_pSelection = nullptr;
    CDV_VrimLatticeSettings m_settings;
    CDV_VrimObject* m_pSample = nullptr;  // owned
    std::vector<CDV_VrimObject*> m_lines;  // owned
    double m_dUnitFactor = 1.0;
    std::string m_strWidthShown;
    std::string m_strGapShown;
    CDV_UndoAction_Vrim* m_pUndoAction = nullptr;  // owned until committed or discarded
};

// Whole degrees wrapped into 0 to 359.
int64_t WrapLatticeDegrees(int64_t degrees);

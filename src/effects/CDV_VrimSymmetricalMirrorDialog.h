// The symmetrical mirror window: the direction, the axis position (typed or dragged in the input
// preview, where a dark mask covers the side that will be replaced), an output preview of the
// mirrored copies refreshed on request, and OK mirroring the selection as one undo step.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "document/CDV_VrimControlObjectPreviewScrollable.h"
#include "effects/internal/CDV_VrimUtilityDialog.h"
#include "ui/CDV_ControlCheckBox.h"
#include "ui/CDV_ControlDropList.h"
#include "ui/CDV_ControlStaticText.h"
#include "ui/CDV_ControlEditBoxMeasure.h"
#include "ui/CDV_UiTypes.h"

class CDV_VrimObjectShape;
class CDV_VrimSymmetricalMirrorDialog;

extern const char* const kVrimSymmetricalMirrorControllerName;  // "CDVNS_VrimSymmetricalMirrorWindowController"
constexpr int64_t kVrimSymmetricalMirrorDialogId = 2230;

constexpr int64_t kVrimMirrorTagDirection = DV_FourCC("mMir");
constexpr int64_t kVrimMirrorTagCenterLine = DV_FourCC("cCnt");
constexpr int64_t kVrimMirrorTagCenterX = DV_FourCC("eCtx");
constexpr int64_t kVrimMirrorTagCenterY = DV_FourCC("eCty");
constexpr int64_t kVrimMirrorTagInputPreview = DV_FourCC("uSin");
constexpr int64_t kVrimMirrorTagOutputPreview = DV_FourCC("uSon");
constexpr int64_t kVrimMirrorTagInputScroll = DV_FourCC("vSin");
constexpr int64_t kVrimMirrorTagOutputScroll = DV_FourCC("vSon");
// Zoom in, zoom out and zoom to the objects, for the input ("b…") and the output ("o…") preview.
constexpr int64_t kVrimMirrorTagZoomInInput = DV_FourCC("bZmi");
constexpr int64_t kVrimMirrorTagZoomOutInput = DV_FourCC("bZmo");
constexpr int64_t kVrimMirrorTagZoomFitInput = DV_FourCC("bZms");
constexpr int64_t kVrimMirrorTagZoomInOutput = DV_FourCC("oZmi");
constexpr int64_t kVrimMirrorTagZoomOutOutput = DV_FourCC("oZmo");
constexpr int64_t kVrimMirrorTagZoomFitOutput = DV_FourCC("oZms");
constexpr int64_t kVrimMirrorTagPreview = DV_FourCC("bSpr");

// The input preview: the objects, the mask over the replaced side and the draggable axis, with
// the zoom and scrolling of the scrollable object preview.
class CDV_VrimControlSymmetricalMirrorObjectPreviewScrollable : public CDV_VrimControlObjectPreviewScrollable
{
public:
    // One millimetre in inches: a dragged axis stays this far inside both edges of the objects' box.
    static constexpr double kAxisInset = 0.03937007874015748;
    // Presses that move no further than this (pixels, each way) do not drag.
    static constexpr int64_t kDragThreshold = 2;

    CDV_VrimControlSymmetricalMirrorObjectPreviewScrollable();
    ~CDV_VrimControlSymmetricalMirrorObjectPreviewScrollable() override;

    // Shows the objects (not owned; null for none); the axis goes to the centre of their box and
    // the masks are rebuilt.
    virtual void SetObjects(const std::vector<CDV_VrimObject*>* objects, int flags, bool redraw);
    using CDV_VrimControlObjectPreviewScrollable::SetObjects;
    virtual void SetAxisX(double x);
    virtual void SetAxisY(double y);
    virtual void SetDirection(int direction);
    // The axis as a segment reaching 10 inches beyond the objects (inches).
    virtual void GetAxisLine(CDV_Point& outStart, CDV_Point& outEnd) const;
    // View pixels to document inches.
    virtual void ViewToDocument(double viewX, double viewY, double& outX, double& outY);

    int64_t OnLButtonDown(int64_t x, int64_t y, uint64_t flags) override;
    int64_t OnLButtonUp(int64_t x, int64_t y, uint64_t flags) override;
    int64_t OnMouseDragged(int64_t x, int64_t y, uint64_t flags) override;
    // The second button does nothing here: the input preview does not pan.
    int64_t OnOtherMouseDown(int64_t, int64_t, uint64_t) override { return 0; }
    int64_t OnOtherMouseDragged(int64_t, int64_t, uint64_t) override { return 0; }
    int64_t OnOtherMouseUp(int64_t, int64_t, uint64_t) override { return 0; }
    void DrawAfterObjects(CDV_DrawContext& context) override;

    double GetAxisX() const { return m_axisX; }
    double GetAxisY() const { return m_axisY; }
    int GetDirection() const { return m_nDirection; }
    // The mask over the replaced side (null before objects are set).
    CDV_VrimObjectShape* GetActiveMask() const;

    int m_nDragState = 0;  // 0 idle, 1 pressed, 2 dragging
    int64_t m_pressX = 0;
    int64_t m_pressY = 0;
    CDV_Point m_dragOffset;  // inches
    double m_axisX = 0.0;    // inches
    double m_axisY = 0.0;
    int m_nDirection = 0;
    std::unique_ptr<CDV_VrimObjectShape> m_pMaskV;
    std::unique_ptr<CDV_VrimObjectShape> m_pMaskH;
    CDV_VrimSymmetricalMirrorDialog* m_pDialog = nullptr;  // not owned

private:
    // The objects' box in inches.
    CDV_Box2d BoxInches() const;
    void PlaceMask();
};

class CDV_VrimSymmetricalMirrorDialog : public CDV_VrimUtilityDialog
{
public:
    CDV_VrimSymmetricalMirrorDialog(CDV_VrimFxWorkspace* workspace, CDV_VrimSelection* selection);
    ~CDV_VrimSymmetricalMirrorDialog() override;

    bool AttachControls() override;
    bool InitControls() override;
    void DataToControls() override;
    bool ControlsToData() override;
    bool OnInitDialog() override;
    int64_t OnCommand(int64_t id, int64_t* result) override;
    int64_t OnCommand(int64_t id) { return OnCommand(id, nullptr); }
    int64_t OnEndEditing(CDVNS_Control_Impl* focused, CDVNS_Control_Impl* edited) override;

    // ---- Own operations, in slot order ----
    virtual void EndWithCode(int64_t code);
    virtual void BuildPreviewCopies();
    virtual void ClearPreviewCopies();
    virtual void OnDirectionChanged();
    virtual void OnCenterLineChanged() {}
    virtual bool ApplyMirror();
    virtual void UpdatePreview();
    virtual void SetUnits(int64_t unitIndex);
    virtual bool OnEditEnd(int64_t id);

    // A value in inches shown in the centre fields (in the shown unit, three decimals).
    void ShowCenterX(double x);
    void ShowCenterY(double y);

    CDV_ControlDropList m_comboMirror;
    CDV_ControlCheckBox m_checkAddCenterLine;
    CDV_ControlEditBoxMeasure m_editCenterX;
    CDV_ControlEditBoxMeasure m_editCenterY;
    CDV_ControlScrollView m_scrollPreviewInput;
    CDV_ControlScrollView m_scrollPreviewOutput;
    CDV_VrimControlSymmetricalMirrorObjectPreviewScrollable m_controlPreviewInput;
    CDV_VrimControlObjectPreviewScrollable m_controlPreviewOutput;
    CDV_ControlButton m_buttonZoomInInput;
    CDV_ControlButton m_buttonZoomOutInput;
    CDV_ControlButton m_buttonZoomSelectionInput;
    CDV_ControlButton m_buttonZoomInOutput;
    CDV_ControlButton m_buttonZoomOutOutput;
    CDV_ControlButton m_buttonZoomSelectionOutput;
    CDV_ControlButton m_buttonPreview;
    CDV_ControlButton m_buttonOk;
    CDV_ControlButton m_buttonCancel;

    std::vector<CDV_VrimObject*> m_previewCopies;  // owned folders

private:
    int SelectedDirection();
};

// Makes the window controller known to the window layer.
void DeclareSymmetricalMirrorWindowController();

// Editing a line style: eight whole-number fields for four dashes and gaps, a preview, a button
// that replaces the edited custom style and one that adds the pattern as a new custom style.
#pragma once

#include <cstdint>

#include "document/CDV_VrimLineStyle.h"
#include "ui/CDV_Control.h"
#include "ui/CDV_ControlStaticText.h"
#include "ui/CDV_ControlEditBox.h"
#include "ui/CDV_Dialog.h"
#include "ui/CDV_UiTypes.h"

class CDV_VrimEditLineStyleDialog;

// The peer class of the preview's native view.
constexpr const char* kVrimLineStylePreviewPeerClassName = "CDVNS_VrimLineStylePreviewNSViewControl_Impl";

// Draws a line style across its view (a solid line without one).
class CDV_VrimControlLineStylePreview : public CDV_Control
{
public:
    explicit CDV_VrimControlLineStylePreview(CDV_VrimEditLineStyleDialog* owner = nullptr) : m_pOwner(owner) {}
    ~CDV_VrimControlLineStylePreview() override;

    void WrapNative(CDV_NativeView view) override;
    bool OnInit() override { return true; }
    // The style across the view's own rectangle (top-left at 0, 0).
    void OnDraw(CDV_NativeGraphicsContext context) override;
    // Stores the style (not owned) and redraws.
    void SetLineStyle(const CDV_VrimLineStyle* style);
    const CDV_VrimLineStyle* GetLineStyle() const { return m_pStyle; }

private:
    const CDV_VrimLineStyle* m_pStyle = nullptr;
    CDV_VrimEditLineStyleDialog* m_pOwner;
};

constexpr int64_t kVrimLineStyleDialogId = 2121;
constexpr const char* kVrimLineStyleWindowName = "CDVNS_VrimEditLineStyleWindowController";
constexpr int64_t kVrimLineStyleTagReplace = DV_FourCC("bRep");
constexpr int64_t kVrimLineStyleTagAdd = DV_FourCC("bAdd");
constexpr int64_t kVrimLineStyleTagPreview = DV_FourCC("uPrv");

class CDV_VrimEditLineStyleDialog : public CDV_Dialog
{
public:
    // Edits `style`, an entry of `registry` (neither owned; both required).
    CDV_VrimEditLineStyleDialog(CDV_VrimLineStyleList* registry, CDV_VrimLineStyle* style);
    ~CDV_VrimEditLineStyleDialog() override;

    bool OnInitDialog() override;
    bool AttachControls() override;
    void DataToControls() override;
    bool ControlsToData() override;
    int64_t OnCommand(int64_t id, int64_t* result) override;
    int64_t OnEndEditing(CDVNS_Control_Impl* focused, CDVNS_Control_Impl* edited) override;
    // The field `index` (0..7) was edited: the working copy takes it and is normalised.
    void OnEditEnd(int index);

    CDV_ControlEditBox& GetField(int index) { return *m_fields[index]; }
    CDV_ControlButton& GetReplaceButton() { return m_buttonReplace; }
    CDV_VrimControlLineStylePreview& GetPreview() { return m_controlPreview; }
    CDV_VrimLineStyle* GetEditedStyle() const { return m_pStyle; }
    const CDV_VrimLineStyle& GetWorkingCopy() const { return m_working; }

private:
    CDV_ControlEditBox m_editDash1;
    CDV_ControlEditBox m_editGap1;
    CDV_ControlEditBox m_editDash2;
    CDV_ControlEditBox m_editGap2;
    CDV_ControlEditBox m_editDash3;
    CDV_ControlEditBox m_editGap3;
    CDV_ControlEditBox m_editDash4;
    CDV_ControlEditBox m_editGap4;
    // The eight fields in pattern order: dash 1, gap 1 ... dash 4, gap 4.
    CDV_ControlEditBox* const m_fields[8] = {&m_editDash1, &m_editGap1, &m_editDash2, &m_editGap2,
                                             &m_editDash3, &m_editGap3, &m_editDash4, &m_editGap4};
    CDV_VrimControlLineStylePreview m_controlPreview;
    CDV_ControlButton m_buttonReplace;
    CDV_VrimLineStyleList* m_pRegistry;
    CDV_VrimLineStyle* m_pStyle;
    CDV_VrimLineStyle m_working;
};

// The template pages window: how the current page of a document is turned into generated pages
// (start record, copies in columns and rows with their spacing, the number of pages and which of
// them to make), the document's data sources, a preview of any page of the run and the run
// itself. Every edited field goes into the document's settings at once.
#pragma once

#include <cstdint>

#include "document/CDV_VrimControlObjectPreviewScrollable.h"
#include "ui/CDV_ControlDropList.h"
#include "ui/CDV_ControlEditBox.h"
#include "ui/CDV_ControlEditBoxMeasure.h"
#include "ui/CDV_ControlListView.h"
#include "ui/CDV_ControlScrollView.h"
#include "ui/CDV_ControlStaticText.h"
#include "ui/CDV_Dialog.h"
#include "ui/CDV_UiTypes.h"

class CDV_VrimDocument;
class CDV_VrimPage;
class CDV_VrimWorkspaceUI;

inline constexpr const char* kVrimTemplatePreviewController = "CDVNS_VrimTemplatePreviewSettingsWindowController";
// The same id as the template window's: dialog ids key no saved state.
constexpr int64_t kVrimTemplatePreviewDialogId = 2244;

class CDV_VrimTemplatePreviewSettingsDialog : public CDV_Dialog
{
public:
    CDV_VrimTemplatePreviewSettingsDialog(CDV_VrimWorkspaceUI* workspace, CDV_VrimDocument* document);
    ~CDV_VrimTemplatePreviewSettingsDialog() override;

    bool OnInitDialog() override;
    bool AttachControls() override;
    bool InitControls() override;
    int64_t OnCommand(int64_t id, int64_t* result) override;
    int64_t OnCommand(int64_t id) { return OnCommand(id, nullptr); }
    int64_t OnEndEditing(CDVNS_Control_Impl* focused, CDVNS_Control_Impl* edited) override;
    int64_t OnStepper(int64_t id, int64_t step) override;

    void LoadValues();
    // The document's unit (0 inches, 1 millimetres, 2 centimetres) on the spacing fields.
    void SetUnits(int64_t unit);
    // Every field through the settings' setters; false at the first refused value.
    bool SaveValues();
    bool OnEditEnd(int64_t id);
    void UpdatePreview();
    void MakePages();
    void ShowPage(int64_t page);

    double GetUnitFactor() const { return m_dUnitFactor; }
    int64_t GetPreviewPageNumber() const { return m_nPreviewPage; }
    int64_t GetPageTotal() const { return m_nPageTotal; }
    CDV_VrimPage* GetPreviewPage() const { return m_pPreviewPage; }
    CDV_VrimPage* GetTemplatePage() const { return m_pTemplatePage; }

    CDV_ControlListView m_lvDataSources;
    CDV_ControlEditBox m_editStart;
    CDV_ControlEditBox m_editEnd;
    CDV_ControlEditBox m_editCopies;
    CDV_ControlEditBox m_editColumns;
    CDV_ControlEditBox m_editRows;
    CDV_ControlEditBoxMeasure m_editSpaceColumns;
    CDV_ControlEditBoxMeasure m_editSpaceRows;
    CDV_ControlEditBox m_editPages;
    CDV_ControlDropList m_listRange;
    CDV_ControlEditBox m_editRangeFrom;
    CDV_ControlStaticText m_staticRangeTo;
    CDV_ControlEditBox m_editRangeTo;
    CDV_ControlEditBox m_editPage;
    CDV_ControlStaticText m_staticPages;
    // The preview page on the mat, in its own scroll view.
    CDV_VrimControlObjectPreviewScrollable m_controlPreview;
    CDV_ControlScrollView m_controlPreviewScrollView;

private:
    void FillDataSources();
    void ShowRange();
    void EnableRange(int64_t mode);
    void ShowPageTotal();

    double m_dUnitFactor = 1.0;
    CDV_VrimWorkspaceUI* m_pWorkspace;           // not owned
    CDV_VrimDocument* m_pDocument;               // not owned
    CDV_VrimPage* m_pTemplatePage = nullptr;     // the document's
    CDV_VrimPage* m_pPreviewPage = nullptr;      // owned
    int64_t m_nPreviewPage = 1;
    int64_t m_nPageTotal = 1;
};

bool DeclareTemplatePreviewWindowController();
// Runs the window modally for the document's current page; -1 (nothing shown) without one.
int64_t RunTemplatePreviewSettingsDialog(CDV_VrimWorkspaceUI* workspace, CDV_VrimDocument* document, void* parent);

// The template window: the data sources of the current document with their kind, data and a
// sample value, the pane of the chosen kind below them, and adding, updating, removing, saving
// and loading sources. Every change goes straight into the document's source list.
#pragma once

#include <cstdint>
#include <memory>

#include "foundation/CDV_Path.h"
#include "online/internal/CDV_VrimTemplateSectionUI.h"
#include "ui/CDV_ControlDropList.h"
#include "ui/CDV_ControlEditBox.h"
#include "ui/CDV_ControlGroupBox.h"
#include "ui/CDV_ControlListView.h"
#include "ui/CDV_ControlStaticText.h"
#include "ui/CDV_ControlWebBrowser.h"
#include "ui/CDV_Dialog.h"

class CDV_FileDialog;
class CDV_VrimDocument;
class CDV_VrimWorkspaceUI;

inline constexpr const char* kVrimTemplateWindowController = "CDVNS_VrimTemplateWindowController";
constexpr int64_t kVrimTemplateDialogId = 2244;
// The section box's size.
constexpr int64_t kVrimTemplateSectionWidth = 574;
constexpr int64_t kVrimTemplateSectionHeight = 214;

// The name of a source kind in the list ("Custom", "Code", "CSV", "Date", "Text", else "?").
const char* VrimTemplateKindName(int32_t kind);
// The type-list index of a kind (custom 4, unknown 0) and the kind of an index.
int64_t VrimTemplateKindIndex(int32_t kind);
int32_t VrimTemplateIndexKind(int64_t index);

class CDV_VrimTemplateDialog : public CDV_Dialog
{
public:
    CDV_VrimTemplateDialog(CDV_VrimWorkspaceUI* workspace, CDV_VrimDocument* document);
    ~CDV_VrimTemplateDialog() override;

    bool AttachControls() override;
    bool InitControls() override;
    void DataToControls() override;
    bool ControlsToData() override { return true; }
    bool OnInitDialog() override;
    int64_t OnCommand(int64_t id, int64_t* result) override;
    int64_t OnCommand(int64_t id) { return OnCommand(id, nullptr); }
    virtual void CreateSections();
    virtual void EndTemplateDialog(int64_t code);
    virtual void ShowHint(const char* page);
    virtual void ShowHtmlFile(const CDV_Path& location);
    // Loads the views of the Code, CSV, Date and Text sections from their layouts (nothing
    // without a window); each is placed in the section box when its section is shown.
    void LoadSectionViews();

    void ShowDataSourceSection(int64_t index);
    void RefreshDataSourceList();
    void SelectRow(int64_t row);
    void AddDataSource();
    void UpdateDataSource();
    void RemoveDataSource();
    void RemoveAllDataSources();
    void SaveDataSources();
    void LoadDataSources();
    // The document's file writer and reader behind the two file panels.
    bool SaveDataSourcesTo(const CDV_Path& path);
    bool LoadDataSourcesFrom(const CDV_Path& path);

    CDV_VrimTemplateDataSourceList* GetDataSources() const;
    CDV_VrimTemplateDataSource* GetSelectedSource() const { return m_pSelected; }
    CDV_VrimTemplateSectionUI* GetCurrentSection() const { return m_pCurrentSection; }
    int64_t GetSectionIndex() const { return m_nSectionIndex; }
    CDV_VrimTemplateSectionUI* GetSection(int32_t kind) const;
    bool IsModified() const { return m_bModified != 0; }
    const CDV_Path& GetHintFolder() const { return m_hintFolder; }

    CDV_ControlGroupBox m_DataSourceBox;
    CDV_ControlListView m_lvDataSource;
    CDV_ControlButton m_buttonAdd;
    CDV_ControlButton m_buttonUpdate;
    CDV_ControlButton m_buttonRemove;
    CDV_ControlButton m_buttonRemoveAll;
    CDV_ControlEditBox m_editName;
    CDV_ControlDropList m_listType;
    CDV_ControlGroupBox m_SectionView2;
    CDV_ControlWebBrowser m_controlHelp;

private:
    void OnSaveChosen(CDV_FileDialog* dialog);
    void OnLoadChosen(CDV_FileDialog* dialog);
    void SourcesChanged();
    // The name typed for a source; false (with the message shown) when it is empty or, when it
    // must be free, used by a source of the document, letter case aside.
    bool TakeName(CDV_String& name, bool mustBeFree);

    CDV_Path m_hintFolder;
    int64_t m_nSectionIndex = -1;
    CDV_VrimTemplateSectionUI* m_pCurrentSection = nullptr;
    std::unique_ptr<CDV_VrimTemplateSectionUI> m_pSectionBase;
    // The Code, CSV, Date and Text sections; each brings its own view (LoadSectionViews).
    std::unique_ptr<CDV_VrimTemplateSectionUI_Csv> m_SectionCsv;
    std::unique_ptr<CDV_VrimTemplateSectionUI_Date> m_SectionDate;
    std::unique_ptr<CDV_VrimTemplateSectionUI_Text> m_SectionText;
    std::unique_ptr<CDV_VrimTemplateSectionUI_Code> m_SectionCode;
    DV_RECT m_rcSection{};
    CDV_VrimTemplateDataSource* m_pSelected = nullptr;  // in the document's list
    CDV_VrimWorkspaceUI* m_pWorkspace;                  // not owned
    CDV_VrimDocument* m_pDocument;                      // not owned
    int32_t m_bModified = 0;
};

// Declares the window's and its sections' controllers.
bool DeclareTemplateWindowControllers();
// Runs the template window modally for the document; answers its end code (-1 when nothing was
// shown).
int64_t RunTemplateDialog(CDV_VrimWorkspaceUI* workspace, CDV_VrimDocument* document, void* parent);

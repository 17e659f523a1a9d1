// The panes of the template window that edit one data source of a kind (code, CSV file, date,
// text). A section shows the source selected in the window (or its own working source) in its
// controls and, on confirmation, builds a new source from them, which the window takes.
#pragma once

#include <cstdint>
#include <memory>

#include "online/CDV_VrimTemplateDataSource.h"
#include "ui/CDV_ControlCheckBox.h"
#include "ui/CDV_ControlDropList.h"
#include "ui/CDV_ControlEditBox.h"
#include "ui/CDV_ControlListView.h"
#include "ui/CDV_ControlStaticText.h"
#include "ui/CDV_ControlTextViewBox.h"
#include "ui/CDV_Dialog.h"
#include "ui/CDV_UiTypes.h"

class CDV_FileDialog;
class CDV_VrimTemplateDialog;

inline constexpr const char* kVrimTemplateSectionCodeView = "CDVNS_VrimTemplateSectionCodeViewController";
inline constexpr const char* kVrimTemplateSectionCsvView = "CDVNS_VrimTemplateSectionCsvViewController";
inline constexpr const char* kVrimTemplateSectionDateView = "CDVNS_VrimTemplateSectionDateViewController";
inline constexpr const char* kVrimTemplateSectionTextView = "CDVNS_VrimTemplateSectionTextViewController";

// Separator list entries of the CSV section and the kinds they stand for.
constexpr int64_t kVrimCsvSeparatorEntryCustom = 3;
int32_t VrimCsvSeparatorKindOfEntry(int64_t entry);
int64_t VrimCsvSeparatorEntryOfKind(int32_t kind);

class CDV_VrimTemplateSectionUI : public CDV_Dialog
{
public:
    explicit CDV_VrimTemplateSectionUI(CDV_VrimTemplateDialog* owner);
    ~CDV_VrimTemplateSectionUI() override;

    bool OnInitDialog() override;
    bool AttachControls() override { return true; }
    bool InitControls() override { return true; }
    void DataToControls() override {}
    bool ControlsToData() override { return true; }
    int64_t OnCommand(int64_t id, int64_t* result) override;
    int64_t OnEndEditing(CDVNS_Control_Impl* focused, CDVNS_Control_Impl* edited) override;
    int64_t OnStepper(int64_t id, int64_t step) override;
    // The end of editing in a field; false when not handled.
    virtual bool OnEditEnd(int64_t id);
    // The window added the source this section built.
    virtual void OnSourceAdded() {}
    // True after the section was put into the window, false before it is taken out.
    virtual void OnShowSection(bool show) { (void)show; }
    // The kind of source the section makes (0 for the base).
    virtual int32_t GetSourceKind() const { return 0; }

    // The source of the last confirmation (still the section's), or null.
    CDV_VrimTemplateDataSource* GetResult() const { return m_pResult.get(); }
    // Hands the result over to the caller.
    CDV_VrimTemplateDataSource* TakeResult() { return m_pResult.release(); }
    CDV_VrimTemplateDialog* GetOwnerDialog() const { return m_pOwnerDialog; }

protected:
    // The source selected in the window when it has this section's kind, else null.
    CDV_VrimTemplateDataSource* GetSelectedOfKind() const;
    CDV_VrimTemplateDataSourceList* GetSources() const;
    // Replaces the result by a new source of the kind with the working source's settings.
    void BuildResultFrom(const CDV_VrimTemplateDataSource& working);
    // A whole number from a field (base detection: "0x" hexadecimal, a leading 0 octal).
    static bool ReadWholeNumber(CDV_ControlEditBox& field, int64_t& value);
    // A step of 1 to 1000 in the field goes into the working source.
    static void StoreStep(CDV_ControlEditBox& field, CDV_VrimTemplateDataSource& working);

    CDV_VrimTemplateDialog* m_pOwnerDialog;  // not owned
    std::unique_ptr<CDV_VrimTemplateDataSource> m_pResult;
    CDV_VrimTemplateDataSourceFileCsv* m_pCsvFile = nullptr;  // the chosen CSV file entry
};

class CDV_VrimTemplateSectionUI_Code : public CDV_VrimTemplateSectionUI
{
public:
    explicit CDV_VrimTemplateSectionUI_Code(CDV_VrimTemplateDialog* owner);
    bool AttachControls() override;
    bool InitControls() override;
    void DataToControls() override;
    bool ControlsToData() override;
    int64_t OnCommand(int64_t id, int64_t* result) override;
    bool OnEditEnd(int64_t id) override;
    int32_t GetSourceKind() const override { return kVrimSourceCode; }
    const CDV_VrimTemplateDataSourceCode& GetWorking() const { return m_working; }

    CDV_ControlEditBox m_editCode;
    CDV_ControlCheckBox m_checkIncrement;
    CDV_ControlEditBox m_editStep;

private:
    CDV_VrimTemplateDataSourceCode m_working;
};

class CDV_VrimTemplateSectionUI_Text : public CDV_VrimTemplateSectionUI
{
public:
    explicit CDV_VrimTemplateSectionUI_Text(CDV_VrimTemplateDialog* owner);
    bool AttachControls() override;
    void DataToControls() override;
    bool ControlsToData() override;
    int32_t GetSourceKind() const override { return kVrimSourceText; }

    CDV_ControlTextViewBox m_editText;
};

class CDV_VrimTemplateSectionUI_Date : public CDV_VrimTemplateSectionUI
{
public:
    explicit CDV_VrimTemplateSectionUI_Date(CDV_VrimTemplateDialog* owner);
    bool AttachControls() override;
    bool InitControls() override;
    void DataToControls() override;
    bool ControlsToData() override;
    int64_t OnCommand(int64_t id, int64_t* result) override;
    bool OnEditEnd(int64_t id) override;
    int32_t GetSourceKind() const override { return kVrimSourceDate; }
    const CDV_VrimTemplateDataSourceDate& GetWorking() const { return m_working; }

    CDV_ControlDropList m_listFormat;
    CDV_ControlEditBox m_editFormat;
    CDV_ControlDropList m_listStart;
    CDV_ControlEditBox m_editYear;
    CDV_ControlDropList m_listMonth;
    CDV_ControlDropList m_listDay;
    CDV_ControlCheckBox m_checkIncrement;
    CDV_ControlDropList m_listUnit;
    CDV_ControlEditBox m_editStep;
    CDV_ControlStaticText m_staticSample;

private:
    // Refills the day list for the month and year, keeping the day or lowering it to the
    // month's last; stores the fixed date and renews the sample.
    void ApplyFixedDate();
    void ShowDate(const CDV_DateTime& date);
    void ShowSample();
    void ShowIncrement();
    CDV_VrimTemplateDataSourceDate m_working;
};

class CDV_VrimTemplateSectionUI_Csv : public CDV_VrimTemplateSectionUI
{
public:
    explicit CDV_VrimTemplateSectionUI_Csv(CDV_VrimTemplateDialog* owner);
    ~CDV_VrimTemplateSectionUI_Csv() override;
    bool AttachControls() override;
    bool InitControls() override;
    void DataToControls() override;
    bool ControlsToData() override;
    int64_t OnCommand(int64_t id, int64_t* result) override;
    bool OnEditEnd(int64_t id) override;
    void OnSourceAdded() override;
    int32_t GetSourceKind() const override { return kVrimSourceCsv; }
    const CDV_VrimTemplateDataSourceCsv& GetWorking() const { return m_working; }
    CDV_VrimTemplateDataSourceFileCsv* GetChosenFile() const { return m_pCsvFile; }

    // Refills the file list from the document's CSV files.
    void RefreshFileList();
    // Loads a chosen file (or the chosen entry again), preview only, with the working source's
    // separator.
    bool LoadChosenFile(const CDV_Path& location);
    // Fills the list view with the whole file.
    void ViewWholeFile();

    CDV_ControlDropList m_listFiles;
    CDV_ControlButton m_buttonChoose;
    CDV_ControlStaticText m_staticFile;
    CDV_ControlButton m_buttonView;
    CDV_ControlListView m_lvCsvDataSource;
    CDV_ControlDropList m_listSeparator;
    CDV_ControlEditBox m_editSeparator;
    CDV_ControlCheckBox m_checkTrim;
    CDV_ControlDropList m_listDataType;
    CDV_ControlCheckBox m_checkColumnHeaders;
    CDV_ControlCheckBox m_checkRowHeaders;
    CDV_ControlDropList m_listColumnBy;
    CDV_ControlEditBox m_editColumn;
    CDV_ControlDropList m_listRowBy;
    CDV_ControlEditBox m_editRow;
    CDV_ControlCheckBox m_checkIncrement;
    CDV_ControlDropList m_listAdvance;
    CDV_ControlEditBox m_editStep;
    CDV_ControlCheckBox m_checkCase;
    CDV_ControlDropList m_listCase;
    CDV_ControlCheckBox m_checkShadow;

private:
    void ChooseFile();
    void OnFileChosen(CDV_FileDialog* dialog);
    // Shows the chosen file's label and selects it in the file list.
    void ShowChosenFile();
    bool IsListed(const CDV_VrimTemplateDataSourceFileCsv* file) const;
    void DiscardUnlistedFile();
    CDV_VrimTemplateDataSourceCsv m_working;
};

// The label of a CSV file entry: "%s (%d rows, %d col)".
void VrimCsvFileLabel(const CDV_VrimTemplateDataSourceFileCsv& file, CDV_String& text);
// Declares the four section panes' controllers.
bool DeclareTemplateSectionControllers();

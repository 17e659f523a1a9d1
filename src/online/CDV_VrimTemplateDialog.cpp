/*
 * Runs the modal window in which a document's data sources are added, changed, removed, saved and
 * loaded. OnInitDialog builds the sections, ties the controls and fills the list; later actions
 * arrive through OnCommand. The visible section turns its controls into a source, which the dialog
 * names and hands to the document's list, and the rows are rebuilt from that list. m_pSelected
 * points into the list without owning the source, so it must be cleared when the source goes.
 * Changes set m_bModified, which EndTemplateDialog reads to decide whether to refresh the
 * workspace's choices.
 */
#include "online/CDV_VrimTemplateDialog.h"

#include <cerrno>
#include <string>
#include <utility>

#include "document/CDV_VrimDocument.h"
#include "foundation/CDV_Resources.h"
#include "online/CDV_VrimTemplateDataSourceUtils.h"
#include "online/CDV_VrimTemplateHost.h"
#include "online/internal/CDV_VrimTemplateWindowUtils.h"
#include "ui/CDV_FileDialog.h"
#include "ui/CDV_MessageBox.h"
#include "ui/CDV_UiPeerRegistry.h"

namespace
{
// Tags that tie the controls of the window to this code, both in AttachControls and in OnCommand.
// They have to stay compile-time constants because OnCommand uses several of them as case labels.
constexpr int64_t kTagSourceBox = DV_FourCC("xDsr");
constexpr int64_t kTagSources = DV_FourCC("lvDs");
constexpr int64_t kTagAdd = DV_FourCC("bAdd");
constexpr int64_t kTagUpdate = DV_FourCC("bUpd");
constexpr int64_t kTagRemove = DV_FourCC("bRem");
constexpr int64_t kTagRemoveAll = DV_FourCC("bRma");
constexpr int64_t kTagType = DV_FourCC("mDty");
constexpr int64_t kTagName = DV_FourCC("eDnm");
constexpr int64_t kTagSectionBox = DV_FourCC("uSHl");
constexpr int64_t kTagHelp = DV_FourCC("uHlp");
constexpr int64_t kTagSave = DV_FourCC("bSav");
constexpr int64_t kTagLoad = DV_FourCC("bLod");

constexpr int kTemplateTitleId = 10000;
constexpr int kTemplateNameEmptyId = 3223;
constexpr int kTemplateNameUsedId = 3224;
constexpr int kTemplateSaveFailedId = 10506;
constexpr int kTemplateLoadFailedId = 10504;
constexpr int kTemplateNameColumnId = 1217;

std::string TemplateStringText(int id)
{
    std::string text;
    // The text is cleared after a failed lookup, so a missing string gives an empty title and not
    // leftovers.
    if (!LookupLocalizedString(id, text))
        text.clear();
    return text;
}
}  // namespace

// The names are string literals, so callers may keep the pointers, as RefreshDataSourceList does
// while it fills a row.
const char* VrimTemplateKindName(int32_t kind)
{
    switch (kind)
    {
    case 0: return "Custom";
    case kVrimSourceCode: return "Code";
    case kVrimSourceCsv: return "CSV";
    case kVrimSourceDate: return "Date";
    case kVrimSourceText: return "Text";
    default: return "?";
    }
}

// Turns a kind into its index in the type list. Kind 2 gives index 1, and VrimTemplateIndexKind
// turns that back into 2. Kind 0 has no entry in the list and gets 4, one past the last entry; an
// unknown kind falls back to 0. This needs the kind constants to run from 1 without a gap, in the
// order of the list.
int64_t VrimTemplateKindIndex(int32_t kind)
{
    if (kind == 0)
        return 4;
    return kind >= kVrimSourceCode && kind <= kVrimSourceText ? kind - 1 : 0;
}

int32_t VrimTemplateIndexKind(int64_t index)
{
    // Both 4 and -1, the index of a list without a selection, give kind 0.
    return index >= 0 && index < 4 ? static_cast<int32_t>(index + 1) : 0;
}

bool DeclareTemplateWindowControllers()
{
    const bool window = DeclareNativeControllerClass(kVrimTemplateWindowController, CDV_ControllerKind::Window);
    // The section controllers are declared first in this expression, so that happens even when the
    // window's declaration has failed.
    return DeclareTemplateSectionControllers() && window;
}

int64_t RunTemplateDialog(CDV_VrimWorkspaceUI* workspace, CDV_VrimDocument* document, void* parent)
{
    // DoModal finds the window controller by its class name, so the class has to be declared
    // before the dialog opens.
    DeclareTemplateWindowControllers();
    CDV_VrimTemplateDialog dialog(workspace, document);
    return dialog.DoModal(GetAppInstance(), kVrimTemplateWindowController, parent, kVrimTemplateDialogId, nullptr);
}

CDV_VrimTemplateDialog::CDV_VrimTemplateDialog(CDV_VrimWorkspaceUI* workspace, CDV_VrimDocument* document)
    : m_pWorkspace(workspace), m_pDocument(document)
{
}

CDV_VrimTemplateDialog::~CDV_VrimTemplateDialog() = default;

CDV_VrimTemplateDataSourceList* CDV_VrimTemplateDialog::GetDataSources() const
{
    // The list is looked up on each call and may be null, so callers test it before use.
    return VrimTemplateSourcesOf(m_pDocument);
}

// Kind 0 has no section, so it gives null just as an unknown kind does. The result is still owned
// by the dialog.
CDV_VrimTemplateSectionUI* CDV_VrimTemplateDialog::GetSection(int32_t kind) const
{
    switch (kind)
    {
    case kVrimSourceCode: return m_SectionCode.get();
    case kVrimSourceCsv: return m_SectionCsv.get();
    case kVrimSourceDate: return m_SectionDate.get();
    case kVrimSourceText: return m_SectionText.get();
    default: return nullptr;
    }
}

void CDV_VrimTemplateDialog::CreateSections()
{
    m_pSectionBase = std::make_unique<CDV_VrimTemplateSectionUI>(this);
    m_SectionCode = std::make_unique<CDV_VrimTemplateSectionUI_Code>(this);
    m_SectionCsv = std::make_unique<CDV_VrimTemplateSectionUI_Csv>(this);
    m_SectionDate = std::make_unique<CDV_VrimTemplateSectionUI_Date>(this);
    m_SectionText = std::make_unique<CDV_VrimTemplateSectionUI_Text>(this);
}

bool CDV_VrimTemplateDialog::AttachControls()
{
    AttachControl(kTagSources, &m_lvDataSource);
    AttachControl(kTagAdd, &m_buttonAdd);
    AttachControl(kTagUpdate, &m_buttonUpdate);
    AttachControl(kTagRemove, &m_buttonRemove);
    AttachControl(kTagRemoveAll, &m_buttonRemoveAll);
    AttachControl(kTagType, &m_listType);
    AttachControl(kTagName, &m_editName);
    AttachControl(kTagSectionBox, &m_SectionView2);
    AttachControl(kTagSourceBox, &m_DataSourceBox);
    AttachControl(kTagHelp, &m_controlHelp);
    return true;
}

bool CDV_VrimTemplateDialog::InitControls()
{
    // The frame of the placeholder view is remembered here; ShowDataSourceSection later puts the
    // sections at its top left corner.
    m_SectionView2.GetFrame(m_rcSection);
    CDV_Path hints;
    // Without the "Hints" resource the folder path stays empty, and ShowHint then does nothing.
    if (hints.SetToBundleResource("Hints"))
        m_hintFolder.SetChildPath("Templates", hints);
    ShowHint("index");
    m_listType.ResetContent();
    // The order of these names is what VrimTemplateKindIndex and VrimTemplateIndexKind count on,
    // so an entry cannot be moved without changing both.
    for (const char* name : {"Code", "CSV", "Date", "Text"})
        m_listType.AddString(name);
    m_listType.SetCurSel(0);
    m_buttonRemove.Enable(false);
    m_buttonRemoveAll.Enable(false);
    m_buttonUpdate.Enable(false);
    // The column numbers 0 to 3 match the places in the texts array of RefreshDataSourceList.
    m_lvDataSource.InsertColumn(0, TemplateStringText(kTemplateNameColumnId).c_str(), 120, 0);
    m_lvDataSource.InsertColumn(1, "Type", 120, 0);
    m_lvDataSource.InsertColumn(2, "Data", 120, 0);
    m_lvDataSource.InsertColumn(3, "Sample", 120, 0);
    // A change of selection in the list takes the same way through OnCommand as a button press.
    m_lvDataSource.SetSelectionHandler([this] { OnCommand(kTagSources); });
    return true;
}

bool CDV_VrimTemplateDialog::OnInitDialog()
{
    // The order matters: the controls must be attached before InitControls fills them, and the
    // sections must exist with their views loaded before DataToControls shows one.
    CreateSections();
    AttachControls();
    InitControls();
    LoadSectionViews();
    DataToControls();
    return true;
}

void CDV_VrimTemplateDialog::DataToControls()
{
    RefreshDataSourceList();
    // Index 1 replaces the choice of 0 made in InitControls, and the section shown below is the
    // one for the same index.
    m_listType.SetCurSel(1);
    ShowDataSourceSection(1);
}

void CDV_VrimTemplateDialog::ShowHint(const char* page)
{
    CDV_Path location;
    if (!m_hintFolder.IsEmpty() && ResolveLocalizedHtmlFile(page, m_hintFolder, location))
        ShowHtmlFile(location);
}

void CDV_VrimTemplateDialog::ShowHtmlFile(const CDV_Path& location)
{
    m_controlHelp.LoadFile(location);
}

void CDV_VrimTemplateDialog::LoadSectionViews()
{
    if (GetNativeController() == nullptr)
        return;
    const std::pair<CDV_VrimTemplateSectionUI*, const char*> views[] = {
        {m_SectionCode.get(), kVrimTemplateSectionCodeView},
        {m_SectionCsv.get(), kVrimTemplateSectionCsvView},
        {m_SectionDate.get(), kVrimTemplateSectionDateView},
        {m_SectionText.get(), kVrimTemplateSectionTextView}};
    // A section that already has its native controller is passed over, so calling this again does
    // not create its view twice. m_pSectionBase is not in the table and gets no view here.
    for (const auto& [section, name] : views)
        if (section != nullptr && section->GetNativeController() == nullptr)
            section->CreateChildFromNib(GetAppInstance(), name, kTagSectionBox, nullptr, this, GetDialogId(), false);
}

void CDV_VrimTemplateDialog::ShowDataSourceSection(int64_t index)
{
    if (index == m_nSectionIndex)
        return;
    if (m_pCurrentSection)
    {
        m_pCurrentSection->OnShowSection(false);
        m_pCurrentSection->RemoveFromParent();
        m_pCurrentSection = nullptr;
    }
    // The index is stored before a section is looked up, so an index without a section is
    // remembered too and leaves the area empty.
    m_nSectionIndex = index;
    CDV_VrimTemplateSectionUI* section = nullptr;
    // Above 4 the base section is used, and 4 itself, the index of kind 0, shows nothing. An index
    // from 0 to 3 goes through its kind, so 1 becomes kind 2; -1 becomes kind 0, for which there
    // is no section.
    if (index > 4)
        section = m_pSectionBase.get();
    else if (index != 4)
        section = GetSection(VrimTemplateIndexKind(index));
    if (!section)
        return;
    DV_RECT frame;
    // The position comes from the placeholder but the size is fixed by the constants, whatever
    // size the placeholder has.
    frame.left = m_rcSection.left;
    frame.top = m_rcSection.top;
    frame.right = frame.left + kVrimTemplateSectionWidth;
    frame.bottom = frame.top + kVrimTemplateSectionHeight;
    AddChildPane(section, &frame);
    section->DataToControls();
    section->OnShowSection(true);
    // This pointer is borrowed; the section itself belongs to one of the dialog's own members and
    // outlives being taken out of the window.
    m_pCurrentSection = section;
}

void CDV_VrimTemplateDialog::RefreshDataSourceList()
{
    CDV_VrimTemplateDataSourceList* sources = GetDataSources();
    if (!sources)
        return;
    m_lvDataSource.DeleteAllItems();
    int64_t selectedRow = -1;
    for (size_t i = 0; i < sources->m_vecSources.size(); ++i)
    {
        CDV_VrimTemplateDataSource* source = sources->m_vecSources[i];
        CDV_String description, sample;
        source->GetDescription(description);
        source->GetSample(sample);
        const char* texts[] = {source->GetName().GetBuffer(), VrimTemplateKindName(source->GetKind()),
                               description.GetBuffer(), sample.GetBuffer()};
        CDV_ListViewItem item;
        item.m_nMask = kDV_ListItemText | kDV_ListItemUserValue;
        // The row equals the place of the source in the list, and SelectRow depends on that when
        // it turns a row back into a source.
        item.m_nRow = static_cast<int64_t>(i);
        item.m_pUserValue = source;
        item.m_strText = texts[0];
        m_lvDataSource.InsertItem(item);
        // The source pointer is stored with column 0 alone; the other three columns set nothing
        // but their text.
        item.m_nMask = kDV_ListItemText;
        for (int64_t column = 1; column < 4; ++column)
        {
            item.m_nColumn = column;
            item.m_strText = texts[column];
            m_lvDataSource.SetItem(item);
        }
        // Rebuilding the rows loses the selection, so the selected source is found again by its
        // address, wherever it now stands.
        if (source == m_pSelected)
            selectedRow = static_cast<int64_t>(i);
    }
    if (selectedRow >= 0)
        m_lvDataSource.SetSelectedRows({selectedRow});
    // The Update button is not set here, so the methods that remove sources disable it themselves.
    m_buttonRemove.Enable(selectedRow >= 0);
    m_buttonRemoveAll.Enable(!sources->m_vecSources.empty());
}

void CDV_VrimTemplateDialog::SelectRow(int64_t row)
{
    CDV_VrimTemplateDataSourceList* sources = GetDataSources();
    // A row outside the list, such as the -1 for an empty selection, clears the selection. The
    // name field and the visible section then stay as they are.
    m_pSelected = sources && row >= 0 && row < static_cast<int64_t>(sources->m_vecSources.size())
                      ? sources->m_vecSources[static_cast<size_t>(row)]
                      : nullptr;
    if (m_pSelected)
    {
        m_editName.SetTextString(m_pSelected->GetName(), false);
        const int64_t index = VrimTemplateKindIndex(m_pSelected->GetKind());
        m_listType.SetCurSel(index);
        ShowDataSourceSection(index);
    }
    m_buttonRemove.Enable(m_pSelected != nullptr);
    m_buttonUpdate.Enable(m_pSelected != nullptr);
    // ShowDataSourceSection returns early when the index stays the same, so this call refills the
    // section when the new selection has the same kind as the last one.
    if (m_pCurrentSection)
        m_pCurrentSection->DataToControls();
}

int64_t CDV_VrimTemplateDialog::OnCommand(int64_t id, int64_t*)
{
    switch (id)
    {
    case kTagType:
    {
        const int64_t index = m_listType.GetCurSel();
        ShowDataSourceSection(index);
        // Update is offered while the chosen type is that of the selected source, since a source
        // keeps its kind for life.
        if (m_pSelected)
            m_buttonUpdate.Enable(m_pSelected->GetKind() == VrimTemplateIndexKind(index));
        return 1;
    }
    case kTagSources:
    {
        const std::vector<int64_t>& rows = m_lvDataSource.GetSelectedRows();
        // When several rows are selected, the first one counts.
        SelectRow(rows.empty() ? -1 : rows.front());
        return 1;
    }
    case kTagAdd: AddDataSource(); return 1;
    case kTagUpdate: UpdateDataSource(); return 1;
    case kTagRemove: RemoveDataSource(); return 1;
    case kTagRemoveAll: RemoveAllDataSources(); return 1;
    case kTagSave: SaveDataSources(); return 1;
    case kTagLoad: LoadDataSources(); return 1;
    case kDV_EndOK:
        ControlsToData();
        EndTemplateDialog(kDV_EndOK);
        return 1;
    default: return 0;
    }
}

void CDV_VrimTemplateDialog::SourcesChanged()
{
    m_bModified = 1;
}

// Reads the name field into the argument, which is filled even when the result is false. An update
// first asks with mustBeFree false, because the selected source's own name would count as used.
bool CDV_VrimTemplateDialog::TakeName(CDV_String& name, bool mustBeFree)
{
    m_editName.GetTextString(name);
    if (name.IsEmpty())
    {
        ShowMessageBoxId(this, kTemplateTitleId, kTemplateNameEmptyId);
        return false;
    }
    CDV_VrimTemplateDataSourceList* sources = GetDataSources();
    if (mustBeFree && sources && !sources->IsNameFree(name.GetBuffer()))
    {
        ShowMessageBoxId(this, kTemplateTitleId, kTemplateNameUsedId);
        return false;
    }
    return true;
}

void CDV_VrimTemplateDialog::AddDataSource()
{
    CDV_VrimTemplateDataSourceList* sources = GetDataSources();
    CDV_String name;
    if (!m_pCurrentSection || !sources || !TakeName(name, true))
        return;
    // The section reads its controls into a result first; when that fails the list is left
    // untouched.
    if (!m_pCurrentSection->ControlsToData() || !m_pCurrentSection->GetResult())
        return;
    // From here the dialog owns the source, until Add() accepts it; a refused one is deleted
    // below.
    CDV_VrimTemplateDataSource* source = m_pCurrentSection->TakeResult();
    source->SetName(name.GetBuffer());
    if (!sources->Add(source, false))
    {
        delete source;
        return;
    }
    // Set before the list is rebuilt, so that the new row comes up selected.
    m_pSelected = source;
    RefreshDataSourceList();
    m_pCurrentSection->OnSourceAdded();
    SourcesChanged();
}

void CDV_VrimTemplateDialog::UpdateDataSource()
{
    CDV_VrimTemplateDataSourceList* sources = GetDataSources();
    if (!m_pCurrentSection || !m_pSelected || !sources)
        return;
    if (!m_pCurrentSection->ControlsToData())
        return;
    // Unlike TakeResult in AddDataSource, this leaves the result with the section; its settings
    // are merely copied from it.
    CDV_VrimTemplateDataSource* made = m_pCurrentSection->GetResult();
    // Settings of another kind cannot be copied into the selected source, so they are added as a
    // new source, which needs a free name.
    if (!made || made->GetKind() != m_pSelected->GetKind())
    {
        AddDataSource();
        return;
    }
    CDV_String name;
    if (!TakeName(name, false))
        return;
    // An unchanged name skips the test for a free one, which it would fail against itself. The
    // std::string makes this a comparison of text and not of pointers.
    if (std::string(name.GetBuffer()) != m_pSelected->GetName().GetBuffer())
    {
        // The selected source takes part in the test: a change of letter case alone is refused.
        if (!TakeName(name, true))
            return;
        m_pSelected->SetName(name.GetBuffer());
    }
    // The object stays the same and just takes over the settings, so pointers to it, such as
    // m_pSelected, remain good.
    m_pSelected->CopySettings(made);
    RefreshDataSourceList();
    SourcesChanged();
    if (m_pDocument)
        m_pDocument->RefreshDataSourceBindings(false);
    VrimTemplateRefreshDataSourceChoices(m_pWorkspace);
}

void CDV_VrimTemplateDialog::RemoveDataSource()
{
    CDV_VrimTemplateDataSourceList* sources = GetDataSources();
    if (!m_pSelected || !sources)
        return;
    CDV_VrimTemplateDataSource* source = m_pSelected;
    // The source is marked and the document's bindings are refreshed while it is still in the
    // list. It leaves the list after that, and the pointer is not used again.
    source->MarkRemoved();
    if (m_pDocument)
        m_pDocument->RefreshDataSourceBindings(false);
    sources->RemoveSource(source);
    m_pSelected = nullptr;
    RefreshDataSourceList();
    m_buttonUpdate.Enable(false);
    SourcesChanged();
    VrimTemplateRefreshDataSourceChoices(m_pWorkspace);
}

void CDV_VrimTemplateDialog::RemoveAllDataSources()
{
    CDV_VrimTemplateDataSourceList* sources = GetDataSources();
    if (!sources)
        return;
    // Here the list is emptied before the bindings are refreshed, and the refresh gets true where
    // updating or removing one source passes false.
    sources->RemoveAll();
    if (m_pDocument)
        m_pDocument->RefreshDataSourceBindings(true);
    m_pSelected = nullptr;
    RefreshDataSourceList();
    m_buttonUpdate.Enable(false);
    SourcesChanged();
    VrimTemplateRefreshDataSourceChoices(m_pWorkspace);
}

bool CDV_VrimTemplateDialog::SaveDataSourcesTo(const CDV_Path& path)
{
    CDV_VrimTemplateDataSourceList* sources = GetDataSources();
    // Cleared first so that the number in the message comes from this attempt and not from an
    // earlier call. It stays 0 when the failure set no system error, for example without a list.
    errno = 0;
    if (sources && sources->WriteFile(path))
        return true;
    ShowMessageBoxId(this, kTemplateTitleId, kTemplateSaveFailedId, path.GetFileName().c_str(),
                     static_cast<long long>(errno));
    return false;
}

bool CDV_VrimTemplateDialog::LoadDataSourcesFrom(const CDV_Path& path)
{
    CDV_VrimTemplateDataSourceList* sources = GetDataSources();
    // A false result means that no source was added, so the rows need no refresh on this path.
    if (!sources || !sources->ReadFile(path))
    {
        ShowMessageBoxId(this, kTemplateTitleId, kTemplateLoadFailedId);
        return false;
    }
    RefreshDataSourceList();
    // Loaded sources may have brought CSV files with them, which the CSV section has to show in
    // its own list.
    if (m_SectionCsv)
        m_SectionCsv->RefreshFileList();
    SourcesChanged();
    return true;
}

void CDV_VrimTemplateDialog::SaveDataSources()
{
    // The chosen path arrives in OnSaveChosen through the handler, not as a result of this call.
    VrimShowTemplateFilePanel(true, "*.datasource", "Untitled.datasource", false, GetParentHandle(),
                              CDV_FileDialog::ResultHandler::Bind(this, &CDV_VrimTemplateDialog::OnSaveChosen));
}

void CDV_VrimTemplateDialog::OnSaveChosen(CDV_FileDialog* dialog)
{
    const CDV_Path chosen = VrimTakeChosenPath(dialog);
    // An empty path means that no file was chosen, and then nothing is written.
    if (!chosen.IsEmpty())
        SaveDataSourcesTo(chosen);
}

void CDV_VrimTemplateDialog::LoadDataSources()
{
    VrimShowTemplateFilePanel(false, "*.datasource", nullptr, true, GetParentHandle(),
                              CDV_FileDialog::ResultHandler::Bind(this, &CDV_VrimTemplateDialog::OnLoadChosen));
}

void CDV_VrimTemplateDialog::OnLoadChosen(CDV_FileDialog* dialog)
{
    const CDV_Path chosen = VrimTakeChosenPath(dialog);
    if (!chosen.IsEmpty())
        LoadDataSourcesFrom(chosen);
}

void CDV_VrimTemplateDialog::EndTemplateDialog(int64_t code)
{
    // Updating and removing refresh the workspace's choices at once, while adding and loading just
    // set the flag and rely on this refresh at the end.
    if (m_bModified)
        VrimTemplateRefreshDataSourceChoices(m_pWorkspace);
    EndDialog(code);
}

/*
 * Runs the publish window: a list, an output choice and three panes edit one CDV_VrimPublishData
 * job, which is then uploaded, written to a folder or saved as a project. m_data owns the items,
 * while m_selection, m_uploadSet and the list rows hold bare pointers to them. AddSelection shows
 * the usual order: store the panes, change m_data, rebuild the list, set the selection, refresh
 * the panes. Uploads go through m_pJob, and the dialog supplies its messages, progress window,
 * replace question and sign-in. A sign-in that an upload asked for starts that upload again.
 */
#include "online/CDV_VrimPublishDialog.h"

#include <algorithm>
#include <cstdio>

#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectGroup.h"
#include "document/CDV_VrimPage.h"
#include "document/selection/CDV_VrimSelection.h"
#include "foundation/CDV_Resources.h"
#include "foundation/CDV_String.h"
#include "foundation/CDV_TempFolder.h"
#include "foundation/CDV_XmlReader.h"
#include "foundation/CDV_XmlWriter.h"
#include "online/CDV_VrimOnlineAccount.h"
#include "online/CDV_VrimPublishItem.h"
#include "online/CDV_VrimPublishLoginDialog.h"
#include "online/CDV_VrimPublishProgressDialog.h"
#include "online/CDV_VrimPublishReplaceDialog.h"
#include "online/CDV_VrimPublishWindowHost.h"
#include "ui/CDV_FileDialogPanels.h"
#include "ui/CDV_MessageBox.h"
#include "ui/CDV_UiPeerRegistry.h"

namespace
{
const char* const kPublishCutTypeColumnTexts[] = {"Cut",  "Print+Cut",     "Pattern",        "Font", "Draw",
                                                  "Canvas", "Monogram Text", "Monogram Frame", "Box"};

const char* PublishCutTypeColumnText(int32_t type)
{
    // The bound 9 is the size of the table above and must grow with it: type 0 gives "Cut", 8
    // gives "Box", 9 and negative values give "Unknown".
    return type >= 0 && type < 9 ? kPublishCutTypeColumnTexts[type] : "Unknown";
}

std::string PublishDialogText(int id)
{
    CDV_String text(id);
    return text.GetBuffer() ? text.GetBuffer() : "";
}

// Empty when there is no temporary folder; callers test IsEmpty before they use the path.
CDV_Path PublishTempChild(const char* name)
{
    std::string base;
    CDV_Path out;
    if (GetProgramTempFolder(base))
        out.SetChildPath(name, CDV_Path(base));
    return out;
}

// Chooses a file to write with a save panel; empty when cancelled.
std::string ChoosePublishSaveFile(const std::string& defaultName, bool allFiles)
{
    std::unique_ptr<CDV_FilePanel> panel = CreateFilePanel();
    if (!panel)
        return std::string();
    CDV_FilePanelRequest request;
    request.m_Kind = CDV_FilePanelKind::Save;
    request.m_strName = defaultName;
    CDV_FilePanelFormat format;
    format.m_vExtensions = {"vrimproj"};
    request.m_vFormats.push_back(format);
    if (allFiles)
    {
        CDV_FilePanelFormat any;
        any.m_strDescription = "All Files";
        any.m_bAnyType = true;
        request.m_vFormats.push_back(any);
    }
    CDV_FilePanelAnswer answer;
    if (!panel->Run(request, answer) || !answer.m_bConfirmed || answer.m_vPaths.empty())
        return std::string();
    return answer.m_vPaths.front();
}
}  // namespace

bool InstallPublishDialogWindows()
{
    bool all = InstallPublishWindows();
    // The call stands left of &&, so an earlier failure does not keep the later classes from being
    // declared; the result is true only if all of them worked.
    all = DeclareNativeControllerClass(kVrimPublishWindowClass, CDV_ControllerKind::Window) && all;
    all = DeclareNativeControllerClass(kVrimPublishExtraNameWindowClass, CDV_ControllerKind::Window) && all;
    for (const char* pane : {kVrimPublishInfoViewClass, kVrimPublishImagesViewClass, kVrimPublishInstructionsViewClass,
                             kVrimPublishExtrasViewClass})
        all = DeclareNativeControllerClass(pane, CDV_ControllerKind::Pane) && all;
    return all;
}

void CDV_VrimPublishWindowHost::RunLoginDialog(CDV_VrimPublishLoginDialog* dialog)
{
    if (dialog)
        dialog->DoModal(GetAppInstance(), kVrimPublishLoginLayoutName, GetMainWindow(), kVrimPublishLoginDialogId,
                        nullptr);
}

// Returns a new object that belongs to the caller, or null when there is no page, no selection or,
// for a single object, no copy. A single object is copied as it is; several become children of a
// new group in page order, so m_nOrder 7, 2, 5 gives 2, 5, 7.
CDV_VrimObject* CopyPageSelectionForPublish(CDV_VrimPage* page)
{
    if (!page || !page->GetSelection())
        return nullptr;
    // The sort below reads m_nOrder, so the numbering has to be renewed first.
    page->RenumberObjects();
    std::vector<CDV_VrimObject*> objects = page->GetSelection()->GetObjects();
    if (objects.empty())
        return nullptr;
    std::stable_sort(objects.begin(), objects.end(),
                     [](const CDV_VrimObject* a, const CDV_VrimObject* b) { return a->m_nOrder < b->m_nOrder; });
    auto copyOf = [](CDV_VrimObject* object) -> CDV_VrimObject* {
        const CDV_VrimPublishHooks& hooks = GetPublishHooks();
        return hooks.copyObject ? hooks.copyObject(object) : object->Clone(1, 0xFFFF);
    };
    if (objects.size() == 1)
        return copyOf(objects.front());
    auto* group = new CDV_VrimObjectGroup();
    group->SetName("<Group>");
    // An object that cannot be copied is left out; the group is still returned.
    for (CDV_VrimObject* object : objects)
        if (CDV_VrimObject* copy = copyOf(object))
            group->AddChild(copy);
    return group;
}

// ============================== The dialog ==============================

CDV_VrimPublishDialog::CDV_VrimPublishDialog(CDV_VrimPublishWindowHost* host)
    : CDV_VrimOnlineAccountErrorHandler(host ? host->GetMainWindow() : nullptr),
      m_infoPane(this),
      m_imagesPane(this),
      m_instructionsPane(this),
      m_pHost(host),
      m_helpWindow(host)
{
    // The job gets the session of the account at hand when the dialog is built; without a host or
    // account it gets null.
    CDV_VrimOnlineAccount* account = Account();
    m_pJob = std::make_unique<CDV_VrimPublishUploadJob>(this, &m_data, account ? account->GetSession() : nullptr);
}

CDV_VrimPublishDialog::~CDV_VrimPublishDialog()
{
    // The job holds pointers to this dialog and to m_data, so it goes first, while both are still
    // whole.
    m_pJob.reset();
    m_pProgress.reset();
}

CDV_VrimOnlineAccount* CDV_VrimPublishDialog::Account() const { return m_pHost ? m_pHost->GetFirstAccount() : nullptr; }

std::string CDV_VrimPublishDialog::GetInstallationId() { return m_pHost ? m_pHost->GetInstallationId() : std::string(); }

bool CDV_VrimPublishDialog::OnInitDialog()
{
    CDV_Path resources(GetResourceFolderPath());
    CDV_Path hints;
    hints.SetChildPath("Hints", resources);
    m_hintsFolder.SetChildPath("Publish", hints);
    m_previewImage = PublishTempChild("pubpreview.png");
    m_instructionsFolder = PublishTempChild("_test_publish");
    if (!m_instructionsFolder.IsEmpty())
        m_instructionsFolder.CreateFolderIfMissing();

    AttachControl(DV_FourCC("sHel"), &m_staticHello);
    AttachControl(DV_FourCC("sLog"), &m_linkLogin);
    m_linkLogin.GetClickEvent().AddHandler(
        TDV_EventHandler<CDV_ControlStaticLink*>::Bind(this, &CDV_VrimPublishDialog::OnLinkClicked));
    AttachControl(DV_FourCC("bMnu"), &m_buttonMenu);
    m_menuSave.AttachToDialog(GetAppInstance(), "IDR_MENU_PUBLISH_SAVE", this);
    AttachControl(DV_FourCC("bExp"), &m_buttonExport);
    m_buttonExport.Show(false);
    AttachControl(DV_FourCC("mOut"), &m_comboOutput);
    m_comboOutput.AddString("Individual Files");
    m_comboOutput.AddString("Collection");
    m_comboOutput.SetCurSel(0);
    AttachControl(DV_FourCC("cBnd"), &m_checkBundle);
    m_checkBundle.Show(false);
    AttachControl(DV_FourCC("lvFl"), &m_listItems);
    // Pairs of string id and column width, in column order; RebuildList addresses the cells by the
    // same column index.
    const int headers[6][2] = {{1216, 280}, {1221, 120}, {1219, 280}, {1227, 120}, {1228, 120}, {1229, 120}};
    for (int i = 0; i < 6; ++i)
        m_listItems.InsertColumn(i, PublishDialogText(headers[i][0]).c_str(), headers[i][1], 0);
    // From here on a change of rows reaches OnListSelectionChanged, which stores the panes and
    // refills m_selection.
    m_listItems.SetSelectionHandler([this] { OnListSelectionChanged(); });
    AttachControl(DV_FourCC("bAds"), &m_buttonAddSelection);
    AttachControl(DV_FourCC("bAdf"), &m_buttonAddFiles);
    AttachControl(DV_FourCC("bRem"), &m_buttonRemove);
    AttachControl(DV_FourCC("bRma"), &m_buttonRemoveAll);
    AttachControl(DV_FourCC("bUps"), &m_buttonUploadSelected);
    AttachControl(DV_FourCC("bUpl"), &m_buttonUploadAll);
    AttachControl(DV_FourCC("tbPf"), &m_tab);
    m_infoPane.CreateChildFromNib(GetAppInstance(), kVrimPublishInfoViewClass, DV_FourCC("vInf"), nullptr, this,
                                  kVrimPublishInfoPaneId, true);
    m_imagesPane.CreateChildFromNib(GetAppInstance(), kVrimPublishImagesViewClass, DV_FourCC("vImg"), nullptr, this,
                                    kVrimPublishImagesPaneId, true);
    m_instructionsPane.CreateChildFromNib(GetAppInstance(), kVrimPublishInstructionsViewClass, DV_FourCC("vIns"),
                                          nullptr, this, kVrimPublishInstructionsPaneId, true);
    m_tab.AddPageId(&m_infoPane, "vInf", 1192);
    m_tab.AddPageId(&m_imagesPane, "vImg", 1228);
    m_tab.AddPageId(&m_instructionsPane, "vIns", 1229);
    m_tab.SetCurSel(0);
    AttachControl(DV_FourCC("uHlp"), &m_webHelp);
    ShowGreeting();
    m_bOpen = true;
    // Runs once the controls, columns and panes exist, since it fills them.
    DataToControls();
    CDV_Path index;
    index.SetChildPath("index.html", m_hintsFolder);
    // A missing help page leaves the help view as it is and does not stop the dialog from opening.
    if (index.FileExists())
        m_webHelp.LoadFile(index);
    return true;
}

void CDV_VrimPublishDialog::ShowGreeting()
{
    CDV_VrimOnlineAccount* account = Account();
    // A missing account, a null name and an empty name all count as not signed in.
    const char* name = account ? account->GetUserName().GetBuffer() : nullptr;
    if (!name || !*name)
    {
        m_staticHello.SetNativeText("[Not logged in]", true);
        m_linkLogin.SetText("Sign in", true);
        return;
    }
    char text[256];
    // snprintf cuts a long name: 255 characters fit, 4 of them "Hi, ", which leaves 251 bytes for
    // the name.
    std::snprintf(text, sizeof text, "Hi, %s", name);
    m_staticHello.SetNativeText(text, true);
}

// Brings the controls in line with m_data and m_selection. The list comes before the buttons,
// because the remove-all button depends on the row count.
void CDV_VrimPublishDialog::DataToControls()
{
    m_comboOutput.SetCurSel(m_data.m_nOutputType);
    m_checkBundle.SetCheck(m_data.m_bBundle);
    RebuildList();
    RefreshPanes();
    m_buttonRemove.Enable(m_selection.GetCount() > 0);
    m_buttonRemoveAll.Enable(m_listItems.GetItemCount() > 0);
    m_buttonUploadSelected.Enable(m_data.m_nOutputType == kPublishOutputIndividual);
}

// Writes one row per item in job order, so a row number is also an index into m_data;
// OnListSelectionChanged, SelectItemRow and MoveSelected rely on that. Rows that were selected
// before are not selected again here.
void CDV_VrimPublishDialog::RebuildList()
{
    m_listItems.DeleteAllItems();
    int64_t number = 0;
    for (int64_t i = 0; i < m_data.GetItemCount(); ++i)
    {
        CDV_VrimPublishItem* item = m_data.GetEntryAt(i);
        CDV_ListViewItem row;
        row.m_nMask = kDV_ListItemUserValue;
        row.m_nRow = m_listItems.GetItemCount();
        row.m_pUserValue = item;
        const int64_t at = m_listItems.InsertItem(row);
        std::string title = item->m_strTitle.GetBuffer() ? item->m_strTitle.GetBuffer() : "";
        // Numbers run over the collection's members only: the collection entry keeps its plain
        // title and the other rows become "1. Rose", "2. Tulip" behind a tab.
        if (m_data.m_nOutputType == kPublishOutputCollection && !item->IsCollection())
            title = "\t" + std::to_string(++number) + ". " + title;
        SetPublishListCell(m_listItems, at, 0, title);
        SetPublishListCell(m_listItems, at, 1, PublishCutTypeColumnText(item->m_nCutType));
        SetPublishListCell(m_listItems, at, 2, item->m_strCategory.GetBuffer() ? item->m_strCategory.GetBuffer() : "");
        std::string price;
        // The price is kept in hundredths: 0 shows "Free", 250 shows "2.50", and a negative price
        // leaves the cell empty.
        if (item->m_nPrice == 0)
            price = "Free";
        else if (item->m_nPrice > 0)
        {
            char text[32];
            std::snprintf(text, sizeof text, "%0.2f", static_cast<double>(item->m_nPrice) / 100.0);
            price = text;
        }
        SetPublishListCell(m_listItems, at, 3, price);
        SetPublishListCell(m_listItems, at, 4, std::to_string(item->GetPreviewImageCount()));
    }
    m_buttonRemoveAll.Enable(m_listItems.GetItemCount() > 0);
}

std::vector<int64_t> CDV_VrimPublishDialog::SelectedRows(int64_t limit) const
{
    std::vector<int64_t> rows = m_listItems.GetSelectedRows();
    // Sorted before the cut, so the lowest rows are kept: {5, 1, 3} with limit 1 gives {1}.
    std::sort(rows.begin(), rows.end());
    if (static_cast<int64_t>(rows.size()) > limit)
        rows.resize(static_cast<size_t>(limit));
    return rows;
}

void CDV_VrimPublishDialog::SelectRows(const std::vector<int64_t>& rows) { m_listItems.SetSelectedRows(rows); }

void CDV_VrimPublishDialog::RebuildListKeepSelection()
{
    // Rows are restored by number, not by item, so this suits changes that leave the order and
    // count of items alone.
    std::vector<int64_t> rows = SelectedRows(kVrimPublishMaxSelectedRows);
    RebuildList();
    SelectRows(rows);
}

void CDV_VrimPublishDialog::SelectItemRow(CDV_VrimPublishItem* item)
{
    const int64_t row = m_data.IndexOfEntry(item);
    SelectRows(row >= 0 ? std::vector<int64_t>{row} : std::vector<int64_t>{});
}

void CDV_VrimPublishDialog::RefreshPanes()
{
    // The temporary preview image belongs to a single selected item, so it is removed when none or
    // several are selected, before the panes are refreshed.
    if (m_selection.GetCount() != 1 && !m_previewImage.IsEmpty() && m_previewImage.FileExists())
        m_previewImage.DeleteFile();
    m_infoPane.DataToControls();
    m_imagesPane.DataToControls();
    m_instructionsPane.DataToControls();
}

bool CDV_VrimPublishDialog::CommitPanes(bool showMessages)
{
    m_data.SetBundle(false);
    // The || stops at the first pane that refuses, so the panes after it are then not stored.
    if (!m_infoPane.ControlsToData(showMessages) || !m_imagesPane.ControlsToData(showMessages) ||
        !m_instructionsPane.ControlsToData())
        return false;
    m_data.ApplyIndividualPurchase();
    return true;
}

void CDV_VrimPublishDialog::OnListSelectionChanged()
{
    // Stores the edits while m_selection still names the items they belong to. The result is
    // ignored: a refused value does not hold back the new selection.
    CommitPanes(false);
    const std::vector<int64_t> rows = SelectedRows(kVrimPublishMaxSelectedRows);
    m_buttonRemove.Enable(!rows.empty());
    m_selection.Clear();
    for (int64_t row : rows)
        m_selection.Add(m_data.GetEntryAt(row));
    RefreshPanes();
}

void CDV_VrimPublishDialog::OnOutputChanged()
{
    CommitPanes(false);
    // Leaving the collection type deletes the collection entry, which m_selection may point to; so
    // the selection is emptied and the panes let go of it before SetOutputType.
    m_selection.Clear();
    RefreshPanes();
    const int64_t type = m_comboOutput.GetCurSel();
    // Combo entry 1 is "Collection"; anything else, also no choice, means individual files.
    m_data.SetOutputType(type == 1 ? kPublishOutputCollection : kPublishOutputIndividual);
    if (m_data.m_nOutputType == kPublishOutputIndividual)
        m_checkBundle.Show(false);
    m_buttonUploadSelected.Enable(m_data.m_nOutputType == kPublishOutputIndividual);
    RebuildList();
    SelectRows(m_listItems.GetItemCount() > 0 ? std::vector<int64_t>{0} : std::vector<int64_t>{});
    OnListSelectionChanged();
}

void CDV_VrimPublishDialog::AddSelection()
{
    CDV_VrimPage* page = m_pHost ? m_pHost->GetCurrentPage() : nullptr;
    if (!page)
        return;
    // Called one by one instead of through CommitPanes, so a pane that refuses does not keep the
    // next from being stored.
    m_infoPane.ControlsToData(false);
    m_imagesPane.ControlsToData(false);
    m_instructionsPane.ControlsToData();
    CDV_VrimObject* copy = CopyPageSelectionForPublish(page);
    if (!copy)
    {
        ShowMessageBoxId(nullptr, 10000, 3106);
        return;
    }
    CDV_VrimPublishItem* item = m_data.AddItemFromObject(copy);
    if (!item)
    {
        delete copy;
        return;
    }
    // Does nothing unless the job has a collection entry, whose preview is made anew now that the
    // items have changed.
    m_data.RefreshCollectionPreview();
    RebuildList();
    m_selection.Clear();
    m_selection.Add(item);
    SelectItemRow(item);
    m_buttonRemove.Enable(m_data.IndexOfEntry(item) >= 0);
    RefreshPanes();
}

void CDV_VrimPublishDialog::AddFiles()
{
    const std::vector<std::string> files =
        ChoosePublishFiles("", true,
                           {{"Readable Files", {"svg", "svgz", "ai", "eps", "pdf", "mtc", "bmp", "gif", "jpg", "png", "ttf"}},
                            {"", {"svg"}},
                            {"", {"svgz"}},
                            {"", {"ai"}},
                            {"", {"eps"}},
                            {"", {"pdf"}},
                            {"", {"mtc"}},
                            {"", {"bmp"}},
                            {"", {"gif"}},
                            {"", {"jpg"}},
                            {"", {"png"}},
                            {"", {"ttf"}}});
    if (files.empty())
        return;
    m_infoPane.ControlsToData(false);
    m_imagesPane.ControlsToData(false);
    m_instructionsPane.ControlsToData();
    std::vector<CDV_VrimPublishItem*> added;
    CDV_VrimPublishItem* last = nullptr;
    for (const std::string& file : files)
    {
        last = m_data.AddItemFromFile(CDV_Path(file));
        // A refused file gives null and is left out; the others are still added.
        if (last)
            added.push_back(last);
    }
    m_data.RefreshCollectionPreview();
    RebuildList();
    m_selection.Clear();
    for (CDV_VrimPublishItem* item : added)
        m_selection.Add(item);
    SelectItemRow(last);
    m_buttonRemove.Enable(last != nullptr);
    RefreshPanes();
}

void CDV_VrimPublishDialog::RemoveSelected()
{
    const std::vector<int64_t> rows = SelectedRows(kVrimPublishMaxSelectedRows);
    if (rows.empty())
        return;
    char text[256];
    std::snprintf(text, sizeof text, "Are you sure you want to Remove %d Files", static_cast<int>(rows.size()));
    if (!ConfirmPublishAction("Remove", text))
        return;
    // Every selected row goes (up to the 512 the selection holds), as the question said.
    m_selection.Clear();
    // With an empty m_selection the panes drop the items before RemoveItems deletes them.
    RefreshPanes();
    m_data.RemoveItems(static_cast<int64_t>(rows.size()), rows.data());
    m_comboOutput.SetCurSel(m_data.m_nOutputType);
    m_data.RefreshCollectionPreview();
    RebuildList();
    // Row 0 becomes the new selection, both in m_selection and in the list, so that the panes have
    // something to show.
    if (m_listItems.GetItemCount() > 0)
    {
        m_selection.Add(m_data.GetEntryAt(0));
        SelectRows({0});
    }
    else
        SelectRows({});
    RefreshPanes();
    m_buttonRemove.Enable(!m_listItems.GetSelectedRows().empty());
}

void CDV_VrimPublishDialog::RemoveAll()
{
    if (!ConfirmPublishAction("Remove All", "Are you sure you want to Remove All Files"))
        return;
    m_selection.Clear();
    // Also removes the collection entry, which RemoveItems spares, and sets the type back to
    // individual, so the combo box has to follow.
    m_data.RemoveAllItems();
    m_comboOutput.SetCurSel(m_data.m_nOutputType);
    RefreshPanes();
    RebuildList();
    m_buttonRemove.Enable(false);
}

void CDV_VrimPublishDialog::MoveSelected(bool up)
{
    // Only one row moves at a time: the lowest of those selected.
    const std::vector<int64_t> rows = SelectedRows(1);
    if (rows.empty())
        return;
    const int64_t row = rows.front();
    if (!(up ? m_data.MoveItemUp(row) : m_data.MoveItemDown(row)))
        return;
    RebuildList();
    // The mark follows the item: row 3 moved up is selected as row 2. m_selection needs no change,
    // since the swap moves the owning pointers and the item keeps its address.
    SelectRows({up ? row - 1 : row + 1});
}

void CDV_VrimPublishDialog::ReplaceDesignFromFile()
{
    CDV_VrimPublishItem* item = m_selection.GetSingleIndividual();
    if (!item)
        return;
    const std::vector<std::string> files = ChoosePublishFiles(
        "", false,
        {{"", {"svg"}}, {"", {"svgz"}}, {"", {"ai"}}, {"", {"eps"}}, {"", {"mtc"}}, {"", {"pdf"}}, {"All Files", {}}});
    if (files.empty())
        return;
    if (!item->SetSourceFile(CDV_Path(files.front())))
    {
        ShowMessageBoxId(nullptr, 10000, 3104);
        return;
    }
    m_data.RefreshCollectionPreview();
    RebuildList();
    SelectItemRow(item);
    RefreshPanes();
}

void CDV_VrimPublishDialog::ReplaceDesignFromSelection()
{
    CDV_VrimPublishItem* item = m_selection.GetSingleIndividual();
    if (!item)
        return;
    CDV_VrimObject* copy = CopyPageSelectionForPublish(m_pHost ? m_pHost->GetCurrentPage() : nullptr);
    if (!copy)
        return;
    // A refused copy is still owned here and must be deleted; an accepted one belongs to the item.
    if (!item->SetSourceObject(copy))
    {
        delete copy;
        ShowMessageBoxId(nullptr, 10000, 3104);
        return;
    }
    m_data.RefreshCollectionPreview();
    RebuildList();
    SelectItemRow(item);
    RefreshPanes();
}

void CDV_VrimPublishDialog::StartUpload(bool selectedOnly)
{
    // Here the panes may report bad values, and a refusal stops the upload.
    if (!CommitPanes(true))
        return;
    // The flag is set on every item; m_uploadSet is what narrows the upload to the selected ones.
    m_data.SetUploadForAll(true);
    m_uploadSet.Clear();
    if (selectedOnly)
        m_uploadSet.CopyFrom(m_selection);
    else
        for (int64_t i = 0; i < m_data.GetItemCount(); ++i)
            m_uploadSet.Add(m_data.GetEntryAt(i));
    if (!m_pJob->ValidateForUpload(m_uploadSet))
        return;
    // Kept along with m_uploadSet, so OnLoginResult can start the same upload again after a
    // sign-in.
    m_bSelectedOnly = selectedOnly;
    m_pJob->StartUpload(&m_uploadSet, false, selectedOnly);
}

// Puts the whole job into m_uploadSet, whatever is selected, and has m_pJob write it to disk.
// kPublishJobTestFlags uses a fixed temporary folder and passes on the account's user name; other
// flags ask for a folder and pass on a fixed name.
void CDV_VrimPublishDialog::WriteLocal(int64_t flags)
{
    if (!CommitPanes(true))
        return;
    m_data.SetUploadForAll(true);
    m_uploadSet.Clear();
    for (int64_t i = 0; i < m_data.GetItemCount(); ++i)
        m_uploadSet.Add(m_data.GetEntryAt(i));
    if (!m_pJob->ValidateForUpload(m_uploadSet))
        return;
    CDV_VrimOnlineAccount* account = Account();
    if (flags == kPublishJobTestFlags)
    {
        CDV_Path folder = PublishTempChild("dtest");
        if (folder.IsEmpty())
            return;
        // Files of an earlier test must not mix with the new ones, so the folder is emptied before
        // it is used again.
        if (folder.FolderExists())
            CDV_VrimPublishUploadJob::CleanPackageFolder(folder);
        folder.CreateFolderIfMissing();
        m_pJob->WriteLocal(&m_uploadSet, folder, flags, account ? account->GetUserName() : CDV_String(""));
        return;
    }
    std::unique_ptr<CDV_FilePanel> panel = CreateFilePanel();
    if (!panel)
        return;
    CDV_FilePanelRequest request;
    request.m_Kind = CDV_FilePanelKind::Folder;
    CDV_FilePanelAnswer answer;
    if (!panel->Run(request, answer) || !answer.m_bConfirmed || answer.m_vPaths.empty())
        return;
    CDV_Path folder(answer.m_vPaths.front());
    if (!folder.FolderExists())
        return;
    m_pJob->WriteLocal(&m_uploadSet, folder, flags, CDV_String("Vandrel"));
}

int64_t CDV_VrimPublishDialog::OnCommand(int64_t id, int64_t*)
{
    switch (id)
    {
    case DV_FourCC("bMnu"):
        m_menuSave.TrackPopupMenu(0, m_buttonMenu.GetHeight(), CDV_Menu::Listener::Bind(this, &CDV_VrimPublishDialog::OnMenuChosen),
                                  0, m_buttonMenu.GetNativeView(), nullptr);
        return 1;
    case DV_FourCC("bAdf"): AddFiles(); return 1;
    case DV_FourCC("bAds"): AddSelection(); return 1;
    case DV_FourCC("bDwn"): MoveSelected(false); return 1;
    case DV_FourCC("bUpp"): MoveSelected(true); return 1;
    case DV_FourCC("bExp"): WriteLocal(kPublishJobExportFlags); return 1;
    case DV_FourCC("bRem"): RemoveSelected(); return 1;
    case DV_FourCC("bRma"): RemoveAll(); return 1;
    case DV_FourCC("bTst"): WriteLocal(kPublishJobTestFlags); return 1;
    case DV_FourCC("bUpl"): StartUpload(false); return 1;
    case DV_FourCC("bUps"): StartUpload(true); return 1;
    case DV_FourCC("cBnd"): m_data.SetBundle(m_checkBundle.GetCheck() == 1); return 1;
    case DV_FourCC("mOut"): OnOutputChanged(); return 1;
    case DV_FourCC("not!"): ShowWindow(false); return 1;
    case DV_FourCC("mPBn"):
    case DV_FourCC("mPBo"):
    case DV_FourCC("mPBs"):
    case DV_FourCC("mPBv"): OnMenuCommand(id); return 1;
    default: return 0;
    }
}

bool CDV_VrimPublishDialog::OnClose()
{
    // The window stays alive: the list, the project and the sign-in state wait for the next time.
    m_helpWindow.ShowWindow(false);
    ShowWindow(false);
    return true;
}

void CDV_VrimPublishDialog::OnMenuCommand(int64_t id)
{
    if (id == DV_FourCC("mPBn"))
    {
        Activate();
        // The box and GetAlertAnswerCode must get the same style, since the code of button 0 is
        // looked up for that style.
        constexpr uint64_t kStyle = 528;
        CDV_MessageBox box(nullptr, kStyle, nullptr, nullptr);
        box.ShowId(10500, 10501, "Untitled");
        // There are three ways out: cancel changes nothing, button 0 saves first, and any other
        // answer drops the project unsaved.
        if (box.m_nAnswer == kDV_EndCancel)
            return;
        if (box.m_nAnswer == GetAlertAnswerCode(kStyle, 0))
        {
            // A save that did not happen (refused or cancelled) keeps the project.
            if (SaveProject())
                NewProject();
            return;
        }
        NewProject();
        return;
    }
    if (id == DV_FourCC("mPBo"))
    {
        const std::vector<std::string> files = ChoosePublishFiles("", false, {{"", {"vrimproj"}}});
        if (!files.empty())
            OpenProject(CDV_Path(files.front()));
        return;
    }
    if (id == DV_FourCC("mPBs"))
        SaveProject();
    else if (id == DV_FourCC("mPBv"))
        SaveProjectAs();
}

void CDV_VrimPublishDialog::NewProject()
{
    // Reset deletes the items, so m_selection points at nothing valid until it is cleared; no line
    // in between may read it.
    m_data.Reset();
    m_projectPath = CDV_Path();
    m_selection.Clear();
    RefreshPanes();
    RebuildList();
    DataToControls();
}

bool CDV_VrimPublishDialog::SaveProject()
{
    if (!CommitPanes(false))
        return false;
    // A known file that still exists is overwritten without a question; if it was moved or
    // deleted, the panel asks for a new place.
    if (!m_projectPath.IsEmpty() && m_projectPath.FileExists())
        return WriteProject(m_projectPath);
    const std::string file = ChoosePublishSaveFile("Untitled.vrimproj", false);
    // Cancel gives false, which keeps OnMenuCommand from starting a new project.
    return !file.empty() && WriteProject(CDV_Path(file));
}

bool CDV_VrimPublishDialog::SaveProjectAs()
{
    if (!CommitPanes(false))
        return false;
    const bool named = !m_projectPath.IsEmpty() && m_projectPath.FileExists();
    const std::string file = ChoosePublishSaveFile(named ? m_projectPath.GetFileName() : "Untitled.vrimproj", true);
    return !file.empty() && WriteProject(CDV_Path(file));
}

bool CDV_VrimPublishDialog::WriteProject(const CDV_Path& path)
{
    CDV_FileTypeInfo options;
    InitFileTypeInfo(options);
    CDV_XmlWriter writer;
    if (!writer.Open(path, options, true))
    {
        ShowMessageBoxId(nullptr, 10000, 10506, path.GetPathString().c_str(), 0LL);
        return false;
    }
    // The version has to match what WriteXml writes: for 1.1 GetObjectReadMode returns 1 when the
    // file is read, for 1.0 it returns 0.
    writer.WriteString("<vrim_publish version_major=\"1\" version_minor=\"1\" >\n");
    m_data.WriteXml(writer);
    writer.WriteString("</vrim_publish>\n");
    if (!writer.Close())
    {
        ShowMessageBoxId(nullptr, 10000, 10506, path.GetPathString().c_str(), 0LL);
        return false;
    }
    // Changed only after a complete write, so a failed Save As leaves the project tied to its old
    // file.
    m_projectPath = path;
    return true;
}

bool CDV_VrimPublishDialog::OpenProject(const CDV_Path& path)
{
    // Runs before the file is looked at, so a failed open leaves an empty job rather than the old
    // one.
    NewProject();
    if (!path.FileExists())
    {
        ShowMessageBoxId(nullptr, 10000, 10503, path.GetPathString().c_str());
        return false;
    }
    CDV_XmlReader reader;
    CDV_XmlNode root;
    if (!reader.OpenFile(path) || !reader.GetRootElement(root))
    {
        ShowMessageBoxId(nullptr, 10000, 10504);
        return false;
    }
    CDV_XmlNodeList children;
    root.GetChildren(children);
    for (int i = 0; i < children.GetCount(); ++i)
    {
        CDV_XmlNode child;
        std::string name;
        if (!children.GetItem(i, child) || !child.GetName(name) || name != "vrim_publish")
            continue;
        CDV_XmlAttributeList attributes;
        // The version goes into m_data before ReadXml, because GetObjectReadMode takes the mode
        // for the items' objects from it.
        if (child.GetAttributes(attributes))
        {
            CDV_XmlNode value;
            if (attributes.GetAttribute("version_major", value))
                m_data.m_nVersionMajor = static_cast<int64_t>(value.GetUIntValue(1));
            if (attributes.GetAttribute("version_minor", value))
                m_data.m_nVersionMinor = static_cast<int64_t>(value.GetUIntValue(0));
        }
        CDV_XmlNodeList inner;
        child.GetChildren(inner);
        for (int j = 0; j < inner.GetCount(); ++j)
        {
            CDV_XmlNode element;
            std::string innerName;
            if (inner.GetItem(j, element) && element.GetName(innerName) && innerName == "vrim_publish_data")
            {
                // Only the first vrim_publish_data element is read; a project without one opens as
                // an empty job.
                m_data.ReadXml(element);
                break;
            }
        }
        DataToControls();
        return true;
    }
    ShowMessageBoxId(nullptr, 10000, 10505, path.GetPathString().c_str());
    return false;
}

// ============================== Sign-in ==============================

void CDV_VrimPublishDialog::OnSignInLink()
{
    // Signing in through the link is no retry, so this dialog's mark for one is dropped.
    m_bLoginRetry = false;
    RequestLoginDialog(0);
}

void CDV_VrimPublishDialog::ShowLoginDialog()
{
    CDV_VrimOnlineAccount* account = Account();
    if (!m_pHost || !account)
        return;
    auto dialog = std::make_unique<CDV_VrimPublishLoginDialog>(m_pHost->GetMainWindow(), account);
    // Bound before the dialog runs: RunLoginDialog is modal, and the result can arrive while it is
    // open. The local unique_ptr keeps the dialog alive until that call returns.
    dialog->ResultEvent.AddHandler(TDV_EventHandler<long>::Bind(this, &CDV_VrimPublishDialog::OnLoginResult));
    m_pHost->RunLoginDialog(dialog.get());
}

void CDV_VrimPublishDialog::OnLoginResult(long code)
{
    CDV_VrimOnlineAccount* account = Account();
    // The handlers come off whatever the code is, so a later sign-in does not meet them again.
    if (account)
        account->GetSession()->LoginEvent.RemoveAllHandlers(true);
    // 0 means signed in; other codes leave the greeting and a waiting upload as they are.
    if (code != 0)
        return;
    ShowGreeting();
    m_linkLogin.SetText("Not you? Sign in", true);
    if (m_bLoginRetry || m_pJob->m_bLoginRetry)
    {
        // Both marks are cleared before the upload starts. The upload may ask for a sign-in again
        // and set a mark, which clearing afterwards would lose.
        m_bLoginRetry = false;
        m_pJob->m_bLoginRetry = false;
        m_pJob->StartUpload(&m_uploadSet, false, m_bSelectedOnly);
    }
}

// ============================== The upload job's host ==============================

void CDV_VrimPublishDialog::ShowMessage(const std::string& title, const std::string& text)
{
    // The text goes through "%s", so a percent sign in it is printed and not read as a format.
    ShowMessageBox(nullptr, title.c_str(), "%s", text.c_str());
}

void CDV_VrimPublishDialog::RunProgressWindow(const std::function<void(CDV_VrimPublishProgress*)>& start)
{
    // Replaces the window of an earlier run; the member keeps the new one alive after DoModal
    // returns.
    m_pProgress = std::make_unique<CDV_VrimPublishProgressDialog>(start);
    m_pProgress->SetCancelAllowed(true);
    m_pProgress->DoModal(GetAppInstance(), kVrimPublishProgressWindowClass, nullptr, kVrimPublishProgressDialogId,
                         nullptr);
}

bool CDV_VrimPublishDialog::AskReplace(const std::vector<int64_t>& existing)
{
    CDV_VrimPublishReplaceDialog replace(&m_data, &m_uploadSet.m_vecItems, existing);
    return replace.DoModal(GetAppInstance(), kVrimPublishReplaceWindowClass, nullptr, 2191, nullptr) == kDV_EndOK;
}

void CDV_VrimPublishDialog::RequestLogin()
{
    // The opposite of OnSignInLink: the upload asked for this sign-in, so OnLoginResult is told to
    // start it again.
    m_bLoginRetry = true;
    RequestLoginDialog(0);
}

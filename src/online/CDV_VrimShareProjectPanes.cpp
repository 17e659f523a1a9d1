#include "online/internal/CDV_VrimShareProjectPanes.h"

#include <algorithm>

#include "foundation/CDV_String.h"
#include "online/CDV_VrimPublishPanes.h"
#include "online/CDV_VrimShareProjectDialog.h"
#include "projectfile/CDV_VrimProjectNotes.h"
#include "ui/CDV_MessageBox.h"
#include "ui/CDV_UiTypes.h"

namespace
{
int64_t FirstShareRow(const CDV_ControlListView& list)
{
    const std::vector<int64_t>& rows = list.GetSelectedRows();
    return rows.empty() ? -1 : rows.front();
}

int64_t AddShareRow(CDV_ControlListView& list, void* value)
{
    CDV_ListViewItem row;
    row.m_nMask = kDV_ListItemUserValue;
    row.m_nRow = list.GetItemCount();
    row.m_pUserValue = value;
    return list.InsertItem(row);
}

}  // namespace

int ShareCutTypeOfIndex(int64_t index)
{
    switch (index)
    {
    case 1: return 1;
    case 2: return 4;
    default: return 0;
    }
}

int64_t ShareIndexOfCutType(int cutType)
{
    switch (cutType)
    {
    case 1: return 1;
    case 4: return 2;
    default: return 0;
    }
}

// ============================== Info pane ==============================

CDV_VrimProjectNotes* CDV_VrimShareProjectInfoPane::Notes() const { return m_pDialog->GetNotes(); }

CDV_ControlEditBox& CDV_VrimShareProjectInfoPane::Keyword(int index)
{
    CDV_ControlEditBox* const fields[] = {&m_editKeyword1, &m_editKeyword2, &m_editKeyword3, &m_editKeyword4};
    return *fields[index >= 0 && index < 4 ? index : 3];
}

bool CDV_VrimShareProjectInfoPane::AttachControls()
{
    AttachControl(DV_FourCC("eTit"), &m_editTitle);
    AttachControl(DV_FourCC("zUvo"), &m_comboCutType);
    AttachControl(DV_FourCC("mCat"), &m_comboCategory);
    AttachControl(DV_FourCC("eKy1"), &m_editKeyword1);
    AttachControl(DV_FourCC("eKy2"), &m_editKeyword2);
    AttachControl(DV_FourCC("eKy3"), &m_editKeyword3);
    AttachControl(DV_FourCC("eKy4"), &m_editKeyword4);
    AttachControl(DV_FourCC("eDes"), &m_editDescription);
    return true;
}

bool CDV_VrimShareProjectInfoPane::InitControls()
{
    FillCategoryList(m_vCategories);
    for (const char* text : {"Regular Cut", "Print+Cut", "Draw"})
        m_comboCutType.AddString(text);
    m_comboCutType.SetCurSel(0);
    for (const std::string& name : m_vCategories)
        m_comboCategory.AddString(name.c_str());
    m_comboCategory.SetCurSel(0);
    return true;
}

bool CDV_VrimShareProjectInfoPane::OnInitDialog()
{
    AttachControls();
    InitControls();
    return true;
}

void CDV_VrimShareProjectInfoPane::DataToControls()
{
    CDV_VrimProjectNotes* notes = Notes();
    if (!notes)
        return;
    CDV_Control* controls[] = {&m_editTitle, &m_comboCutType, &m_comboCategory, &m_editKeyword1,
                               &m_editKeyword2, &m_editKeyword3, &m_editKeyword4, &m_editDescription};
    for (CDV_Control* control : controls)
        control->Enable(true);
    m_comboCutType.SetCurSel(ShareIndexOfCutType(notes->cutType));
    m_editTitle.SetText(notes->title.c_str(), false);
    int64_t category = 0;
    for (size_t i = 0; i < m_vCategories.size(); ++i)
        if (m_vCategories[i] == notes->category)
        {
            category = static_cast<int64_t>(i);
            break;
        }
    m_comboCategory.SetCurSel(category);
    for (int i = 0; i < 4; ++i)
        Keyword(i).SetText(notes->keywords[i].c_str(), false);
    m_editDescription.SetText(notes->description.c_str(), false);
    m_bLoaded = true;
}

int64_t CDV_VrimShareProjectInfoPane::OnCommand(int64_t id, int64_t*)
{
    CDV_VrimProjectNotes* notes = Notes();
    if (!notes)
        return 0;
    if (id == DV_FourCC("zUvo"))
        notes->SetCutType(ShareCutTypeOfIndex(m_comboCutType.GetCurSel()));
    else if (id == DV_FourCC("mCat"))
    {
        CDV_String text;
        if (m_comboCategory.GetCurSel(&text) > 0)
            notes->SetCategory(text.GetBuffer());
    }
    else if (id == DV_FourCC("mPrc") || id == DV_FourCC("mPC1") || id == DV_FourCC("mPC2") || id == DV_FourCC("mPC3"))
    {
        const int which = id == DV_FourCC("mPrc") ? 0 : id == DV_FourCC("mPC1") ? 1 : id == DV_FourCC("mPC2") ? 2 : 3;
        const int64_t index = m_comboPrice[which].GetNativePeer() ? m_comboPrice[which].GetCurSel() : -1;
        notes->prices[which] = PublishPriceOfIndex(index);
    }
    else
        return 0;
    return 1;
}

int64_t CDV_VrimShareProjectInfoPane::OnEndEditing(CDVNS_Control_Impl*, CDVNS_Control_Impl* edited)
{
    if (edited && edited->GetControl())
        OnEditEnd(edited->GetControl()->GetId());
    return 0;
}

void CDV_VrimShareProjectInfoPane::OnEditEnd(int64_t id)
{
    CDV_VrimProjectNotes* notes = Notes();
    if (!m_bLoaded || !notes)
        return;
    if (id == DV_FourCC("eTit"))
    {
        notes->SetTitle(PublishEditText(m_editTitle));
        return;
    }
    for (int i = 0; i < 4; ++i)
        if (id == Keyword(i).GetId())
        {
            const std::string text = PublishEditText(Keyword(i));
            if (!text.empty())
                notes->keywords[i] = text;
            return;
        }
    if (id == DV_FourCC("eDes"))
    {
        const std::string text = PublishEditText(m_editDescription);
        if (!text.empty())
            notes->SetDescription(text);
    }
}

bool CDV_VrimShareProjectInfoPane::SaveToNotes(bool report)
{
    CDV_VrimProjectNotes* notes = Notes();
    if (!notes)
        return false;
    std::string title = PublishEditText(m_editTitle);
    if (title.size() > 512)
        title.resize(512);
    if (title.empty())
    {
        if (report)
            ShowMessageBoxId(m_pDialog->GetMessageOwner(), 10001, 3100);
        return false;
    }
    if (title.size() > kProjectNotesMaxTitleBytes)
    {
        if (report)
            ShowMessageBoxId(m_pDialog->GetMessageOwner(), 10001, 3158);
        return false;
    }
    notes->SetTitle(title);
    notes->SetCutType(ShareCutTypeOfIndex(m_comboCutType.GetCurSel()));
    CDV_String category;
    if (m_comboCategory.GetCurSel(&category) > 0)
        notes->SetCategory(category.GetBuffer());
    for (int i = 0; i < 4; ++i)
        notes->keywords[i] = PublishEditText(Keyword(i));
    notes->SetDescription(PublishEditText(m_editDescription));
    return true;
}

// ============================== Images pane ==============================

CDV_VrimProjectNotes* CDV_VrimShareProjectImagesPane::Notes() const { return m_pDialog->GetNotes(); }

bool CDV_VrimShareProjectImagesPane::AttachControls()
{
    AttachControl(DV_FourCC("lvIm"), &m_lvImages);
    AttachControl(DV_FourCC("bAdd"), &m_buttonAdd);
    AttachControl(DV_FourCC("bRem"), &m_buttonRemove);
    AttachControl(DV_FourCC("bRma"), &m_buttonRemoveAll);
    AttachControl(DV_FourCC("bUpp"), &m_buttonMoveUp);
    AttachControl(DV_FourCC("bDwn"), &m_buttonMoveDown);
    AttachControl(DV_FourCC("mClk"), &m_comboClick);
    AttachControl(DV_FourCC("sUrl"), &m_staticClickUrl);
    AttachControl(DV_FourCC("eUrl"), &m_editClickUrl);
    AttachControl(DV_FourCC("mVid"), &m_comboVideo);
    AttachControl(DV_FourCC("sVdw"), &m_staticVideoWidth);
    AttachControl(DV_FourCC("eVdw"), &m_editVideoWidth);
    AttachControl(DV_FourCC("sVdh"), &m_staticVideoHeight);
    AttachControl(DV_FourCC("eVdh"), &m_editVideoHeight);
    return true;
}

bool CDV_VrimShareProjectImagesPane::InitControls()
{
    m_buttonRemove.Enable(false);
    m_comboClick.AddString("Show Image");
    m_comboClick.AddString("Show Video");
    m_comboVideo.AddString("Direct Video Link");
    m_comboVideo.AddString("YouTube Video");
    CDV_String header(1223);
    m_lvImages.InsertColumn(0, header.GetBuffer(), 320, 0);
    m_lvImages.SetSelectionHandler([this] {
        const int64_t row = FirstShareRow(m_lvImages);
        if (!SelectImage(row))
            SelectRow(0);
    });
    SelectImage(0);
    return true;
}

bool CDV_VrimShareProjectImagesPane::OnInitDialog()
{
    AttachControls();
    InitControls();
    return true;
}

int64_t CDV_VrimShareProjectImagesPane::SelectedRow() const { return FirstShareRow(m_lvImages); }

void CDV_VrimShareProjectImagesPane::SelectRow(int64_t row)
{
    m_lvImages.SetSelectedRows(row >= 0 ? std::vector<int64_t>{row} : std::vector<int64_t>{});
}

void CDV_VrimShareProjectImagesPane::FillList()
{
    m_lvImages.DeleteAllItems();
    CDV_VrimProjectNotes* notes = Notes();
    const int64_t count = notes ? notes->GetImageCount() : 0;
    for (int64_t i = 0; i < count; ++i)
    {
        CDV_VrimProjectImage* entry = notes->GetImage(i);
        const int64_t row = AddShareRow(m_lvImages, entry);
        SetPublishListCell(m_lvImages, row, 0, entry->m_nRequired ? "<Required>" : entry->m_strListText);
    }
    m_buttonRemoveAll.Enable(count > 0);
    m_buttonAdd.Enable(count < 4);
}

void CDV_VrimShareProjectImagesPane::ShowLinkFields(bool show, bool frame)
{
    m_staticClickUrl.Show(show);
    m_editClickUrl.Show(show);
    m_comboVideo.Show(show);
    m_staticVideoWidth.Show(show && frame);
    m_editVideoWidth.Show(show && frame);
    m_staticVideoHeight.Show(show && frame);
    m_editVideoHeight.Show(show && frame);
}

void CDV_VrimShareProjectImagesPane::DataToControls()
{
    m_comboClick.SetCurSel(0);
    m_comboVideo.SetCurSel(0);
    m_editVideoWidth.SetInt(320, false);
    m_editVideoHeight.SetInt(240, false);
    m_pSelected = nullptr;
    FillList();
    SelectRow(m_lvImages.GetItemCount() > 0 ? 0 : -1);
    SelectImage(0);
    m_lvImages.Enable(true);
    const int64_t rows = m_lvImages.GetItemCount();
    m_buttonRemove.Enable(m_pSelected && !m_pSelected->m_nRequired);
    m_buttonRemoveAll.Enable(rows > 0);
    m_buttonMoveUp.Enable(true);
    m_buttonMoveDown.Enable(true);
    m_buttonAdd.Enable(rows < 4);
    m_comboClick.Enable(m_pSelected ? !m_pSelected->m_nRequired : rows > 0);
    m_editClickUrl.Enable(true);
    m_comboVideo.Enable(rows > 0);
    m_editVideoWidth.Enable(rows > 0);
    m_editVideoHeight.Enable(rows > 0);
}

bool CDV_VrimShareProjectImagesPane::SelectImage(int64_t index)
{
    if (!SaveSelectedImage(true))
        return false;
    m_buttonRemove.Enable(index >= 0);
    m_buttonMoveUp.Enable(index >= 0);
    m_buttonMoveDown.Enable(index >= 0);
    CDV_VrimProjectNotes* notes = Notes();
    m_pSelected = notes ? notes->GetImage(index) : nullptr;
    if (!m_pSelected)
    {
        m_pDialog->ShowPreviewImage(0);
        m_buttonRemove.Enable(false);
        m_buttonMoveUp.Enable(false);
        m_buttonMoveDown.Enable(false);
        m_comboClick.Enable(false);
        ShowLinkFields(false, false);
        return true;
    }
    if (SelectedRow() != index)
        SelectRow(index);
    m_pDialog->ShowPreviewImage(index);
    m_comboClick.SetCurSel(m_pSelected->m_nClickKind);
    m_editClickUrl.SetText(m_pSelected->m_strLink.c_str(), false);
    m_comboVideo.SetCurSel(m_pSelected->m_nLinkKind);
    m_editVideoWidth.SetInt(m_pSelected->m_nWidth, false);
    m_editVideoHeight.SetInt(m_pSelected->m_nHeight, false);
    const bool editable = !m_pSelected->m_nRequired;
    m_buttonRemove.Enable(editable);
    m_comboClick.Enable(editable);
    ShowLinkFields(m_pSelected->m_nClickKind == 1, m_pSelected->m_nLinkKind == 0);
    m_editClickUrl.Enable(editable);
    m_comboVideo.Enable(editable);
    m_editVideoWidth.Enable(editable);
    m_editVideoHeight.Enable(editable);
    return true;
}

bool CDV_VrimShareProjectImagesPane::SaveSelectedImage(bool report)
{
    if (!m_pSelected)
        return true;
    // The required preview never stands for a video.
    if (m_pSelected->m_nRequired)
        return true;
    const int64_t click = m_comboClick.GetCurSel();
    m_pSelected->m_nClickKind = click == 1 ? 1 : 0;
    if (m_pSelected->m_nClickKind != 1)
        return true;
    const int32_t kind = m_comboVideo.GetCurSel() == 1 ? 1 : 0;
    const std::string link = TrimPublishText(PublishEditText(m_editClickUrl));
    if (!CDV_VrimProjectImage::IsValidVideoLink(link.c_str(), kind))
    {
        if (report)
            ShowMessageBoxId(m_pDialog->GetMessageOwner(), 10001, kind == 1 ? 3132 : 3131);
        return false;
    }
    m_pSelected->m_strLink = link;
    m_pSelected->m_nLinkKind = kind;
    int64_t value = 0;
    m_pSelected->m_nWidth = m_editVideoWidth.GetInt(value) ? value : 0;
    value = 0;
    m_pSelected->m_nHeight = m_editVideoHeight.GetInt(value) ? value : 0;
    return true;
}

bool CDV_VrimShareProjectImagesPane::AddImageFile(const CDV_Path& path)
{
    CDV_VrimProjectNotes* notes = Notes();
    if (!notes || !SaveSelectedImage(true) || !notes->AddImage(path))
        return false;
    m_pSelected = nullptr;
    FillList();
    const int64_t last = m_lvImages.GetItemCount() - 1;
    SelectRow(last);
    m_pDialog->UpdatePreviewImages();
    SelectImage(last);
    return true;
}

int64_t CDV_VrimShareProjectImagesPane::OnCommand(int64_t id, int64_t*)
{
    CDV_VrimProjectNotes* notes = Notes();
    if (!notes)
        return 0;
    const int64_t row = SelectedRow();
    if (id == DV_FourCC("mClk"))
    {
        const int64_t click = m_comboClick.GetCurSel();
        if (m_pSelected && !m_pSelected->m_nRequired)
            m_pSelected->m_nClickKind = click == 1 ? 1 : 0;
        if (click == 1)
        {
            ShowLinkFields(true, m_comboVideo.GetCurSel() == 0);
            OnCommand(DV_FourCC("mVid"), nullptr);
        }
        else
            ShowLinkFields(false, false);
        m_pDialog->UpdatePreviewImages();
    }
    else if (id == DV_FourCC("mVid"))
    {
        const int32_t kind = m_comboVideo.GetCurSel() == 1 ? 1 : 0;
        const std::string before = PublishEditText(m_editClickUrl);
        const std::string after = PublishLinkForVideoKind(before, kind);
        if (after != before)
            m_editClickUrl.SetText(after.c_str(), false);
        ShowLinkFields(true, kind == 0);
    }
    else if (id == DV_FourCC("bAdd"))
    {
        CDV_String prompt(2172);
        const std::vector<std::string> files =
            ChoosePublishFiles(prompt.GetBuffer() ? prompt.GetBuffer() : "", false,
                               {{"All Images", {"bmp", "gif", "jpg", "png"}},
                                {"", {"bmp"}},
                                {"", {"gif"}},
                                {"", {"jpg"}},
                                {"", {"png"}}});
        if (!files.empty())
            AddImageFile(CDV_Path(files.front()));
    }
    else if (id == DV_FourCC("bRem"))
    {
        if (row >= 0 && notes->RemoveImage(row))
        {
            m_pSelected = nullptr;
            FillList();
            m_pDialog->UpdatePreviewImages();
            SelectRow(row - 1);
            SelectImage(row - 1);
            m_buttonRemove.Enable(row - 1 >= 0 && m_pSelected && !m_pSelected->m_nRequired);
            if (row == 0)
                m_pDialog->ShowPreviewImage(0);
        }
    }
    else if (id == DV_FourCC("bRma"))
    {
        notes->RemoveOptionalImages();
        m_pSelected = nullptr;
        m_pDialog->UpdatePreviewImages();
        FillList();
        m_buttonRemove.Enable(false);
        m_pDialog->ShowPreviewImage(0);
        SelectRow(m_lvImages.GetItemCount() > 0 ? 0 : -1);
        SelectImage(0);
    }
    else if (id == DV_FourCC("bUpp") || id == DV_FourCC("bDwn"))
    {
        const bool up = id == DV_FourCC("bUpp");
        if (row >= 0 && SaveSelectedImage(true) && (up ? notes->MoveImageUp(row) : notes->MoveImageDown(row)))
        {
            m_pSelected = nullptr;
            FillList();
            m_pDialog->UpdatePreviewImages();
            const int64_t moved = up ? row - 1 : row + 1;
            SelectRow(moved);
            SelectImage(moved);
        }
    }
    else
        return 0;
    return 1;
}

// ============================== Instructions pane ==============================

CDV_VrimProjectNotes* CDV_VrimShareProjectInstructionsPane::Notes() const { return m_pDialog->GetNotes(); }

std::vector<std::string> CDV_VrimShareProjectInstructionsPane::HelpFilePaths() const { return Notes()->helpFiles; }

void CDV_VrimShareProjectInstructionsPane::AddHelpFilePath(const std::string& path) { Notes()->AddHelpFile(CDV_Path(path)); }

bool CDV_VrimShareProjectInstructionsPane::RemoveHelpFileAt(int64_t index) { return Notes()->RemoveHelpFile(index); }

void CDV_VrimShareProjectInstructionsPane::ClearHelpFileList() { Notes()->ClearHelpFiles(); }

void CDV_VrimShareProjectInstructionsPane::DataToControls()
{
    CDV_VrimProjectNotes* notes = Notes();
    if (!notes)
        return;
    ShowRecord(notes->helpKind, notes->helpText);
}

bool CDV_VrimShareProjectInstructionsPane::ControlsToData()
{
    CDV_VrimProjectNotes* notes = Notes();
    if (!notes)
        return true;
    const int64_t kind = m_comboHelpType.GetCurSel();
    if (kind >= 0)
        notes->SetHelpKind(static_cast<int>(kind));
    notes->SetHelpText(PublishTextViewText(m_editHelp));
    return true;
}

bool CDV_VrimShareProjectInstructionsPane::PreviewHelp()
{
    CDV_VrimProjectNotes* notes = Notes();
    if (!notes)
        return false;
    ControlsToData();
    const CDV_Path& folder = m_pDialog->GetInstructionsPreviewFolder();
    CDV_Path(folder).CreateFolderIfMissing();
    if (!AfterHelpWritten(notes->WriteHelpPage(folder)))
        return false;
    CDV_Path page;
    page.SetChildPath("index.html", folder);
    m_pDialog->ShowHtmlPreview(page);
    return true;
}

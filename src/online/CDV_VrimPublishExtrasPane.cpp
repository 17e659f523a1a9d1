#include "online/internal/CDV_VrimPublishExtrasPane.h"

#include <cstdio>

#include "foundation/CDV_String.h"
#include "online/CDV_VrimPublishDialog.h"
#include "online/CDV_VrimPublishItem.h"
#include "online/CDV_VrimPublishObjectPreview.h"
#include "online/CDV_VrimPublishPanes.h"
#include "online/CDV_VrimPublishWindowHost.h"
#include "image/CDV_Image.h"
#include "ui/CDV_MessageBox.h"
#include "ui/CDV_UiTypes.h"

namespace
{
constexpr int64_t kExtrasPictureSize = 120;

bool SameNameNoCase(const std::string& a, const std::string& b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (AsciiToLower(a[i]) != AsciiToLower(b[i]))
            return false;
    return true;
}

int64_t FirstExtrasRow(const CDV_ControlListView& list)
{
    const std::vector<int64_t>& rows = list.GetSelectedRows();
    return rows.empty() ? -1 : rows.front();
}

std::string QuotedQuestion(const std::string& name)
{
    char text[255];
    std::snprintf(text, sizeof text, "Are you sure you want to remove \"%s\"", name.c_str());
    return text;
}
}  // namespace

// ============================== Name dialog ==============================

bool CDV_VrimPublishExtrasNameDialog::OnInitDialog()
{
    AttachControl(DV_FourCC("eNam"), &m_editName);
    AttachControl(DV_FourCC("mNam"), &m_comboPreset);
    AttachControl(kDV_EndOK, &m_buttonOk);
    AttachControl(kDV_EndCancel, &m_buttonCancel);
    for (const char* preset : {"<Custom>", "Pieces", "Borders", "Embellishments"})
        m_comboPreset.AddString(preset);
    m_comboPreset.SetCurSel(0);
    m_editName.SetText(m_strName.c_str(), false);
    return true;
}

bool CDV_VrimPublishExtrasNameDialog::ControlsToData()
{
    const std::string name = PublishEditText(m_editName);
    if (name.empty())
        return false;
    m_strName = name;
    return true;
}

int64_t CDV_VrimPublishExtrasNameDialog::OnCommand(int64_t id, int64_t*)
{
    if (id == DV_FourCC("mNam"))
    {
        CDV_String text;
        const int64_t index = m_comboPreset.GetCurSel(&text);
        if (index > 0)
        {
            m_editName.SetText(text.GetBuffer(), false);
            m_editName.Enable(false);
        }
        else
            m_editName.Enable(true);
        return 1;
    }
    return HandleOkCancel(id);
}

// ============================== Extras pane ==============================

bool CDV_VrimPublishExtrasPane::OnInitDialog()
{
    AttachControl(DV_FourCC("bEad"), &m_buttonAddCategory);
    AttachControl(DV_FourCC("bErm"), &m_buttonRemoveCategory);
    AttachControl(DV_FourCC("bEra"), &m_buttonRemoveAllCategories);
    AttachControl(DV_FourCC("bEed"), &m_buttonRenameCategory);
    AttachControl(DV_FourCC("lvEx"), &m_listCategories);
    AttachControl(DV_FourCC("eTit"), &m_editTitle);
    AttachControl(DV_FourCC("lvFl"), &m_listDesigns);
    AttachControl(DV_FourCC("bAds"), &m_buttonAddSelection);
    AttachControl(DV_FourCC("bAdf"), &m_buttonAddFiles);
    AttachControl(DV_FourCC("bRem"), &m_buttonRemove);
    AttachControl(DV_FourCC("bRma"), &m_buttonRemoveAll);
    AttachControl(DV_FourCC("uPrv"), &m_imagePreview);
    CDV_String categoryHeader(1217);
    CDV_String designHeader(1216);
    m_listCategories.InsertColumn(0, categoryHeader.GetBuffer(), 280, 0);
    m_listDesigns.InsertColumn(0, designHeader.GetBuffer(), 280, 0);
    m_listCategories.SetSelectionHandler([this] { SelectCategory(FirstExtrasRow(m_listCategories)); });
    m_listDesigns.SetSelectionHandler([this] { SelectDesign(FirstExtrasRow(m_listDesigns)); });
    return true;
}

void CDV_VrimPublishExtrasPane::EnableControls(bool enable)
{
    const bool category = enable && FirstExtrasRow(m_listCategories) >= 0;
    m_buttonAddCategory.Enable(enable);
    m_buttonRemoveAllCategories.Enable(enable);
    m_buttonRemoveCategory.Enable(category);
    m_buttonRenameCategory.Enable(category);
    m_listCategories.Enable(enable);
    for (CDV_Control* control : {static_cast<CDV_Control*>(&m_editTitle), static_cast<CDV_Control*>(&m_listDesigns),
                                 static_cast<CDV_Control*>(&m_buttonAddSelection),
                                 static_cast<CDV_Control*>(&m_buttonAddFiles), static_cast<CDV_Control*>(&m_buttonRemove),
                                 static_cast<CDV_Control*>(&m_buttonRemoveAll)})
        control->Enable(category);
}

void CDV_VrimPublishExtrasPane::FillCategories()
{
    m_listCategories.DeleteAllItems();
    for (int64_t i = 0; m_pItem && i < m_pItem->GetExtraCategoryCount(); ++i)
    {
        CDV_ListViewItem row;
        row.m_nMask = kDV_ListItemUserValue;
        row.m_nRow = i;
        row.m_pUserValue = m_pItem->GetExtraCategory(i);
        m_listCategories.InsertItem(row);
        SetPublishListCell(m_listCategories, i, 0, m_pItem->GetExtraCategory(i)->m_strName.GetBuffer());
    }
    m_buttonRemoveAllCategories.Enable(m_listCategories.GetItemCount() > 0);
}

void CDV_VrimPublishExtrasPane::FillDesigns()
{
    m_listDesigns.DeleteAllItems();
    for (int64_t i = 0; m_pCategory && i < m_pCategory->GetCount(); ++i)
    {
        CDV_ListViewItem row;
        row.m_nMask = kDV_ListItemUserValue;
        row.m_nRow = i;
        row.m_pUserValue = m_pCategory->GetEntryAt(i);
        m_listDesigns.InsertItem(row);
        SetPublishListCell(m_listDesigns, i, 0, m_pCategory->GetEntryAt(i)->m_strTitle.GetBuffer());
    }
    m_buttonRemoveAll.Enable(m_listDesigns.GetItemCount() > 0);
}

void CDV_VrimPublishExtrasPane::DataToControls()
{
    CDV_VrimPublishItemSelection& selection = m_pDialog->GetSelection();
    m_pCategory = nullptr;
    m_pDesign = nullptr;
    if (selection.GetCount() == 1)
    {
        CDV_VrimPublishItem* item = selection.GetFirst();
        if (item->IsImageSource() || item->IsFontSource())
        {
            m_pItem = nullptr;
            FillCategories();
            FillDesigns();
            EnableControls(false);
            return;
        }
        m_pItem = item;
        FillCategories();
        FillDesigns();
        EnableControls(true);
        return;
    }
    m_pItem = nullptr;
    FillCategories();
    FillDesigns();
    EnableControls(false);
}

void CDV_VrimPublishExtrasPane::SelectCategory(int64_t row)
{
    m_pCategory = m_pItem ? m_pItem->GetExtraCategory(row) : nullptr;
    m_pDesign = nullptr;
    FillDesigns();
    const bool category = m_pCategory != nullptr;
    if (category)
        m_editTitle.SetText(kPublishMixedMarker, false);
    m_editTitle.Enable(false);
    m_listDesigns.Enable(category);
    m_buttonAddSelection.Enable(category);
    m_buttonAddFiles.Enable(category);
    m_buttonRemove.Enable(category);
    m_buttonRemoveAll.Enable(category && m_pCategory->GetCount() > 0);
    m_buttonRemoveCategory.Enable(category);
    m_buttonRenameCategory.Enable(category);
}

void CDV_VrimPublishExtrasPane::SelectDesign(int64_t row)
{
    m_pDesign = m_pCategory ? m_pCategory->GetEntryAt(row) : nullptr;
    if (!m_pDesign)
    {
        m_editTitle.Enable(false);
        m_buttonRemove.Enable(false);
        return;
    }
    m_editTitle.SetText(m_pDesign->m_strTitle.GetBuffer(), false);
    m_editTitle.Enable(true);
    m_buttonRemove.Enable(true);
    if (m_pDesign->GetObject())
    {
        CDV_Image picture;
        if (picture.Create(kExtrasPictureSize, kExtrasPictureSize, 24, nullptr, false))
        {
            DrawPublishObjectInto(m_pDesign->GetObject(), picture, 0, 0, kExtrasPictureSize, kExtrasPictureSize);
            m_imagePreview.SetImage(picture);
        }
    }
}

int64_t CDV_VrimPublishExtrasPane::OnEndEditing(CDVNS_Control_Impl*, CDVNS_Control_Impl* edited)
{
    if (edited && edited->GetControl())
        OnEditEnd(edited->GetControl()->GetId());
    return 0;
}

void CDV_VrimPublishExtrasPane::OnEditEnd(int64_t id)
{
    if (id != DV_FourCC("eTit") || !m_pDesign)
        return;
    m_pDesign->m_strTitle = CDV_String(PublishEditText(m_editTitle).c_str());
    const int64_t row = m_pCategory->IndexOfEntry(m_pDesign);
    FillDesigns();
    m_listDesigns.SetSelectedRows({row});
}

bool CDV_VrimPublishExtrasPane::AddCategoryNamed(const std::string& name)
{
    if (!m_pItem || name.empty())
        return false;
    for (int64_t i = 0; i < m_pItem->GetExtraCategoryCount(); ++i)
        if (SameNameNoCase(m_pItem->GetExtraCategory(i)->m_strName.GetBuffer(), name))
            return false;
    if (!m_pItem->AddExtraCategory(CDV_String(name.c_str())))
        return false;
    FillCategories();
    m_buttonRemoveCategory.Enable(true);
    m_buttonRenameCategory.Enable(false);
    return true;
}

bool CDV_VrimPublishExtrasPane::AskName(std::string& name)
{
    CDV_VrimPublishExtrasNameDialog dialog(name.empty() ? nullptr : name.c_str());
    if (dialog.DoModal(GetAppInstance(), kVrimPublishExtraNameWindowClass, GetParentHandle(),
                       kVrimPublishExtraNameDialogId, nullptr) != kDV_EndOK)
        return false;
    name = dialog.GetName();
    return true;
}

int64_t CDV_VrimPublishExtrasPane::OnCommand(int64_t id, int64_t*)
{
    const int64_t categoryRow = FirstExtrasRow(m_listCategories);
    const int64_t designRow = FirstExtrasRow(m_listDesigns);
    if (id == DV_FourCC("lvEx"))
        SelectCategory(categoryRow);
    else if (id == DV_FourCC("lvFl"))
        SelectDesign(designRow);
    else if (id == DV_FourCC("bEad"))
    {
        std::string name;
        if (m_pItem && AskName(name))
            AddCategoryNamed(name);
    }
    else if (id == DV_FourCC("bEed"))
    {
        if (m_pCategory)
        {
            std::string name = m_pCategory->m_strName.GetBuffer();
            if (AskName(name))
            {
                m_pCategory->m_strName = CDV_String(name.c_str());
                FillCategories();
                m_listCategories.SetSelectedRows({categoryRow});
            }
        }
    }
    else if (id == DV_FourCC("bErm"))
    {
        if (m_pItem && m_pCategory &&
            ConfirmPublishAction("Remove", QuotedQuestion(m_pCategory->m_strName.GetBuffer())))
        {
            m_pItem->RemoveExtraCategory(categoryRow);
            FillCategories();
            SelectCategory(-1);
        }
    }
    else if (id == DV_FourCC("bEra"))
    {
        if (m_pItem && ConfirmPublishAction("Remove All", "Are you sure you want to Remove All Extras"))
        {
            m_pItem->ClearExtraCategories();
            FillCategories();
            SelectCategory(-1);
            m_buttonRemoveAllCategories.Enable(false);
        }
    }
    else if (id == DV_FourCC("bAdf"))
    {
        if (m_pCategory)
        {
            const std::vector<std::string> files =
                ChoosePublishFiles("", true, {{"", {"svg"}}, {"", {"svgz"}}, {"All Files", {}}});
            CDV_VrimPublishDataItem* last = nullptr;
            for (const std::string& file : files)
                last = m_pCategory->AddDataItemFromFile(CDV_Path(file));
            FillDesigns();
            if (last)
            {
                m_listDesigns.SetSelectedRows({m_pCategory->IndexOfEntry(last)});
                SelectDesign(m_pCategory->IndexOfEntry(last));
            }
        }
    }
    else if (id == DV_FourCC("bAds"))
    {
        if (m_pCategory)
        {
            CDV_VrimPublishWindowHost* host = m_pDialog->GetHost();
            CDV_VrimObject* copy = CopyPageSelectionForPublish(host ? host->GetCurrentPage() : nullptr);
            if (!copy)
                ShowMessageBoxId(nullptr, 10000, 3106);
            else if (CDV_VrimPublishDataItem* design = m_pCategory->AddDataItemFromObject(copy))
            {
                FillDesigns();
                m_listDesigns.SetSelectedRows({m_pCategory->IndexOfEntry(design)});
                SelectDesign(m_pCategory->IndexOfEntry(design));
            }
        }
    }
    else if (id == DV_FourCC("bRem"))
    {
        if (m_pCategory && m_pDesign &&
            ConfirmPublishAction("Remove", QuotedQuestion(m_pDesign->m_strTitle.GetBuffer())))
        {
            m_pCategory->RemoveDataItem(designRow);
            m_pDesign = nullptr;
            FillDesigns();
            m_buttonRemove.Enable(false);
        }
    }
    else if (id == DV_FourCC("bRma"))
    {
        if (m_pCategory && ConfirmPublishAction("Remove All", "Are you sure you want to Remove All Files"))
        {
            m_pCategory->Clear();
            m_pDesign = nullptr;
            FillDesigns();
            m_buttonRemove.Enable(false);
            m_buttonRemoveAll.Enable(false);
        }
    }
    else
        return 0;
    return 1;
}

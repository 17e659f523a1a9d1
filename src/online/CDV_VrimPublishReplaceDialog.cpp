#include "online/CDV_VrimPublishReplaceDialog.h"

#include <string>

#include "foundation/CDV_String.h"
#include "online/CDV_VrimPublishData.h"
#include "online/CDV_VrimPublishItem.h"

namespace
{
// Longest title shown in a row, in bytes (cut at a character boundary).
constexpr size_t kReplaceTitleMaxBytes = 255;

std::string RowTitle(const CDV_VrimPublishItem* item)
{
    if (!item)
        return std::string();
    std::string title = item->m_strTitle.GetBuffer();
    if (title.size() > kReplaceTitleMaxBytes)
    {
        size_t cut = kReplaceTitleMaxBytes;
        while (cut > 0 && (static_cast<unsigned char>(title[cut]) & 0xC0) == 0x80)
            --cut;
        title.resize(cut);
    }
    return title;
}
}  // namespace

CDV_VrimPublishReplaceDialog::CDV_VrimPublishReplaceDialog(CDV_VrimPublishData* job,
                                                           const std::vector<CDV_VrimPublishItem*>* items,
                                                           std::vector<int64_t> existing)
    : m_pJob(job), m_pItems(items), m_vExisting(std::move(existing))
{
}

bool CDV_VrimPublishReplaceDialog::OnInitDialog()
{
    AttachControl(kVrimPublishReplaceListTag, &m_lvFiles);
    AttachControl(kVrimPublishReplaceButtonTag, &m_buttonReplace);
    AttachControl(kDV_EndCancel, &m_buttonCancel);
    CDV_String name(1216);
    m_lvFiles.SetTickBoxes(true);
    m_lvFiles.InsertColumn(0, "", 40, 0);
    m_lvFiles.InsertColumn(1, name.GetBuffer(), 380, 0);
    FillRows();
    return true;
}

void CDV_VrimPublishReplaceDialog::FillRows()
{
    m_lvFiles.DeleteAllItems();
    for (int64_t index : m_vExisting)
    {
        CDV_VrimPublishItem* item = nullptr;
        if (m_pItems)
            item = index >= 0 && index < static_cast<int64_t>(m_pItems->size()) ? (*m_pItems)[static_cast<size_t>(index)]
                                                                                : nullptr;
        else if (m_pJob)
            item = m_pJob->GetEntryAt(index);
        CDV_ListViewItem row;
        row.m_nMask = kDV_ListItemUserValue | kDV_ListItemTick;
        row.m_nRow = m_lvFiles.GetItemCount();
        row.m_pUserValue = item;
        row.m_bTick = true;
        int64_t at = m_lvFiles.InsertItem(row);
        CDV_ListViewItem cell;
        cell.m_nMask = kDV_ListItemText;
        cell.m_nRow = at;
        cell.m_nColumn = 1;
        cell.m_strText = RowTitle(item);
        m_lvFiles.SetItem(cell);
    }
}

int64_t CDV_VrimPublishReplaceDialog::OnCommand(int64_t id, int64_t*)
{
    if (id == kVrimPublishReplaceButtonTag)
    {
        ControlsToData();
        EndDialog(kDV_EndOK);
        return 1;
    }
    if (id == kDV_EndCancel)
    {
        EndDialog(kDV_EndCancel);
        return 1;
    }
    return 0;
}

bool CDV_VrimPublishReplaceDialog::ControlsToData()
{
    for (int64_t row = 0; row < m_lvFiles.GetItemCount(); ++row)
    {
        CDV_ListViewItem item;
        item.m_nMask = kDV_ListItemUserValue;
        item.m_nRow = row;
        if (m_lvFiles.GetItem(item) && item.m_pUserValue)
            static_cast<CDV_VrimPublishItem*>(item.m_pUserValue)->m_bUpload = m_lvFiles.GetTick(row);
    }
    return true;
}

#include "effects/CDV_VrimPathDetailDialog.h"

#include "ui/CDV_UiPeerRegistry.h"

void DeclarePathDetailWindowController()
{
    DeclareNativeControllerClass(kPathDetailWindowController, CDV_ControllerKind::Window);
}

CDV_VrimPathDetailDialog::CDV_VrimPathDetailDialog(const std::vector<CDV_VrimObject*>& objects) : m_Objects(objects)
{
}

CDV_VrimPathDetailDialog::~CDV_VrimPathDetailDialog() = default;

bool CDV_VrimPathDetailDialog::OnInitDialog()
{
    AttachControl(kPathDetailTagPreview, &m_controlPreview);
    AttachControl(kPathDetailTagList, &m_lvSegments);
    AttachControl(kPathDetailTagInfo, &m_staticInfo);
    m_lvSegments.InsertColumn(0, "", kPathDetailColumnWidth, 0);
    m_lvSegments.SetSelectionHandler([this] { OnCommand(kPathDetailTagList, nullptr); });
    DataToControls();
    return true;
}

void CDV_VrimPathDetailDialog::DataToControls()
{
    m_pHighlighted = nullptr;
    m_controlPreview.SetObjects(&m_Objects);
    m_lvSegments.DeleteAllItems();
    m_Rows.Rebuild(m_Objects, m_bInches != 0);
    for (size_t i = 0; i < m_Rows.m_Rows.size(); ++i) {
        CDV_ListViewItem row;
        row.m_nMask = kDV_ListItemText;
        row.m_nRow = static_cast<int64_t>(i);
        row.m_strText = m_Rows.m_Rows[i];
        m_lvSegments.InsertItem(row);
    }
}

int64_t CDV_VrimPathDetailDialog::OnCommand(int64_t id, int64_t* /*result*/)
{
    if (id == kDV_EndOK) {
        EndDialog(kDV_EndOK);
        return 1;
    }
    if (id == kPathDetailTagList) {
        const std::vector<int64_t>& rows = m_lvSegments.GetSelectedRows();
        m_pHighlighted = nullptr;
        if (!rows.empty() && rows.front() >= 0 && rows.front() < static_cast<int64_t>(m_Rows.m_Commands.size()))
            m_pHighlighted = m_Rows.m_Commands[static_cast<size_t>(rows.front())].get();
        m_controlPreview.HighlightSegment(m_pHighlighted);
        return 1;
    }
    return 0;
}

int64_t CDV_VrimPathDetailDialog::OnSize(int64_t width, int64_t height)
{
    const int64_t handled = CDV_Dialog::OnSize(width, height);
    m_controlPreview.Refresh();
    return handled;
}

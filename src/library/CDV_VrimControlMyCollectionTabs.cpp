/*
 * Feeds a tab strip from the panes of an owner object: the pane titles go out to be drawn, and a
 * picked tab index comes back as the pane to select.
 */
#include "library/internal/CDV_VrimControlMyCollectionTabs.h"

CDV_VrimControlMyCollectionTabs::CDV_VrimControlMyCollectionTabs(CDV_VrimMyCollectionTabsOwner* owner,
                                                                 const CDV_VrimMyCollectionTraits& traits)
    : CDV_VrimControlMyLibraryTabs(traits.tabsPeerClass, kVrimCollectionTabPadding, kVrimCollectionTitleClipExtra),
      m_pPanesOwner(owner)
{
}

void CDV_VrimControlMyCollectionTabs::ListTabs(std::vector<std::string>& titles, int64_t& current)
{
  current = -1;
  if (m_pPanesOwner == nullptr)
    return;
  for (int64_t index = 0; index < m_pPanesOwner->GetPaneCount(); ++index) {
    // A null title still adds an empty string, so positions in titles stay equal to pane indices.
    const char* title = m_pPanesOwner->GetPaneTitle(index);
    titles.emplace_back(title != nullptr ? title : "");
  }
  current = m_pPanesOwner->GetCurrentPaneIndex();
}

void CDV_VrimControlMyCollectionTabs::PickTab(int64_t index)
{
  if (m_pPanesOwner != nullptr)
    m_pPanesOwner->SelectPane(index);
}

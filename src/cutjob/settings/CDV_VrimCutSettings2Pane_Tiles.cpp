#include "cutjob/settings/internal/CDV_VrimCutSettings2Pane_Tiles.h"

#include "settings/CDV_VrimApplicationSettings.h"
#include "cutjob/build/CDV_VrimCutJob.h"
#include "cutjob/runner/CDV_VrimCutWorkspace.h"
#include "cutjob/settings/CDV_VrimCutSettings2Dialog.h"
#include "cutjob/settings/internal/CDV_VrimCutSettingsPanesUI.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectRoot.h"
#include "document/CDV_VrimPage.h"

namespace {

constexpr const char* kCutTilesKey = "cuttiles";

}  // namespace

CDV_VrimCutSettings2Pane_Tiles::CDV_VrimCutSettings2Pane_Tiles(CDV_VrimCutSettings2Dialog* host)
    : CDV_VrimCutSettings2Pane(host), m_controlCutTilesView(host), m_controlCutTilesPreview(GetDocument())
{
  m_controlCutTilesView.m_onTilesChanged = [this] {
    ShowCheckAllState();
    RefreshTilePreview();
    RefreshCutPreview();
  };
  m_controlCutTilesPreview.m_onTileClicked = [this](CDV_VrimTile*) {
    ShowCheckAllState();
    RefreshTileList();
    RefreshCutPreview();
  };
}

CDV_VrimCutSettings2Pane_Tiles::~CDV_VrimCutSettings2Pane_Tiles() = default;

bool CDV_VrimCutSettings2Pane_Tiles::OnInitDialog()
{
  AttachControl(kVrimTilesCutTag, &m_checkCutTiles);
  AttachControl(kVrimPaneCheckAllTag, &m_checkCheckUncheckAll);
  AttachControl(kVrimTilesListTag, &m_controlCutTilesView);
  AttachControl(kVrimTilesScrollTag, &m_controlCutTilesScrollView);
  AttachControl(kVrimTilesPreviewTag, &m_controlCutTilesPreview);
  AttachControl(kVrimTilesEditTag, &m_buttonEditTiles);
  return true;
}

void CDV_VrimCutSettings2Pane_Tiles::ShowTiles()
{
  CDV_VrimPage* page = GetPage();
  if (page == nullptr)
    return;
  std::vector<CDV_VrimObject*> objects;
  if (CDV_VrimObjectRoot* root = page->GetRoot())
    for (int64_t i = 0; i < root->GetChildCount(); ++i)
      objects.push_back(root->GetChild(i));
  m_controlCutTilesView.SetTiles(&page->m_tiles, objects);
  m_controlCutTilesPreview.SetTileSet(&page->m_tiles);
  m_controlCutTilesPreview.SetPreviewObject(objects);
  ShowCheckAllState();
}

void CDV_VrimCutSettings2Pane_Tiles::ShowCheckAllState()
{
  CDV_VrimPage* page = GetPage();
  if (page == nullptr)
    return;
  bool all = true;
  for (int64_t i = 0; i < page->m_tiles.GetCount() && all; ++i)
    if (const CDV_VrimTile* tile = page->m_tiles.GetTile(i))
      all = tile->m_bActive != 0;
  m_checkCheckUncheckAll.SetCheck(all);
}

void CDV_VrimCutSettings2Pane_Tiles::ShowTileControls(bool show)
{
  m_checkCheckUncheckAll.Show(show);
  m_controlCutTilesView.Show(show);
  m_controlCutTilesPreview.Show(show);
  m_buttonEditTiles.Show(show);
  m_controlCutTilesScrollView.Show(show);
}

void CDV_VrimCutSettings2Pane_Tiles::DataToControls()
{
  // The page's tiles follow its design before they are shown.
  if (CDV_VrimPage* page = GetPage())
    page->m_tiles.FitToPage(page);
  ShowTiles();
  const bool on = ApplicationSettings().GetBool(kCutTilesKey);
  m_checkCutTiles.SetCheck(on);
  ShowTileControls(on);
  UseTiles(on);
}

void CDV_VrimCutSettings2Pane_Tiles::UseTiles(bool on)
{
  if (CDV_VrimCutJobList* jobs = GetJobList())
    jobs->SetTilesEnabled(on);
  RefreshCutPreview();
}

void CDV_VrimCutSettings2Pane_Tiles::RefreshCutPreview()
{
  // The cut window's preview shows what the tile jobs cut.
  if (CDV_VrimCutSettings2Dialog* host = GetHost())
    host->RefreshPreview(1);
}

bool CDV_VrimCutSettings2Pane_Tiles::ControlsToData()
{
  const bool on = m_checkCutTiles.GetCheck() != 0;
  ApplicationSettings().SetBool(kCutTilesKey, on);
  if (CDV_VrimCutJobList* jobs = GetJobList())
    jobs->SetTilesEnabled(on);
  return true;
}

int64_t CDV_VrimCutSettings2Pane_Tiles::OnCommand(int64_t id, int64_t* result)
{
  (void)result;
  switch (id)
  {
    case kVrimTilesCutTag:
    {
      const bool on = m_checkCutTiles.GetCheck() != 0;
      ApplicationSettings().SetBool(kCutTilesKey, on);
      ShowTileControls(on);
      UseTiles(on);
      return 1;
    }
    case kVrimPaneCheckAllTag:
      if (CDV_VrimPage* page = GetPage())
        page->m_tiles.SetAllActive(m_checkCheckUncheckAll.GetCheck() != 0);
      RefreshTileList();
      RefreshTilePreview();
      RefreshCutPreview();
      return 1;
    case kVrimTilesEditTag:
      if (CDV_VrimCutWorkspace* workspace = GetWorkspace())
        workspace->EditTiles(GetPage());
      ShowTiles();
      RefreshTileList();
      RefreshTilePreview();
      RefreshCutPreview();
      return 1;
    default:
      return 0;
  }
}

void CDV_VrimCutSettings2Pane_Tiles::RefreshTilePreview()
{
  m_controlCutTilesPreview.RefreshTiles();
}

void CDV_VrimCutSettings2Pane_Tiles::RefreshTileList()
{
  m_controlCutTilesView.Refresh();
}

#include "cutjob/settings/internal/CDV_VrimCutSettings2Pane_Tiles.h"

#include "cutcommands/CDV_VrimCutArea.h"
#include "cutcommands/CDV_VrimCutJob.h"
#include "cutjob/runner/CDV_VrimCutWorkspace.h"
#include "cutjob/settings/CDV_VrimCutSettings2Dialog.h"
#include "cutjob/settings/internal/CDV_VrimCutSettingsPanesUI.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectRoot.h"
#include "document/CDV_VrimDocument.h"
#include "document/CDV_VrimPage.h"
#include "document/CDV_VrimTileSet.h"
#include "foundation/CDV_Resources.h"

namespace {

constexpr int kVrimStringTileTooLarge = 3850;            // the tile, its size, the area, the inset, across, down
constexpr int kVrimStringTileNeverFits = 3851;           // the tile, its size, the area, the inset
constexpr int64_t kVrimTilesFitTag = DV_FourCC("sTfi");  // (m_staticTilesFit)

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
  AttachControl(kVrimTilesFitTag, &m_staticTilesFit);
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

bool CDV_VrimCutSettings2Pane_Tiles::IsCutByTiles() const
{
  const CDV_VrimDocument* document = GetDocument();
  return document != nullptr && document->m_bCutByTiles != 0;
}

void CDV_VrimCutSettings2Pane_Tiles::DataToControls()
{
  // The page's tiles follow its design before they are shown.
  if (CDV_VrimPage* page = GetPage())
    page->m_tiles.FitToPage(page);
  const bool on = IsCutByTiles();
  if (on)
    FitTilesToCutArea();
  ShowTiles();
  m_checkCutTiles.SetCheck(on);
  ShowTileControls(on);
  UseTiles(on);
}

void CDV_VrimCutSettings2Pane_Tiles::UseTiles(bool on)
{
  CDV_VrimDocument* document = GetDocument();
  const bool changed = document != nullptr && (document->m_bCutByTiles != 0) != on;
  if (document != nullptr)
    document->m_bCutByTiles = on ? 1 : 0;
  // The mat outlines the tiles while the project is cut by them.
  if (changed && GetWorkspace() != nullptr)
    GetWorkspace()->RedrawMat(0);
  if (CDV_VrimCutJobList* jobs = GetJobList())
    jobs->SetTilesEnabled(on);
  ShowTilesFit();
  RefreshCutPreview();
}

void CDV_VrimCutSettings2Pane_Tiles::FitTilesToCutArea()
{
  CDV_VrimPage* page = GetPage();
  const CDV_VrimDocument* document = GetDocument();
  if (page == nullptr || document == nullptr)
    return;
  double area[4];
  document->GetOrientedCutArea(area);
  int64_t width = 0, height = 0;
  GetTileRoom(area, width, height);
  page->m_tiles.FitEvenTilesWithin(width, height);
}

std::string CDV_VrimCutSettings2Pane_Tiles::DescribeTilesFit() const
{
  CDV_VrimPage* page = GetPage();
  const CDV_VrimDocument* document = GetDocument();
  if (page == nullptr || document == nullptr || !IsCutByTiles())
    return "";
  double area[4];
  document->GetOrientedCutArea(area);
  const CDV_VrimTileSet& tiles = page->m_tiles;
  const double unit = static_cast<double>(kVrimTileUnitsPerInch);
  for (int64_t i = 0; i < tiles.GetCount(); ++i)
  {
    const CDV_VrimTile* tile = tiles.GetTile(i);
    int64_t rect[4];
    if (tile == nullptr || !tile->m_bActive)
      continue;
    tiles.GetTileRectWithOverlap(tile, rect);
    if (TileFitsCutArea(rect, area))
      continue;
    // The first active tile too large for the cut area, and what the design needs instead.
    int64_t width = 0, height = 0, across = 0, down = 0;
    GetTileRoom(area, width, height);
    tiles.CountTilesNeeded(width, height, across, down);
    const std::vector<std::string> said = {std::to_string(i + 1),
                                           FormatCutSize(document, static_cast<double>(rect[2] - rect[0]) / unit,
                                                         static_cast<double>(rect[3] - rect[1]) / unit),
                                           FormatCutSize(document, area[2] - area[0], area[3] - area[1]),
                                           FormatCutLength(document, static_cast<double>(kVrimTileCutInset) / unit),
                                           std::to_string(across),
                                           std::to_string(down)};
    return FillLocalizedString(across > 0 && down > 0 ? kVrimStringTileTooLarge : kVrimStringTileNeverFits, said);
  }
  return "";
}

void CDV_VrimCutSettings2Pane_Tiles::ShowTilesFit()
{
  const std::string text = DescribeTilesFit();
  m_staticTilesFit.SetTextString(CDV_String(text.c_str()));
  m_staticTilesFit.Show(!text.empty());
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
  if (CDV_VrimDocument* document = GetDocument())
    document->m_bCutByTiles = on ? 1 : 0;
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
      if (on)
      {
        // Switched on, the tiles are made to fit the cut area before they are shown.
        FitTilesToCutArea();
        ShowTiles();
        RefreshTileList();
        RefreshTilePreview();
      }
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
      // Tiles laid out too large for the cut area are laid out again where they can be, and the
      // pane says what still does not fit.
      FitTilesToCutArea();
      ShowTilesFit();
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

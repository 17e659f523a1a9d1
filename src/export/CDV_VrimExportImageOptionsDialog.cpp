#include "export/CDV_VrimExportImageOptionsDialog.h"

#include <vector>

#include "settings/CDV_VrimApplicationSettings.h"
#include "document/CDV_VrimPage.h"
#include "document/CDV_VrimTileSet.h"
#include "export/CDV_VrimExportHost.h"
#include "export/CDV_VrimExportWrite.h"
#include "export/CDV_VrimRenderExport.h"
#include "ui/CDV_UiPeerRegistry.h"

namespace {

// The units list in its order and the units value of each item.
constexpr const char* kUnitItems[4] = {"cm", "inch", "mm", "pixels"};
constexpr int64_t kUnitValues[4] = {2, 1, 3, 0};
constexpr int64_t kPixelsItem = 3;

int64_t UnitsItem(int64_t units)
{
  for (int64_t i = 0; i < 4; ++i)
    if (kUnitValues[i] == units)
      return i;
  return kPixelsItem;
}

}  // namespace

int64_t FindExportResolutionIndex(int64_t dpi)
{
  for (int64_t i = 0; i < 7; ++i)
    if (kVrimExportResolutions[i] == dpi)
      return i;
  return 0;
}

CDV_VrimExportImageOptionsDialog::CDV_VrimExportImageOptionsDialog(CDV_VrimExportHost* host,
                                                                   const CDV_VrimExportImageSettings& settings,
                                                                   const CDV_VrimExportTarget* target)
  : m_pHost(host), m_Settings(settings)
{
  if (target != nullptr)
    m_pTarget = std::make_unique<CDV_VrimExportTarget>(*target);
  m_bUnits = host != nullptr && host->ShowsExportUnits();
}

CDV_VrimExportImageOptionsDialog::~CDV_VrimExportImageOptionsDialog() = default;

bool CDV_VrimExportImageOptionsDialog::AttachControls()
{
  // Every control is bound so that the ones this export does not offer can be hidden; those are
  // neither loaded nor stored.
  const int64_t flags = m_Settings.m_nOptionFlags;
  AttachControl(kVrimTagUnitsLabel, &m_staticUnits);
  AttachControl(kVrimTagUnits, &m_comboUnits);
  AttachControl(kVrimTagResolutionLabel, &m_staticResolution);
  AttachControl(kVrimTagResolution, &m_comboResolution);
  AttachControl(kVrimTagRegMarks, &m_checkShowRegistrationMarks);
  AttachControl(kVrimExportTagSelectionOnly, &m_checkSelectionOnly);
  AttachControl(kVrimTagTransparent, &m_checkTransparentBackground);
  AttachControl(kVrimTagDesignSpace, &m_checkDesignSpaceCompatible);
  AttachControl(kVrimTagSpotColor, &m_checkSpotColor);
  m_staticUnits.Show(m_bUnits);
  m_comboUnits.Show(m_bUnits);
  m_checkSelectionOnly.Show((flags & kVrimExportOfferSelection) != 0);
  m_checkTransparentBackground.Show((flags & kVrimExportOfferTransparent) != 0);
  m_checkDesignSpaceCompatible.Show((flags & kVrimExportOfferDesignSpace) != 0);
  m_checkSpotColor.Show((flags & kVrimExportOfferSpotColor) != 0);
  return true;
}

bool CDV_VrimExportImageOptionsDialog::InitControls()
{
  m_comboUnits.ResetContent();
  for (const char* item : kUnitItems)
    m_comboUnits.AddString(item);
  m_comboResolution.ResetContent();
  for (const char* item : kVrimExportResolutionLabels)
    m_comboResolution.AddString(item);
  return true;
}

void CDV_VrimExportImageOptionsDialog::DataToControls()
{
  const int64_t flags = m_Settings.m_nOptionFlags;
  if (m_bUnits)
  {
    m_comboUnits.SetCurSel(UnitsItem(m_Settings.m_nUnits));
    OnUnitsChanged();
  }
  m_comboResolution.SetCurSel(FindExportResolutionIndex(m_Settings.m_nResolution));
  if (flags & kVrimExportOfferDesignSpace)
  {
    m_checkDesignSpaceCompatible.SetCheck(m_Settings.m_bDesignSpaceCompatible != 0);
    OnDesignSpaceChanged();
  }
  if (flags & kVrimExportOfferSpotColor)
    m_checkSpotColor.SetCheck(m_Settings.m_bSpotColor != 0);
  m_checkShowRegistrationMarks.SetCheck(m_Settings.m_bRegMarks != 0);
  if (flags & kVrimExportOfferSelection)
    m_checkSelectionOnly.SetCheck(m_Settings.m_bSelectionOnly != 0);
  if (flags & kVrimExportOfferTransparent)
    m_checkTransparentBackground.SetCheck(m_Settings.m_bTransparentBackground != 0);
}

bool CDV_VrimExportImageOptionsDialog::ControlsToData()
{
  const int64_t flags = m_Settings.m_nOptionFlags;
  if (m_bUnits)
  {
    const int64_t item = m_comboUnits.GetCurSel();
    if (item >= 0 && item < 4)
      m_Settings.m_nUnits = kUnitValues[item];
  }
  const int64_t resolution = m_comboResolution.GetCurSel();
  if (resolution >= 0 && resolution < 7)
    m_Settings.m_nResolution = kVrimExportResolutions[resolution];
  m_Settings.m_bRegMarks = m_checkShowRegistrationMarks.GetCheck() != 0 ? 1 : 0;
  if (flags & kVrimExportOfferSelection)
    m_Settings.m_bSelectionOnly = m_checkSelectionOnly.GetCheck() != 0 ? 1 : 0;
  if (flags & kVrimExportOfferTransparent)
    m_Settings.m_bTransparentBackground = m_checkTransparentBackground.GetCheck() != 0 ? 1 : 0;
  if (flags & kVrimExportOfferDesignSpace)
    m_Settings.m_bDesignSpaceCompatible = m_checkDesignSpaceCompatible.GetCheck() != 0 ? 1 : 0;
  if (flags & kVrimExportOfferSpotColor)
    m_Settings.m_bSpotColor = m_checkSpotColor.GetCheck() != 0 ? 1 : 0;
  if (m_pHost != nullptr && m_pHost->GetExportSettings() != nullptr)
    RememberExportSettings(*m_pHost->GetExportSettings(), m_Settings,
                           kVrimRememberResolution | kVrimRememberRegMarks | kVrimRememberSelection |
                               kVrimRememberDesignSpace | kVrimRememberSpotColor);
  return true;
}

bool CDV_VrimExportImageOptionsDialog::OnInitDialog()
{
  AttachControls();
  InitControls();
  DataToControls();
  return true;
}

int64_t CDV_VrimExportImageOptionsDialog::OnCommand(int64_t id, int64_t* result)
{
  (void)result;
  switch (id)
  {
    case kVrimTagDesignSpace:
      OnDesignSpaceChanged();
      return 1;
    case kVrimTagUnits:
      OnUnitsChanged();
      return 1;
    case kDV_EndCancel:
      EndWithCode(kDV_EndCancel);
      return 1;
    case kDV_EndOK:
      ControlsToData();
      EndWithCode(kDV_EndOK);
      return 1;
    default:
      return 0;
  }
}

void CDV_VrimExportImageOptionsDialog::OnUnitsChanged()
{
  if (!m_bUnits)
    return;
  const bool pixels = m_comboUnits.GetCurSel() == kPixelsItem;
  m_staticResolution.Show(pixels);
  m_comboResolution.Show(pixels);
}

void CDV_VrimExportImageOptionsDialog::OnDesignSpaceChanged()
{
  if (m_checkDesignSpaceCompatible.GetCheck() != 0)
  {
    m_comboResolution.SetCurSel(0);
    m_comboResolution.Enable(false);
  }
  else
  {
    m_comboResolution.Enable(true);
  }
}

void CDV_VrimExportImageOptionsDialog::GetRenderOptions(CDV_VrimRenderExportOptions* options) const
{
  ApplyExportImageOptions(m_Settings, options);
}

void CDV_VrimExportImageOptionsDialog::EndWithCode(int64_t code)
{
  // Marks that would leave the page are told of first; without a yes the window stays.
  if (code == kDV_EndOK && m_pTarget && m_Settings.m_bRegMarks && m_pHost && !m_pHost->ConfirmRegMarksFit())
    return;
  if (code == kDV_EndOK && m_pTarget)
  {
    CDV_VrimRenderExportOptions options;
    options.m_nUnits = (m_Settings.m_nUnits >= 1 && m_Settings.m_nUnits <= 3) ? m_Settings.m_nUnits : 0;
    options.m_dResolutionX = static_cast<double>(m_Settings.m_nResolution);
    options.m_dResolutionY = static_cast<double>(m_Settings.m_nResolution);
    options.m_bRegMarks = m_Settings.m_bRegMarks;
    options.m_bSelectionOnly = m_Settings.m_bSelectionOnly;
    options.m_bDesignSpaceCompatible = m_Settings.m_bDesignSpaceCompatible;
    options.m_bSpotColor = m_Settings.m_bSpotColor;
    options.m_bFinalDrawing = 1;
    // The tiled export takes a copy of the current page's tiles for the time of the write.
    std::vector<CDV_VrimTile> tiles;
    CDV_VrimPage* page = m_pHost != nullptr ? m_pHost->GetCurrentPage() : nullptr;
    if ((m_pTarget->m_nFlags & 1) != 0 && page != nullptr)
    {
      for (int64_t i = 0; i < page->m_tiles.GetCount(); ++i)
        if (const CDV_VrimTile* tile = page->m_tiles.GetTile(i))
          tiles.push_back(*tile);
      options.m_bTiled = 1;
    }
    CDV_VrimDocument* document = m_pHost != nullptr ? m_pHost->GetDocument() : nullptr;
    if (document != nullptr)
      m_bExportResult = m_pHost->RunExportWrite(std::make_unique<CDV_VrimExportWrite>(
          document, page, m_pTarget->m_nKind == kVrimExportTargetPdf ? kVrimExportTargetPdf : kVrimExportTargetSvg,
          m_pTarget->m_Path, options, std::move(tiles)));
  }
  EndDialog(code);
}

bool DeclareExportImageOptionsWindowController()
{
  return DeclareNativeControllerClass(kVrimExportImageOptionsControllerClass, CDV_ControllerKind::Window);
}

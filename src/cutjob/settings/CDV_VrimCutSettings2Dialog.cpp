/*
 * Runs the cut settings window: panes and a preview are filled from the cutter's current settings
 * record, edited, and closed with a code that tells the caller which action was chosen.
 * OnInitDialog snapshots the record first, then binds the controls, creates the panes and loads
 * the data. Cut, Save, Origin and Laser go through ControlsToData, which stores the panes and
 * builds the job list, and then through EndWithCode, which drops the snapshots. Cancel restores
 * the snapshots before it reaches EndWithCode. A change of sub-model adds a further snapshot, so
 * one Cancel can undo edits to several records.
 */
#include "cutjob/settings/CDV_VrimCutSettings2Dialog.h"

#include <algorithm>

#include "cutcommands/CDV_VrimCutArea.h"
#include "cutjob/jogpad/CDV_VrimControlBladeMoverHpgl.h"
#include "cutjob/order/CDV_VrimCutPathSorterDialog.h"
#include "cutjob/runner/CDV_VrimCutUI.h"
#include "cutjob/runner/CDV_VrimCutWorkspace.h"
#include "settings/CDV_VrimApplicationSettings.h"
#include "cutjob/settings/internal/CDV_VrimCutSettings2Pane_CutByColor.h"
#include "cutjob/settings/CDV_VrimCutSettings2Pane_General4.h"
#include "cutjob/settings/internal/CDV_VrimCutSettings2Pane_Layers.h"
#include "cutjob/settings/internal/CDV_VrimCutSettings2Pane_Tiles.h"
#include "cutjob/settings/internal/CDV_VrimCutSettings2Pane_Weed.h"
#include "cutjob/settings/internal/CDV_VrimCutSettingsPanesUI.h"
#include "cutjob/settings/CDV_VrimCutSettingsUI.h"
#include "cutjob/settings/CDV_VrimCutterSaveCutDialog.h"
#include "cutters/CDV_VrimCutter.h"
#include "cutters/CDV_VrimCutterSettings.h"
#include "cutters/CDV_VrimCutterSettingsToolData.h"
#include "cutters/regmarks/CDV_VrimRegMarksBase.h"
#include "devices/core/CDV_VrimDevice.h"
#include "document/CDV_VrimDocument.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "foundation/CDV_NumberText.h"
#include "ui/CDV_MessageBox.h"

// The pointers passed in are borrowed; the destructor deletes none of them. Without a device there
// is no cutter either, and GetSettings then returns null, which is why its callers test the
// result.
CDV_VrimCutSettings2Dialog::CDV_VrimCutSettings2Dialog(CDV_VrimCutWorkspace* workspace, CDV_VrimDocument* document,
                                                       CDV_VrimCutJobList* jobs, CDV_VrimDevice* device)
    : m_pWorkspace(workspace),
      m_pDocument(document),
      m_pJobs(jobs),
      m_pDevice(device),
      m_pCutter(device ? device->m_pCutter : nullptr),
      m_PreviewData(jobs, device),
      m_Preview(document)
{
}

// A window destroyed without having ended still puts the user's settings back here. After
// EndWithCode the snapshot list is empty and this restore does nothing. The panes go in the
// reverse of the order in which CreatePanes made them, while the dialog members they were built on
// still exist.
CDV_VrimCutSettings2Dialog::~CDV_VrimCutSettings2Dialog()
{
  ReleaseSnapshots(true);
  m_pLayers.reset();
  m_pTiles.reset();
  m_pExtras.reset();
  m_pColors.reset();
  m_pGeneral.reset();
}

// The record is looked up afresh on each call because it depends on the cutter's current
// sub-model. Don't keep the pointer across a sub-model change or across ReleaseSnapshots(true), as
// either can make another record the current one.
CDV_VrimCutterSettings* CDV_VrimCutSettings2Dialog::GetSettings() const
{
  return m_pCutter ? m_pCutter->GetCurrentSettings() : nullptr;
}

// ---------------------------------------------------------------------------------------------
// Snapshots
// ---------------------------------------------------------------------------------------------

void CDV_VrimCutSettings2Dialog::HoldSnapshot(CDV_VrimCutterSettings* settings)
{
  // A record is held once at most, so switching from sub-model A to B and back to A leaves two
  // entries, and A keeps the state it had when the window opened.
  if (settings == nullptr || std::find(m_vSnapshots.begin(), m_vSnapshots.end(), settings) != m_vSnapshots.end())
    return;
  // Only a record whose state was really saved is listed, so ReleaseSnapshots has a matching state
  // for what it restores or discards.
  if (settings->SaveState())
    m_vSnapshots.push_back(settings);
}

// Ends the hold on the saved records: true puts the old values back, false keeps the edits. The
// list and the sub-model flag are cleared at the end, so a second call does nothing. Cancel relies
// on this, since it restores first and EndWithCode then calls again with false.
void CDV_VrimCutSettings2Dialog::ReleaseSnapshots(bool restore)
{
  for (CDV_VrimCutterSettings* settings : m_vSnapshots)
  {
    if (restore)
      settings->RestoreState();
    else
      settings->DiscardState();
  }
  m_vSnapshots.clear();
  // The sub-model index goes back only on restore, and only if OnInitDialog saved it. From here on
  // GetSettings returns the record of the sub-model the window was opened with.
  if (m_bSubModelSaved && restore && m_pCutter)
    m_pCutter->RestoreSubModelIndex();
  m_bSubModelSaved = false;
}

// ---------------------------------------------------------------------------------------------
// Opening
// ---------------------------------------------------------------------------------------------

bool CDV_VrimCutSettings2Dialog::OnInitDialog()
{
  if (m_pCutter)
  {
    // The index and the record are saved before the controls and panes exist, because filling or
    // creating those may already write to the settings, and Cancel must return to the state before
    // that.
    m_pCutter->SaveSubModelIndex();
    m_bSubModelSaved = true;
  }
  HoldSnapshot(GetSettings());
  AttachControls();
  InitControls();
  DataToControls();
  ZoomToFit();
  return true;
}

// Binds the controls to their views. Buttons that depend on a capability are bound only when the
// cutter has its bit, and OnCommand later checks for that binding. Without a cutter both
// capability words are 0, so the optional buttons stay unbound and the jog pad gets no press
// filter.
bool CDV_VrimCutSettings2Dialog::AttachControls()
{
  const uint64_t wordA = m_pCutter ? m_pCutter->GetCapabilityBits() : 0;
  const uint64_t wordB = m_pCutter ? m_pCutter->GetCapabilityBits2() : 0;
  AttachControl(kVrimCutTabTag, &m_controlTab);
  AttachControl(kVrimCutZoomInTag, &m_buttonPreviewZoomIn);
  AttachControl(kVrimCutZoomOutTag, &m_buttonPreviewZoomOut);
  AttachControl(kVrimCutZoomDesignTag, &m_buttonPreviewZoomSelect);
  AttachControl(kVrimCutZoomFitTag, &m_buttonPreviewZoomFit);
  AttachControl(kVrimCutPrintAndCutTag, &m_buttonPrintCut);
  AttachControl(kVrimCutAreaTestTag, &m_buttonAreaTest);
  if (wordA & kVrimCapSetOrigin)
    AttachControl(kVrimCutOriginTag, &m_buttonSetOrigin);
  if (wordA & kVrimCapSaveToFile)
    AttachControl(kVrimCutSaveTag, &m_buttonSave);
  AttachControl(kVrimCutCancelTag, &m_buttonCancel);
  AttachControl(kVrimCutPreviewScrollTag, &m_controlPreviewScroll);
  m_Preview.AttachScrollView(&m_controlPreviewScroll);
  AttachControl(kVrimCutPreviewTag, &m_Preview);
  // The scroll control receives the preview as its content only after both have been attached to
  // their views.
  m_controlPreviewScroll.SetContent(&m_Preview);
  AttachControl(kVrimCutCutTag, &m_buttonCut);
  AttachControl(kVrimCutOrderTag, &m_buttonCutOrder);
  m_pBladeMover = std::make_unique<CDV_VrimControlBladeMoverHpgl>(this, m_pDevice, 100);
  // This flag is decided once and steers three places: the press filter here, whether InitControls
  // enables or hides the pad, and whether ReleaseBladeMover has a port to close.
  m_bPadConnects = (wordB & kVrimCap2JogPadConnects) != 0;
  if (m_bPadConnects)
    m_pBladeMover->SetPressFilter(&CDV_VrimCutSettings2Dialog::ConnectForBladeMover, this);
  // The dialog stays the owner of the pad through m_pBladeMover; the binding gets just the raw
  // pointer.
  AttachControl(kVrimCutJogPadTag, m_pBladeMover.get());
  return true;
}

// Creates the panes, then shows or hides buttons by the cutter's capabilities. The Cut button
// works the other way round from the optional ones: its bit hides it, so a cutter with no bits set
// still has Cut.
bool CDV_VrimCutSettings2Dialog::InitControls()
{
  CreatePanes();
  const uint64_t wordA = m_pCutter ? m_pCutter->GetCapabilityBits() : 0;
  const uint64_t wordB = m_pCutter ? m_pCutter->GetCapabilityBits2() : 0;
  m_buttonCutOrder.Show(true);
  if (wordB & kVrimCap2NoCutButton)
    m_buttonCut.Show(false);
  m_buttonPrintCut.Show((wordA & kVrimCapPrintAndCut) != 0);
  if (wordA & kVrimCapSaveToFile)
    m_buttonSave.Show(true);
  if (wordA & kVrimCapSetOrigin)
    m_buttonSetOrigin.Show(true);
  if (wordB & kVrimCap2AreaTest)
    m_buttonAreaTest.Show(true);
  // A pad that cannot reach the cutter is collapsed.
  if (m_bPadConnects)
    m_pBladeMover->EnablePad(true);
  else if (m_pBladeMover->GetNativeView() != nullptr)
    m_pBladeMover->Show(false);
  // The rectangle is taken after the optional controls have been shown or hidden, so it describes
  // the finished layout.
  GetWindowRect(m_rcLayout);
  return true;
}

// Returns a new pane that the caller must own; CreatePanes puts it straight into m_pGeneral.
CDV_VrimCutSettings2Pane_General4* CDV_VrimCutSettings2Dialog::CreateGeneralPane()
{
  return new CDV_VrimCutSettings2Pane_General4(this, m_pDocument, m_pDevice);
}

bool CDV_VrimCutSettings2Dialog::CreateGeneralPaneView()
{
  return CreateGeneralPaneViewOf(kVrimCutPaneGeneralClass);
}

// Takes the view class as a parameter so that a general pane can be shown with another view while
// container, id and parent stay the same. Returns false if the pane object has not been created
// yet.
bool CDV_VrimCutSettings2Dialog::CreateGeneralPaneViewOf(const char* viewClass)
{
  if (!m_pGeneral)
    return false;
  return m_pGeneral->CreateChildFromNib(GetAppInstance(), viewClass, kVrimCutPaneContainerTag, nullptr, this,
                                        kVrimCutPaneGeneralId, false);
}

// Builds the pane objects, their views and the tabs. m_vPanes must list the panes in tab order,
// because ShowRefusedTab uses a position in it as the tab index. Without a general pane nothing
// further is created and the result is false.
bool CDV_VrimCutSettings2Dialog::CreatePanes()
{
  m_pGeneral.reset(CreateGeneralPane());
  if (!m_pGeneral)
    return false;
  m_pGeneral->OnCreated();
  // The handler is bound before the view is created, so a cut mode event raised during that
  // creation already reaches the window.
  m_pGeneral->GetCutModeEvent().AddHandler(
      TDV_EventHandler<int64_t>::Bind(this, &CDV_VrimCutSettings2Dialog::OnCutModeEvent));
  m_vPanes.clear();
  if (CreateGeneralPaneView())
  {
    m_controlTab.AddPageId(m_pGeneral.get(), kVrimCutPaneGeneralClass, kVrimStringTabGeneral);
    m_vPanes.push_back(m_pGeneral.get());
  }
  m_pColors = std::make_unique<CDV_VrimCutSettings2Pane_CutByColor>(this);
  m_pExtras = std::make_unique<CDV_VrimCutSettings2Pane_Weed>(this);
  m_pTiles = std::make_unique<CDV_VrimCutSettings2Pane_Tiles>(this);
  m_pLayers = std::make_unique<CDV_VrimCutSettings2Pane_Layers>(this);
  // The further panes in tab order: each that exists gets its view and the next tab.
  const struct
  {
    CDV_Dialog* pane;
    const char* view;
    int64_t paneId;
    int title;
  } further[] = {
      {m_pLayers.get(), kVrimCutPaneLayersClass, kVrimCutPaneLayersId, kVrimStringTabLayers},
      {m_pColors.get(), kVrimCutPaneColorsClass, kVrimCutPaneColorsId, kVrimStringTabColors},
      {m_pTiles.get(), kVrimCutPaneTilesClass, kVrimCutPaneTilesId, kVrimStringTabTiles},
      {m_pExtras.get(), kVrimCutPaneExtrasClass, kVrimCutPaneExtrasId, kVrimStringTabExtras},
  };
  for (const auto& entry : further)
  {
    if (entry.pane == nullptr ||
        !entry.pane->CreateChildFromNib(GetAppInstance(), entry.view, kVrimCutPaneContainerTag, nullptr, this,
                                        entry.paneId, false))
      continue;
    // A pane enters m_vPanes only if it got a tab, which keeps list and tabs in step. If the tiles
    // view can't be created, for example, the order is general 0, layers 1, colours 2, extras 3,
    // with no gap for tiles.
    if (m_controlTab.AddPageId(entry.pane, entry.view, entry.title) >= 0)
      m_vPanes.push_back(entry.pane);
  }
  m_controlTab.SetCurSel(0);
  return true;
}

// Loads the job list flags, the panes and the preview from the stored settings. Copies start
// switched off whenever the window loads its data, while the selection-only choice is carried over
// from the record.
void CDV_VrimCutSettings2Dialog::DataToControls()
{
  if (m_pJobs)
  {
    m_pJobs->SetCopiesEnabled(false);
    if (CDV_VrimCutterSettings* settings = GetSettings())
      m_pJobs->SetCutSelectedOnly(settings->m_bSelectionOnly);
  }
  if (m_pGeneral)
    m_pGeneral->DataToControls();
  m_Preview.SetPreviewData(&m_PreviewData, true);
  for (CDV_Dialog* pane : std::initializer_list<CDV_Dialog*>{m_pLayers.get(), m_pColors.get(), m_pExtras.get(),
                                                             m_pTiles.get()})
    if (pane != nullptr)
      pane->DataToControls();
  ZoomToFit();
}

// ---------------------------------------------------------------------------------------------
// Storing and building the jobs
// ---------------------------------------------------------------------------------------------

void CDV_VrimCutSettings2Dialog::ShowRefusedTab(CDV_Dialog* pane)
{
  // The position in m_vPanes is the tab index, so with all panes present the layers pane at
  // position 1 selects tab 1. A pane that has no tab leaves the selection as it is.
  const auto at = std::find(m_vPanes.begin(), m_vPanes.end(), pane);
  if (at != m_vPanes.end())
    m_controlTab.SetCurSel(at - m_vPanes.begin());
}

// Used for the general pane, where the window itself reports the refused value. For the other
// panes ControlsToData calls ShowRefusedTab, which changes the tab without a message.
void CDV_VrimCutSettings2Dialog::ShowRefusedPane(CDV_Dialog* pane)
{
  ShowRefusedTab(pane);
  if (m_pWorkspace)
    m_pWorkspace->ShowMessage(kVrimStringTitleApp, kVrimStringValueRefused, kVrimStyleError);
}

// Stores the panes and builds the jobs, in a fixed order: general, layers and colours, then the
// job list, then extras and tiles. The job options are read from what the earlier panes have
// stored, so building sooner would use old choices. It stops at the first refusal, and what was
// stored up to then stays stored until Cancel or a later call. True guarantees that m_pJobs is not
// null and has objects to cut, which OnCut and OnAreaTest rely on.
bool CDV_VrimCutSettings2Dialog::ControlsToData()
{
  if (m_pGeneral && !m_pGeneral->ControlsToData())
  {
    ShowRefusedPane(m_pGeneral.get());
    return false;
  }
  // The layers and cut-by-colour panes write the job options into the application settings.
  for (CDV_Dialog* pane : std::initializer_list<CDV_Dialog*>{m_pLayers.get(), m_pColors.get()})
    if (pane != nullptr && !pane->ControlsToData())
    {
      ShowRefusedTab(pane);
      return false;
    }
  if (m_pJobs == nullptr)
    return false;
  const CDV_VrimApplicationSettings& app = ApplicationSettings();
  CDV_VrimCutJobBuildOptions options;
  options.m_bMaterialPresets = app.GetBool("cutmpreset") ? 1 : 0;
  // Stored codes outside the known range fall back to 0, so an unexpected 2 in "cutcolor_j" counts
  // as 0 and does not reach the job builder.
  const int64_t colorJobs = app.GetCode("cutcolor_j");
  options.m_nColorJobs = colorJobs == 1 ? 1 : 0;
  const int64_t presetJobs = app.GetCode("cutmpreset_j");
  options.m_nMaterialJobs = presetJobs == 0 || presetJobs == 1 ? presetJobs : 0;
  const int64_t presetOrder = app.GetCode("cutmpreset_jo");
  options.m_nMaterialJobOrder = presetOrder == 0 || presetOrder == 1 ? presetOrder : 0;
  CDV_VrimCutJobCutter* cutter = m_pJobs->m_pCutter;
  // A cutter already set on the job list takes precedence. Otherwise an adapter round the device's
  // cutter is made once and kept as a member, so it is reused by later builds and is still there
  // for OnCutOrder.
  if (cutter == nullptr && m_pCutter != nullptr)
  {
    if (!m_pJobCutter)
      m_pJobCutter = std::make_unique<CDV_VrimCutterJobAdapter>(m_pCutter);
    cutter = m_pJobCutter.get();
  }
  ++m_nJobBuilds;
  // The tests run from left to right: without a cutter nothing is built, and HasObjectsToCut is
  // asked only after a build that returned at least one job. All three failures give the same
  // message.
  if (cutter == nullptr || m_pJobs->BuildJobs(options, cutter) <= 0 || !m_pJobs->HasObjectsToCut())
  {
    if (m_pWorkspace)
      m_pWorkspace->ShowMessage(kVrimStringTitleApp, kVrimStringNothingToCut, kVrimStyleError);
    return false;
  }
  for (CDV_Dialog* pane : std::initializer_list<CDV_Dialog*>{m_pExtras.get(), m_pTiles.get()})
    if (pane != nullptr && !pane->ControlsToData())
    {
      ShowRefusedTab(pane);
      return false;
    }
  return true;
}

// ---------------------------------------------------------------------------------------------
// Commands
// ---------------------------------------------------------------------------------------------

int64_t CDV_VrimCutSettings2Dialog::OnCommand(int64_t id, int64_t* result)
{
  (void)result;
  // While the end buttons are held, the commands that could close the window are swallowed and
  // reported as handled. Commands such as zoom, cut order and area test still work.
  if (m_bEndButtonsHeld && (id == kVrimCutCutTag || id == kVrimCutCancelTag || id == kVrimCutSaveTag ||
                            id == kVrimCutPrintAndCutTag || id == kVrimCutOriginTag))
    return 1;
  switch (id)
  {
    case kVrimCutCutTag:
      OnCut();
      return 1;
    case kVrimCutCancelTag:
      OnCancel();
      return 1;
    case kVrimCutPrintAndCutTag:
      OnPrintAndCut();
      return 1;
    case kVrimCutSaveTag:
      // A button the window did not bind does nothing.
      if (m_buttonSave.GetNativeView() != nullptr)
        OnSaveCut();
      return 1;
    case kVrimCutOriginTag:
      if (m_buttonSetOrigin.GetNativeView() != nullptr)
        OnSetOrigin();
      return 1;
    case kVrimCutLaserTag:
      OnLaser();
      return 1;
    case kVrimCutOrderTag:
      OnCutOrder();
      return 1;
    case kVrimCutTargetTag:
      OnToggleTarget();
      return 1;
    case kVrimCutAreaTestTag:
      OnAreaTest();
      return 1;
    case kVrimCutLoadMatTag:
      OnLoadMat();
      return 1;
    case kVrimCutUnloadMatTag:
      OnUnloadMat();
      return 1;
    case kVrimCutZoomInTag:
      ZoomIn();
      return 1;
    case kVrimCutZoomOutTag:
      ZoomOut();
      return 1;
    case kVrimCutZoomDesignTag:
      ZoomToDesign();
      return 1;
    case kVrimCutZoomFitTag:
      ZoomToFit();
      return 1;
    default:
      return 0;
  }
}

// OnCut refuses a length greater than this value; a length exactly equal to it passes.
double CDV_VrimCutSettings2Dialog::GetMaxCutLength()
{
  return kVrimDefaultMaxCutLength;
}

void CDV_VrimCutSettings2Dialog::OnCut()
{
  // ControlsToData comes first because the lengths below are read from the job list it builds, and
  // because its success is what rules out a null m_pJobs.
  if (!ControlsToData())
    return;
  // The length along the feed: the copies grid when copies are on, else the design itself.
  double alongHeight = 0.0, alongWidth = 0.0;
  if (m_pJobs->m_bCopies)
    m_pJobs->GetCopiesSize(alongHeight, alongWidth);
  else
    m_pJobs->GetDesignExtents(alongHeight, alongWidth);
  if (alongHeight > GetMaxCutLength())
  {
    if (m_pWorkspace)
      m_pWorkspace->ShowMessage(kVrimStringTitleMatSize, kVrimStringCutTooLong, kVrimStyleError);
    return;
  }
  if (!ConfirmCutArea())
    return;
  EndWithCode(kDV_EndOK);
}

// Returns true if the action may go on: either nothing lies outside the cut area, or the user
// chose to cut anyway. OnCut, OnSaveCut and OnPrintAndCut call it last, so the question is asked
// only when nothing else has refused.
bool CDV_VrimCutSettings2Dialog::ConfirmCutArea()
{
  CDV_VrimCutterSettings* settings = GetSettings();
  CDV_VrimCutAreaOverhang overhang;
  CDV_VrimPage* page = m_pDocument ? m_pDocument->GetCurrentPage() : nullptr;
  const bool selectionOnly = settings != nullptr && settings->m_bSelectionOnly;
  // With tiles each tile is cut on its own: it is the tiles that must fit.
  const bool found = m_pJobs != nullptr && m_pJobs->m_bTilesEnabled
                         ? FindTiledCutAreaOverhang(m_pDocument, page, selectionOnly, overhang)
                         : FindCutAreaOverhang(m_pDocument, page, selectionOnly, overhang);
  if (!found || !overhang.Any())
    return true;
  // Lengths in the document's unit.
  std::string where;
  const struct
  {
    double distance;
    int edge;
  } edges[] = {{overhang.m_dLeft, kVrimStringEdgeLeft},
               {overhang.m_dTop, kVrimStringEdgeTop},
               {overhang.m_dRight, kVrimStringEdgeRight},
               {overhang.m_dBottom, kVrimStringEdgeBottom}};
  // Only edges with a positive overhang are named. With left and bottom above zero and the others
  // at 0, the text has two entries joined by one comma: the left distance with its edge name, then
  // the bottom one.
  for (const auto& edge : edges)
  {
    if (edge.distance <= 0.0)
      continue;
    if (!where.empty())
      where += ", ";
    CDV_String name(edge.edge);
    where += FormatCutLength(m_pDocument, edge.distance) + " " + name.GetBuffer();
  }
  CDV_String cutter;
  if (m_pCutter)
    m_pCutter->GetDisplayName(cutter);
  const double* area = overhang.m_dArea;
  CDV_MessageBox box(GetOwner(), kDV_MessageBoxOKCancel | kDV_MessageBoxWarning, nullptr, nullptr);
  box.m_bCustomButton1 = 1;
  box.m_Button1Text = CDV_String(kVrimStringCutAnyway);
  // The area holds its low corner in elements 0 and 1 and its high corner in 2 and 3, so these
  // differences are width and height. The string is a local variable because ShowId is given a
  // pointer into it.
  const std::string size = FormatCutSize(m_pDocument, area[2] - area[0], area[3] - area[1]);
  box.ShowId(kVrimStringOutsideCutAreaTitle, kVrimStringOutsideCutArea, cutter.GetBuffer() ? cutter.GetBuffer() : "",
             size.c_str(), where.c_str());
  return box.m_nAnswer == kDV_EndOK;
}

void CDV_VrimCutSettings2Dialog::OnCancel()
{
  // Everything the window changed goes back first, so that the marks are built for the
  // sub-model the user returns to.
  ReleaseSnapshots(true);
  CDV_VrimCutterSettings* settings = GetSettings();
  CDV_VrimRegMarksBase* marks = settings ? settings->GetRegMarks() : nullptr;
  // After a sub-model change the page's marks are those of the sub-model returned to.
  if (marks != nullptr && (marks->GetRebuildMarks() || m_bSubModelChanged) && m_pDocument != nullptr)
  {
    // The restore above may have switched the sub-model, so settings and marks were read after it.
    // Building from a record fetched earlier would leave the page with marks of the sub-model
    // being abandoned.
    marks->BuildMarks(m_pDocument, m_pDocument->GetCurrentPage());
    if (m_pWorkspace)
      m_pWorkspace->RedrawMat(0);
  }
  if (m_pDevice)
    m_pDevice->Close();
  EndWithCode(kDV_EndCancel);
}

// Stores only the general pane and builds no jobs, unlike Cut. A caller that gets this code can't
// count on the job list having been built by this command.
void CDV_VrimCutSettings2Dialog::OnPrintAndCut()
{
  if (m_pGeneral && !m_pGeneral->ControlsToData())
  {
    ShowRefusedPane(m_pGeneral.get());
    return;
  }
  if (!ConfirmCutArea())
    return;
  EndWithCode(kVrimCodePrintAndCut);
}

void CDV_VrimCutSettings2Dialog::OnSaveCut()
{
  if (!ControlsToData() || !ConfirmCutArea())
    return;
  auto* saveDialog = new CDV_VrimCutterSaveCutDialog(m_pWorkspace, m_pDevice);
  RunSaveCutWindow(saveDialog);
  // The save window is modal, so it has already closed when its answer is handled here.
  OnSaveCutClosed(saveDialog);
}

int64_t CDV_VrimCutSettings2Dialog::RunSaveCutWindow(CDV_VrimCutterSaveCutDialog* saveDialog)
{
  return saveDialog->DoModal(GetAppInstance(), kVrimSaveCutWindowClass, GetOwner(), kVrimSaveCutDialogId, nullptr);
}

void CDV_VrimCutSettings2Dialog::OnSaveCutClosed(CDV_VrimCutterSaveCutDialog* saveDialog)
{
  // The end code is read before DeleteDialog, since the object is gone afterwards. If the save was
  // not confirmed, the settings window stays open with its snapshots still held.
  const bool confirmed = saveDialog != nullptr && saveDialog->GetEndCode() == kDV_EndOK;
  CDV_Dialog::DeleteDialog(saveDialog);
  if (confirmed)
    EndWithCode(kVrimCodeSave);
}

// Needs valid panes and jobs but, unlike Cut, does not ask about objects outside the cut area.
void CDV_VrimCutSettings2Dialog::OnSetOrigin()
{
  if (ControlsToData())
    EndWithCode(kVrimCodeOrigin);
}

void CDV_VrimCutSettings2Dialog::OnLaser()
{
  if (ControlsToData())
    EndWithCode(kVrimCodeLaser);
}

void CDV_VrimCutSettings2Dialog::OnToggleTarget()
{
  // Switches between modes 1 and 0; a mode other than 1 goes to 1. The button then follows the
  // mode read back from the preview, so the two can't disagree.
  m_Preview.SetMode(m_Preview.GetMode() != 1 ? 1 : 0);
  m_buttonTarget.SetPressed(m_Preview.GetMode() == 1, false);
  m_Preview.Update(0);
}

void CDV_VrimCutSettings2Dialog::OnAreaTest()
{
  if (!ControlsToData())
    return;
  CDV_Box2d bounds;
  m_pJobs->GetJobsBounds(bounds);
  if (CDV_VrimCutterSettings* settings = GetSettings())
  {
    // The area test reads the run's jobs from the record.
    settings->m_pRunJobList = m_pJobs;
    settings->m_pRunDocument = m_pDocument;
  }
  // The bounds are in internal units and become inches first. A design 2 inches wide is then
  // reported as 50.8 mm or 5.08 cm, and an unlisted document unit stays in inches. The converted
  // numbers are only for the question; the device works from the record.
  double width = (bounds.maxX - bounds.minX) / g_dUnitsPerInch;
  double height = (bounds.maxY - bounds.minY) / g_dUnitsPerInch;
  const char* unit = "inch";
  const int32_t units = m_pDocument ? m_pDocument->m_nMatUnits : kVrimUnitsInches;
  if (units == kVrimUnitsMillimetres)
  {
    width *= 25.4;
    height *= 25.4;
    unit = "mm";
  }
  else if (units == kVrimUnitsCentimetres)
  {
    width *= 2.54;
    height *= 2.54;
    unit = "cm";
  }
  OnAreaTestAnswer(AskAreaTest(unit, width, height));
}

int64_t CDV_VrimCutSettings2Dialog::AskAreaTest(const char* unit, double width, double height)
{
  CDV_MessageBox box(GetOwner(), kVrimStyleTwoButtons, nullptr, nullptr);
  box.ShowId(kVrimStringAreaTestTitle, kVrimStringAreaTestText, unit, width, height);
  return box.m_nAnswer;
}

void CDV_VrimCutSettings2Dialog::OnAreaTestAnswer(int64_t code)
{
  if (code != kDV_EndOK || m_pDevice == nullptr)
    return;
  // A status is shown only if the test failed because the device was not found. Other errors are
  // not reported by this method.
  if (!m_pDevice->AreaTest(GetSettings()) && m_pDevice->m_nLastError == kVrimDeviceNotFound && m_pWorkspace)
    m_pWorkspace->ShowCutStatus(m_pCutter ? m_pCutter->GetCompanyId() : 0, m_pDevice->m_nLastError);
}

// Closing the window counts as Cancel, unless it is already ending with a code of its own. While
// the end buttons are held the request is answered with true but nothing is ended.
bool CDV_VrimCutSettings2Dialog::OnClose()
{
  if (m_bEndButtonsHeld)
    return true;
  if (!m_bEnding)
    OnCancel();
  return true;
}

// Disables the buttons and sets the flag as well, because commands and close requests can arrive
// by other ways than a click; OnCommand and OnClose check the flag.
void CDV_VrimCutSettings2Dialog::HoldEndButtons(bool hold)
{
  m_bEndButtonsHeld = hold;
  for (CDV_ControlButton* button : {&m_buttonCut, &m_buttonCancel, &m_buttonSave, &m_buttonPrintCut, &m_buttonSetOrigin})
    button->Enable(!hold);
}

// The common way out for the window's commands. Only the first call counts, so the first code
// wins.
void CDV_VrimCutSettings2Dialog::EndWithCode(int64_t code)
{
  if (m_bEnding)
    return;
  // Set before the steps below, so that a close request arriving while they run does not start
  // OnCancel. The blade mover lets go of the port first, OnBeforeEnd still sees the snapshots
  // held, and EndDialog comes last.
  m_bEnding = true;
  ReleaseBladeMover();
  OnBeforeEnd();
  // The choices made are kept: the snapshots of a window that was not cancelled are dropped.
  ReleaseSnapshots(false);
  EndDialog(code);
}

// The press filter that AttachControls sets for the pad, with the dialog passed as the untyped
// first argument. It returns true only when the device is connected; a failed connection is shown
// to the user, a missing device just gives false.
bool CDV_VrimCutSettings2Dialog::ConnectForBladeMover(void* dialog, int64_t, int64_t)
{
  auto* self = static_cast<CDV_VrimCutSettings2Dialog*>(dialog);
  if (self->m_pDevice == nullptr)
    return false;
  if (self->m_pDevice->Connect(self->m_pDocument, nullptr))
    return true;
  if (self->m_pWorkspace)
    self->m_pWorkspace->ShowCutStatus(self->m_pCutter ? self->m_pCutter->GetCompanyId() : 0, kVrimDeviceNotFound);
  return false;
}

// Ends the connection that jog pad presses may have opened, finishing the job before closing the
// port. It does nothing for a pad without a press filter. It runs both when the window ends and
// when the sub-model changes.
void CDV_VrimCutSettings2Dialog::ReleaseBladeMover()
{
  if (m_bPadConnects && m_pDevice)
  {
    m_pDevice->Finish(0);
    m_pDevice->ClosePort();
  }
}

// ---------------------------------------------------------------------------------------------
// Preview
// ---------------------------------------------------------------------------------------------

void CDV_VrimCutSettings2Dialog::RefreshPreview(uint64_t flags)
{
  // Bit 1 reloads the objects and filters them again, bit 2 makes the redraw pass 4 to Update. So
  // flags 3 do both, and flags 0 only redraw what is loaded. The reload must come before the
  // filters, which work on the loaded objects.
  if (flags & 1)
  {
    m_PreviewData.ReloadObjects(m_pDocument ? m_pDocument->GetCurrentPage() : nullptr);
    CDV_VrimCutterSettings* settings = GetSettings();
    int64_t tool = 0;
    // With fewer than two tools there is nothing to choose between: no tool filter is applied and
    // the record of tool 0 decides below.
    if (settings != nullptr && settings->m_nToolCount >= 2)
    {
      tool = settings->GetCurrentTool();
      m_PreviewData.KeepTool(tool);
    }
    // What the tool leaves alone is not shown: a pen draws only drawn objects unless it is told
    // to take every object, a blade leaves the drawn ones unless it asks or is told otherwise.
    const CDV_VrimCutterSettingsToolData* record = m_pGeneral ? m_pGeneral->GetToolRecord(tool) : nullptr;
    // Cut action 1 is what a pen keeps and a blade drops. Action 4 is in neither list, so it stays
    // visible with both tools. Without a tool record nothing is dropped.
    if (record != nullptr && record->m_nKind == kVrimToolDraw && !record->m_bForceDefaults)
      m_PreviewData.DropCutActions({0, 2, 3, 5});
    else if (record != nullptr && record->m_nKind == kVrimToolCut && !record->m_bForceDefaults &&
             !record->m_bBladePrompt)
      m_PreviewData.DropCutActions({1});
  }
  m_Preview.Update(flags & 2 ? 4 : 0);
}

void CDV_VrimCutSettings2Dialog::OnCutModeEvent(int64_t mode)
{
  OnCutModeChanged(mode);
}

void CDV_VrimCutSettings2Dialog::ApplyCutSelectionToPreview()
{
  if (CDV_VrimCutterSettings* settings = GetSettings())
    m_PreviewData.SetCutSelected(settings->m_bSelectionOnly);
  m_Preview.Update(0);
}

// Passing false for redraw lets a caller change more of the preview before it is drawn once.
void CDV_VrimCutSettings2Dialog::ApplyMirrorToPreview(bool redraw)
{
  if (CDV_VrimCutterSettings* settings = GetSettings())
  {
    m_PreviewData.SetMirrorH(settings->m_bMirrorH);
    m_PreviewData.SetMirrorV(settings->m_bMirrorV);
  }
  if (redraw)
    m_Preview.Update(0);
}

void CDV_VrimCutSettings2Dialog::OnSubModelChanged()
{
  // The port is released first, so that a connection made from the pad for the previous sub-model
  // does not stay open.
  ReleaseBladeMover();
  m_bSubModelChanged = true;
  if (m_pWorkspace)
    m_pWorkspace->m_bMatGeometryChanged = true;
  OnSubModelChangedHook();
  m_Preview.SetupForCutter();
  m_Preview.Update(4 | 8);
  // Fetched only now, after the hook, so it is the new sub-model's record. It is snapshotted
  // before SetRebuildMarks touches its marks.
  CDV_VrimCutterSettings* settings = GetSettings();
  // The record of the new sub-model is edited from now on: Cancel puts it back too.
  HoldSnapshot(settings);
  if (settings)
    if (CDV_VrimRegMarksBase* marks = settings->GetRegMarks())
      marks->SetRebuildMarks(true);
  // Print and cut needs registration marks, so the button is hidden when the new sub-model has no
  // settings or its mark mode is 0.
  if (settings == nullptr || settings->GetRegMarkMode() == 0)
    m_buttonPrintCut.Show(false);
}

int64_t CDV_VrimCutSettings2Dialog::OnSize(int64_t width, int64_t height)
{
  (void)width;
  (void)height;
  ZoomToFit();
  return 0;
}

void CDV_VrimCutSettings2Dialog::ZoomIn()
{
  m_Preview.SetZoom(kVrimPreviewZoomIn, 0.1);
}

void CDV_VrimCutSettings2Dialog::ZoomOut()
{
  m_Preview.SetZoom(kVrimPreviewZoomOut, 0.1);
}

void CDV_VrimCutSettings2Dialog::ZoomToDesign()
{
  m_Preview.SetZoom(kVrimPreviewZoomDesign, 0.1);
}

void CDV_VrimCutSettings2Dialog::ZoomToFit()
{
  m_Preview.SetZoom(kVrimPreviewZoomMat, 0.1);
}

// ---------------------------------------------------------------------------------------------
// Cut order
// ---------------------------------------------------------------------------------------------

int64_t CDV_VrimCutSettings2Dialog::OnCutOrder()
{
  if (m_pJobs == nullptr)
    return 0;
  // The jobs are built from what the window shows when it ends; before that the list is empty, so
  // they are built here as Cut builds them (refused, with its message, as Cut would be).
  if (m_pJobs->GetJob(0) == nullptr && !ControlsToData())
    return 0;
  if (m_pJobs->GetJob(0) == nullptr)
    return 0;
  // Chooses the cutter as ControlsToData does: the list's own if it has one, otherwise the adapter
  // kept from the build.
  CDV_VrimCutJobCutter* cutter = m_pJobs->m_pCutter != nullptr ? m_pJobs->m_pCutter : m_pJobCutter.get();
  CDV_VrimCutPathSorterDialog window(m_pDocument, m_pJobs, cutter);
  return RunCutOrderWindow(window);
}

int64_t CDV_VrimCutSettings2Dialog::RunCutOrderWindow(CDV_Dialog& window)
{
  return window.DoModal(GetAppInstance(), kVrimCutOrderControllerClass, nullptr, kVrimCutOrderDialogId, nullptr);
}

// Second step of creation, after the constructor. OnCreated is called from outside, when the
// object already has its full derived type, and the runner is set after that. Null, from a family
// without a cut window here, is passed through.
CDV_VrimCutSettings2Dialog* FinishCutDialog(CDV_VrimCutSettings2Dialog* dialog, const CDV_VrimCutDialogRequest& request)
{
  if (dialog == nullptr)
    return nullptr;
  dialog->OnCreated();
  dialog->SetCutRunner(request.m_pRunner);
  return dialog;
}

/*
 * Routes command codes to the workspace's operations and carries its life cycle: construction,
 * start-up, projects, fonts, settings and teardown. A command passes the job lock, then the
 * handlers of codes that vary at run time, then a static table whose rows run only when the work
 * is built and has something to act on. Start-up is Initialise, which sets the folders before
 * resources and fonts are read from them, and then FinishStart, which loads the recent projects,
 * looks for recovered documents and picks the layout. Refresh shows or removes the welcome window
 * by whether a document is open, and the menus follow. The application's own windows are reached
 * through shell hooks, which may be empty.
 */
#include "workspace/CDV_VrimWorkspaceUI.h"

#include "workspace/sections/CDV_VrimLayersUI.h"
#include "workspace/CDV_VrimWorkspaceOnline.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "settings/CDV_VrimApplicationSettings.h"
#include "document/objects/CDV_VrimObjectDraw.h"
#include "import/svg/CDV_VrimObjectImporterSvg.h"
#include "document/fills/CDV_VrimGradientPresets.h"
#include "document/undo/CDV_UndoManager.h"
#include "document/CDV_VrimDataList.h"
#include "document/CDV_VrimDocument.h"
#include "document/CDV_VrimPage.h"
#include "document/selection/CDV_VrimSelection.h"
#include "effects/CDV_VrimLineFillDialog.h"  // line-fill remembered values
#include "foundation/CDV_LogFile.h"
#include "foundation/CDV_Resources.h"
#include "foundation/CDV_VrimAppFolders.h"
#include "text/CDV_VrimFontList.h"
#include "text/CDV_VrimTextServices.h"
#include "projectfile/CDV_VrimJurnFrontEnd.h"
#include "online/CDV_VrimTemplateDataSource.h"
#include "online/CDV_VrimTemplateDataSourceUtils.h"
#include "workspace/internal/CDV_CloudDrive.h"
#include "ui/CDV_ColorPickerDialog.h"
#include "ui/CDV_MessageBox.h"
#include "foundation/CDV_Clipboard.h"  // edit commands
#include "workspace/CDV_VrimObjectCopyBuffer.h"
#include "workspace/sections/CDV_VrimWorkspaceFontLists.h"
#include "workspace/sections/CDV_VrimPropSideBarUI.h"
#include "workspace/sections/CDV_VrimPropertiesSectionUI4Document.h"
#include "workspace/sections/CDV_VrimPropertiesSectionUI4Layers.h"
#include "workspace/sections/CDV_VrimPropertiesSectionUI4Style.h"
#include "workspace/sections/CDV_VrimPropertiesSectionUI4Text.h"
#include "workspace/sections/CDV_VrimPropertiesUI4.h"
#include "workspace/CDV_VrimWorkspaceShell.h"
#include "workspace/tools/CDV_VrimToolUI.h"
#include "workspace/commands/CDV_VrimWorkspaceCommands.h"

namespace {

// Returns the pointer by reference, so that one function serves both to read and to assign it. The
// local static is ready at the first call, whichever source file asks first.
CDV_VrimWorkspaceUI*& CurrentWorkspace()
{
  // Null until SetWorkspace is called, and null again once the registered workspace has been
  // destroyed.
  static CDV_VrimWorkspaceUI* s_workspace = nullptr;
  return s_workspace;
}

// One row of the command table: the code and what it does.
struct SDV_CommandRow
{
  // The key of the row. Codes are compared as whole numbers, so upper and lower case differ:
  // "mObh" hides the selection, "mObH" hides all.
  int64_t m_nCode;
  // A plain function pointer is enough because the row lambdas capture nothing. The code is passed
  // along so that rows sharing one operation, such as "mRu1" to "mRu3" with ChooseUnits, can tell
  // it which of them was chosen.
  void (*m_pfnRun)(CDV_VrimWorkspaceUI& workspace, int64_t code);
};

// The command table of the shared switch. Families decoded by their operation ("mSL0" to "mSLd",
// "mTAl"/"mTAc"/"mTAr", "mRu1" to "mRu3") have one row per code.
const SDV_CommandRow kCommandRows[] = {
    {DV_FourCC("new "), [](CDV_VrimWorkspaceUI& w, int64_t code) { (void)code; w.OnNewProject(); }},
    {DV_FourCC("open"), [](CDV_VrimWorkspaceUI& w, int64_t code) { (void)code; w.OnOpen(); }},
    {DV_FourCC("save"), [](CDV_VrimWorkspaceUI& w, int64_t code) { (void)code; w.Save(); }},
    {DV_FourCC("svas"), [](CDV_VrimWorkspaceUI& w, int64_t code) { (void)code; w.SaveAs(); }},
    {DV_FourCC("rvrt"), [](CDV_VrimWorkspaceUI& w, int64_t code) { (void)code; w.Revert(); }},
    {DV_FourCC("clos"), [](CDV_VrimWorkspaceUI& w, int64_t code) { (void)code; w.OnCloseProject(); }},
    {DV_FourCC("clsa"), [](CDV_VrimWorkspaceUI& w, int64_t code) { (void)code; w.OnCloseAll(); }},
    {DV_FourCC("pref"), [](CDV_VrimWorkspaceUI& w, int64_t code) { (void)code; w.OnPreferences(0); }},
    {DV_FourCC("copy"), [](CDV_VrimWorkspaceUI& w, int64_t code) { (void)code; w.OnCopy(); }},
    {DV_FourCC("cut "), [](CDV_VrimWorkspaceUI& w, int64_t code) { (void)code; w.OnCut(); }},
    {DV_FourCC("past"), [](CDV_VrimWorkspaceUI& w, int64_t code) { (void)code; w.OnPaste(); }},
    {DV_FourCC("undV"), [](CDV_VrimWorkspaceUI& w, int64_t code) { (void)code; w.OnUndo(); }},
    {DV_FourCC("redV"), [](CDV_VrimWorkspaceUI& w, int64_t code) { (void)code; w.OnRedo(); }},
    {DV_FourCC("sall"), [](CDV_VrimWorkspaceUI& w, int64_t code) { (void)code; w.OnSelectAll(); }},
    {DV_FourCC("salF"), [](CDV_VrimWorkspaceUI& w, int64_t code) { (void)code; w.OnSelectAllFilled(); }},
    {DV_FourCC("salS"), [](CDV_VrimWorkspaceUI& w, int64_t code) { (void)code; w.OnSelectAllStroked(); }},
    {DV_FourCC("mDsl"), [](CDV_VrimWorkspaceUI& w, int64_t code) { (void)code; w.OnDeselectAll(); }},
    {DV_FourCC("mImp"), [](CDV_VrimWorkspaceUI& w, int64_t code) { (void)code; w.OnImport(); }},
    {DV_FourCC("mImg"), [](CDV_VrimWorkspaceUI& w, int64_t code) { (void)code; w.OpenImageDialog(); }},
    {DV_FourCC("mExp"), [](CDV_VrimWorkspaceUI& w, int64_t code) { (void)code; w.OnExport(0); }},
    {DV_FourCC("mFCM"), [](CDV_VrimWorkspaceUI& w, int64_t code) { (void)code; w.OnBatchFcm(); }},
    {DV_FourCC("mTbm"), [](CDV_VrimWorkspaceUI& w, int64_t code) { (void)code; w.OpenTraceWindow(); }},
    {DV_FourCC("mIbw"), [](CDV_VrimWorkspaceUI& w, int64_t code) { (void)code; w.OnImageEffect(code); }},
    {DV_FourCC("mIgr"), [](CDV_VrimWorkspaceUI& w, int64_t code) { (void)code; w.OnImageEffect(code); }},
    {DV_FourCC("mIhf"), [](CDV_VrimWorkspaceUI& w, int64_t code) { (void)code; w.OnImageEffect(code); }},
    {DV_FourCC("mIbr"), [](CDV_VrimWorkspaceUI& w, int64_t code) { (void)code; w.OnImageEffect(code); }},
    {DV_FourCC("mS2C"), [](CDV_VrimWorkspaceUI& w, int64_t code) { (void)code; w.OnScanAndCut(); }},
    {DV_FourCC("mISn"), [](CDV_VrimWorkspaceUI& w, int64_t code) { (void)code; w.OnIScan(); }},
    {DV_FourCC("mIPl"), [](CDV_VrimWorkspaceUI& w, int64_t code) { (void)code; w.OnInstallCutPlugins(); }},
    {DV_FourCC("mSnc"), [](CDV_VrimWorkspaceUI& w, int64_t code) { (void)code; w.ShowMissingDesigns(240); }},
    {DV_FourCC("m2s2"), [](CDV_VrimWorkspaceUI& w, int64_t code) { (void)code; w.SendToVersion2Program(); }},
    {DV_FourCC("mWif"), [](CDV_VrimWorkspaceUI& w, int64_t code) {
       (void)code;
       // Opens nothing when the shell has no showNetworkServiceWindow hook; the command still
       // counts as handled.
       w.ShowWifiManager();
     }},
    {DV_FourCC("mWns"), [](CDV_VrimWorkspaceUI& w, int64_t code) { (void)code; w.ToggleLibraryWindow(); }},
    {DV_FourCC("mDou"), [](CDV_VrimWorkspaceUI& w, int64_t code) { (void)code; w.ToggleOutlinesOnly(); }},
    {DV_FourCC("mSrl"), [](CDV_VrimWorkspaceUI& w, int64_t code) { (void)code; w.ToggleRulers(); }},
    {DV_FourCC("mScc"), [](CDV_VrimWorkspaceUI& w, int64_t code) { (void)code; w.ToggleCakeCircles(); }},
    {DV_FourCC("mGrd"), [](CDV_VrimWorkspaceUI& w, int64_t code) { (void)code; w.OnToggleGrid(); }},
    {DV_FourCC("mRu1"), [](CDV_VrimWorkspaceUI& w, int64_t code) { (void)code; w.ChooseUnits(code); }},
    {DV_FourCC("mRu2"), [](CDV_VrimWorkspaceUI& w, int64_t code) { (void)code; w.ChooseUnits(code); }},
    {DV_FourCC("mRu3"), [](CDV_VrimWorkspaceUI& w, int64_t code) { (void)code; w.ChooseUnits(code); }},
    {DV_FourCC("zUvo"), [](CDV_VrimWorkspaceUI& w, int64_t code) { (void)code; w.OnCutDesign(); }},
    {DV_FourCC("mCtS"), [](CDV_VrimWorkspaceUI& w, int64_t code) { (void)code; w.OnCutterSettings(); }},
    {DV_FourCC("mClz"), [](CDV_VrimWorkspaceUI& w, int64_t code) { (void)code; w.OnLaserCommand(); }},
    {DV_FourCC("mP2c"), [](CDV_VrimWorkspaceUI& w, int64_t code) { (void)code; w.OnPrintAndCut(); }},
    {DV_FourCC("mClb"), [](CDV_VrimWorkspaceUI& w, int64_t code) { (void)code; w.OnCalibrate(); }},
    {DV_FourCC("mClo"), [](CDV_VrimWorkspaceUI& w, int64_t code) { (void)code; w.OnCalibrateOrigin(); }},
    {DV_FourCC("mPrv"), [](CDV_VrimWorkspaceUI& w, int64_t code) { (void)code; w.OnCutPreview(ApplicationSettings().GetBool("show_preview_nodes")); }},
    {DV_FourCC("mMgC"), [](CDV_VrimWorkspaceUI& w, int64_t code) { (void)code; w.OnCutterManager(); }},
    {DV_FourCC("mMTl"), [](CDV_VrimWorkspaceUI& w, int64_t code) { (void)code; w.OnLoadUnloadMat(1); }},
    {DV_FourCC("mMTu"), [](CDV_VrimWorkspaceUI& w, int64_t code) { (void)code; w.OnLoadUnloadMat(0); }},
    {DV_FourCC("mMTt"), [](CDV_VrimWorkspaceUI& w, int64_t code) { (void)code; w.OnToggleMat(); }},
    {DV_FourCC("mPgn"), [](CDV_VrimWorkspaceUI& w, int64_t code) { (void)code; w.OnNewPage(); }},
    {DV_FourCC("mPgp"), [](CDV_VrimWorkspaceUI& w, int64_t code) { (void)code; w.OnPageProperties(); }},
    {DV_FourCC("mPgd"), [](CDV_VrimWorkspaceUI& w, int64_t code) { (void)code; w.OnDeletePage(); }},
    {DV_FourCC("mPgc"), [](CDV_VrimWorkspaceUI& w, int64_t code) { (void)code; w.OnDuplicatePage(); }},
    {DV_FourCC("mPgP"), [](CDV_VrimWorkspaceUI& w, int64_t code) { (void)code; w.OnPageToNewProject(); }},
    {DV_FourCC("mZmi"), [](CDV_VrimWorkspaceUI& w, int64_t code) { (void)code; w.OnZoomIn(); }},
    {DV_FourCC("mZmo"), [](CDV_VrimWorkspaceUI& w, int64_t code) { (void)code; w.OnZoomOut(); }},
    {DV_FourCC("mZma"), [](CDV_VrimWorkspaceUI& w, int64_t code) { (void)code; w.OnZoomActual(); }},
    {DV_FourCC("mZmf"), [](CDV_VrimWorkspaceUI& w, int64_t code) { (void)code; w.OnZoomFit(0); }},
    {DV_FourCC("mZms"), [](CDV_VrimWorkspaceUI& w, int64_t code) { (void)code; w.OnZoomSelection(); }},
    {DV_FourCC("mVSg"), [](CDV_VrimWorkspaceUI& w, int64_t code) { (void)code; w.OnToggleSnapGrid(); }},
    {DV_FourCC("mVSb"), [](CDV_VrimWorkspaceUI& w, int64_t code) { (void)code; w.OnToggleSnapObjects(); }},
    {DV_FourCC("mVSc"), [](CDV_VrimWorkspaceUI& w, int64_t code) { (void)code; w.OnToggleSnapCenters(); }},
    {DV_FourCC("mVSl"), [](CDV_VrimWorkspaceUI& w, int64_t code) { (void)code; w.OnToggleSnapIntoGroups(); }},
    {DV_FourCC("mVSd"), [](CDV_VrimWorkspaceUI& w, int64_t code) { (void)code; w.OnToggleSnapGuides(); }},
    {DV_FourCC("mVGs"), [](CDV_VrimWorkspaceUI& w, int64_t code) { (void)code; w.OnShowGuidelines(1); }},
    {DV_FourCC("mVGh"), [](CDV_VrimWorkspaceUI& w, int64_t code) { (void)code; w.OnShowGuidelines(0); }},
    {DV_FourCC("mVGl"), [](CDV_VrimWorkspaceUI& w, int64_t code) { (void)code; w.OnLockGuidelines(1); }},
    {DV_FourCC("mVGu"), [](CDV_VrimWorkspaceUI& w, int64_t code) { (void)code; w.OnLockGuidelines(0); }},
    {DV_FourCC("mVGx"), [](CDV_VrimWorkspaceUI& w, int64_t code) { (void)code; w.OnClearGuidelines(); }},
    {DV_FourCC("mVGe"), [](CDV_VrimWorkspaceUI& w, int64_t code) { (void)code; w.OnGuidelinesDialog(); }},
    {DV_FourCC("mSL0"), [](CDV_VrimWorkspaceUI& w, int64_t code) { (void)code; w.OnSetSnapGrid(code); }},
    {DV_FourCC("mSL1"), [](CDV_VrimWorkspaceUI& w, int64_t code) { (void)code; w.OnSetSnapGrid(code); }},
    {DV_FourCC("mSL2"), [](CDV_VrimWorkspaceUI& w, int64_t code) { (void)code; w.OnSetSnapGrid(code); }},
    {DV_FourCC("mSL3"), [](CDV_VrimWorkspaceUI& w, int64_t code) { (void)code; w.OnSetSnapGrid(code); }},
    {DV_FourCC("mSL4"), [](CDV_VrimWorkspaceUI& w, int64_t code) { (void)code; w.OnSetSnapGrid(code); }},
    {DV_FourCC("mSL5"), [](CDV_VrimWorkspaceUI& w, int64_t code) { (void)code; w.OnSetSnapGrid(code); }},
    {DV_FourCC("mSL6"), [](CDV_VrimWorkspaceUI& w, int64_t code) { (void)code; w.OnSetSnapGrid(code); }},
    {DV_FourCC("mSL7"), [](CDV_VrimWorkspaceUI& w, int64_t code) { (void)code; w.OnSetSnapGrid(code); }},
    {DV_FourCC("mSL8"), [](CDV_VrimWorkspaceUI& w, int64_t code) { (void)code; w.OnSetSnapGrid(code); }},
    {DV_FourCC("mSL9"), [](CDV_VrimWorkspaceUI& w, int64_t code) { (void)code; w.OnSetSnapGrid(code); }},
    {DV_FourCC("mSLa"), [](CDV_VrimWorkspaceUI& w, int64_t code) { (void)code; w.OnSetSnapGrid(code); }},
    {DV_FourCC("mSLb"), [](CDV_VrimWorkspaceUI& w, int64_t code) { (void)code; w.OnSetSnapGrid(code); }},
    {DV_FourCC("mSLc"), [](CDV_VrimWorkspaceUI& w, int64_t code) { (void)code; w.OnSetSnapGrid(code); }},
    {DV_FourCC("mSLd"), [](CDV_VrimWorkspaceUI& w, int64_t code) { (void)code; w.OnSetSnapGrid(code); }},
    {DV_FourCC("mTAl"), [](CDV_VrimWorkspaceUI& w, int64_t code) { (void)code; w.OnTextAlign(code); }},
    {DV_FourCC("mTAc"), [](CDV_VrimWorkspaceUI& w, int64_t code) { (void)code; w.OnTextAlign(code); }},
    {DV_FourCC("mTAr"), [](CDV_VrimWorkspaceUI& w, int64_t code) { (void)code; w.OnTextAlign(code); }},
    {DV_FourCC("mFPv"), [](CDV_VrimWorkspaceUI& w, int64_t code) { (void)code; w.OnFontPreview(); }},
    {DV_FourCC("mFSg"), [](CDV_VrimWorkspaceUI& w, int64_t code) { (void)code; w.OnSplitText(1); }},
    {DV_FourCC("mFSs"), [](CDV_VrimWorkspaceUI& w, int64_t code) { (void)code; w.OnSplitText(2); }},
    {DV_FourCC("mFSl"), [](CDV_VrimWorkspaceUI& w, int64_t code) { (void)code; w.OnSplitText(4); }},
    {DV_FourCC("mDSe"), [](CDV_VrimWorkspaceUI& w, int64_t code) { (void)code; w.OnTemplate(); }},
    {DV_FourCC("mDSw"), [](CDV_VrimWorkspaceUI& w, int64_t code) { (void)code; w.OnTemplatePreviewSettings(); }},
    {DV_FourCC("mDSp"), [](CDV_VrimWorkspaceUI& w, int64_t code) { (void)code; w.OnApplyDataSources(); }},
    {DV_FourCC("mObg"), [](CDV_VrimWorkspaceUI& w, int64_t code) { (void)code; w.OnGroup(); }},
    {DV_FourCC("mObu"), [](CDV_VrimWorkspaceUI& w, int64_t code) { (void)code; w.OnUngroup(); }},
    {DV_FourCC("mObh"), [](CDV_VrimWorkspaceUI& w, int64_t code) { (void)code; w.OnHideSelected(); }},
    {DV_FourCC("mObH"), [](CDV_VrimWorkspaceUI& w, int64_t code) { (void)code; w.OnHideAll(); }},
    {DV_FourCC("mObs"), [](CDV_VrimWorkspaceUI& w, int64_t code) { (void)code; w.OnShowAll(); }},
    {DV_FourCC("mObl"), [](CDV_VrimWorkspaceUI& w, int64_t code) { (void)code; w.OnLockSelected(); }},
    {DV_FourCC("mObL"), [](CDV_VrimWorkspaceUI& w, int64_t code) { (void)code; w.OnLockAll(); }},
    {DV_FourCC("mObk"), [](CDV_VrimWorkspaceUI& w, int64_t code) { (void)code; w.OnUnlockAll(); }},
    {DV_FourCC("mObb"), [](CDV_VrimWorkspaceUI& w, int64_t code) { (void)code; w.OnBreakApart(); }},
    {DV_FourCC("mOmg"), [](CDV_VrimWorkspaceUI& w, int64_t code) { (void)code; w.OnMerge(); }},
    {DV_FourCC("mOaF"), [](CDV_VrimWorkspaceUI& w, int64_t code) { (void)code; w.OnBringToFront(); }},
    {DV_FourCC("mLy0"), [](CDV_VrimWorkspaceUI& w, int64_t code) { (void)code; w.OnBringToFront(); }},
    {DV_FourCC("mOaf"), [](CDV_VrimWorkspaceUI& w, int64_t code) { (void)code; w.OnBringForward(); }},
    {DV_FourCC("mLy1"), [](CDV_VrimWorkspaceUI& w, int64_t code) { (void)code; w.OnBringForward(); }},
    {DV_FourCC("mOab"), [](CDV_VrimWorkspaceUI& w, int64_t code) { (void)code; w.OnSendBackward(); }},
    {DV_FourCC("mLy2"), [](CDV_VrimWorkspaceUI& w, int64_t code) { (void)code; w.OnSendBackward(); }},
    {DV_FourCC("mOaB"), [](CDV_VrimWorkspaceUI& w, int64_t code) { (void)code; w.OnSendToBack(); }},
    {DV_FourCC("mLy3"), [](CDV_VrimWorkspaceUI& w, int64_t code) { (void)code; w.OnSendToBack(); }},
    {DV_FourCC("mOtm"), [](CDV_VrimWorkspaceUI& w, int64_t code) { (void)code; w.OnMoveDialog(); }},
    {DV_FourCC("mOtr"), [](CDV_VrimWorkspaceUI& w, int64_t code) { (void)code; w.OnRotateDialog(); }},
    {DV_FourCC("mOts"), [](CDV_VrimWorkspaceUI& w, int64_t code) { (void)code; w.OnScaleDialog(); }},
    {DV_FourCC("mOth"), [](CDV_VrimWorkspaceUI& w, int64_t code) { (void)code; w.OnFlipHorizontal(); }},
    {DV_FourCC("mOtv"), [](CDV_VrimWorkspaceUI& w, int64_t code) { (void)code; w.OnFlipVertical(); }},
    {DV_FourCC("mOtF"), [](CDV_VrimWorkspaceUI& w, int64_t code) { (void)code; w.OnFitToMaterial(); }},
    {DV_FourCC("mOlP"), [](CDV_VrimWorkspaceUI& w, int64_t code) { (void)code; w.OnAlignToPage(); }},
    {DV_FourCC("mOlS"), [](CDV_VrimWorkspaceUI& w, int64_t code) { (void)code; w.OnAlignToSelection(); }},
    {DV_FourCC("mOlL"), [](CDV_VrimWorkspaceUI& w, int64_t code) { (void)code; w.OnAlignLeft(); }},
    {DV_FourCC("mOlR"), [](CDV_VrimWorkspaceUI& w, int64_t code) { (void)code; w.OnAlignRight(); }},
    {DV_FourCC("mOlT"), [](CDV_VrimWorkspaceUI& w, int64_t code) { (void)code; w.OnAlignTop(); }},
    {DV_FourCC("mOlB"), [](CDV_VrimWorkspaceUI& w, int64_t code) { (void)code; w.OnAlignBottom(); }},
    {DV_FourCC("mOlC"), [](CDV_VrimWorkspaceUI& w, int64_t code) { (void)code; w.OnAlignCenter(); }},
    {DV_FourCC("mOlH"), [](CDV_VrimWorkspaceUI& w, int64_t code) { (void)code; w.OnAlignCenterHorizontal(); }},
    {DV_FourCC("mOlV"), [](CDV_VrimWorkspaceUI& w, int64_t code) { (void)code; w.OnAlignCenterVertical(); }},
    {DV_FourCC("mODp"), [](CDV_VrimWorkspaceUI& w, int64_t code) { (void)code; w.OnDistributeOnPage(); }},
    {DV_FourCC("mODs"), [](CDV_VrimWorkspaceUI& w, int64_t code) { (void)code; w.OnDistributeInSelection(); }},
    {DV_FourCC("mODB"), [](CDV_VrimWorkspaceUI& w, int64_t code) { (void)code; w.OnDistributeBetweenObjects(); }},
    {DV_FourCC("mODl"), [](CDV_VrimWorkspaceUI& w, int64_t code) { (void)code; w.OnDistributeLeft(); }},
    {DV_FourCC("mODr"), [](CDV_VrimWorkspaceUI& w, int64_t code) { (void)code; w.OnDistributeRight(); }},
    {DV_FourCC("mODh"), [](CDV_VrimWorkspaceUI& w, int64_t code) { (void)code; w.OnDistributeHorizontalCenters(); }},
    {DV_FourCC("mODx"), [](CDV_VrimWorkspaceUI& w, int64_t code) { (void)code; w.OnDistributeHorizontalSpacing(); }},
    {DV_FourCC("mODt"), [](CDV_VrimWorkspaceUI& w, int64_t code) { (void)code; w.OnDistributeTop(); }},
    {DV_FourCC("mODb"), [](CDV_VrimWorkspaceUI& w, int64_t code) { (void)code; w.OnDistributeBottom(); }},
    {DV_FourCC("mODv"), [](CDV_VrimWorkspaceUI& w, int64_t code) { (void)code; w.OnDistributeVerticalCenters(); }},
    {DV_FourCC("mODy"), [](CDV_VrimWorkspaceUI& w, int64_t code) { (void)code; w.OnDistributeVerticalSpacing(); }},
    {DV_FourCC("mCPm"), [](CDV_VrimWorkspaceUI& w, int64_t code) { (void)code; w.OnMakeClipPath(1); w.RefreshProperties(); }},
    {DV_FourCC("mCMm"), [](CDV_VrimWorkspaceUI& w, int64_t code) { (void)code; w.OnMakeClipMask(1); w.RefreshProperties(); }},
    {DV_FourCC("mCPr"), [](CDV_VrimWorkspaceUI& w, int64_t code) { (void)code; w.OnReleaseClip(); w.RefreshProperties(); }},
    {DV_FourCC("mCMr"), [](CDV_VrimWorkspaceUI& w, int64_t code) { (void)code; w.OnReleaseClip(); w.RefreshProperties(); }},
    {DV_FourCC("mOrx"), [](CDV_VrimWorkspaceUI& w, int64_t code) { (void)code; w.OnRemoveEffects(); }},
    {DV_FourCC("mOSw"), [](CDV_VrimWorkspaceUI& w, int64_t code) { (void)code; w.OnSwapFillAndStroke(); }},
    {DV_FourCC("mOdu"), [](CDV_VrimWorkspaceUI& w, int64_t code) { (void)code; w.OnDuplicate(); }},
    {DV_FourCC("mOdr"), [](CDV_VrimWorkspaceUI& w, int64_t code) { (void)code; w.OnRotatedDuplicate(); }},
    {DV_FourCC("mOsh"), [](CDV_VrimWorkspaceUI& w, int64_t code) { (void)code; w.OnShadowLayer(); }},
    {DV_FourCC("mOLt"), [](CDV_VrimWorkspaceUI& w, int64_t code) { (void)code; w.OnLattice(); }},
    {DV_FourCC("mOrh"), [](CDV_VrimWorkspaceUI& w, int64_t code) { (void)code; w.OnRhinestone(); }},
    {DV_FourCC("mOrR"), [](CDV_VrimWorkspaceUI& w, int64_t code) { (void)code; w.OnRhinestoneScatter(); }},
    {DV_FourCC("mOlf"), [](CDV_VrimWorkspaceUI& w, int64_t code) { (void)code; w.OnLineFill(); }},
    {DV_FourCC("mOpc"), [](CDV_VrimWorkspaceUI& w, int64_t code) { (void)code; w.OnPierce(); }},
    {DV_FourCC("mOKn"), [](CDV_VrimWorkspaceUI& w, int64_t code) { (void)code; w.OnKnockout(); }},
    {DV_FourCC("mOOp"), [](CDV_VrimWorkspaceUI& w, int64_t code) { (void)code; w.OnObjectOnPath(); }},
    {DV_FourCC("mOTl"), [](CDV_VrimWorkspaceUI& w, int64_t code) { (void)code; w.OnTiling(); }},
    {DV_FourCC("mOWd"), [](CDV_VrimWorkspaceUI& w, int64_t code) { (void)code; w.ShowWeeding(); }},
    {DV_FourCC("mOBg"), [](CDV_VrimWorkspaceUI& w, int64_t code) { (void)code; w.OnStencilBridge(); }},
    {DV_FourCC("mO3d"), [](CDV_VrimWorkspaceUI& w, int64_t code) { (void)code; w.ShowExtrude(); }},
    {DV_FourCC("mO3r"), [](CDV_VrimWorkspaceUI& w, int64_t code) { (void)code; w.On3dRotate(); }},
    {DV_FourCC("mOAr"), [](CDV_VrimWorkspaceUI& w, int64_t code) { (void)code; w.OnArch(); }},
    {DV_FourCC("mOBr"), [](CDV_VrimWorkspaceUI& w, int64_t code) { (void)code; w.OnBarrelDistortion(); }},
    {DV_FourCC("mOBl"), [](CDV_VrimWorkspaceUI& w, int64_t code) { (void)code; w.OnBulge(); }},
    {DV_FourCC("mOPr"), [](CDV_VrimWorkspaceUI& w, int64_t code) { (void)code; w.OnPerspective(); }},
    {DV_FourCC("mOWv"), [](CDV_VrimWorkspaceUI& w, int64_t code) { (void)code; w.OnWave(); }},
    {DV_FourCC("mOWr"), [](CDV_VrimWorkspaceUI& w, int64_t code) { (void)code; w.OnWrapper(); }},
    {DV_FourCC("mOTc"), [](CDV_VrimWorkspaceUI& w, int64_t code) { (void)code; w.OnTitleCrawl(); }},
    {DV_FourCC("mOTu"), [](CDV_VrimWorkspaceUI& w, int64_t code) { (void)code; w.OnTunaCan(); }},
    {DV_FourCC("mObW"), [](CDV_VrimWorkspaceUI& w, int64_t code) { (void)code; w.OnBridgeWarp(); }},
    {DV_FourCC("mOds"), [](CDV_VrimWorkspaceUI& w, int64_t code) { (void)code; w.OnDropShadow(); }},
    {DV_FourCC("mOcs"), [](CDV_VrimWorkspaceUI& w, int64_t code) { (void)code; w.OnCastShadow(); }},
    {DV_FourCC("mORy"), [](CDV_VrimWorkspaceUI& w, int64_t code) { (void)code; w.OnRays(); }},
    {DV_FourCC("mNrd"), [](CDV_VrimWorkspaceUI& w, int64_t code) { (void)code; w.OnRoundCorners(); }},
    {DV_FourCC("mOPz"), [](CDV_VrimWorkspaceUI& w, int64_t code) { (void)code; w.OnPuzzle(); }},
    {DV_FourCC("mOMo"), [](CDV_VrimWorkspaceUI& w, int64_t code) { (void)code; w.OnMonogram(); }},
    {DV_FourCC("mOBc"), [](CDV_VrimWorkspaceUI& w, int64_t code) { (void)code; w.OnBarCode(); }},
    {DV_FourCC("mOQR"), [](CDV_VrimWorkspaceUI& w, int64_t code) { (void)code; w.OnQRCode(); }},
    {DV_FourCC("mOSy"), [](CDV_VrimWorkspaceUI& w, int64_t code) { (void)code; w.OnSymmetricalMirror(); }},
    {DV_FourCC("mONs"), [](CDV_VrimWorkspaceUI& w, int64_t code) { (void)code; w.OnNest(); }},
    {DV_FourCC("mNun"), [](CDV_VrimWorkspaceUI& w, int64_t code) { (void)code; w.OnWeldUnion(); }},
    {DV_FourCC("mNin"), [](CDV_VrimWorkspaceUI& w, int64_t code) { (void)code; w.OnIntersect(); }},
    {DV_FourCC("mNex"), [](CDV_VrimWorkspaceUI& w, int64_t code) { (void)code; w.OnExclude(); }},
    {DV_FourCC("mNab"), [](CDV_VrimWorkspaceUI& w, int64_t code) { (void)code; w.OnFrontMinusBack(); }},
    {DV_FourCC("mNba"), [](CDV_VrimWorkspaceUI& w, int64_t code) { (void)code; w.OnBackMinusFront(); }},
    {DV_FourCC("mNrv"), [](CDV_VrimWorkspaceUI& w, int64_t code) { (void)code; w.OnReversePath(); }},
    {DV_FourCC("mNsp"), [](CDV_VrimWorkspaceUI& w, int64_t code) { (void)code; w.OnSplitPaths(); }},
    {DV_FourCC("mNcl"), [](CDV_VrimWorkspaceUI& w, int64_t code) { (void)code; w.OnClosePaths(); }},
    {DV_FourCC("mNjn"), [](CDV_VrimWorkspaceUI& w, int64_t code) { (void)code; w.OnJoinSegments(); }},
    {DV_FourCC("mNuj"), [](CDV_VrimWorkspaceUI& w, int64_t code) { (void)code; w.OnUnjoinSegments(); }},
    {DV_FourCC("mNbk"), [](CDV_VrimWorkspaceUI& w, int64_t code) { (void)code; w.OnBreakAtNode(); }},
    {DV_FourCC("mNof"), [](CDV_VrimWorkspaceUI& w, int64_t code) { (void)code; w.OnPathOffset(); }},
    {DV_FourCC("mNsm"), [](CDV_VrimWorkspaceUI& w, int64_t code) { (void)code; w.OnSimplify(); }},
    {DV_FourCC("mNDv"), [](CDV_VrimWorkspaceUI& w, int64_t code) { (void)code; w.OnDivideBelow(); }},
    {DV_FourCC("mNdv"), [](CDV_VrimWorkspaceUI& w, int64_t code) { (void)code; w.OnDivide(); }},
    // Object utility windows.
    {DV_FourCC("mNdt"), [](CDV_VrimWorkspaceUI& w, int64_t code) { (void)code; w.OnPathDetails(); }},
    {DV_FourCC("mNFl"), [](CDV_VrimWorkspaceUI& w, int64_t code) { (void)code; w.OnFlatten(); }},
    {DV_FourCC("mN2p"), [](CDV_VrimWorkspaceUI& w, int64_t code) { (void)code; w.OnStrokeToPath(); }},
    {DV_FourCC("mNtx"), [](CDV_VrimWorkspaceUI& w, int64_t code) { (void)code; w.OnConvertToPath(); }},
    {DV_FourCC("mO2P"), [](CDV_VrimWorkspaceUI& w, int64_t code) { (void)code; w.OnConvertToPath(); }},
    {DV_FourCC("mLyv"), [](CDV_VrimWorkspaceUI& w, int64_t code) { (void)code; w.OnSendToLayer(); }},
    {DV_FourCC("mLyp"), [](CDV_VrimWorkspaceUI& w, int64_t code) { w.OnLayersPanelCommand(code, 0); }},
    {DV_FourCC("mLyd"), [](CDV_VrimWorkspaceUI& w, int64_t code) { w.OnLayersPanelCommand(code, -1); }},
    {DV_FourCC("mLyf"), [](CDV_VrimWorkspaceUI& w, int64_t code) { w.OnLayersPanelCommand(code, -1); }},
    {DV_FourCC("mLyc"), [](CDV_VrimWorkspaceUI& w, int64_t code) { w.OnLayersPanelCommand(code, -1); }},
    {DV_FourCC("mLhd"), [](CDV_VrimWorkspaceUI& w, int64_t code) { w.OnLayersPanelCommand(code, 0); }},
    {DV_FourCC("mLsw"), [](CDV_VrimWorkspaceUI& w, int64_t code) { w.OnLayersPanelCommand(code, 1); }},
    {DV_FourCC("mLvt"), [](CDV_VrimWorkspaceUI& w, int64_t code) { w.OnLayersPanelCommand(code, -1); }},
    {DV_FourCC("mLlk"), [](CDV_VrimWorkspaceUI& w, int64_t code) { w.OnLayersPanelCommand(code, 1); }},
    {DV_FourCC("mLun"), [](CDV_VrimWorkspaceUI& w, int64_t code) { w.OnLayersPanelCommand(code, 0); }},
    {DV_FourCC("mLlt"), [](CDV_VrimWorkspaceUI& w, int64_t code) { w.OnLayersPanelCommand(code, -1); }},
    {DV_FourCC("mLCa"), [](CDV_VrimWorkspaceUI& w, int64_t code) { w.OnLayersPanelCommand(code, 0); }},
    {DV_FourCC("mLEa"), [](CDV_VrimWorkspaceUI& w, int64_t code) { w.OnLayersPanelCommand(code, 1); }},
    {DV_FourCC("mLCc"), [](CDV_VrimWorkspaceUI& w, int64_t code) { w.OnLayersPanelCommand(code, 0); }},
    {DV_FourCC("mLEc"), [](CDV_VrimWorkspaceUI& w, int64_t code) { w.OnLayersPanelCommand(code, 1); }},
    {DV_FourCC("mLyh"), [](CDV_VrimWorkspaceUI& w, int64_t code) { w.OnLayersPanelCommand(code, -1); }},
    {DV_FourCC("mLyk"), [](CDV_VrimWorkspaceUI& w, int64_t code) { w.OnLayersPanelCommand(code, -1); }},
    {DV_FourCC("mLmu"), [](CDV_VrimWorkspaceUI& w, int64_t code) { w.OnLayersPanelCommand(code, -1); }},
    {DV_FourCC("mLmd"), [](CDV_VrimWorkspaceUI& w, int64_t code) { w.OnLayersPanelCommand(code, -1); }},
    {DV_FourCC("mLxE"), [](CDV_VrimWorkspaceUI& w, int64_t code) { w.OnLayersPanelCommand(code, -1); }},
};

// Searches from the top, so of two rows with the same code the earlier would win. The returned
// pointer stays valid for the whole run because the table is static.
const SDV_CommandRow* FindCommandRow(int64_t code)
{
  for (const SDV_CommandRow& row : kCommandRows)
    if (row.m_nCode == code)
      return &row;
  // Null is an ordinary answer: IsSharedCommand turns it into false, and OnCommand reports the
  // command as not handled.
  return nullptr;
}

}  // namespace

// Constructing a workspace does not register it, so callers must allow for null until SetWorkspace
// has run.
CDV_VrimWorkspaceUI* GetWorkspace()
{
  return CurrentWorkspace();
}

// Stores the bare pointer and takes no ownership. Null unregisters; the destructor does that by
// itself when the workspace being destroyed is the registered one.
void SetWorkspace(CDV_VrimWorkspaceUI* workspace)
{
  CurrentWorkspace() = workspace;
}

// Gives the document list and both panels a pointer back to this workspace. They receive it while
// this constructor is still running, so during their own construction they see a workspace that is
// only partly set up.
CDV_VrimWorkspaceUI::CDV_VrimWorkspaceUI()
    : m_pDataList(nullptr),
      m_nPendingAction(kDV_PendingNone),
      m_nPendingFlags(0),
      m_nLastAnswer(0),
      m_pWelcome(nullptr),
      m_nRecoveredCount(0),
      m_nPageMenuCount(0),
      m_nCutterMenuCount(0),
      m_bLogging(false)
{
  // The member is still null while Create runs, so a GetDocument call made from inside it answers
  // null and does not read an uninitialised pointer.
  m_pDataList = CDV_VrimDataList::Create(this);
  // Made after the list, so that a panel asking for the current document while it is being built
  // finds the list in place.
  m_pProperties = std::make_unique<CDV_VrimPropertiesUI4>(this);
  m_pPropSideBar = std::make_unique<CDV_VrimPropSideBarUI>(this);
}

// Takes the workspace apart in order of dependence: whatever refers to a thing goes before the
// thing itself. Moving a step can leave a window or a job holding a pointer to a deleted object.
CDV_VrimWorkspaceUI::~CDV_VrimWorkspaceUI()
{
  // The online windows go first: they call back into the workspace.
  m_pOnline.reset();
  // The sections (with their floating windows) go before the side bar whose lists those
  // windows show.
  m_pProperties.reset();
  m_pPropSideBar.reset();
  // The shell made this window through createWelcome, so the shell also deletes it; the workspace
  // only gives up its pointer.
  if (m_pWelcome && GetWorkspaceShellHooks().destroyWelcome)
    GetWorkspaceShellHooks().destroyWelcome(*this, m_pWelcome);
  m_pWelcome = nullptr;
  // The cut runner's jobs let go of the documents' objects: they go before the documents.
  SetCutRunner(nullptr);
  delete m_pDataList;
  // Nulled so that GetDocument, and with it GetCurrentPage and GetUndoManager, answers null to a
  // call that still arrives during the rest of the destruction.
  m_pDataList = nullptr;
  // Clears the registration only when it names this object. If another workspace was registered
  // meanwhile, destroying this one must not unregister that one.
  if (CurrentWorkspace() == this)
    CurrentWorkspace() = nullptr;
}

// Null both when the properties panel is absent and when it has no layers section, so callers need
// a single check.
CDV_VrimPropertiesSectionUI4Layers* CDV_VrimWorkspaceUI::GetLayersPanel() const
{
  return m_pProperties != nullptr ? m_pProperties->GetLayersSection() : nullptr;
}

void CDV_VrimWorkspaceUI::RefreshProperties()
{
  // Covers calls that arrive before the constructor has made the panel or while the destructor
  // releases it: a unique_ptr is already empty when it deletes its object.
  if (m_pProperties != nullptr)
    m_pProperties->Refresh();
}

void CDV_VrimWorkspaceUI::ReloadStyleSection()
{
  // Folds two cases into one null: no properties panel, or a panel without a style section.
  CDV_VrimPropertiesSectionUI4Style* style = m_pProperties != nullptr ? m_pProperties->GetStyleSection() : nullptr;
  if (style == nullptr)
    return;
  // The controls are written last, once the section has taken in the cutter and its templates, so
  // that they show the state those two steps leave.
  style->OnSectionCutterChanged();
  style->RefreshTemplates();
  style->DataToControls();
}

void CDV_VrimWorkspaceUI::RefreshLayers(int64_t flags)
{
  (void)flags;
  // Whatever the flags say, updating the layer list is the one thing done here, and nothing
  // happens without a layers section.
  if (CDV_VrimPropertiesSectionUI4Layers* layers = GetLayersSection())
    layers->UpdateLayerList();
}

// Makes the online part on the first request and keeps it, so a run that never asks for it never
// builds it. The reference is good only until the destructor resets the member and must not be
// kept beyond that.
CDV_VrimWorkspaceOnline& CDV_VrimWorkspaceUI::GetOnline()
{
  if (m_pOnline == nullptr)
    m_pOnline = std::make_unique<CDV_VrimWorkspaceOnline>(*this);
  return *m_pOnline;
}

void CDV_VrimWorkspaceUI::ShowMissingDesigns(int64_t argument)
{
  // The argument is narrowed to 32 unsigned bits; the "mSnc" command passes 240, which fits
  // unchanged. Going through GetOnline builds the online part if this is its first use.
  GetOnline().ShowMissingDesigns(static_cast<uint32_t>(argument));
}

// ---------------------------------------------------------------------------------------------
// Accessors
// ---------------------------------------------------------------------------------------------

CDV_VrimDocument* CDV_VrimWorkspaceUI::GetDocument() const
{
  // The list can exist without a current document, and the destructor leaves the list itself null.
  // Both cases end in a null answer, so every caller has to test for it.
  return m_pDataList ? m_pDataList->GetCurrentDocument() : nullptr;
}

// Goes from the list to the document to its page and answers null at the first gap. One test of
// this answer therefore tells a command that it has a document and a page.
CDV_VrimPage* CDV_VrimWorkspaceUI::GetCurrentPage() const
{
  CDV_VrimDocument* document = GetDocument();
  return document ? document->GetCurrentPage() : nullptr;
}

// The undo manager belongs to a document, so the answer changes with the current document. Ask
// again after a switch and do not keep the pointer.
CDV_UndoManager* CDV_VrimWorkspaceUI::GetUndoManager() const
{
  CDV_VrimDocument* document = GetDocument();
  return document ? document->m_pUndoManager : nullptr;
}

// kDV_MenuIds and m_Menus run in parallel: the position of an id in the first is the position of
// its menu in the second. Both must keep the same order. An unknown id answers null, which
// ShowWelcome relies on to skip menus.
CDV_Menu* CDV_VrimWorkspaceUI::GetMenuById(int64_t id)
{
  for (int i = 0; i < kDV_MenuCount; ++i)
    if (kDV_MenuIds[i] == id)
      return &m_Menus[i];
  return nullptr;
}

// Counts on the current page only. A missing document, page or selection counts as 0, so a command
// check can compare with 0 and needs no further tests.
int64_t CDV_VrimWorkspaceUI::GetSelectedCount()
{
  CDV_VrimPage* page = GetCurrentPage();
  CDV_VrimSelection* selection = page ? page->GetSelection() : nullptr;
  return selection ? selection->GetCount() : 0;
}

// Does nothing until logging is switched on, since the constructor leaves m_bLogging false. A
// logged line is kept twice, in memory and in the program log.
void CDV_VrimWorkspaceUI::Log(const char* line)
{
  if (!m_bLogging || !line)
    return;
  m_vLog.emplace_back(line);
  // The line goes in as an argument and not as the format. A logged folder path containing "%s"
  // would otherwise be read as a conversion and ask for an argument that is not there.
  WriteProgramLog(GetProgramLog(), "%s", line);
}

// ---------------------------------------------------------------------------------------------
// Dispatch
// ---------------------------------------------------------------------------------------------

int64_t CDV_VrimWorkspaceUI::OnCommand(int64_t id, int64_t* result)
{
  // The cast picks the overload: both versions take a pointer as their second parameter, so a bare
  // nullptr would be ambiguous. The command passes the same gates as one sent by a control.
  const bool handled = OnCommand(id, static_cast<CDV_CommandSender*>(nullptr));
  // The result pointer is optional; when given, it receives the same 1 or 0 that is returned.
  if (result)
    *result = handled ? 1 : 0;
  return handled ? 1 : 0;
}

// Turns a position among count entries into a position code: the first is 0, the last 9999, those
// between count up from 1000. With 5 entries, positions 0 to 4 give 0, 1000, 1001, 1002 and 9999.
// A single entry is both first and last; the first test wins and gives 0.
int64_t CDV_VrimWorkspaceUI::MenuPositionCode(int64_t index, int64_t count)
{
  if (index == 0)
    return 0;
  if (index == count - 1)
    return 9999;
  // Position 1 gives 1000. Codes in between stay apart from the 9999 of the last entry as long as
  // the position is below 9000.
  return index + 999;
}

// Tells only whether the table has the code. It says nothing about whether the command is built or
// has something to work on, and it answers false for the page and document codes that OnCommand
// handles before the table.
bool CDV_VrimWorkspaceUI::IsSharedCommand(int64_t code)
{
  return FindCommandRow(code) != nullptr;
}

// The codes come in table order, one for each row. Two codes that lead to the same operation, such
// as "mOaF" and "mLy0", are both in the answer.
std::vector<int64_t> CDV_VrimWorkspaceUI::GetSharedCommandCodes()
{
  std::vector<int64_t> codes;
  for (const SDV_CommandRow& row : kCommandRows)
    codes.push_back(row.m_nCode);
  return codes;
}

// Each test settles the codes it names and returns at once, so order matters where tests overlap:
// "mLyv" must be answered before the general "mL" test near the end would catch it. "mOxx", "mPst"
// and "mPsf" have no row in the table, so OnCommand stops at the lookup for them; their tests
// serve callers that ask here directly.
bool CDV_VrimWorkspaceUI::HasWhatCommandNeeds(int64_t code)
{
  // The lattice and rhinestone windows work on the selection; forward delete deletes in it
  // (objects, nodes or characters of the selected objects).
  if (code == DV_FourCC("mOLt") || code == DV_FourCC("mOrh") || code == DV_FourCC("mOrR") || code == DV_FourCC("mOxx"))
    return GetSelectedCount() != 0;
  // Send to Layer moves the selection to another page.
  if (code == DV_FourCC("mLyv"))
    return GetDocument() != nullptr && GetDocument()->GetPageCount() >= 2;
  // Calibration talks to the chosen cutter.
  if (code == DV_FourCC("mClb") || code == DV_FourCC("mClo"))
    return GetWorkspaceCutter() != nullptr;
  // The template pages are made from the document's data sources; the two template windows
  // work on the current page.
  if (code == DV_FourCC("mDSp"))
  {
    // A page, a source list and at least one source in it must all be there; a list that exists
    // but is empty counts as no sources.
    CDV_VrimTemplateDataSourceList* sources = VrimTemplateSourcesOf(GetDocument());
    return GetCurrentPage() != nullptr && sources != nullptr && !sources->m_vecSources.empty();
  }
  // "mS2C" needs just the page, while "mISn" below also needs the scan window to be available.
  if (code == DV_FourCC("mDSe") || code == DV_FourCC("mDSw") || code == DV_FourCC("mS2C"))
    return GetCurrentPage() != nullptr;
  if (code == DV_FourCC("mISn"))
    return GetCurrentPage() != nullptr && HasSheetScanWindow();
  // Paste in place and paste to fill take the copied objects.
  if (code == DV_FourCC("mPst") || code == DV_FourCC("mPsf"))
    return HasCopiedObjects();
  // The page-wide layer commands need something they would change.
  if ((code >> 16) == ((int64_t('m') << 8) | 'L'))
  {
    // The test above drops the last two characters of the code and compares the first two. For
    // "mLhd" the shift by 16 leaves 0x6D4C, 'm' being 0x6D and 'L' 0x4C. A new code that begins
    // with "mL" is therefore subject to WouldChangePage without any change here. No layers logic
    // means the command has nothing to work on.
    CDV_VrimLayersUI* layers = GetLayersLogic();
    return layers != nullptr && layers->WouldChangePage(code);
  }
  // A command without a test of its own passes. Its operation then has to cope with a missing
  // document or selection itself, as OnTemplate and OnScaleDialog do.
  return true;
}

// True means that the command was run, not that it succeeded: the functions in the table return
// nothing. A maintainer adding a command gives it a row, and a test in HasWhatCommandNeeds if it
// depends on some state.
bool CDV_VrimWorkspaceUI::OnCommand(int64_t code, CDV_CommandSender* sender)
{
  // While a job runs the document takes no edit: no command runs (the main window shows the
  // job's window meanwhile).
  if (IsJobRunning())
    return false;
  // These codes stand for things that come and go, such as pages, open documents and recent files,
  // so they cannot have fixed rows. The handlers are asked in turn and the first to take the code
  // ends the search. Such commands return here, without the OnMatKeyReleased call that follows a
  // command of the table.
  if (OnCutterChoice(code) || OnPageMenuItem(code) || OnMatPreset(code) || OnSelectDocument(code) ||
      OnRecentFile(code, sender))
    return true;
  // A command whose work is not built, or that has nothing to work on, is not handled: the
  // caller (a key, a button) learns that nothing ran.
  const SDV_CommandRow* row = FindCommandRow(code);
  // The row is tested first, so an unknown code ends here before the other two checks are asked.
  if (!row || !IsCommandBuilt(code) || !HasWhatCommandNeeds(code))
    return false;
  row->m_pfnRun(*this, code);
  // Runs once the operation has returned. For a command with a modal window, such as "mDSe", that
  // is after the window has closed.
  OnMatKeyReleased();
  return true;
}

bool CDV_VrimWorkspaceUI::OnPageMenuItem(int64_t code)
{
  // The pages of the current document, listed by the Page menu and the pages menu button.
  const int64_t index = code - kDV_PageMenuFirst;
  // May be null; the upper bound below then rests on the menu's count alone.
  CDV_VrimDocument* document = GetDocument();
  // The larger of the two counts is the bound, so a page the menu does not count yet is still
  // reachable. With a menu count of 3 and a document of 5 pages, indexes 0 to 4 are taken. A
  // negative index means a code below the page range, which is left to the next handler.
  if (index < 0 || index >= std::max(GetPageMenuCount(), document != nullptr ? document->GetPageCount() : 0))
    return false;
  SelectPage(index);
  return true;
}

bool CDV_VrimWorkspaceUI::OnSelectDocument(int64_t code)
{
  // The distance from the first code is the document's place in the list. With two documents open,
  // distances 0 and 1 are taken; a negative or larger one is not a document code and gives false.
  const int64_t index = code - kDV_SelectDocumentFirst;
  if (!m_pDataList || index < 0 || index >= m_pDataList->GetDocumentCount())
    return false;
  // The choice comes before the refresh, because the refresh is to show the document chosen here.
  m_pDataList->SelectDocumentAt(index);
  RefreshAfterDocumentChange(2);
  return true;
}

bool CDV_VrimWorkspaceUI::OnRecentFile(int64_t code, CDV_CommandSender* sender)
{
  (void)sender;
  // OpenRecentProject decides whether the code is one of its entries. On false OnCommand goes on
  // to the command table.
  return OpenRecentProject(code);
}

// ---------------------------------------------------------------------------------------------
// Operations of the table that the workspace itself carries
// ---------------------------------------------------------------------------------------------

void CDV_VrimWorkspaceUI::OnNewProject()
{
  NewProjectWithDialog();
}

void CDV_VrimWorkspaceUI::OnPreferences(int64_t argument)
{
  // The argument goes to the shell as it is; the "pref" command passes 0. Without the hook no
  // dialog opens, though the command still counts as handled.
  if (GetWorkspaceShellHooks().runOptions)
    GetWorkspaceShellHooks().runOptions(*this, argument);
}

// ---------------------------------------------------------------------------------------------
// Projects
// ---------------------------------------------------------------------------------------------

bool CDV_VrimWorkspaceUI::MakeDocumentIfNone()
{
  // An open document is left as it is. A new one is made only when there is none and a list exists
  // to take it.
  if (!GetDocument() && m_pDataList)
  {
    // The page goes in before the list gets the document, so whatever reacts to AddDocument finds
    // a page there. Nothing is deleted here, because the list has the document from then on.
    CDV_VrimDocument* document = new CDV_VrimDocument(m_pDataList);
    document->AddPage(new CDV_VrimPage(document));
    m_pDataList->AddDocument(document, kVrimAddDocumentUntitled);
    // With a current document in place, this takes the welcome window away and enables the menus.
    Refresh(1);
  }
  // The answer depends on the page, not on the document: a document without a current page gives
  // false, which stops ImportSvgFile before it imports.
  return GetCurrentPage() != nullptr;
}

bool CDV_VrimWorkspaceUI::ImportSvgFile(const CDV_Path& path, int64_t flags)
{
  (void)flags;
  // The order of the && matters, because the import needs a page to put its objects on. A document
  // made for this purpose is not removed here if the import then fails.
  return MakeDocumentIfNone() && ImportWithFilter(path, "*.svg");
}

bool CDV_VrimWorkspaceUI::OpenSpoolFile(const CDV_Path& path)
{
  ReportFileNotOpened(path);
  return false;
}

void CDV_VrimWorkspaceUI::ReportFileNotOpened(const CDV_Path& path)
{
  // The message names the file alone, without the folders that lead to it.
  ShowMessageBoxId(nullptr, 10000, 10505, path.GetFileName().c_str());
}

void CDV_VrimWorkspaceUI::TakeNewProject(CDV_VrimDocument* document)
{
  // A null document is ignored, and the project in view stays as it is.
  if (!document || !m_pDataList)
    return;
  // Must come before AddDocument: up to this point the former document is still the current one,
  // so the view stored is its own.
  StoreViewState();
  m_pDataList->AddDocument(document, 0);
  RefreshAfterDocumentChange(1);  // its one empty page
}

void CDV_VrimWorkspaceUI::NextUntitledName(CDV_String& out) const
{
  // The list makes the name when there is one. Without a list no document can be open, so the
  // fixed name cannot clash with another.
  if (m_pDataList)
    m_pDataList->MakeUntitledName(out);
  else
    out = "Untitled-1";
}

bool CDV_VrimWorkspaceUI::NewProjectWithDialog()
{
  if (GetWorkspaceShellHooks().runNewProject)
    GetWorkspaceShellHooks().runNewProject(*this);
  // True whatever happened: neither an empty hook nor the dialog's end code changes the answer. A
  // caller that needs to know whether a project came of it has to look at the current document.
  return true;
}

void CDV_VrimWorkspaceUI::Refresh(int64_t flags)
{
  (void)flags;
  // The flags are not looked at; the whole refresh rests on whether there is a current document.
  // ShowWelcome also brings the menus into the matching state, so this is worth calling after any
  // change that opens the first document or closes the last.
  ShowWelcome(GetDocument() == nullptr);
}

// ---------------------------------------------------------------------------------------------
// Recent projects
// ---------------------------------------------------------------------------------------------

void CDV_VrimWorkspaceUI::SetupRecentProjectsFile()
{
  // Empty when the maker's folder is not known. The recent projects file is then left unset, since
  // "/Recent" after an empty string would be a folder at the root of the disk.
  const std::string folder = GetEditionDataFolder();
  if (folder.empty())
    return;
  std::error_code error;
  // This form reports a failure through the error code and does not throw, and a folder that
  // already exists is no failure. The file's path is set below in either case.
  std::filesystem::create_directories(folder + "/Recent", error);
  SetRecentProjectsFile(CDV_Path(folder + "/Recent/RecentProjects.dat"));
}

bool CDV_VrimWorkspaceUI::LoadRecentProjects()
{
  // There are two lists, one in the settings and a copy in the menu. Here the copy goes from the
  // settings to the menu; AddRecentProject copies the other way.
  CDV_VrimRecentProjects& list = ApplicationSettings().m_RecentProjects;
  list.Load();
  m_RecentMenu.CopyListFrom(list);
  m_RecentMenu.Rebuild();
  return true;
}

void CDV_VrimWorkspaceUI::AddRecentProject(const CDV_Path& path)
{
  // The menu's list takes the path first and is then copied back to the settings. Without the copy
  // back the entry would live in the menu only, and the next LoadRecentProjects would lose it.
  m_RecentMenu.AddPath(path, true);
  m_RecentMenu.CopyListTo(ApplicationSettings().m_RecentProjects);
  // Adding a project also sets the title, so the path passed in has to be that of the project in
  // view.
  SetTitle(path.GetFileName().c_str());
}

void CDV_VrimWorkspaceUI::ClearRecentProjects()
{
  // The settings' list is emptied first, so that the copy made next empties the menu as well. In
  // the other order the menu would get the old entries back.
  ApplicationSettings().m_RecentProjects.Clear();
  m_RecentMenu.CopyListFrom(ApplicationSettings().m_RecentProjects);
  m_RecentMenu.Rebuild();
}

// Opens the entry at once if its drive is linked to an account; otherwise it remembers the entry
// and starts the linking. True is answered only for an entry opened by this call.
bool CDV_VrimWorkspaceUI::OpenCloudEntry(const CDV_Path& entry)
{
  CDV_CloudDriveSet* set = FindCloudDriveSet(nullptr);
  if (!set)
    return false;
  set->RemoveAllDriveHandlers();
  // An entry that belongs to none of the drives ends the request, and no linking is started.
  CDV_CloudDriveService* drive = set->GetDriveForPath(entry);
  if (!drive)
    return false;
  if (drive->IsLinked(entry))
    return drive->OpenCloudFile(entry, this) != 0;
  // Kept before the linking starts, so that the entry is already in place for whatever LinkAccount
  // sets going.
  m_PendingCloudPath = entry;
  drive->SetContext(3);
  drive->LinkAccount(this, nullptr);
  // False here means not opened yet, unlike the failures above: the entry is waiting in
  // m_PendingCloudPath.
  return false;
}

// ---------------------------------------------------------------------------------------------
// Start-up
// ---------------------------------------------------------------------------------------------

std::string CDV_VrimWorkspaceUI::GetMakerFolder()
{
  return GetProgramDataFolder();
}

// Composes the edition's folder for all who need it: a maker folder "/x" gives a folder below
// "/x/Data". An empty maker folder gives an empty answer and not a path from the root of the disk,
// so callers test for empty.
std::string CDV_VrimWorkspaceUI::GetEditionDataFolder()
{
  const std::string maker = GetMakerFolder();
  return maker.empty() ? std::string() : maker + "/Data/TARVELMAX6";
}

void CDV_VrimWorkspaceUI::GetUserFolder(CDV_Path& out) const
{
  out = ApplicationSettings().m_UserDataFolder;
}

// The order counts. LoadResources reads the custom colours from the preferences folder and fonts
// from the font folders, and both are known only after SetupFolders. The answer is true whatever
// the steps themselves answer.
bool CDV_VrimWorkspaceUI::Initialise()
{
  SetupFolders();
  LoadResources();
  LoadMenus();
  // The setting decides only whether the service is started; the shell is asked to make it in
  // either case.
  SetupLocalNetworkService(ApplicationSettings().GetBool("autostart_server"));
  return true;
}

// Fills the table of folders from two roots: the maker's folder, with data, preferences, recovery
// and spool below it, and the content root of the settings, with projects, designs, fonts and
// downloads. Without the maker's folder no path is set here; without the content root only the
// content folders are left out.
bool CDV_VrimWorkspaceUI::SetupFolders()
{
  Log("Setup");
  Log("GData");
  // The workspace is the key of its folder table: LoadResources and RebuildFontLists look the
  // table up with the same pointer.
  CDV_VrimAppFolders* folders = GetAppFolders(this);
  CDV_Path user;
  GetUserFolder(user);
  Log(("user path: " + user.GetPathString()).c_str());
  const std::string maker = GetMakerFolder();
  // Empty exactly when the maker's folder is, so the block below needs to test only that one.
  const std::string edition = GetEditionDataFolder();
  if (folders && !maker.empty())
  {
    const CDV_VrimApplicationSettings& settings = ApplicationSettings();
    const std::string content = settings.m_ContentRoot.GetPathString();
    const std::string data = maker + "/Data";
    // Replaces the path of one entry. The table is captured by reference, so the lambda is good
    // only inside this block.
    auto set = [&](int index, const std::string& path) { folders->GetFolder(index).SetPath(path); };
    set(kDV_AppFolderResources, GetResourceFolderPath());
    set(kDV_AppFolderUserRoot, maker);
    // The maker's folder among the folders shared by the users (on this system the user's own).
    folders->GetFolder(kDV_AppFolderMaker).SetInSpecialFolder("Vandrel", kDV_FolderSharedUsers, kDV_LocalDomain);
    set(kDV_AppFolderData, data);
    set(kDV_AppFolderEditionData, edition);
    set(kDV_AppFolderPrefs, edition + "/Prefs");
    set(kDV_AppFolderRecovery, edition + "/Recovery");
    set(kDV_AppFolderSpool, edition + "/Spool");
    set(kDV_AppFolderFavorites, data + "/Favorites");
    // Pairs each folder index with its name below the data folder: with data at "/x/Data", the row
    // "Mats" gives "/x/Data/Mats". A further folder of this kind needs only a row here.
    const struct
    {
      int index;
      const char* name;
    } kDataFolders[] = {{kDV_AppFolderPens, "Pens"},           {kDV_AppFolderPalettes, "Palettes"},
                        {kDV_AppFolderMats, "Mats"},           {kDV_AppFolderGradients, "Gradients"},
                        {kDV_AppFolderLineStyles, "Line Styles"}, {kDV_AppFolderPresets, "Presets"},
                        {kDV_AppFolderCutPlugins, "CutPlugins"}};
    for (const auto& folder : kDataFolders)
      set(folder.index, data + "/" + folder.name);
    // With an empty content root the name "My Fonts" would become "/My Fonts", at the root of the
    // disk, so the whole group is skipped.
    if (!content.empty())
    {
      // The same pairing for the folders below the content root. RebuildFontLists later reads two
      // of them, the user's own fonts and the downloaded ones.
      const struct
      {
        int index;
        const char* name;
      } kContentFolders[] = {{kDV_AppFolderMyProjects, "My Projects"},
                             {kDV_AppFolderMyDesigns, "My Designs"},
                             {kDV_AppFolderMyFonts, "My Fonts"},
                             {kDV_AppFolderMyPatterns, "My Patterns"},
                             {kDV_AppFolderMyMats, "My Mats"},
                             {kDV_AppFolderDesignDownloads, "Design Downloads"},
                             {kDV_AppFolderPatternDownloads, "Pattern Downloads"},
                             {kDV_AppFolderFontDownloads, "Font Downloads"},
                             {kDV_AppFolderProjectDownloads, "Project Downloads"},
                             {kDV_AppFolderShop1Downloads, "Design Site 1"},
                             {kDV_AppFolderShop2Downloads, "Design Site 2"},
                             {kDV_AppFolderSourceShapes, "PSS Shapes"},
                             {kDV_AppFolderSourceProjects, "PSS Projects"}};
      for (const auto& folder : kContentFolders)
        set(folder.index, content + "/" + folder.name);
    }
    Log("Init Paths");
    // All paths have to be in the table by now, because the folders are created from it.
    folders->GetFolder(kDV_AppFolderMaker).CreateFolderIfMissing();
    // The working folders are made and the installation's configuration read.
    folders->Prepare();
  }
  // Takes the failure of the creation below, which therefore does not throw and does not stop the
  // start.
  std::error_code error;
  if (!edition.empty())
    std::filesystem::create_directories(edition + "/Recent", error);
  // Stands outside the block above because it tests the edition's folder itself and does not need
  // the folder table.
  SetupRecentProjectsFile();
  Log("Paths ok");
  return true;
}

bool CDV_VrimWorkspaceUI::LoadResources()
{
  const SDV_WorkspaceShellHooks& hooks = GetWorkspaceShellHooks();
  // The ids reach the splash window in this order. The hook is tested because a shell without a
  // splash window leaves it empty.
  for (int id : {1075, 1064, 1065, 1066, 1067, 1068, 1063, 1071})
    if (hooks.splashMessage)
      hooks.splashMessage(id);
  // Gradient presets: built-ins plus the user's "Gradients" folder.
  InstallGradientPresets();
  // The colour picker's custom colours, kept in the preferences folder.
  if (CDV_VrimAppFolders* folders = FindFolderPathsRecord(this))
    CDV_ColorPickerDialog::LoadCustomColors(folders->GetFolder(kDV_AppFolderPrefs));
  // The user's own and downloaded fonts join the font list.
  RebuildFontLists();
  // A missing folder table skips only the custom colours and the fonts from folders; the presets
  // are installed regardless, and the start goes on.
  return true;
}

// Adds the fonts of two folders and then the font files listed in m_vInstalledFonts, and puts the
// list in order once at the end. It runs at start-up and again from ReloadFonts, so each step must
// bear being repeated.
void CDV_VrimWorkspaceUI::RebuildFontLists()
{
  // The text services may offer no font list, or the offer may answer null; in both cases there is
  // nothing to fill.
  const auto& listsOf = GetTextServices().getFontLists;
  CDV_VrimFontList* fonts = listsOf ? listsOf() : nullptr;
  if (fonts == nullptr)
    return;
  if (CDV_VrimAppFolders* folders = FindFolderPathsRecord(this))
    for (int kind : {kDV_AppFolderFontDownloads, kDV_AppFolderMyFonts})
    {
      const CDV_Path& folder = folders->GetFolder(kind);
      // A folder that does not exist is passed over, which is normal for a user who has no fonts
      // of that kind.
      if (folder.FolderExists())
        fonts->LoadFolder(folder, nullptr, true);
    }
  if (!m_vInstalledFonts.empty())
    fonts->LoadFiles(m_vInstalledFonts, true);
  // Comes last, because the same font can arrive from a folder and from the listed files, and a
  // repeated rebuild loads the same folders again. Doing it before the last load would let
  // duplicates through.
  fonts->SortAndRemoveDuplicates();
}

void CDV_VrimWorkspaceUI::ReloadFonts()
{
  RebuildFontLists();
  // The text section shows the font list in a control of its own, which has to be filled again to
  // show the change. A section whose view is not loaded is skipped, as it has no control to fill
  // yet.
  if (CDV_VrimPropertiesUI4* properties = GetProperties())
    if (CDV_VrimPropertiesSectionUI4Text* text = properties->GetTextSection(); text != nullptr && text->IsViewLoaded())
      text->FillFontList(0);
}

bool CDV_VrimWorkspaceUI::LoadMenuTitles()
{
  m_UndoTitle.LoadString(4011);
  m_RedoTitle.LoadString(4012);
  return true;
}

bool CDV_VrimWorkspaceUI::LoadMenus()
{
  return LoadMenuTitles();
}

bool CDV_VrimWorkspaceUI::SetupLocalNetworkService(bool start)
{
  // The service lives with the application's network code; without it nothing runs.
  const auto& setup = GetWorkspaceShellHooks().setupLocalNetworkService;
  // Without the hook the answer is true, since nothing was tried and so nothing failed. With it
  // the shell's own answer is passed on.
  return setup ? setup(*this, start) : true;
}

// The second half of the start. It relies on Initialise: the recent projects are read from the
// file that SetupRecentProjectsFile has named, and without that call the list has no file of this
// edition to load.
bool CDV_VrimWorkspaceUI::FinishStart()
{
  Log("Init Menus");
  Log("Init RecentMenus");
  LoadRecentProjects();
  // What writes of a killed run left beside the user's files goes before anything is written.
  RemoveLeftoversOfKilledWrites();
  Log("Init Font Menus");
  Log("Check Recov");
  // Looks before the recovery timer starts, so that copies left by an earlier run are found before
  // this run writes its own. The answer also decides below whether the welcome window is shown.
  const bool recovered = CheckForRecoveredDocuments();
  // From here on the open documents' unsaved changes are kept in their recovery copies.
  StartRecoveryTimer();
  Log("Show Work");
  // 1 is the advanced layout and 0 the basic one; other values name a stored layout by its number
  // plus 100, so 102 means record 2. A record that is not there or cannot be applied falls back to
  // the advanced layout, so the window ends up with some layout in every case.
  const int64_t layout = ApplicationSettings().GetInt("current_workspace");
  if (layout == 1)
    ApplyAdvancedLayout();
  else if (layout == 0)
    ApplyBasicLayout();
  else if (!ApplicationSettings().GetWorkspaceLayout(layout - 100) || !ApplyWorkspaceRecord(layout - 100))
    ApplyAdvancedLayout();
  // Concerns only a document that is open by now, such as a recovered one; without a document the
  // remembered mat settings are left alone here.
  if (CDV_VrimDocument* document = GetDocument(); document && ApplicationSettings().GetBool("remember_last_mat_size"))
  {
    Log("Remember last");
    // The setting is turned round on the way: a stored true becomes orientation 0, a stored false
    // becomes 1.
    document->SetOrientation(ApplicationSettings().GetBool("last_mat_orientation") ? 0 : 1, false);
    // A stored code outside 0 to 2 is ignored and the document keeps its own units.
    const int64_t units = ApplicationSettings().GetCode("last_mat_units");
    if (units >= 0 && units <= 2)
      document->SetMatUnits(static_cast<int>(units));
  }
  // Cleared near the end, so that all the steps above can still see that this is the first run.
  ApplicationSettings().SetBool("first_run", false);
  Log("Update Title");
  // ShowWelcome(true) disables the menus, which would leave the recovered documents without
  // commands, so it is left out for them.
  if (!recovered)
  {
    Log("Welcome");
    ShowWelcome(true);
  }
  Log("Init Done");
  return true;
}

// Switches between two states: with true the menus are disabled and the welcome window is there;
// with false the window goes and the menus follow the selection. It may be called again in the
// same state, as an existing window is not made twice and a missing one is not destroyed.
void CDV_VrimWorkspaceUI::ShowWelcome(bool show)
{
  for (const char* line : {"File menu", "Edit menu", "data", "page menu", "path menu", "text menu", "view menu",
                           "cutter menu", "window menu", "object menu", "undo menu"})
    Log(line);
  // Sets each menu as a whole, and the calls after it then correct single items. The order must
  // stay, or this step would overwrite their result. An id without a menu is skipped.
  for (int64_t id : {1001, 1002, 1008, 1003, 1004, 1005, 1006, 1007})
    if (CDV_Menu* menu = GetMenuById(id))
      menu->EnableAll(!show);
  // The items whose state depends on the selection, and those of commands not built yet, take
  // their state at once: a key equivalent obeys it before any menu is opened.
  if (show)
    DisableUnbuiltCommands();
  else
    RefreshMenuState();
  const SDV_WorkspaceShellHooks& hooks = GetWorkspaceShellHooks();
  if (show)
  {
    if (!m_pWelcome && hooks.createWelcome)
    {
      Log("create welcome");
      // The shell may answer null, which is why the pointer is tested again below. The recovered
      // count then stays as it is, and a later call can still show the recovered documents.
      m_pWelcome = hooks.createWelcome(*this);
    }
    if (m_pWelcome && m_nRecoveredCount > 0)
    {
      Log("recover show");
      // Zeroed before the window runs, so that a ShowWelcome call made while it is open does not
      // open it a second time.
      m_nRecoveredCount = 0;
      if (hooks.showRecoveredDocs)
        hooks.showRecoveredDocs(*this, m_pWelcome);
    }
  }
  else if (m_pWelcome)
  {
    CDV_Dialog* welcome = m_pWelcome;
    // Cleared before the window is destroyed. A ShowWelcome(false) reached during the closing then
    // finds no window and does not destroy it twice.
    m_pWelcome = nullptr;
    if (hooks.destroyWelcome)
      hooks.destroyWelcome(*this, welcome);
  }
  // A document is shown: keys typed now (tool letters) go to the mat without a click first.
  if (!show && hooks.focusMat)
    hooks.focusMat(*this);
  Log("welcome done");
}

// Hands the stored settings to the parts that keep values of their own: the recent menu, the
// drawing of open paths, the SVG importer, the line fills and the mat. Those values do not follow
// the settings by themselves, so this has to run again after a change. The argument makes no
// difference; all of them are set each time.
void CDV_VrimWorkspaceUI::ApplySettings(bool whole)
{
  (void)whole;
  m_RecentMenu.SetMaxCount(ApplicationSettings().m_RecentProjects.GetMaxCount(), true);
  // "Never fill open paths": the open subpaths of a filled object are left out of its fill and
  // stroked on their own.
  g_bOpenPathsUnfilled = ApplicationSettings().GetBool("fill_closed_only") ? 1 : 0;
  // The user units per inch of SVG files without physical units.
  CDV_VrimObjectImporterSvg::SetUnitsPerInch(static_cast<double>(ApplicationSettings().GetSvgDpi()));
  // Line fills: the five remembered values new line fills start from.
  LoadLineFillDefaults(GetFxSettings());
  // The opacity of fills on the mat.
  ApplyMatFillAlpha(ApplicationSettings().GetInt("workspace_alpha_fill"));
}

void CDV_VrimWorkspaceUI::ShowWifiManager()
{
  // The condition names the hook and tests it in one step, so the window is asked for only when
  // the shell has installed the hook.
  if (const auto& show = GetWorkspaceShellHooks().showNetworkServiceWindow)
    show(*this);
}

void CDV_VrimWorkspaceUI::OnStencilBridge()
{
  // Only the tool is switched here. Making the bridges is the tool's work, so the command is
  // finished before any bridge exists.
  SetTool(kDV_ToolStencilBridge, 0);
}

// Every window class the program declares at start-up has a way in, or a reason why nothing opens
// it: one reviewed table names for each class the command that opens it (a menu item, key or
// button, checked to be one the program sends), the window and button that open it (the button's
// tag, where the row names it, checked to be a button of a layout), what in the program shows it
// by itself, or why nothing does. A class declared without a row fails, and so
// does a row whose class is not declared. A sample of the commands is chosen in the main window
// and the window of its class shows.
#include <gtest/gtest.h>

#include <QtCore/QTimer>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>

#include <algorithm>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "../import/cutfiles/MtcTestFile.h"
#include "AppLaunchFixture.h"
#include "CommandSourcesSupport.h"
#include "DesignFixture.h"
#include "cutjob/settings/CDV_VrimCutSettingsUI.h"
#include "library/CDV_VrimMyLibraryDialog.h"
#include "settings/CDV_VrimApplicationSettings.h"
#include "workspace/sections/CDV_VrimPropSideBarUI.h"
#include "workspace/sections/CDV_VrimPropertiesSectionUI4Document.h"
#include "UiTestSupport.h"
#include "ui/CDV_UiPeerRegistry.h"
#include "ui/native/CDVNS_Controllers.h"
#include "workspace/CDV_VrimQuickbarUI.h"

namespace window_ways_in_test {

namespace {

// How a window is reached.
enum class Way
{
  Command,  // the command code of the row opens it: a menu item, key or button
  Opener,   // a button or choice of another window opens it, and the openers' test presses it
  Stated,   // a button or choice of another window opens it, which the openers' test cannot
            // reach: the row says why after "not pressed here: "
  Shown,    // the program shows it by itself (start-up, a cut run, a file that needs it)
  None,     // nothing opens it: the row says why
};

struct Row
{
  Way way;
  // Way::Command: the command's four letters; Way::Opener: the letters of the opening button's tag
  // in the other window's layout, where the row names one; else null.
  const char* code;
  const char* how;
};

const char* const kCutRunner = "shown by the cut runner of Cut > Cut... (zUvo) with a cutter chosen";

// The reviewed table of the declared window classes.
const std::map<std::string, Row>& WaysIn()
{
  static const std::map<std::string, Row> s_rows = {
      // The application's windows.
      {"CDVNS_VrimAboutBoxWindowController", {Way::Command, "abou", "application menu > About Vrim"}},
      {"CDVNS_VrimOptionsWindowController", {Way::Command, "pref", "application menu > Preferences..."}},
      {"CDVNS_VrimUpdateAvailableWindowController",
       {Way::Shown, nullptr,
        "shown by Check for Updates... (mUpd) and the options window's update check when the "
        "update server names a newer version"}},
      {"CDVNS_VrimSplashScreenWindowController",
       {Way::Shown, nullptr, "shown by the launch until the main window shows"}},
      {"CDVNS_VrimSplashScreenTransparentWindowController",
       {Way::None, nullptr, "no way in: the launch shows the plain splash window; nothing makes the transparent one"}},
      {"CDVNS_VrimWebAdWindowController",
       {Way::None, nullptr,
        "no way in: declared with the splash windows, but nothing makes it (no window of this "
        "program shows adverts)"}},
      {"CDVNS_VrimWelcomeWindowController", {Way::Shown, nullptr, "shown by the launch when no project opens"}},
      {"CDVNS_VrimNewProjectWindowController",
       {Way::Command, "new ", "File > New Project... and the welcome window's New"}},
      {"CDVNS_VrimRecoveredDocsWindowController",
       {Way::Opener, "bRec",
        "opened by the welcome window's recovered projects button (and at launch after a run "
        "that did not end)"}},
      {"CDVNS_VrimImageMissingWindowController",
       {Way::Shown, nullptr, "shown when a project that is opened names a picture file that is not there"}},
      {"CDVNS_VrimDataSourceCsvMissingWindowController",
       {Way::Shown, nullptr, "shown when a project that is opened names a template data file that is not there"}},
      {"CDVNS_VrimMissingDesignsWindowController",
       {Way::Stated, "bSyn",
        "opened by the options window's store account pane to find the designs missing here; not pressed "
        "here: the pane shows only with an account server, and its button is on only once signed in"}},
      {"CDVNS_VrimFontMissingWindowController",
       {Way::Shown, nullptr, "shown when a project that is opened names a font this computer does not have"}},
      // File menu.
      {"CDVNS_VrimBatchFcmWindowController", {Way::Command, "mFCM", "File > Batch FCM..."}},
      {"CDVNS_VrimScanCutWindowController", {Way::Command, "mS2C", "File > Scan and Cut..."}},
      {"CDVNS_VrimPublishWindowController", {Way::Command, "mPbC", "File > Publish Content Online..."}},
      {"CDVNS_VrimShareProjectWindowController", {Way::Command, "mShr", "File > Share Project Online..."}},
      {"CDVNS_VrimPublishLoginWindowController",
       {Way::Stated, "bLgi",
        "opened by the publish and share windows' sign-in link (sLog), the options window's "
        "store account sign-in (bLgi), the store and the missing designs window; not pressed here: "
        "the store account pane shows only with an account server, and the publish and share "
        "windows need one"}},
      {"CDVNS_VrimPublishExtraNameWindowController",
       {Way::Stated, nullptr,
        "opened by the publish window's extras page; not pressed here: the publish window needs an "
        "account server"}},
      {"CDVNS_VrimPublishHelpWindowController",
       {Way::Stated, "bHlp",
        "opened by the Preview button (bHlp) of the publish window's instructions page; not pressed "
        "here: the publish window needs an account server"}},
      {"CDVNS_VrimPublishProgressWindowController",
       {Way::Shown, nullptr, "shown while the publish or share window uploads, and while the design library imports"}},
      {"CDVNS_VrimPublishReplaceWindowController",
       {Way::Shown, nullptr, "shown when an upload or a library import meets a name that is there already"}},
      {"CDVNS_VrimImportDXFWindowController",
       {Way::Opener, nullptr, "opened by File > Import... (mImp) for a DXF file"}},
      {"CDVNS_VrimImportPDFWindowController",
       {Way::Opener, nullptr, "opened by File > Import... (mImp) for a PDF or MTC file of several pages"}},
      {"CDVNS_VrimExportImageOptionsWindowController",
       {Way::Opener, nullptr, "opened by File > Export... (mExp) for an SVG or PDF file"}},
      {"CDVNS_VrimExportImageOptions4WindowController",
       {Way::Opener, nullptr, "opened by File > Export... (mExp) for a BMP, JPEG, PNG or TIFF file"}},
      {"CDVNS_VrimExportPltOptionsWindowController",
       {Way::Opener, nullptr, "opened by File > Export... (mExp) for a plot file"}},
      // Edit, Object, Path and Text menus.
      {"CDVNS_VrimObjectMoveWindowController", {Way::Command, "mOtm", "Object > Move..."}},
      {"CDVNS_VrimDuplicateWindowController", {Way::Command, "mOdu", "Object > Duplicate"}},
      {"CDVNS_VrimDuplicateRotatedWindowController", {Way::Command, "mOdr", "Object > Rotated Duplicate..."}},
      {"CDVNS_VrimObjectRotateWindowController", {Way::Command, "mOtr", "Object > Rotate..."}},
      {"CDVNS_VrimObjectScaleWindowController", {Way::Command, "mOts", "Object > Scale..."}},
      {"CDVNS_VrimSimplifyWindowController", {Way::Command, "mNsm", "Path > Simplify..."}},
      {"CDVNS_VrimPathOffsetWindowController", {Way::Command, "mNof", "Path > Offset..."}},
      {"CDVNS_VrimPathDetailsWindowController", {Way::Command, "mNdt", "Path > Path Details..."}},
      {"CDVNS_VrimFxRoundCornersWindowController", {Way::Command, "mNrd", "Path > Round Corners..."}},
      {"CDVNS_VrimFontSizeWindowController", {Way::Command, "mTso", "Text > Font Size..."}},
      {"CDVNS_VrimFontPreviewWindowController", {Way::Command, "mFPv", "Text > Font Preview..."}},
      // Effects menu.
      {"CDVNS_VrimFx3dRotateWindowController", {Way::Command, "mO3r", "Effects > 3D Rotate..."}},
      {"CDVNS_VrimFxBarrelDistortionWindowController", {Way::Command, "mOBr", "Effects > Barrel Distortion..."}},
      {"CDVNS_VrimFxBridgeWarpWindowController", {Way::Command, "mObW", "Effects > Bridge Warp..."}},
      {"CDVNS_VrimFxBulgeWindowController", {Way::Command, "mOBl", "Effects > Bulge..."}},
      {"CDVNS_VrimFxCastShadowWindowController", {Way::Command, "mOcs", "Effects > Cast Shadow..."}},
      {"CDVNS_VrimFxDropShadowWindowController", {Way::Command, "mOds", "Effects > Drop Shadow..."}},
      {"CDVNS_VrimFxExtrudeWindowController", {Way::Command, "mO3d", "Effects > 3-D Extrude..."}},
      {"CDVNS_VrimFxNestWindowController", {Way::Command, "mONs", "Effects > Nest..."}},
      {"CDVNS_VrimFxRaysWindowController", {Way::Command, "mORy", "Effects > Rays..."}},
      {"CDVNS_VrimFxTitleCrawlWindowController", {Way::Command, "mOTc", "Effects > Title Crawl..."}},
      {"CDVNS_VrimFxTunaCanWindowController", {Way::Command, "mOTu", "Effects > Tuna Can..."}},
      {"CDVNS_VrimFxWaveWindowController", {Way::Command, "mOWv", "Effects > Wave..."}},
      {"CDVNS_VrimFxWrapperWindowController", {Way::Command, "mOWr", "Effects > Wrapper..."}},
      {"CDVNS_VrimFxRandomEdgeWindowController",
       {Way::None, nullptr, "no way in: the effect table gives the random edge effect no command code"}},
      {"CDVNS_VrimFxSphericalMapWindowController",
       {Way::None, nullptr, "no way in: the effect table gives the spherical map effect no command code"}},
      {"IDD_TOOLS_FX_ARCH",
       {Way::None, nullptr, "no way in: its item (mOAr) is removed from the Effects menu at start-up"}},
      {"IDD_TOOLS_FX_PERSPECTIVE",
       {Way::None, nullptr, "no way in: its item (mOPr) is removed from the Effects menu at start-up"}},
      {"CDVNS_VrimMonogramWindowController", {Way::Command, "mOMo", "Effects > Monogram..."}},
      {"CDVNS_VrimBarCodeWindowController", {Way::Command, "mOBc", "Effects > Bar Code..."}},
      {"CDVNS_VrimQRCodeWindowController", {Way::Command, "mOQR", "Effects > QR Code..."}},
      {"CDVNS_VrimSymmetricalMirrorWindowController", {Way::Command, "mOSy", "Effects > Symmetrical Mirror..."}},
      {"CDVNS_VrimLatticeWindowController", {Way::Command, "mOLt", "Effects > Lattice..."}},
      {"CDVNS_VrimRhinestoneWindowController2", {Way::Command, "mOrh", "Effects > Rhinestone..."}},
      {"CDVNS_VrimRhinestoneScatterWindowController", {Way::Command, "mOrR", "Effects > Rhinestone Scatter..."}},
      {"CDVNS_VrimLineFillWindowController6", {Way::Command, "mOlf", "Effects > Line Fill..."}},
      {"CDVNS_VrimKnockoutWindowController", {Way::Command, "mOKn", "Effects > Knockout..."}},
      {"CDVNS_VrimObjectOnPathWindowController", {Way::Command, "mOOp", "Effects > Object on Path..."}},
      {"CDVNS_VrimPierceWindowController", {Way::Command, "mOpc", "Effects > Pierce..."}},
      {"CDVNS_VrimWeedingWindowController", {Way::Command, "mOWd", "Effects > Weeding..."}},
      {"CDVNS_VrimTilingWindowController", {Way::Command, "mOTl", "Effects > Tiling..."}},
      {"CDVNS_VrimShadowLayerWindowController", {Way::Command, "mOsh", "Effects > Shadow Layer..."}},
      {"CDVNS_VrimPuzzleGeneratorWindowController", {Way::Command, "mOPz", "Effects > Puzzle..."}},
      {"IDD_IMAGE_FX_BLACKWHITE", {Way::Command, "mIbw", "Effects > Black and White..."}},
      {"IDD_IMAGE_FX_BRIGHTNESS", {Way::Command, "mIbr", "Effects > Brightness..."}},
      {"IDD_IMAGE_FX_GRAYSCALE", {Way::Command, "mIgr", "Effects > Grayscale..."}},
      {"IDD_IMAGE_FX_HALFTONE", {Way::Command, "mIhf", "Effects > Halftone..."}},
      {"CDVNS_VrimFoldingCardPreviewWindowController",
       {Way::None, nullptr,
        "no way in: nothing in the program makes a folding card for the window to show, and no "
        "command opens it"}},
      // View and Window menus.
      {"CDVNS_VrimCustomMatSizeWindowController", {Way::Command, "mSz5", "View > Mat Size > Custom size"}},
      {"CDVNS_VrimGuidelinesWindowController", {Way::Command, "mVGe", "View > Guidelines > Edit Guidelines..."}},
      {"CDVNS_VrimSaveWorkspaceWindowController", {Way::Command, "mWks", "Window > Save Workspace..."}},
      {"CDVNS_VrimManageWorkspaceWindowController", {Way::Command, "mWkm", "Window > Manage Workspaces..."}},
      {"CDVNS_VrimRenameWorkspaceWindowController",
       {Way::Opener, "bWrn", "opened by the manage workspaces window's Rename"}},
      {"CDVNS_VrimShortcutWarningWindowController",
       {Way::Stated, nullptr,
        "opened by the design library's add folder window when its shortcut box is ticked "
        "(while the warning is wanted); not pressed here: the add folder window's way in is not "
        "pressed (see its row); the library window's test ticks the box"}},
      {"CDVNS_VrimProjectInfoWindowController", {Way::Command, "mWNt", "Window > Project Information..."}},
      {"CDVNS_VrimMyLibraryWindowController", {Way::Command, "mWns", "Window > Design Library"}},
      // Pages and layers.
      {"CDVNS_VrimPageWindowController", {Way::Command, "mPgn", "Page > New Page (and Page > Page Properties...)"}},
      {"IDD_SEND_LAYER", {Way::Command, "mLyv", "the layer list's menu > Send to Page..."}},
      {"CDVNS_VrimLayerPropertiesWindowController",
       {Way::Stated, nullptr,
        "opened by a double click on a row of the Layers section's list; not pressed here: a double "
        "click on a drawn list, not a button"}},
      {"CDVNS_VrimPreviewOptionsWindowController", {Way::Command, "mPrv", "the quick bar's cut preview button"}},
      // The properties sections.
      {"CDVNS_VrimPropSectionWindowController",
       {Way::Opener, nullptr,
        "opened by the dock button at the right of a properties section's header: the "
        "section floats in its own window"}},
      {"CDVNS_ColorPickerWindowController",
       {Way::Opener, "bFco",
        "opened by the Appearance section's fill button (bFco) while it shows a colour, and by the "
        "pen colour window"}},
      {"CDVNS_VrimEditLineStyleWindowController",
       {Way::Opener, "bLns", "opened by the Appearance section's line style edit button (bLns)"}},
      {"CDVNS_VrimGradientWindowController",
       {Way::Opener, "bFco",
        "opened by the Appearance section's fill button (bFco) while it shows a gradient, and the "
        "footer's replace colour window"}},
      {"CDVNS_VrimPenColorWindowController",
       {Way::None, nullptr,
        "no way in: the Appearance section's line (stroke) button opens it only while the line shows "
        "a pen, and a pen comes only from the program's pen sets, which nothing in the program loads "
        "(the button opens the colour picker instead)"}},
      {"CDVNS_VrimRenameWindowController",
       {Way::Stated, nullptr,
        "opened by the gradient and pen colour windows to name a new entry; not pressed here: no "
        "button of those windows names it alone"}},
      {"CDVNS_VrimTextJustifyFullWindowController",
       {Way::Command, "bJsS", "the Text section's full justification settings button"}},
      {"CDVNS_VrimTemplateWindowController",
       {Way::Command, "mDSe", "the Style section's template button (bTpl) > Data Sources..."}},
      {"CDVNS_VrimTemplatePreviewSettingsWindowController",
       {Way::Command, "mDSw", "the Style section's template button (bTpl) > Template Pages..."}},
      {"CDVNS_VrimMyPatternsWindowController",
       {Way::Opener, nullptr, "opened by the Appearance section's pattern fill choice"}},
      {"IDD_IMPORT_PATTERNS",
       {Way::Stated, nullptr,
        "opened by the pattern window's import button; not pressed here: the import asks for a folder "
        "of pictures first"}},
      {"CDVNS_VrimMyCanvasWindowController",
       {Way::Opener, "bCvs",
        "opened by the Document section's canvas button (bCvs), on while the page shows its canvas"}},
      // The design library window.
      {"CDVNS_VrimMyLibraryAddFolderWindowController",
       {Way::Stated, "bFad",
        "opened by the add folder button (bFad) of the design library's My Designs folder pane and its "
        "folder menu; not pressed here: the folder panes' buttons are on only once a folder is chosen in their drawn "
        "folder tree (the library window's test runs it)"}},
      {"CDVNS_VrimMyLibraryRenameFolderWindowController",
       {Way::Stated, "bFad",
        "opened by the add folder button (bFad) of the canvas and pattern folder panes and by the "
        "projects pane's rename; not pressed here: the folder panes' buttons are on only once a folder is chosen in "
        "their drawn folder tree"}},
      {"IDD_SVG_ADD_FOLDER",
       {Way::Stated, nullptr,
        "opened by the design library's folder trees to add or rename a folder (their add folder "
        "buttons and context menus); not pressed here: the folder panes' buttons are on only once a "
        "folder is chosen in their drawn folder tree"}},
      {"IDD_SVG_RENAME_FILE",
       {Way::Stated, nullptr,
        "opened by the rename entry of the design library views' item menus; not pressed here: an entry of "
        "a drawn view's context menu, not a button"}},
      {"IDD_MY_LIBRARY_TAGS",
       {Way::Stated, nullptr,
        "opened by the edit tags entry of the design library views' item menus; not pressed here: an "
        "entry of a drawn view's context menu, not a button"}},
      {"IDD_IMPORT_SHAPES",
       {Way::Opener, nullptr, "opened by the design library window's menu button (bMym) > Import Shapes..."}},
      // Online.
      {"CDVNS_VrimStoreWindowController",
       {Way::Command, "mBuy", "Help > Design Store... (with a secure store address installed)"}},
      {"CDVNS_VrimDownloadManagerWindowController",
       {Way::Stated, "bDwn",
        "opened by the options window's store account pane (bDwn), the missing designs "
        "window and a store order file that is opened; not pressed here: the pane shows only with an "
        "account server, and its button is on only once signed in"}},
      {"CDVNS_VrimPembleAdWindowController",
       {Way::None, nullptr,
        "no way in: nothing in the program shows the store's advert (Help > Design Store... "
        "opens the store itself)"}},
      {"CDVNS_VrimPembleStoreClosedWindowController",
       {Way::None, nullptr,
        "no way in: nothing in the program shows it (Help > Design Store... is off while the "
        "installation names no secure store address)"}},
      // The Cut menu and the cut runner.
      {"CDVNS_VrimCutterManagerWindowController", {Way::Command, "mMgC", "Cut > Cutter Manager..."}},
      {"CDVNS_VrimCustomMaterialSizeWindowController", {Way::Command, "mPz7", "Cut > Material Size > Custom size..."}},
      {"CDVNS_VrimCutSettingsWindowController", {Way::Shown, nullptr, kCutRunner}},
      {"CDVNS_VrimCutterSettingsWindowController",
       {Way::Shown, nullptr, "shown by the cut runner of Cut > Cutter Settings... (mCtS) with a cutter chosen"}},
      {"CDVNS_VrimCutterSettingsWindowController_Vzk",
       {Way::Shown, nullptr, "shown by the cut runner of Cut > Cutter Settings... (mCtS) for family 39"}},
      {"CDVNS_VrimCutterSettingsWindowController_Vantor1",
       {Way::Shown, nullptr, "shown by the cut runner of Cut > Cutter Settings... (mCtS) for family 118"}},
      {"CDVNS_VrimCutterSettingsWindowController_Vantor2",
       {Way::Shown, nullptr, "shown by the cut runner of Cut > Cutter Settings... (mCtS) for family 119"}},
      {"CDVNS_VrimCutterTestCutWindowController", {Way::Opener, "bTct", "opened by the cut window's Test Cut button"}},
      {"CDVNS_VrimHpglSetOriginWindowController",
       {Way::Opener, "bOrg", "opened by the cut window's Set Origin button"}},
      {"CDVNS_VrimHpglReplaceToolWindowController",
       {Way::Opener, "bTlr", "opened by the cut window's Load Tool button"}},
      {"CDVNS_VrimCutterSaveCutWindowController",
       {Way::Opener, "bSav", "opened by the cut window's Save to File (bSav)"}},
      {"CDVNS_VrimCutOrderWindowController", {Way::Opener, "bPrv", "opened by the cut window's cut order button"}},
      {"CDVNS_VrimCutAddPresetWindowController",
       {Way::Opener, "bAdd", "opened by the cut window's material presets to add a preset"}},
      {"CDVNS_VrimCutAddBladePresetWindowController",
       {Way::Opener, "bAdH", "opened by the cut window's material presets to add a blade preset"}},
      {"CDVNS_VrimEditMaterialPresetWindowController",
       {Way::Stated, nullptr,
        "opened by the cut window's layers pane to edit a layer's material preset; not pressed here: "
        "a click on a drawn row of the pane's list, not a button"}},
      {"CDVNS_VrimEditMaterialPresetWindowController_KnkForce",
       {Way::Stated, nullptr,
        "opened by the cut window's layers pane for a cutter of family 65; not pressed here: a click on "
        "a drawn row of the pane's list, not a button"}},
      {"CDVNS_VrimTestConnectionWindowController",
       {Way::Opener, "bTst", "opened by the cut window's connection pane to test the connection"}},
      {"CDVNS_VrimSilhouetteTestCutWindowController",
       {Way::Stated, "bTct",
        "opened by the Silhouette cut window's general pane to cut a test; not pressed here: without "
        "the cutter answering, its Test Cut shows the cutter-not-found window instead"}},
      {"CDVNS_VrimHpglFirmwareUpdateWindowController",
       {Way::Opener, "bFrw", "opened by the cutter settings window's firmware button (bFrw)"}},
      {"CDVNS_VrimWifiManagerWindowController",
       {Way::Stated, nullptr,
        "opened by the cut window's connection pane (the network service window); not pressed here: "
        "it needs a cutter on the network"}},
      {"CDVNS_VrimCutColorJobWindowController",
       {Way::Shown, nullptr, "shown by the cut runner between the colour jobs of a cut of two or more jobs"}},
      {"CDVNS_VrimCutColorJobWindowController_KnkForce",
       {Way::Shown, nullptr, "shown by the cut runner between the colour jobs for family 65"}},
      {"CDVNS_VrimProgressWindowController", {Way::Shown, nullptr, "shown by the cut runner while a job is sent"}},
      {"CDVNS_VrimCutterNotFoundWindowController",
       {Way::Shown, nullptr, "shown by a cut or a cutter window when the cutter does not answer"}},
      {"CDVNS_VrimCutterNotFoundSilhouetteWindowController",
       {Way::Shown, nullptr, "shown when the cutter does not answer, for family 107"}},
      {"CDVNS_VrimCutterNotFoundTcpWindowController",
       {Way::Shown, nullptr, "shown when the cutter does not answer, for family 65 or a cutter on the network"}},
      {"CDVNS_VrimInstallUsbDriverWindowController", {Way::Command, "mUsb", "application menu > USB Driver..."}},
      // Print and cut.
      {"CDVNS_VrimPrintPanelWindowController", {Way::Command, "prnt", "File > Print..."}},
      {"CDVNS_VrimPageLayoutWindowController", {Way::Command, "page", "File > Page Setup..."}},
      {"CDVNS_VrimWarnRegMarksOutBoundsWindowController",
       {Way::Shown, nullptr, "shown by File > Print... when the registration marks lie outside the printable area"}},
      {"CDVNS_VrimHpglPrint2CutWindowController",
       {Way::Shown, nullptr, "shown by the cut runner of Cut > Print and Cut... (mP2c)"}},
      {"CDVNS_VrimPazzlesPrint2CutWindowController",
       {Way::Shown, nullptr, "shown by the cut runner of Cut > Print and Cut... (mP2c) for family 85"}},
      {"CDVNS_VrimSilhouettePrint2CutWindowController",
       {Way::Shown, nullptr, "shown by the cut runner of Cut > Print and Cut... (mP2c) for the Silhouette families"}},
      {"CDVNS_VrimKnkForcePrint2CutWindowController",
       {Way::Shown, nullptr, "shown by the cut runner of Cut > Print and Cut... (mP2c) for family 65"}},
      {"CDVNS_VrimHpglCalibrateWindowController",
       {Way::Opener, "bCal", "opened by the print-and-cut window's Calibrate"}},
      {"CDVNS_VrimHpglCalibrateEditWindowController",
       {Way::Opener, "bEdt", "opened by the calibrate window's Edit and the cut window's calibrate button"}},
      {"CDVNS_VrimKnkOrbitCalibrateEditWindowController",
       {Way::Stated, nullptr,
        "opened by the calibrate steps of the print-and-cut and cut windows for family 66; not pressed "
        "here: the steps go on only with the cutter answering"}},
      {"CDVNS_VrimProgressScanMarksWindowController",
       {Way::Shown, nullptr, "shown by the automatic print-and-cut window while the cutter reads the marks"}},
      {"CDVNS_VrimVzkIScanWindowController",
       {Way::Stated, nullptr,
        "opened by the Cut menu's sheet scanner item (mISn), which the Style section adds for a "
        "cutter with a sheet scanner; not pressed here: the item is there only for a cutter with a "
        "sheet scanner connected"}},
      {"CDVNS_VrimTamberVantorPrint2CutWindowController",
       {Way::None, nullptr,
        "no way in: the cut runner answers print and cut for families 118 to 120 with the "
        "cutter-not-found message"}},
      {"CDVNS_VrimTamberVantorCalibrateWindowController",
       {Way::None, nullptr,
        "no way in: the cut runner answers calibrate for family 118 with the cutter-not-found "
        "message"}},
      {"CDVNS_VrimTamberVantor2CalibrateWindowController",
       {Way::None, nullptr,
        "no way in: the cut runner answers calibrate for families 119 and 120 with the "
        "cutter-not-found message"}},
      {"CDVNS_VrimTamberVantor2CalibrateMatOriginWindowController",
       {Way::None, nullptr,
        "no way in: the cut runner answers the calibration origin for families 119 and 120 with "
        "the cutter-not-found message"}},
      {"CDVNS_VrimTamberVantorControllerWindowController",
       {Way::None, nullptr, "no way in: nothing in the program makes the controller window of families 118 to 120"}},
  };
  return s_rows;
}

// The windows the window layer makes by itself, outside the declared classes the table above
// covers: the controller classes it registers with behaviour of their own, and the windows of Qt
// it shows without a controller class (named by their Qt class).
const std::map<std::string, Row>& LayerWaysIn()
{
  static const std::map<std::string, Row> s_rows = {
      {"CDVNS_PleaseWaitWindowController",
       {Way::Shown, nullptr,
        "shown by the program while a job runs in the background (a save, an export, an import), "
        "made by the start-up's please-wait hook (BackgroundJobs.TheStartUpMakesTheRealPleaseWaitWindow)"}},
      {"CDVNS_VrimAutotraceWindowController",
       {Way::Command, "mTbm", "File > Trace... and the quick bar's trace button"}},
      {"CDVNS_VrimToolExtrasWindowController",
       {Way::Opener, "bShS", "the pop-up of a button of the tools panel held down (the shapes button's shapes)"}},
      {"QMessageBox",
       {Way::Command, "mIPl",
        "the window layer's alert for every message the program shows, e.g. application menu > Install Cut "
        "Plug-ins..."}},
      {"QFileDialog",
       {Way::Command, "open", "the file chooser of File > Open... and of every file the program asks for"}},
      {"QPageSetupDialog",
       {Way::None, nullptr,
        "no way in: nothing makes the window layer's printer peer (CDVNS_Printer_Impl) that runs it; "
        "File > Page Setup... runs the program's page layout window"}},
  };
  return s_rows;
}

// The window class whose row names the command code, or "(no row)".
std::string WindowOfRow(const char* code)
{
  const auto row = std::find_if(WaysIn().begin(), WaysIn().end(), [code](const auto& entry) {
    return entry.second.code != nullptr && std::string(entry.second.code) == code;
  });
  return row != WaysIn().end() ? row->first : "(no row)";
}

class WindowWaysInTest : public apptest::LaunchFixture
{
protected:
  // What every row holds: a reason; a command's code is one the program sends; the tag an opener
  // row names is a button of a layout; other rows name no code; the reason of a window nothing
  // opens starts with "no way in: ".
  static void ExpectRowHolds(const std::string& name, const Row& row, const std::set<int64_t>& sent,
                             const std::set<int64_t>& buttons)
  {
    EXPECT_FALSE(std::string(row.how).empty()) << name;
    if (row.way == Way::Command)
    {
      ASSERT_NE(row.code, nullptr) << name;
      EXPECT_EQ(sent.count(uitest::TagOf(row.code)), 1u) << name << ": nothing sends \"" << row.code << "\"";
    }
    else if ((row.way == Way::Opener || row.way == Way::Stated) && row.code != nullptr)
    {
      EXPECT_EQ(buttons.count(uitest::TagOf(row.code)), 1u)
          << name << ": no layout has a button \"" << row.code << "\"";
    }
    else
    {
      EXPECT_EQ(row.code, nullptr) << name;
    }
    if (row.way == Way::None)
    {
      EXPECT_EQ(std::string(row.how).rfind("no way in: ", 0), 0u) << name;
    }
  }
  // The codes the program sends: the main menu as it stands after start-up, the other menu files,
  // the buttons of the window layouts and the quick bar.
  std::set<int64_t> SentCodes()
  {
    std::set<int64_t> codes;
    for (QAction* top : m_delegate->window()->menuBar()->actions())
      uitest::CollectItemCodes(top->menu(), codes);
    for (int64_t code : uitest::CodesOfOtherMenuFiles())
      codes.insert(code);
    for (int64_t tag : uitest::TagsOfLayoutButtons())
      codes.insert(tag);
    for (int i = 0; i < CDV_VrimQuickbarUI::kButtonCount; ++i)
      codes.insert(CDV_VrimQuickbarUI::ButtonCode(i));
    return codes;
  }
};

TEST_F(WindowWaysInTest, EveryDeclaredWindowHasAWayInOrAReason)
{
  Launch();
  ASSERT_TRUE(uitest::RunUntil([&] { return m_delegate->IsWorkspaceRunning(); }));
  const std::vector<std::string> declared = ListDeclaredControllerClasses(CDV_ControllerKind::Window);
  ASSERT_GT(declared.size(), 100u);
  std::string missing;
  for (const std::string& name : declared)
    if (WaysIn().count(name) == 0)
      missing += "\n  " + name;
  EXPECT_EQ(missing, "") << "declared window classes without a row";
  const std::set<std::string> names(declared.begin(), declared.end());
  const std::set<int64_t> sent = SentCodes();
  const std::set<int64_t> buttons = uitest::TagsOfLayoutButtons();
  std::map<Way, int> counts;
  int openerButtons = 0;
  for (const auto& [name, row] : WaysIn())
  {
    EXPECT_EQ(names.count(name), 1u) << name << " is no declared window class";
    ExpectRowHolds(name, row, sent, buttons);
    ++counts[row.way];
    if ((row.way == Way::Opener || row.way == Way::Stated) && row.code != nullptr)
      ++openerButtons;
  }
  std::printf(
      "declared window classes %zu: by a command %d, opened from another window %d (%d of them pressed by "
      "the openers' test, %d of them by a button checked), shown by the program %d, no way in %d\n",
      declared.size(), counts[Way::Command], counts[Way::Opener] + counts[Way::Stated], counts[Way::Opener],
      openerButtons, counts[Way::Shown], counts[Way::None]);
}

TEST_F(WindowWaysInTest, EveryWindowTheWindowLayerMakesByItselfHasAWayInOrAReason)
{
  Launch();
  ASSERT_TRUE(uitest::RunUntil([&] { return m_delegate->IsWorkspaceRunning(); }));
  // The classes the window layer registers: those also declared have their rows in the table of
  // the declared classes, the others here.
  const std::vector<std::string> registered = ListNativeControllerClasses(CDV_ControllerKind::Window);
  ASSERT_FALSE(registered.empty());
  std::set<std::string> own;
  for (const std::string& name : registered)
  {
    CDV_ControllerKind kind = CDV_ControllerKind::Pane;
    if (FindDeclaredControllerClass(name.c_str(), kind))
    {
      EXPECT_EQ(WaysIn().count(name), 1u) << name << " is declared and registered, and has no row";
    }
    else
    {
      own.insert(name);
      EXPECT_EQ(LayerWaysIn().count(name), 1u) << name << " is registered by the window layer and has no row";
    }
  }
  const std::set<int64_t> sent = SentCodes();
  const std::set<int64_t> buttons = uitest::TagsOfLayoutButtons();
  int classes = 0, qtWindows = 0;
  for (const auto& [name, row] : LayerWaysIn())
  {
    EXPECT_EQ(WaysIn().count(name), 0u) << name;
    // A row names a class the window layer registers, or a window of Qt's own.
    if (name.rfind("CDVNS_", 0) == 0)
    {
      EXPECT_EQ(own.count(name), 1u) << name << " is no class the window layer registers by itself";
      ++classes;
    }
    else
    {
      EXPECT_EQ(name[0], 'Q') << name;
      ++qtWindows;
    }
    ExpectRowHolds(name, row, sent, buttons);
  }
  std::printf("window layer's own windows: %d controller classes, %d windows of Qt\n", classes, qtWindows);
}

// The main window with a new project.
class WindowsOfTheMainMenu : public apptest::DesignFixture
{
protected:
  // The class of the window that shows while the main menu's item runs (each window is closed as
  // it shows), "(item off)" when the item cannot be chosen, "" when no window showed.
  std::string WindowOfItem(const char* code)
  {
    return WindowShownBy([&] { return Choose(code); });
  }
  // The same for a code of a button or pop-up menu, sent to the main window's command switch;
  // "(item off)" when the switch does not take it.
  std::string WindowOfCode(const char* code)
  {
    return WindowShownBy(
        [&] { return Workspace()->OnCommand(uitest::TagOf(code), static_cast<CDV_CommandSender*>(nullptr)) != 0; });
  }
  std::string WindowShownBy(const std::function<bool()>& start)
  {
    std::string shown;
    QTimer closer;
    closer.setInterval(5);
    QObject::connect(&closer, &QTimer::timeout, [&shown] {
      CDVNS_WindowController* controller = GetInnermostModalController();
      QWidget* window = uitest::ModalWindow();
      if (controller == nullptr || window == nullptr)
        return;
      if (shown.empty())
        shown = controller->GetClassName().toStdString();
      window->close();
    });
    std::set<QWidget*> before;
    for (QWidget* top : QApplication::topLevelWidgets())
      if (top->isVisible())
        before.insert(top);
    closer.start();
    const bool chosen = start();
    closer.stop();
    uitest::Flush();
    // A window that shows without a modal run.
    for (QWidget* top : QApplication::topLevelWidgets())
      if (top->isVisible() && before.count(top) == 0 && !top->objectName().isEmpty())
      {
        if (shown.empty())
          shown = top->objectName().toStdString();
        top->close();
      }
    uitest::Flush();
    return chosen ? shown : "(item off)";
  }
};

TEST_F(WindowsOfTheMainMenu, EachItemOfTheSampleOpensTheWindowItsRowNames)
{
  // Two overlapping squares, both selected: the effects of two objects (knockout, object on path)
  // are on as well.
  CDV_VrimObject* square = DrawShape(kDV_ToolShapeRect, 1, 1, 3, 3);
  CDV_VrimObject* other = DrawShape(kDV_ToolShapeRect, 2, 2, 4, 4);
  ASSERT_NE(square, nullptr);
  ASSERT_NE(other, nullptr);
  apptest::AnsweredMessages answered;
  size_t checked = 0;
  for (const auto& [name, row] : WaysIn())
  {
    // The sample: the main menu's items that need no picture, no text and no account server.
    static const std::set<std::string> s_left = {"mIbw", "mIbr", "mIgr", "mIhf", "mTso", "mFPv", "mPbC",
                                                 "mShr", "mBuy", "mLyv", "mPrv", "bJsS", "mDSe", "mDSw"};
    if (row.way != Way::Command || s_left.count(row.code) != 0)
      continue;
    // A window closed by its close box puts the page back as it was, with objects made anew from
    // its undo snapshot: the two squares are taken from the page each time.
    ASSERT_GE(Page()->GetRoot()->GetChildCount(), 2);
    Select({Page()->GetRoot()->GetChild(0), Page()->GetRoot()->GetChild(1)});
    EXPECT_EQ(WindowOfItem(row.code), name) << row.code;
    ++checked;
  }
  EXPECT_GT(checked, 40u);
  // The text windows, with a text selected.
  CDV_VrimObject* text = TypeText(kDV_ToolText, 5, 5, "Ab");
  ASSERT_NE(text, nullptr);
  for (const char* code : {"mTso", "mFPv"})
  {
    Select({Top()});
    EXPECT_EQ(WindowOfItem(code), WindowOfRow(code)) << code;
  }
  // The Style section template button's menu and the quick bar's preview send theirs to the main
  // window.
  for (const char* code : {"mDSe", "mDSw", "mPrv"})
  {
    Select({Page()->GetRoot()->GetChild(0)});
    EXPECT_EQ(WindowOfCode(code), WindowOfRow(code)) << code;
  }
}

// One press of an opener chain: once the modal window of the class is the innermost one, `before`
// runs in it (when given) and its button of the tag is clicked.
struct ButtonPress
{
  const char* window;
  const char* tag;
  std::function<void()> before;
};

// The main window with a new project, no cutter lists kept from an earlier test, and a driver
// that walks from a way in through the buttons of the windows it opens.
class WindowsOfTheirOpeners : public apptest::DesignFixture
{
protected:
  // Runs `open` (a way into the first window; it returns once that window's run is over) and, from
  // a timer, makes the presses in turn as their windows show; every other window that shows is
  // noted and closed by its close box, and so is each window of the chain once its press is made
  // and its click has come back (a message box is noted as "QMessageBox" and answered with its
  // default button, a file chooser as "QFileDialog" and cancelled). The classes of the windows noted, in the order they showed; a
  // press whose window holds no such button, or holds it switched off, is noted as
  // "(no button <tag>)" or "(<tag> off)".
  std::vector<std::string> WindowsOpenedBy(const std::function<bool()>& open, const std::vector<ButtonPress>& presses)
  {
    std::vector<std::string> noted;
    size_t next = 0;
    CDVNS_WindowController* clicking = nullptr;  // the window whose button's click runs
    const std::set<QWidget*> before = ShownWindows();
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
      // Qt's own windows of the window layer, which run their own loops: a message box is
      // answered with its default button, a file chooser cancelled.
      for (QWidget* top : QApplication::topLevelWidgets())
        if (top->isVisible() && before.count(top) == 0 &&
            (qobject_cast<QMessageBox*>(top) != nullptr || qobject_cast<QFileDialog*>(top) != nullptr))
        {
          noted.push_back(top->metaObject()->className());
          if (auto* box = qobject_cast<QMessageBox*>(top))
            box->accept();
          else
            qobject_cast<QFileDialog*>(top)->reject();
          return;
        }
      CDVNS_WindowController* controller = GetInnermostModalController();
      QWidget* window = uitest::ModalWindow();
      if (controller == nullptr || window == nullptr || controller->IsStopRequested() || controller == clicking)
        return;
      const std::string name = controller->GetClassName().toStdString();
      if (next < presses.size() && name == presses[next].window)
      {
        // The click runs from a timer of its own: a window it opens runs its modal loop there,
        // while this timer goes on serving the windows.
        clicking = controller;
        const ButtonPress& press = presses[next++];
        QTimer::singleShot(0, [&, controller] {
          if (press.before)
            press.before();
          auto* button = uitest::Find<QAbstractButton>(controller->PeekRootView(), press.tag);
          if (button == nullptr)
            noted.push_back(std::string("(no button ") + press.tag + ")");
          else if (!button->isEnabled())
            noted.push_back(std::string("(") + press.tag + " off)");
          else
            button->click();
          clicking = nullptr;
        });
        return;
      }
      if (noted.empty() || noted.back() != name)
        noted.push_back(name);
      CloseWindowsShownSince(before, noted);
      window->close();
    });
    poll.start();
    const bool opened = open();
    EXPECT_TRUE(uitest::RunUntil([&] { return clicking == nullptr && GetInnermostModalController() == nullptr; }));
    poll.stop();
    uitest::Flush();
    CloseWindowsShownSince(before, noted);
    uitest::Flush();
    if (!opened)
      noted.insert(noted.begin(), "(way in off)");
    return noted;
  }
  static std::set<QWidget*> ShownWindows()
  {
    std::set<QWidget*> shown;
    for (QWidget* top : QApplication::topLevelWidgets())
      if (top->isVisible())
        shown.insert(top);
    return shown;
  }
  // Notes and closes the windows without a modal run that showed since (their layouts name them).
  static void CloseWindowsShownSince(const std::set<QWidget*>& before, std::vector<std::string>& noted)
  {
    for (QWidget* top : QApplication::topLevelWidgets())
      if (top->isVisible() && before.count(top) == 0 && !top->objectName().isEmpty() &&
          top->windowType() != Qt::Popup && !top->isModal())
      {
        noted.push_back(top->objectName().toStdString());
        top->close();
      }
  }

  // The ways in of the cases.
  std::function<bool()> Item(const char* code)
  {
    return [this, code] { return Choose(code); };
  }
  // The main menu's item with the file chooser answered with the file.
  std::function<bool()> ItemWithFile(const char* code, std::string file)
  {
    return [this, code, file] {
      m_panels.answers = {file};
      return Choose(code);
    };
  }
  // A click on the dock button drawn at the right of the header of the side bar's second group.
  std::function<bool()> DockButton()
  {
    return [this] {
      QWidget* panel = m_delegate->GetViewController()->GetNativeControl(uitest::TagOf("vhPr"));
      CDV_VrimPropSideBarUI_EntryGroupList* list = Workspace()->GetPropSideBar()->GetList(0);
      if (panel == nullptr || list == nullptr || list->GetGroup(1) == nullptr)
        return false;
      QTest::mouseClick(panel, Qt::LeftButton, Qt::NoModifier,
                        QPoint(panel->width() - 16, static_cast<int>(list->GetGroup(1)->GetTop()) + 11));
      uitest::Flush();

      return true;
    };
  }
  // The project closed (the welcome window shows again), then a click on the welcome window's
  // button of the tag.
  std::function<bool()> WelcomeButtonAfterClosing(const char* tag)
  {
    return [this, tag] {
      // Saved, the project closes without asking.
      m_panels.answers.clear();
      SaveAs(m_saved.File("closed.jurn6"));
      Press(Qt::Key_W, Qt::ControlModifier);
      if (!uitest::RunUntil([&] { return Workspace()->GetDocument() == nullptr; }))
        return false;
      CDV_Dialog* welcome = Workspace()->GetWelcomeWindow();
      CDVNS_ControllerBase* controller = welcome != nullptr ? welcome->GetNativeControllerOf() : nullptr;
      QWidget* root = controller != nullptr ? controller->PeekRootView() : nullptr;
      auto* button = root != nullptr && root->isVisible() ? uitest::Find<QAbstractButton>(root, tag) : nullptr;
      if (button == nullptr || !button->isEnabled())
        return false;
      button->click();
      uitest::Flush();
      return true;
    };
  }
  // The design library window shown at its designs tab, its menu button (bMym) clicked and the
  // entry of the code chosen from the menu that pops up.
  std::function<bool()> LibraryMenuEntry(const char* code)
  {
    return [this, code] {
      Workspace()->ShowLibraryWindow(true);
      uitest::Flush();
      CDV_VrimWorkspaceLibraryWindow* library = Workspace()->GetLibraryWindow();
      auto* window = library != nullptr ? dynamic_cast<CDV_VrimMyLibraryDialog*>(library->GetWindow()) : nullptr;
      if (window == nullptr || !window->SelectPane(0) || window->GetNativeControllerOf() == nullptr)
        return false;
      uitest::Flush();
      auto* button = uitest::Find<QAbstractButton>(window->GetNativeControllerOf()->GetRootView(), "bMym");
      if (button == nullptr || !button->isEnabled())
        return false;
      bool chosen = false;
      uitest::WhenMenuPops([code, &chosen](QMenu* popup) {
        if (QAction* entry = uitest::FindMenuItem(popup, uitest::TagOf(code)); entry != nullptr && entry->isEnabled())
        {
          chosen = true;
          entry->trigger();
        }
      });
      button->click();
      uitest::Flush();
      return chosen;
    };
  }
  vrimtest::TempDir m_saved;  // where the project is saved before it is closed
  // The controls of a section of the side bar worked in turn: "cCvs" clicks the button (or, for
  // no button, clicks the mouse on the control) of the tag, "mFil=3" chooses the fourth entry of
  // the list of the tag. False when a control is missing or switched off.
  std::function<bool()> SideBar(bool appearance, std::vector<std::string> steps)
  {
    return [this, appearance, steps] {
      CDV_VrimPropertiesUI4* properties = Workspace()->GetProperties();
      CDV_VrimPropertiesSectionUI4* section =
          appearance ? static_cast<CDV_VrimPropertiesSectionUI4*>(properties->GetAppearanceSection())
                     : static_cast<CDV_VrimPropertiesSectionUI4*>(properties->GetDocumentSection());
      for (const std::string& step : steps)
      {
        QWidget* control = SectionControl(section, step.substr(0, 4).c_str());
        if (control == nullptr || !control->isEnabled())
          return false;
        if (step.size() > 5)
        {
          auto* list = qobject_cast<QComboBox*>(control);
          const int entry = std::stoi(step.substr(5));
          if (list == nullptr || entry >= list->count())
            return false;
          list->setCurrentIndex(entry);
          emit list->activated(entry);
        }
        else if (control->metaObject() == &QPushButton::staticMetaObject ||
                 control->metaObject() == &QCheckBox::staticMetaObject)
          qobject_cast<QAbstractButton*>(control)->click();
        else
          QTest::mouseClick(control, Qt::LeftButton);  // a swatch of the window layer takes the mouse itself
        uitest::Flush();
      }
      return true;
    };
  }
};

// A case of the openers' test: the row's class, the cutter it needs (brand, model; null for none),
// the way into the first window and the presses from there; for a way in by a control of the side
// bar, that control's tag.
struct OpenerCase
{
  const char* window;
  const char* brand;
  const char* model;
  std::function<bool()> open;
  std::vector<ButtonPress> presses;
  const char* sideBarTag = nullptr;
};

// Selects the first row of the list of the tag in the modal window as the user's click does.
void SelectFirstRow(const char* tag)
{
  auto* list = uitest::Find<QAbstractItemView>(tag);
  if (list == nullptr || list->model() == nullptr || list->model()->rowCount() == 0)
    return;
  list->selectionModel()->select(list->model()->index(0, 0),
                                 QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

TEST_F(WindowsOfTheirOpeners, EachOpenerRowsButtonOpensTheWindowItsRowNames)
{
  vrimtest::TempDir dir;
  {
    std::ofstream dxf(dir.File("line.dxf"));
    dxf << "0\nSECTION\n2\nENTITIES\n0\nLINE\n8\n0\n10\n0\n20\n0\n11\n1\n21\n1\n0\nENDSEC\n0\nEOF\n";
  }
  mtctest::MtcBytes threePages;
  threePages.Header(4, 3).Page(0).Page(0).Page(0);
  ASSERT_TRUE(vrimtest::WriteBytes(dir.File("three.mtc"), threePages.bytes));
  // A saved workspace for the manage workspaces window to list.
  auto* record = new CDV_VrimWorkspaceRecord;
  record->m_sName = "Cutting";
  ASSERT_TRUE(ApplicationSettings().AddWorkspaceLayout(record));
  DrawShape(kDV_ToolShapeRect, 2, 2, 4, 4);
  const bool kAppearance = true;
  const char* cut = kVrimCutSettingsWindowClass;
  const char* wizard = "CDVNS_VrimHpglPrint2CutWindowController";
  const char* calibrate = "CDVNS_VrimHpglCalibrateWindowController";
  const char* generic = "AM.CO.ZA";
  const char* genericModel = "AM-Generic HPGL";
  const std::vector<OpenerCase> cases = {
      {"CDVNS_VrimRenameWorkspaceWindowController",
       nullptr,
       nullptr,
       Item("mWkm"),
       {{"CDVNS_VrimManageWorkspaceWindowController", "bWrn", [] { SelectFirstRow("lvWn"); }}}},
      {"CDVNS_VrimImportDXFWindowController", nullptr, nullptr, ItemWithFile("mImp", dir.File("line.dxf")), {}},
      {"CDVNS_VrimImportPDFWindowController", nullptr, nullptr, ItemWithFile("mImp", dir.File("three.mtc")), {}},
      {"CDVNS_VrimExportImageOptionsWindowController", nullptr, nullptr, ItemWithFile("mExp", dir.File("a.svg")), {}},
      {"CDVNS_VrimExportImageOptions4WindowController", nullptr, nullptr, ItemWithFile("mExp", dir.File("a.png")), {}},
      {"CDVNS_VrimExportPltOptionsWindowController", nullptr, nullptr, ItemWithFile("mExp", dir.File("a.plt")), {}},
      {"CDVNS_VrimEditLineStyleWindowController", nullptr, nullptr, SideBar(kAppearance, {"bLns"}), {}, "bLns"},
      {"CDVNS_ColorPickerWindowController", nullptr, nullptr, SideBar(kAppearance, {"bFco"}), {}, "bFco"},
      {"CDVNS_VrimGradientWindowController", nullptr, nullptr, SideBar(kAppearance, {"mFil=3", "bFco"}), {}, "bFco"},
      {"CDVNS_VrimMyPatternsWindowController", nullptr, nullptr, SideBar(kAppearance, {"mFil=2"}), {}},
      {"CDVNS_VrimMyCanvasWindowController", nullptr, nullptr, SideBar(!kAppearance, {"cCvs", "bCvs"}), {}, "bCvs"},
      {"CDVNS_VrimCutterSaveCutWindowController", generic, genericModel, Item("zUvo"), {{cut, "bSav", {}}}},
      {"CDVNS_VrimCutOrderWindowController", generic, genericModel, Item("zUvo"), {{cut, "bPrv", {}}}},
      {"CDVNS_VrimCutAddPresetWindowController", generic, genericModel, Item("zUvo"), {{cut, "bAdd", {}}}},
      {"CDVNS_VrimCutAddBladePresetWindowController", generic, genericModel, Item("zUvo"), {{cut, "bAdH", {}}}},
      {"CDVNS_VrimTestConnectionWindowController", generic, genericModel, Item("zUvo"), {{cut, "bTst", {}}}},
      {"CDVNS_VrimHpglSetOriginWindowController", "KNK", "Maxx", Item("zUvo"), {{cut, "bOrg", {}}}},
      {"CDVNS_VrimHpglReplaceToolWindowController", "KNK Force", nullptr, Item("zUvo"), {{cut, "bTlr", {}}}},
      {"CDVNS_VrimCutterTestCutWindowController", "VZK i-Drell", nullptr, Item("zUvo"), {{cut, "bTct", {}}}},
      {"CDVNS_VrimHpglCalibrateWindowController", generic, genericModel, Item("mP2c"), {{wizard, "bCal", {}}}},
      {"CDVNS_VrimHpglCalibrateEditWindowController",
       generic,
       genericModel,
       Item("mP2c"),
       {{wizard, "bCal", {}}, {calibrate, "bEdt", {}}}},
      {"CDVNS_VrimHpglFirmwareUpdateWindowController",
       "VZK i-Drell",
       nullptr,
       Item("mCtS"),
       {{"CDVNS_VrimCutterSettingsWindowController_Vzk", "bFrw", {}}}},
      {"IDD_IMPORT_SHAPES", nullptr, nullptr, LibraryMenuEntry("mLIm"), {}},
      // Last: the floating section stays floating, and the project is closed.
      {"CDVNS_VrimPropSectionWindowController", nullptr, nullptr, DockButton(), {}},
      {"CDVNS_VrimRecoveredDocsWindowController", nullptr, nullptr, WelcomeButtonAfterClosing("bRec"), {}, "bRec"},
  };
  apptest::AnsweredMessages answered;
  std::set<std::string> pressed;
  std::string brand;
  for (const OpenerCase& c : cases)
  {
    SCOPED_TRACE(c.window);
    if (WaysIn().count(c.window) != 1)
    {
      ADD_FAILURE() << "no row";
      continue;
    }
    const Row& row = WaysIn().at(c.window);
    EXPECT_EQ(row.way, Way::Opener);
    // The row's button is the last press, or the side bar's control of the way in (a way in by a
    // file has none).
    if (row.code != nullptr)
    {
      EXPECT_STREQ(c.presses.empty() ? c.sideBarTag : c.presses.back().tag, row.code);
    }
    if (c.brand != nullptr && brand != std::string(c.brand) + (c.model ? c.model : ""))
    {
      AddCutterFromManager(c.brand, c.model);
      brand = std::string(c.brand) + (c.model ? c.model : "");
    }
    if (Workspace()->GetDocument() != nullptr)
      Select({Page()->GetRoot()->GetChild(0)});
    const std::vector<std::string> noted = WindowsOpenedBy(c.open, c.presses);
    std::string seen;
    for (const std::string& name : noted)
      seen += name + " ";
    EXPECT_NE(std::find(noted.begin(), noted.end(), c.window), noted.end()) << "windows shown: " << seen;
    pressed.insert(c.window);
  }
  // Every opener row is pressed here; the rows this test cannot press say why.
  int stated = 0;
  for (const auto& [name, row] : WaysIn())
  {
    if (row.way == Way::Opener)
    {
      EXPECT_EQ(pressed.count(name), 1u) << name << " is an opener row that no case presses";
    }
    if (row.way != Way::Stated)
      continue;
    ++stated;
    EXPECT_EQ(pressed.count(name), 0u) << name;
    EXPECT_NE(std::string(row.how).find("; not pressed here: "), std::string::npos) << name;
  }
  std::printf("opener rows pressed %zu, stated %d\n", pressed.size(), stated);
}

TEST_F(WindowsOfTheirOpeners, EachWindowTheWindowLayerMakesByItselfShowsThroughItsWayIn)
{
  DrawShape(kDV_ToolShapeRect, 2, 2, 4, 4);
  struct LayerCase
  {
    const char* window;
    std::function<bool()> open;
  };
  const std::vector<LayerCase> cases = {
      {"CDVNS_VrimAutotraceWindowController", Item("mTbm")},
      {"QMessageBox", Item("mIPl")},
      // The file chooser the start-up installs, not the test's scripted one.
      {"QFileDialog",
       [this] {
         const CDV_FilePanelFactory scripted = SetFilePanelFactory(m_oldPanels);
         const bool chosen = Choose("open");
         SetFilePanelFactory(scripted);
         return chosen;
       }},
  };
  std::set<std::string> tried;
  for (const LayerCase& c : cases)
  {
    SCOPED_TRACE(c.window);
    const std::vector<std::string> noted = WindowsOpenedBy(c.open, {});
    std::string seen;
    for (const std::string& name : noted)
      seen += name + " ";
    EXPECT_NE(std::find(noted.begin(), noted.end(), c.window), noted.end()) << "windows shown: " << seen;
    tried.insert(c.window);
  }
  // The tools panel's pop-up, opened at once by a right click on the shapes button.
  QWidget* panel = m_delegate->GetViewController()->GetNativeControl(uitest::TagOf("uTlp"));
  QWidget* shapes = panel != nullptr ? FindWidgetByTag(panel, uitest::TagOf("bShS")) : nullptr;
  ASSERT_NE(shapes, nullptr);
  QTest::mouseClick(shapes, Qt::RightButton, {}, QPoint(16, 16));
  ASSERT_TRUE(uitest::RunUntil([] { return ShownPopup() != nullptr; }));
  EXPECT_EQ(ShownPopup()->objectName().toStdString(), "CDVNS_VrimToolExtrasWindowController");
  ShownPopup()->close();
  uitest::Flush();
  tried.insert("CDVNS_VrimToolExtrasWindowController");
  for (const auto& [name, row] : LayerWaysIn())
  {
    if (row.way == Way::Command || row.way == Way::Opener)
    {
      EXPECT_EQ(tried.count(name), 1u) << name << " has a way in that no case takes";
    }
  }
}

}  // namespace

}  // namespace window_ways_in_test

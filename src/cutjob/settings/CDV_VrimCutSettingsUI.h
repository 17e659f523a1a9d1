// The windows of the cut settings: their controller classes (each also the name of its layout),
// dialog ids, the tags of their controls and the start-up calls that declare them and hand the
// cut runner its cut dialog.
#pragma once

#include <cstdint>

#include "ui/CDV_UiTypes.h"

// ---- the cut settings window
inline constexpr const char* kVrimCutSettingsWindowClass = "CDVNS_VrimCutSettingsWindowController";
inline constexpr int64_t kVrimCutSettingsDialogId = 2914;

// Its panes: view controller classes, pane dialog ids and tab title strings.
inline constexpr const char* kVrimCutPaneGeneralClass = "CDVNS_VrimCutSettingsPane_GeneralViewController";
// The layouts of the panes with lists (the window layer's pane controllers find their lists by
// these names, `RegisterCutSettingsPaneControllers`).
inline constexpr const char* kVrimCutPaneLayersClass = "CDVNS_VrimCutSettingsPane_LayersViewController";
inline constexpr const char* kVrimCutPaneColorsClass = "CDVNS_VrimCutSettingsPane_CutByColorViewController";
inline constexpr const char* kVrimCutPaneTilesClass = "CDVNS_VrimCutSettingsPane_TilesViewController";
inline constexpr int64_t kVrimCutPaneGeneralId = 2915;
inline constexpr int kVrimStringTabGeneral = 1192;

// Controls of the window (outlet names in brackets).
inline constexpr int64_t kVrimCutTabTag = DV_FourCC("tbCt");           // tab view (m_controlTab)
inline constexpr int64_t kVrimCutPaneContainerTag = DV_FourCC("vCut");  // where the panes are made
inline constexpr int64_t kVrimCutZoomInTag = DV_FourCC("bZmi");         // (m_buttonPreviewZoomIn)
inline constexpr int64_t kVrimCutZoomOutTag = DV_FourCC("bZmo");        // (m_buttonPreviewZoomOut)
inline constexpr int64_t kVrimCutZoomDesignTag = DV_FourCC("bZms");     // (m_buttonPreviewZoomSelect)
inline constexpr int64_t kVrimCutZoomFitTag = DV_FourCC("bZmf");        // (m_buttonPreviewZoomFit)
inline constexpr int64_t kVrimCutPrintAndCutTag = DV_FourCC("bPct");    // (m_buttonPrintCut)
inline constexpr int64_t kVrimCutCutTag = DV_FourCC("bCut");            // (m_buttonCut)
inline constexpr int64_t kVrimCutCancelTag = DV_FourCC("not!");         // (m_buttonCancel)
inline constexpr int64_t kVrimCutSaveTag = DV_FourCC("bSav");           // (m_buttonSave)
inline constexpr int64_t kVrimCutOriginTag = DV_FourCC("bOrg");         // (m_buttonSetOrigin)
inline constexpr int64_t kVrimCutAreaTestTag = DV_FourCC("bArT");       // (m_buttonCalibrate)
inline constexpr int64_t kVrimCutOrderTag = DV_FourCC("bPrv");
inline constexpr int64_t kVrimCutTargetTag = DV_FourCC("bTgt");
inline constexpr int64_t kVrimCutLaserTag = DV_FourCC("bLzr");
inline constexpr int64_t kVrimCutLoadMatTag = DV_FourCC("bLod");
inline constexpr int64_t kVrimCutUnloadMatTag = DV_FourCC("bUod");
inline constexpr int64_t kVrimCutPreviewTag = DV_FourCC("uPrv");        // (m_controlCutPreviewView)
inline constexpr int64_t kVrimCutPreviewScrollTag = DV_FourCC("uPrs");  // (m_controlCutPreviewScrollView)
inline constexpr int64_t kVrimCutJogPadTag = DV_FourCC("uDir");         // (m_controlBladeMover)
// The general pane's group box titled with the cutter's name (m_staticBoxCutter).
inline constexpr int64_t kVrimCutCutterBoxTag = DV_FourCC("xCut");

// The window ends with the runner's codes (kVrimCode... of cutjob/runner/CDV_VrimCutUI.h) besides
// "ok  " for Cut and "not!".

// Capability bits the window reads: word A ...
inline constexpr uint64_t kVrimCapPrintAndCut = 0x2000;
inline constexpr uint64_t kVrimCapSaveToFile = 0x200000;
inline constexpr uint64_t kVrimCapSetOrigin = 0x20000000;
// ... and word B.
inline constexpr uint64_t kVrimCap2NoCutButton = 0x80;
inline constexpr uint64_t kVrimCap2JogPadConnects = 0x400;
inline constexpr uint64_t kVrimCap2AreaTest = 0x800;

// String ids of the window's messages.
inline constexpr int kVrimStringCutTooLong = 3231;
// Part of the design outside the cut area: the title, the text (cutter, area size, how far past
// which edges), the button that cuts the part inside and the names of the four edges.
inline constexpr int kVrimStringOutsideCutAreaTitle = 3711;
inline constexpr int kVrimStringOutsideCutArea = 3712;
inline constexpr int kVrimStringCutAnyway = 3713;
inline constexpr int kVrimStringEdgeLeft = 3714;
inline constexpr int kVrimStringEdgeTop = 3715;
inline constexpr int kVrimStringEdgeRight = 3716;
inline constexpr int kVrimStringEdgeBottom = 3717;
inline constexpr int kVrimStringTitleMatSize = 10001;
inline constexpr int kVrimStringValueRefused = 3990;
inline constexpr int kVrimStringAreaTestTitle = 3233;
inline constexpr int kVrimStringAreaTestText = 3234;

// The longest cut (inches along the feed) a cutter takes unless its family says otherwise.
inline constexpr double kVrimDefaultMaxCutLength = 1000.0;

// ---- the save-cut window
inline constexpr const char* kVrimSaveCutWindowClass = "CDVNS_VrimCutterSaveCutWindowController";
inline constexpr int64_t kVrimSaveCutDialogId = 2973;
inline constexpr int64_t kVrimSaveCutChooseTag = DV_FourCC("bLoc");    // (m_buttonChoose)
inline constexpr int64_t kVrimSaveCutFolderTag = DV_FourCC("sLoc");    // (m_staticLocation)
inline constexpr int64_t kVrimSaveCutNameTag = DV_FourCC("eNam");      // (m_editName)
inline constexpr int64_t kVrimSaveCutMarksTag = DV_FourCC("cReg");     // (m_checkAddRegMarks)
inline constexpr int kVrimStringNoSaveFolder = 3047;
inline constexpr int kVrimStringNoSaveName = 3090;
inline constexpr int kVrimStringBadSaveName = 3991;
inline constexpr int kVrimStringReplaceFile = 3992;
inline constexpr int kVrimStringChooseSaveFolder = 11193;

// ---- the cutter manager
inline constexpr const char* kVrimManagerWindowClass = "CDVNS_VrimCutterManagerWindowController";
inline constexpr int64_t kVrimManagerDialogId = 2941;
inline constexpr int64_t kVrimManagerListTag = DV_FourCC("lvCt");       // (m_lvCutters)
inline constexpr int64_t kVrimManagerCompanyTag = DV_FourCC("mCmp");    // (m_comboCompany)
inline constexpr int64_t kVrimManagerModelTag = DV_FourCC("mMod");      // (m_comboModel)
inline constexpr int64_t kVrimManagerAddTag = DV_FourCC("bAdd");        // (m_buttonAddToList)
inline constexpr int64_t kVrimManagerRemoveTag = DV_FourCC("bRem");     // (m_buttonRemove)
inline constexpr int64_t kVrimManagerRemoveAllTag = DV_FourCC("bRma");  // (m_buttonRemoveAll)
// Done (m_buttonDone) carries "ok  ".
inline constexpr int kVrimStringCutterListTitle = 1213;
inline constexpr int kVrimStringChooseCompany = 1271;
inline constexpr int kVrimStringCutterNoticeTitle = 3194;
inline constexpr int kVrimStringCutterNotice19 = 3207;
// A model added for a brand already in the list replaces the brand's model there.
inline constexpr int kVrimStringCutterModelReplaced = 3719;
inline constexpr int kVrimStringCutterNotice23 = 3208;

// Declares the controller classes of these windows and panes with the window layer; whether
// every declaration was made.
bool InstallCutSettingsWindows();
// Hands the cut runner the factory of its cut dialog.
void RegisterCutSettingsDialogs();

// The layout of the material preset editor that the layers pane opens for a family: the common
// one, or the family's own that its brand registered for the code (and declares).
void RegisterFamilyMaterialPresetLayout(int32_t family, const char* layout);
const char* FindMaterialPresetLayout(int32_t family);

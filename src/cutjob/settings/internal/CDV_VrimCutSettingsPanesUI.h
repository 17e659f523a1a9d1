// The layers, cut-by-colour, tiles and extras panes of the cut settings window: their view
// controller classes (each also the name of its layout), pane dialog ids, tab titles, the tags of
// their controls and the string ids of their lists and messages.
#pragma once

#include <cstdint>

#include "cutjob/settings/CDV_VrimCutSettingsUI.h"
#include "ui/CDV_UiTypes.h"

// ---- the panes in tab order after the general pane
// (The layers, cut-by-colour and tiles panes' layouts are public: CDV_VrimCutSettingsUI.h.)
inline constexpr const char* kVrimCutPaneExtrasClass = "CDVNS_VrimCutSettingsPane_ExtrasViewController";
inline constexpr int64_t kVrimCutPaneLayersId = 2239;
inline constexpr int64_t kVrimCutPaneColorsId = 2916;
inline constexpr int64_t kVrimCutPaneTilesId = 2961;
inline constexpr int64_t kVrimCutPaneExtrasId = 2917;
inline constexpr int kVrimStringTabLayers = 1447;
inline constexpr int kVrimStringTabColors = 1201;
inline constexpr int kVrimStringTabTiles = 1202;
inline constexpr int kVrimStringTabExtras = 1203;

// The check box that marks or unmarks every row (layers, colours and tiles).
inline constexpr int64_t kVrimPaneCheckAllTag = DV_FourCC("cCha");

// ---- layers (outlet names in brackets)
inline constexpr int64_t kVrimLayersModeTag = DV_FourCC("mLlv");         // (m_comboCutLayers)
inline constexpr int64_t kVrimLayersOrderTag = DV_FourCC("mLlo");        // (m_comboCutLayersOrder)
inline constexpr int64_t kVrimLayersListTag = DV_FourCC("uLlv");         // (m_controlCutLayersView)
inline constexpr int64_t kVrimLayersScrollTag = DV_FourCC("uLls");       // (m_controlCutLayersScrollView)
inline constexpr int64_t kVrimLayersPresetLabelTag = DV_FourCC("sLps");  // (m_staticPreset)
inline constexpr int64_t kVrimLayersPresetTag = DV_FourCC("mLps");       // (m_comboPreset)
inline constexpr int64_t kVrimLayersEditPresetTag = DV_FourCC("bLps");   // (m_editPreset)
inline constexpr int64_t kVrimLayersUsePresetsTag = DV_FourCC("cLps");   // (m_checkUsePresets)
inline constexpr int kVrimStringLayersOneJob = 1450;
inline constexpr int kVrimStringLayersJobPerGroup = 1451;
inline constexpr int kVrimStringLayersOrderFirst = 1452;
inline constexpr int kVrimStringLayersOrderSecond = 1453;
// The edit-material-preset window the layers pane opens for a group (a family may show it in a
// layout of its own, FindMaterialPresetLayout).
inline constexpr const char* kVrimEditMaterialPresetClass = "CDVNS_VrimEditMaterialPresetWindowController";
inline constexpr int64_t kVrimEditMaterialPresetDialogId = 2240;

// ---- cut by colour
inline constexpr int64_t kVrimColorsModeTag = DV_FourCC("mCtC");    // (m_comboCutColors)
inline constexpr int64_t kVrimColorsSourceTag = DV_FourCC("mCtU");  // (m_comboCutColorsUse)
inline constexpr int64_t kVrimColorsListTag = DV_FourCC("uClv");    // (m_controlCutColorsView)
inline constexpr int64_t kVrimColorsScrollTag = DV_FourCC("uCls");  // (m_controlCutColorsScrollView)
inline constexpr int kVrimStringColorsJobPerColor = 1297;
inline constexpr int kVrimStringColorsOneJob = 1296;
inline constexpr int kVrimStringColorsSourceFirst = 4028;
inline constexpr int kVrimStringColorsSourceSecond = 4027;

// ---- tiles
inline constexpr int64_t kVrimTilesListTag = DV_FourCC("uTlv");     // (m_controlCutTilesView)
inline constexpr int64_t kVrimTilesScrollTag = DV_FourCC("uTls");   // (m_controlCutTilesScrollView)
inline constexpr int64_t kVrimTilesPreviewTag = DV_FourCC("uTlp");  // (m_controlCutTilesPreview)
inline constexpr int64_t kVrimTilesCutTag = DV_FourCC("cTil");      // (m_checkCutTiles)
inline constexpr int64_t kVrimTilesEditTag = DV_FourCC("bEdt");     // (m_buttonEditTiles)

// ---- extras
inline constexpr int64_t kVrimExtrasDesignSizeTag = DV_FourCC("sSz1");  // (m_staticOriginalCutSize)
inline constexpr int64_t kVrimExtrasCopiesSizeTag = DV_FourCC("sSz2");  // (m_staticCopyCutSize)
inline constexpr int64_t kVrimExtrasTotalTag = DV_FourCC("sTot");       // (m_staticTotalCopies)
inline constexpr int64_t kVrimExtrasCopiesTag = DV_FourCC("cCop");      // (m_checkCopies)
inline constexpr int64_t kVrimExtrasMatchMatTag = DV_FourCC("cMch");    // (m_checkMatchWorkspaceDimensions)
inline constexpr int64_t kVrimExtrasAutoFitTag = DV_FourCC("cFit");     // (m_checkAutoFitColumnRows)
inline constexpr int64_t kVrimExtrasWidthTag = DV_FourCC("eMtw");       // (m_editMaterialWidth)
inline constexpr int64_t kVrimExtrasHeightTag = DV_FourCC("eMth");      // (m_editMaterialHeight)
inline constexpr int64_t kVrimExtrasColumnsTag = DV_FourCC("eCol");     // (m_editCopyColumns)
inline constexpr int64_t kVrimExtrasRowsTag = DV_FourCC("eRow");        // (m_editCopyRows)
inline constexpr int64_t kVrimExtrasHSpacingTag = DV_FourCC("eHsp");    // (m_editCopyHSpacing)
inline constexpr int64_t kVrimExtrasVSpacingTag = DV_FourCC("eVsp");    // (m_editCopyVSpacing)
// Messages (title 10001): material width and height below 1 inch, columns and rows below 1,
// spacings below 0, copies wider or taller than the material.
inline constexpr int kVrimStringCopiesWidthTooSmall = 3161;
inline constexpr int kVrimStringCopiesHeightTooSmall = 3162;
inline constexpr int kVrimStringCopiesNoColumns = 3163;
inline constexpr int kVrimStringCopiesNoRows = 3164;
inline constexpr int kVrimStringCopiesHSpacingNegative = 3165;
inline constexpr int kVrimStringCopiesVSpacingNegative = 3166;
inline constexpr int kVrimStringCopiesTooWide = 3167;
inline constexpr int kVrimStringCopiesTooTall = 3168;

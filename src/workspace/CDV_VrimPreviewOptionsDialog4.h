// The preview options window: eight switches choosing what the cut preview on the mat shows
// (which cut actions, nodes, registration marks, print margins and pen colours), with a colour
// swatch beside each action. Every switch is an application setting; a change is shown on the
// mat at once. OK leaves the preview through the workspace.
#pragma once

#include <cstddef>
#include <cstdint>

#include "ui/CDV_ControlCheckBox.h"
#include "ui/CDV_ControlImage.h"
#include "ui/CDV_Dialog.h"
#include "ui/CDV_UiTypes.h"

class CDV_VrimWorkspaceUI;

// Controls of the layout "CDVNS_VrimPreviewOptionsWindowController".
constexpr int64_t kDV_PreviewRegMarksTag = DV_FourCC("cRgm");
constexpr int64_t kDV_PreviewPrintMarginsTag = DV_FourCC("cPma");
constexpr int64_t kDV_PreviewPenColorsTag = DV_FourCC("cPco");
constexpr int64_t kDV_PreviewNodesTag = DV_FourCC("cNod");
constexpr int64_t kDV_PreviewCutTag = DV_FourCC("cShc");
constexpr int64_t kDV_PreviewDrawTag = DV_FourCC("cShd");
constexpr int64_t kDV_PreviewScoreTag = DV_FourCC("cShs");
constexpr int64_t kDV_PreviewPrintTag = DV_FourCC("cShp");
constexpr int64_t kDV_PreviewCutSwatchTag = DV_FourCC("bShc");
constexpr int64_t kDV_PreviewDrawSwatchTag = DV_FourCC("bShd");
constexpr int64_t kDV_PreviewScoreSwatchTag = DV_FourCC("bShs");
constexpr int64_t kDV_PreviewPrintSwatchTag = DV_FourCC("bShp");

// One switch of the window: its check box id and the setting it shows.
struct SDV_PreviewSwitch
{
  int64_t tag;
  const char* setting;
};

// The eight switches, in the order the window attaches them.
inline constexpr SDV_PreviewSwitch kDV_PreviewSwitches[] = {
    {kDV_PreviewRegMarksTag, "show_preview_reg_marks"},
    {kDV_PreviewPrintMarginsTag, "show_preview_print_margins"},
    {kDV_PreviewPenColorsTag, "show_preview_pen_colors"},
    {kDV_PreviewNodesTag, "show_preview_nodes"},
    {kDV_PreviewCutTag, "show_preview_cut"},
    {kDV_PreviewDrawTag, "show_preview_draw"},
    {kDV_PreviewScoreTag, "show_preview_score"},
    {kDV_PreviewPrintTag, "show_preview_print"},
};

class CDV_VrimPreviewOptionsDialog4 : public CDV_Dialog
{
public:
  explicit CDV_VrimPreviewOptionsDialog4(CDV_VrimWorkspaceUI* workspace);
  ~CDV_VrimPreviewOptionsDialog4() override;

  bool AttachControls() override;
  bool InitControls() override;
  void DataToControls() override;
  bool ControlsToData() override;
  bool OnInitDialog() override;
  int64_t OnCommand(int64_t id, int64_t* result) override;

  // The swatch colours of the cut, draw, score and print switches (packed 0x00BBGGRR).
  static uint32_t GetSwatchColor(size_t index);

  // The switch of entry i of kDV_PreviewSwitches, and the swatch i (cut, draw, score, print).
  CDV_ControlCheckBox& SwitchAt(size_t index);
  CDV_ControlImage& SwatchAt(size_t index);

  // The switches, in the order of kDV_PreviewSwitches.
  CDV_ControlCheckBox m_checkShowRegMarks;
  CDV_ControlCheckBox m_checkShowPrintMargins;
  CDV_ControlCheckBox m_checkShowPenColors;
  CDV_ControlCheckBox m_checkShowNodes;
  CDV_ControlCheckBox m_checkShowCutLines;
  CDV_ControlCheckBox m_checkShowDrawLines;
  CDV_ControlCheckBox m_checkShowScoreLines;
  CDV_ControlCheckBox m_checkShowPrintables;
  // The colour swatches beside the cut, draw, score and print switches.
  CDV_ControlImage m_controlColorCutLines;
  CDV_ControlImage m_controlColorDrawLines;
  CDV_ControlImage m_controlColorScoreLines;
  CDV_ControlImage m_controlColorPrintables;

private:
  CDV_VrimWorkspaceUI* m_pWorkspace;
};

// Declares the window's controller class as served by its layout; whether it was declared.
bool DeclarePreviewOptionsWindowController();

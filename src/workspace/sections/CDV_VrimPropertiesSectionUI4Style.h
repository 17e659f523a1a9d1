// The Style section: how the selected objects are cut. The shadow style with its size and, for
// mitred corners, its miter value; welding; the cut line type among those the current cutter
// offers; the tool of cutters with several; clipping; the binding to a template data source.
// It follows the current cutter; with nothing selected it shows the default style's cut line
// type. Every edit of the objects is one undo step; the material preset row stays hidden.
#pragma once

#include <cstdint>
#include <vector>

#include "ui/CDV_ControlCheckBox.h"
#include "ui/CDV_ControlDropList.h"
#include "ui/CDV_ControlEditBox.h"
#include "ui/CDV_ControlEditBoxMeasure.h"
#include "ui/CDV_ControlStaticText.h"
#include "ui/CDV_VrimMenuButton.h"
#include "workspace/sections/CDV_VrimPropertiesSectionUI4.h"

class CDV_VrimTemplateDataSource;

// The Cut menu's item that the section adds for the sheet-scanning cutter (family 39, sub-model
// 25): the mat photo scan window.
inline constexpr int64_t kVrimSheetScanCommand = DV_FourCC("mISn");

class CDV_VrimPropertiesSectionUI4Style : public CDV_VrimPropertiesSectionUI4
{
public:
  explicit CDV_VrimPropertiesSectionUI4Style(CDV_VrimPropertiesUI4* owner);
  ~CDV_VrimPropertiesSectionUI4Style() override;

  bool AttachSectionControls() override;
  bool InitSectionControls() override;
  void DataToControls() override;
  bool ControlsToData() override;
  int64_t OnCommand(int64_t id, int64_t* result) override;
  // "eStz" the shadow size, "eStm" the shadow miter.
  bool OnFieldEdited(CDV_Control* field) override;
  void OnSectionUnitsChanged() override;
  void OnSectionCutterChanged() override;

  // The shadow size field in the units (0 inches, 1 millimetres, 2 centimetres): range, step,
  // factor and unit name; another value only sets inches.
  void SetShadowSizeUnits(int32_t units);
  int64_t IndexToCutLineType(int64_t index) const;
  int64_t CutLineTypeToIndex(int64_t type) const;

  // ---- the edits
  void OnShadowStyle();
  void OnShadowSize();
  void OnShadowMiter();
  void OnWeld();
  void OnCutLineType();
  void OnTool();
  void OnClip();
  void OnTemplateCheck();
  void OnTemplate();
  // The data-source list: "<None>" and the document's sources; with mixed "---------" after.
  void FillTemplateList(bool mixed);
  // The template check box and data-source list show the selection's binding again.
  virtual void RefreshTemplates();
  // "bTpl" pressed: the template window over the current document.
  void ShowTemplateDialog();
  // The data-source menu of "bTpl" ("IDR_MENU_DATA_SOURCE": the template window, the template
  // pages window, making the pages). Just before the button's menu opens it is made from the
  // resource's items, each enabled as its command can run now; a choice goes to the workspace.
  CDV_Menu& GetDataSourceMenu() { return m_menuDataSource; }
  void UpdateDataSourceMenu();

  // ---- mixed entries
  void SetShadowStyleMixed(bool mixed);
  void SetCutLineTypeMixed(bool mixed);
  void SetToolMixed(bool mixed);
  void EnableStyleControls(bool enable);

  const std::vector<int64_t>& GetCutLineTypes() const { return m_vCutLineTypes; }
  double GetSizeFactor() const { return m_dSizeFactor; }

  CDV_ControlDropList m_comboStyle;
  CDV_ControlStaticText m_staticShadowSize;
  CDV_ControlEditBoxMeasure m_editShadowSize;
  CDV_ControlStaticText m_staticShadowMiter;
  CDV_ControlEditBox m_editShadowMiter;
  CDV_ControlCheckBox m_checkWeld;
  CDV_ControlDropList m_comboCutLineType;
  CDV_ControlStaticText m_staticTool;
  CDV_ControlDropList m_comboTool;
  CDV_ControlStaticText m_staticClip;
  CDV_ControlDropList m_comboClip;
  CDV_ControlStaticText m_staticPreset;
  CDV_ControlDropList m_comboPreset;
  CDV_ControlButton m_buttonPresetEdit;
  CDV_ControlCheckBox m_checkTemplate;
  CDV_ControlDropList m_comboTemplate;
  CDV_VrimMenuButton m_menuButtonTemplate;
  CDV_Menu m_menuDataSource;

private:
  void ShowSizeRows(bool size, bool miter);
  void ShowShadowSize(double inches);
  // The document's data sources in their order; empty without.
  std::vector<CDV_VrimTemplateDataSource*> DataSources() const;

  std::vector<int64_t> m_vCutLineTypes;
  int64_t m_nToolCount = 1;
  int64_t m_nTemplateBaseCount = 1;
  double m_dSizeFactor = 1.0;
  int32_t m_nUnits = 0;
};

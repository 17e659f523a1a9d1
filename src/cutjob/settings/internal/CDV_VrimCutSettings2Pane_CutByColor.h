// The cut-by-colour pane of the cut settings window (tab 2): the colours of the objects to cut
// (the job list's colour groups) with a mark that says whether each is cut, the colour of an
// object that decides its group ("cutcolor_c"), and one job per colour or one for all
// ("cutcolor_j"). Nothing marked refuses the cut (message 3093).
#pragma once

#include <cstdint>

#include "cutjob/settings/internal/CDV_VrimControlCutColors.h"
#include "cutjob/settings/internal/CDV_VrimCutSettings2Pane.h"
#include "ui/CDV_ControlCheckBox.h"
#include "ui/CDV_ControlDropList.h"

class CDV_VrimCutSettings2Pane_CutByColor : public CDV_VrimCutSettings2Pane
{
public:
  explicit CDV_VrimCutSettings2Pane_CutByColor(CDV_VrimCutSettings2Dialog* host);
  ~CDV_VrimCutSettings2Pane_CutByColor() override;

  // Binds and fills the two lists (job mode on entry 1, colour source on entry 0), then the
  // colour list, "cCha" and the scroll view.
  bool OnInitDialog() override;
  void DataToControls() override;
  bool ControlsToData() override;
  int64_t OnCommand(int64_t id, int64_t* result) override;

  // Groups the colours by the source (0 or 1), keeping the marks of the colours that remain.
  void ApplyColorSource(int64_t source);

  CDV_ControlDropList m_comboCutColors, m_comboCutColorsUse;
  CDV_VrimControlCutColors m_controlCutColorsView;
  CDV_VrimControlCutColorsScrollView m_controlCutColorsScrollView;
  CDV_ControlCheckBox m_checkCheckUncheckAll;
};

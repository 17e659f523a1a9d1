// The extras pane of the cut settings window (tab 4): copies of the design in a grid of columns
// and rows on a piece of material of a given size, with spacing between the copies. It shows the
// size of the design and of the whole grid; the values live in the cut job list (inches).
//
// Each opening of the window starts with copies off. A value out of range is reported (title
// 10001) and not stored; copies that do not fit the material are reported after the values were
// stored.
#pragma once

#include <cstddef>
#include <cstdint>

#include "cutcommands/CDV_VrimCutJob.h"
#include "cutjob/settings/internal/CDV_VrimCutSettings2Pane.h"
#include "ui/CDV_ControlCheckBox.h"
#include "ui/CDV_ControlEditBoxMeasure.h"
#include "ui/CDV_ControlStaticText.h"

class CDV_VrimCutSettings2Pane_Weed : public CDV_VrimCutSettings2Pane
{
public:
  explicit CDV_VrimCutSettings2Pane_Weed(CDV_VrimCutSettings2Dialog* host);
  ~CDV_VrimCutSettings2Pane_Weed() override;

  bool OnInitDialog() override;
  bool AttachControls() override;
  // Display options and spin arrows of the six fields.
  bool InitControls() override;
  void DataToControls() override;
  // True with copies off; with copies on, every value in range and the copies within the
  // material.
  bool ControlsToData() override;
  int64_t OnCommand(int64_t id, int64_t* result) override;
  int64_t OnEndEditing(CDVNS_Control_Impl* focused, CDVNS_Control_Impl* edited) override;

  // 0 inch, 1 millimetre, 2 centimetre; any other index keeps the factor and shows "in".
  void SetUnits(int64_t unit);
  // The end of editing of one of the six fields.
  void OnEditEnd(CDVNS_Control_Impl* field);

  double GetDisplayFactor() const { return m_dFactor; }
  bool IsSwapped() const { return m_bSwap; }

  CDV_ControlStaticText m_staticOriginalCutSize, m_staticCopyCutSize, m_staticTotalCopies;
  CDV_ControlCheckBox m_checkCopies, m_checkMatchWorkspaceDimensions, m_checkAutoFitColumnRows;
  CDV_ControlEditBoxMeasure m_editMaterialWidth, m_editMaterialHeight;
  CDV_ControlEditBox m_editCopyColumns, m_editCopyRows;
  CDV_ControlEditBoxMeasure m_editCopyHSpacing, m_editCopyVSpacing;

private:
  // One of the six values: its field and, for a length or a count, the job list's value, its
  // setter (false below the minimum) and the message of a refusal.
  struct Value
  {
    CDV_ControlEditBox* field;
    double CDV_VrimCutJobList::*length;
    bool (CDV_VrimCutJobList::*storeLength)(double);
    int64_t CDV_VrimCutJobList::*count;
    bool (CDV_VrimCutJobList::*storeCount)(int64_t);
    int message;
  };
  static constexpr size_t kValueCount = 6;
  Value GetValue(size_t index);
  // Stores the field's value; false (with the message, and the field shown again when asked)
  // when it is refused. With `resetField` an accepted length is shown again too.
  bool StoreValue(const Value& value, CDV_VrimCutJobList& jobs, bool resetField);
  // Shows a length of the job list (inches) in a measure field.
  void ShowLength(CDV_ControlEditBoxMeasure& field, double inches);
  // Columns, rows, "sTot" and "sSz2" from the job list.
  void ShowCounts();
  void ShowTotals();
  // The enabled state of the fields by the three check boxes.
  void EnableFields();
  // A measure field's value in inches; false when its text is no number.
  bool ReadLength(CDV_ControlEditBoxMeasure& field, double& inches);

  double m_dBounds[4] = {0.0, 0.0, 0.0, 0.0};  // the design: left, top, right, bottom (inches)
  double m_dFactor = 1.0;
  bool m_bSwap = false;
};

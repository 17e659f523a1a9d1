// The wait window shown while the cutter's sensor reads the registration marks on its own. The
// user ends it with Done ('bDon', OK) once the machine has read the marks, or with Stop ('bStp',
// "not!") to abandon the scan.
#pragma once

#include <cstdint>

#include "ui/CDV_ControlStaticText.h"
#include "ui/CDV_Dialog.h"
#include "ui/CDV_UiTypes.h"

class CDV_VrimDevice;
class CDV_VrimRegMarksBase;

inline constexpr const char* kVrimScanMarksWindowClass = "CDVNS_VrimProgressScanMarksWindowController";
inline constexpr int64_t kVrimScanMarksDialogId = 2937;
inline constexpr int64_t kVrimTagScanDone = DV_FourCC("bDon");
inline constexpr int64_t kVrimTagScanStop = DV_FourCC("bStp");

class CDV_VrimProgressScanMarksDialog : public CDV_Dialog
{
public:
  CDV_VrimProgressScanMarksDialog(CDV_VrimDevice* device, CDV_VrimRegMarksBase* marks);
  ~CDV_VrimProgressScanMarksDialog() override;

  // Binds 'bDon' and 'bStp'; true.
  bool OnInitDialog() override;
  // 'bDon' ends with OK, 'bStp' with "not!"; other codes are not handled.
  int64_t OnCommand(int64_t id, int64_t* result) override;

  CDV_VrimDevice* GetDevice() const { return m_pDevice; }
  CDV_VrimRegMarksBase* GetMarks() const { return m_pMarks; }

  CDV_ControlButton m_buttonDone;
  CDV_ControlButton m_buttonStop;

private:
  CDV_VrimDevice* m_pDevice;       // not owned
  CDV_VrimRegMarksBase* m_pMarks;  // not owned
};

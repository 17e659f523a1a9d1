// The custom material size window of the workspace's material-size menu: two sizes in
// thousandths of an inch, passed by pointer and written back on OK. The first is shown in
// "eMth", the second in "eMtw", both in inches whatever the document's units; each must lie
// within 2 to 40 inches, else OK does nothing.
#pragma once

#include <cstdint>

#include "ui/CDV_ControlEditBox.h"
#include "ui/CDV_Dialog.h"

inline constexpr const char* kVrimCustomMaterialSizeClass = "CDVNS_VrimCustomMaterialSizeWindowController";
inline constexpr int64_t kVrimCustomMaterialSizeDialogId = 2158;
inline constexpr double kVrimCustomMaterialSizeMin = 2.0;
inline constexpr double kVrimCustomMaterialSizeMax = 40.0;

class CDV_VrimCustomMaterialSizeDialog : public CDV_Dialog
{
public:
  // Neither pointer is owned; both must stay valid while the window runs.
  CDV_VrimCustomMaterialSizeDialog(int64_t* first, int64_t* second);
  ~CDV_VrimCustomMaterialSizeDialog() override;

  // Binds both fields, gives them arrows (2 to 40, step 1) and shows the sizes ("%.2f").
  bool OnInitDialog() override;
  // Both sizes within 2 to 40 inches are stored (times 1000, truncated); false otherwise.
  bool ControlsToData() override;
  int64_t OnCommand(int64_t id, int64_t* result) override;

  CDV_ControlEditBox m_editWidth;   // "eMtw": the second value
  CDV_ControlEditBox m_editHeight;  // "eMth": the first value

private:
  int64_t* m_pFirst;   // not owned
  int64_t* m_pSecond;  // not owned
};

// Declares the window's controller class with the window layer.
bool DeclareCustomMaterialSizeWindow();

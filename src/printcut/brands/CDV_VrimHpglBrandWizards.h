// The protocols' variants of the manual print-and-cut wizard (where the laser sits, speed and
// pressure ranges, material options), which brands' wizards build on, and the registries that
// choose the manual wizard and the laser calibration by the traits keys of the cutter's family.
#pragma once

#include <cstdint>

#include "cutters/CDV_VrimFamilyTraits.h"
#include "printcut/wizards/CDV_VrimPrintCutKeyRegistry.h"
#include "printcut/calibrate/CDV_VrimHpglCalibrateBrands.h"
#include "printcut/wizards/CDV_VrimHpglPrint2CutDialog.h"

// The material options of the wizards with the keep-alive, the software speed check and the
// material group data and commands.
inline constexpr uint64_t kVrimWizardOptionsKeepAlive = 0x08001040;
inline constexpr uint64_t kVrimWizardOptionsPlain = 0x1040;

#define VRIM_P2C_CONSTRUCTOR(Class)                                                                                \
  Class(CDV_VrimCutWorkspace* owner, CDV_VrimDocument* document, CDV_VrimCutJobList* jobs, CDV_VrimDevice* device, \
        CDV_VrimPrint2CutMarks* marks)

// Speed 1..9 and pressure 1..6 instead of the cutter's ranges (a brand's wizard builds on it too).
class CDV_VrimRheinsternPrint2CutDialog : public CDV_VrimHpglPrint2CutDialog
{
public:
  static constexpr const char* kClassName = "CDV_VrimRheinsternPrint2CutDialog";
  VRIM_P2C_CONSTRUCTOR(CDV_VrimRheinsternPrint2CutDialog);
};

class CDV_VrimPlotterGenericPrint2CutDialog : public CDV_VrimHpglPrint2CutDialog
{
public:
  static constexpr const char* kClassName = "CDV_VrimPlotterGenericPrint2CutDialog";
  VRIM_P2C_CONSTRUCTOR(CDV_VrimPlotterGenericPrint2CutDialog);
};

// The wizards whose pages have no reverse order (the Janome's, and a brand's over it): the "3tbr" layout, whose three marks stand at
// the corners of "3t" (only their printed numbers run the other way), is measured in the "3t"
// order, top-left, top-right, bottom-right, and corrected as "3t" is.
class CDV_VrimHpglPrint2CutForwardOnlyDialog : public CDV_VrimHpglPrint2CutDialog
{
public:
  using CDV_VrimHpglPrint2CutDialog::CDV_VrimHpglPrint2CutDialog;
  int32_t GetMarkType() const override;
};

class CDV_VrimJanomePrint2CutDialog : public CDV_VrimHpglPrint2CutForwardOnlyDialog
{
public:
  static constexpr const char* kClassName = "CDV_VrimJanomePrint2CutDialog";
  using CDV_VrimHpglPrint2CutForwardOnlyDialog::CDV_VrimHpglPrint2CutForwardOnlyDialog;
  // By the cutter's origin kind k: vertical mat, k = 2: to the mat (y, W − x), back (W − y, x);
  // vertical, other k: (y, x); horizontal, k = 2: (W − x, H − y); horizontal, other k: (x, H − y);
  // W and H the mat's sides in device units.
  void MatToMachine(double x, double y, bool toMat, double& a, double& b) override;
  // Page 1 goes to the expected top-left mark itself; the other pages as the base.
  void SetPage(int page) override;
};

#undef VRIM_P2C_CONSTRUCTOR

// The laser's offset from the blade as the calibration stored it, in device units.
double HpglWizardLaserX();
double HpglWizardLaserY();

// The manual wizard of each traits key (`EDV_VrimPrintCutWizard`) and the laser calibration of each
// calibration key (`EDV_VrimPrintCutCalibration`), registered by the owner of each class: this
// library's install list the protocols' bases (Janome, Rheinstern, Generic), a brand
// folder its own from its `Register<Brand>Brand()`, as
// `HpglPrint2CutWizards().RegisterOf<T>(EDV_VrimPrintCutWizard::X)`, T naming itself by its
// `kClassName`.
using TDV_VrimHpglPrint2CutWizards =
    TDV_VrimPrintCutKeyRegistry<EDV_VrimPrintCutWizard, CDV_VrimHpglPrint2CutDialog, CDV_VrimCutWorkspace*,
                                CDV_VrimDocument*, CDV_VrimCutJobList*, CDV_VrimDevice*, CDV_VrimPrint2CutMarks*>;
using TDV_VrimHpglCalibrations = TDV_VrimPrintCutKeyRegistry<EDV_VrimPrintCutCalibration, CDV_VrimHpglCalibrateDialog,
                                                             CDV_VrimCutWorkspace*, CDV_VrimDevice*>;
TDV_VrimHpglPrint2CutWizards& HpglPrint2CutWizards();
TDV_VrimHpglCalibrations& HpglCalibrations();

// The manual wizard of a family's wizard key (null for the families with another wizard or none,
// for a key nobody registered, and for a brand's own wizard that its brand registers with the cut
// runner for its codes); the caller owns it.
CDV_VrimHpglPrint2CutDialog* CreateHpglPrint2CutDialog(int32_t family, CDV_VrimCutWorkspace* owner,
                                                       CDV_VrimDocument* document, CDV_VrimCutJobList* jobs,
                                                       CDV_VrimDevice* device, CDV_VrimPrint2CutMarks* marks);
// The class the factory makes for a family, or null.
const char* GetHpglPrint2CutClassName(int32_t family);
// The calibration wizard of a family's calibration key (null as for the wizard); the caller owns
// it.
CDV_VrimHpglCalibrateDialog* CreateHpglCalibrateDialog(int32_t family, CDV_VrimCutWorkspace* workspace,
                                                       CDV_VrimDevice* device);
// The class the factory makes for a family, or null.
const char* GetHpglCalibrateClassName(int32_t family);

// Registers the protocols' wizards and calibrations by their keys, and the factories of the manual
// wizard, the calibration wizard and the offset editor with the cut runner; whether the window
// classes were declared.
bool InstallHpglBrandDialogs();

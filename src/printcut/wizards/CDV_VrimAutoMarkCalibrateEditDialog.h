// The offset between the blade and the mark sensor of the cutters that read registration marks
// themselves: two values (X, Y) shown in inches, millimetres or device units, a defaults button,
// and a store that depends on the family: the sensor offsets of the settings record (the base),
// the laser offset the machine keeps itself (Galdro), or a protocol's own editor that its brand
// registers by the family's auto-mark key.
//
// Values are device units in the settings record; the unit list converts with the record's units
// per inch (uix, uiy), rounding half away from zero. A value outside the family's offset range
// is refused with message 10001/3116 (X) or 10001/3117 (Y) and nothing is stored.
#pragma once

#include <cstdint>

#include "cutters/CDV_VrimFamilyTraits.h"
#include "foundation/CDV_Path.h"
#include "printcut/calibrate/CDV_VrimHpglCalibrateEditLayout.h"
#include "printcut/wizards/CDV_VrimPrintCutKeyRegistry.h"
#include "ui/CDV_Control.h"
#include "ui/CDV_ControlDropList.h"
#include "ui/CDV_ControlEditBox.h"
#include "ui/CDV_ControlStaticText.h"
#include "ui/CDV_ControlTextViewBox.h"
#include "ui/CDV_Dialog.h"
#include "ui/CDV_UiTypes.h"

class CDV_VrimCutUI;
class CDV_VrimCutWorkspace;
class CDV_VrimCutter;
class CDV_VrimCutterSettings;
class CDV_VrimDevice;
class CDV_VrimDocument;

// The editors show in the laser offset editor's layout.
inline constexpr const char* kVrimAutoMarkCalibrateWindowClass = kVrimHpglCalibrateEditControllerClass;
inline constexpr int64_t kVrimAutoMarkCalibrateDialogId = kVrimHpglCalibrateEditDialogId;

inline constexpr int64_t kVrimTagOffsetX = DV_FourCC("eOfx");
inline constexpr int64_t kVrimTagOffsetY = DV_FourCC("eOfy");
inline constexpr int64_t kVrimTagUnitsCaption = DV_FourCC("sUni");
inline constexpr int64_t kVrimTagUnits = DV_FourCC("mUni");
inline constexpr int64_t kVrimTagDefaults = DV_FourCC("bDef");

inline constexpr int kVrimStringTitleEditor = 10001;
inline constexpr int kVrimStringOffsetXRange = 3116;
inline constexpr int kVrimStringOffsetYRange = 3117;
inline constexpr int kVrimStringMachineTitle = 3086;
inline constexpr int kVrimStringMachineNoAnswer = 3087;

class CDV_VrimAutoMarkCalibrateEditDialog : public CDV_Dialog
{
public:
  CDV_VrimAutoMarkCalibrateEditDialog(CDV_VrimCutter* cutter, CDV_VrimDevice* device);
  ~CDV_VrimAutoMarkCalibrateEditDialog() override;

  // ---- dialog operations
  bool AttachControls() override;
  // Fills the unit list, selects the unit and sets display option 5 on both fields.
  bool InitControls() override;
  // Shows the settings' sensor offsets.
  void DataToControls() override;
  // Reads both fields, converts them, checks the range and stores; false keeps the window open.
  bool ControlsToData() override;
  bool OnInitDialog() override;
  int64_t OnCommand(int64_t id, int64_t* result) override;

  // ---- own operations
  virtual void FillUnits();
  virtual void ShowHint();
  virtual void StoreValues(int64_t x, int64_t y);
  virtual void ShowValues(int64_t x, int64_t y);
  virtual void OnUnitChange();
  virtual int64_t ToDeviceX(int64_t unit, double value);
  virtual int64_t ToDeviceY(int64_t unit, double value);
  virtual double FromDeviceX(int64_t unit, double value);
  virtual double FromDeviceY(int64_t unit, double value);
  virtual void OnDefaults();

  // Messages and the workspace the device is opened for (the runner's when set).
  void SetWorkspace(CDV_VrimCutWorkspace* workspace) { m_pWorkspace = workspace; }
  int64_t GetUnit() const { return m_nUnit; }
  const CDV_Path& GetHintFile() const { return m_HintFile; }
  const std::string& GetHintPage() const { return m_strHintPage; }

  CDV_VrimCutUI* m_pCutUI = nullptr;
  CDV_ControlEditBox m_editX;
  CDV_ControlEditBox m_editY;
  CDV_ControlStaticText m_staticUnits;
  CDV_ControlDropList m_listUnits;
  CDV_ControlTextViewBox m_controlHelp;
  CDV_ControlButton m_buttonDefaults;
  CDV_VrimCutter* m_pCutter;
  CDV_VrimCutterSettings* m_pSettings;
  CDV_VrimDevice* m_pDevice;
  int64_t m_nUnit = 0;
  CDV_Path m_hintFolder;

protected:
  // The hint folder "Hints/<first>/<second>" and the page shown in it.
  void ShowHintPage(const char* first, const char* second, const char* page);
  // The same page without looking for a translation.
  void ShowPlainHintPage(const char* first, const char* second, const char* page);
  void ShowMessage(int titleId, int textId);
  // Reads both fields as numbers; false when either is not a number.
  bool ReadFields(double& x, double& y);
  // Both fields in device units within the range; false (with the message) otherwise.
  bool ReadDeviceValues(int64_t& x, int64_t& y);
  CDV_VrimDocument* GetRunDocument() const;
  // The accepted magnitude of both values: 4000 for the sensor offsets.
  virtual int64_t GetRange() const { return 4000; }

  CDV_VrimCutWorkspace* m_pWorkspace = nullptr;
  CDV_Path m_HintFile;
  std::string m_strHintPage;
};

// The Galdro machine keeps the laser offset itself: it is read from the machine and changed by
// the differences to what was read. OK stays refused until a read succeeded.
class CDV_VrimAutoMarkCalibrateEditDialogGaldro : public CDV_VrimAutoMarkCalibrateEditDialog
{
public:
  static constexpr const char* kClassName = "CDV_VrimAutoMarkCalibrateEditDialogGaldro";
  using CDV_VrimAutoMarkCalibrateEditDialog::CDV_VrimAutoMarkCalibrateEditDialog;
  bool InitControls() override;
  void ShowHint() override;
  // Reads the machine's values.
  void DataToControls() override;
  // Sends the Y then (after 1500 ms) the X difference to what was read.
  bool ControlsToData() override;
  void OnDefaults() override { DataToControls(); }
  bool HasRead() const { return m_bRead; }

  double m_fLaserX = 0.0;
  double m_fLaserY = 0.0;

private:
  bool m_bRead = false;
};

// The offset editor of each auto-mark key (`EDV_VrimAutoMarkCalibration`), registered by the owner
// of each class: this library's install list the machine-kept offset (Galdro), a brand folder the
// protocol editors (`AutoMarkCalibrations().RegisterOf<T>(EDV_VrimAutoMarkCalibration::X)`, T
// naming itself by its `kClassName`).
using TDV_VrimAutoMarkCalibrations =
    TDV_VrimPrintCutKeyRegistry<EDV_VrimAutoMarkCalibration, CDV_VrimAutoMarkCalibrateEditDialog, CDV_VrimCutter*,
                                CDV_VrimDevice*>;
TDV_VrimAutoMarkCalibrations& AutoMarkCalibrations();

// The auto-mark window of a family code's key (null for a family without one and for a key nobody
// registered).
CDV_VrimAutoMarkCalibrateEditDialog* CreateAutoMarkCalibrateDialog(int32_t family, CDV_VrimCutter* cutter,
                                                                   CDV_VrimDevice* device);

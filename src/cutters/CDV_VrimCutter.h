// The cutter family base class.
//
// One class per maker's machine family derives from `CDV_VrimCutter`; it holds one settings
// record per sub-model (members of the family object, registered with `AddSettings` in the order
// of the model drop list), names itself (family code, display name, key) and creates the
// protocol device of a cut run. The base keeps the sub-models with the current one and supplies
// the defaults of every family operation: value ranges and conversions, design units (96 per
// inch) to device units, the transform of a design point with the global cut placement
// correction, the origin flip, the per-cutter preferences file and the forwarding to the
// current settings record and its preset managers.
//
// Devices live above this library: a family makes its run's device through the hook of the
// device's class (CDV_VrimDeviceClasses.h), which the device library fills at start-up.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "cutters/CDV_VrimDeviceClasses.h"
#include "foundation/CDV_Path.h"
#include "foundation/CDV_String.h"

class CDV_ControlDropList;
class CDV_VrimBladePreset;
class CDV_VrimBladePresetManager;
class CDV_VrimCutMaterialPreset;
class CDV_VrimCutMaterialPresetManager;
class CDV_VrimCutterSettings;
class CDV_VrimDevice;
class CDV_VrimRegMarksBase;
class CDV_VrimUsbIdList;
class CDV_XmlNode;
class CDV_XmlWriter;

// Design units per inch: the coordinates the families convert are in these units.
constexpr double kVrimDesignUnitsPerInch = 96.0;

// Every group of defaults of a settings record.
constexpr uint64_t kVrimAllDefaults = 0xfffff;

class CDV_VrimCutter
{
public:
  CDV_VrimCutter();
  virtual ~CDV_VrimCutter();
  CDV_VrimCutter(const CDV_VrimCutter&) = delete;
  CDV_VrimCutter& operator=(const CDV_VrimCutter&) = delete;

  // ---- capabilities and identity
  virtual uint64_t GetCapabilityBits();
  virtual uint64_t GetCapabilityBits2();
  virtual uint64_t GetAllCapabilityBits();
  virtual uint64_t GetAllCapabilityBits2();
  // The mat corner (0 to 3) at which the origin marker is drawn.
  virtual int GetOriginCorner() = 0;
  virtual int GetOriginCorner2();
  // A pair of scale factors of the machine's work area; (1.0, 1.0) unless a family says otherwise.
  virtual void GetScale(double& x, double& y);
  // A new list of the family's own USB ids (the caller owns it), or null.
  virtual CDV_VrimUsbIdList* CreateUsbIdList();
  // Adds the family's ids to the list (the base: 0x0403:0x6001 once); true.
  virtual bool AddUsbIds(CDV_VrimUsbIdList* list);
  virtual int GetMatLogoKind();
  virtual void SetSubModelIndex(int64_t index);
  // Makes the sub-model with exactly this name current (letter case counts); always true.
  virtual bool SelectSubModelByName(const char* name);
  virtual int64_t GetDeviceModelIndex();
  virtual int32_t GetCompanyId();
  // A new device of the family's protocol class with this family as its cutter; the caller
  // owns it. Null when no device of that class is registered.
  virtual CDV_VrimDevice* CreateDevice() = 0;
  // The record of the current sub-model (a family's fallback record outside its sub-models).
  virtual CDV_VrimCutterSettings* GetCurrentSettings() = 0;
  virtual CDV_VrimCutterSettings* FindSettingsByModelName(const char* name);
  virtual int64_t FindSettingsIndex(const char* name);
  virtual bool HasMatSizeOption();
  virtual bool HasSubModelOption();
  virtual CDV_VrimRegMarksBase* GetRegMarks();

  // ---- presets of the current settings record
  virtual CDV_VrimCutMaterialPresetManager* GetMaterialPresetManager();
  virtual CDV_VrimCutMaterialPresetManager* GetMaterialPresetManager2();
  virtual CDV_VrimCutMaterialPresetManager* GetMaterialPresetManager3();
  virtual void ReservedOperation();
  virtual CDV_VrimCutMaterialPreset* GetCurrentMaterialPreset();
  virtual CDV_VrimCutMaterialPreset* GetMaterialPreset(int64_t position);
  virtual int64_t FindMaterialPresetIndex(CDV_VrimCutMaterialPreset* preset);
  virtual int64_t MatchMaterialPresetIndex(CDV_VrimCutMaterialPreset* preset);
  virtual CDV_VrimCutMaterialPreset* GetCutCustomPreset();
  virtual CDV_VrimCutMaterialPreset* GetDrawCustomPreset();
  virtual CDV_VrimBladePresetManager* GetBladePresetManager();
  virtual int64_t FindBladePresetIndex(const char* name, bool modelDefined);
  virtual CDV_VrimBladePreset* GetBladePreset(int64_t position);
  virtual CDV_VrimBladePreset* GetCurrentBladePreset();

  // ---- names and drop lists
  virtual void GetDisplayName(CDV_String& out);
  virtual void GetModelName(CDV_String& out);
  virtual void FillModelDropList(CDV_ControlDropList* list);
  virtual int64_t GetSelectedModelIndex();
  virtual void FillBladePresetDropList(CDV_ControlDropList* list);
  virtual void FillToolHeadDropList(CDV_ControlDropList* list);

  // ---- value ranges and conversions of the settings dialogs
  virtual void GetSpeedRange(int64_t& min, int64_t& max);
  virtual void GetForceRange(int64_t& min, int64_t& max);
  virtual int64_t SpeedToDevice(int64_t value);
  virtual int64_t SpeedFromDevice(int64_t value);
  virtual void FormatSpeed(int64_t value, CDV_String& out);
  virtual void FormatForce(int64_t value, CDV_String& out);
  virtual int64_t ForceToDevice(int64_t value);
  virtual int64_t ForceFromDevice(int64_t value);
  virtual void GetAxisFactors(double& sx, double& sy);
  virtual double GetValue1000();
  virtual int64_t SpeedToSimpleLevel(int64_t value);
  virtual int64_t ForceToSimpleLevel(int64_t value);
  virtual int64_t SimpleLevelToSpeed(int64_t value);
  virtual int64_t SimpleLevelToForce(int64_t value);

  // ---- design units and device units
  virtual double DeviceToDesignX(double x);
  virtual double DeviceToDesignY(double y);
  virtual double DesignToDeviceX(double x);
  virtual double DesignToDeviceY(double y);
  // A design point to device units with the global cut placement correction.
  virtual void TransformToDevice(double x, double y, double& dx, double& dy);
  // Mirrors a device point for machines whose origin lies at the far side of the mat.
  virtual void FlipOrigin(double& x, double& y);

  // ---- presets, per-cutter preferences file, cut session
  // Loads (saves) the blade and material preset files of the current sub-model, or of every
  // registered one with `all`, from (into) the folder; true.
  virtual bool LoadPresets(const CDV_Path& folder, bool all);
  virtual bool SavePresets(const CDV_Path& folder, bool all);
  // Writes the per-cutter preferences file; false when it cannot be written.
  virtual bool SavePrefs();
  // Reads it unless it was read before and `force` is false.
  virtual bool LoadPrefs(bool force);
  // Hands the "model" children of a "cutter_prefs" element to their records.
  virtual bool ReadModelElements(const CDV_XmlNode& element);
  // The "cutter" element of a local-network cut request.
  virtual bool WriteCutterElement(CDV_XmlWriter& writer);
  virtual bool IsEnabled();
  // Registers a member record as the next sub-model and applies its full defaults.
  virtual void AddSettings(CDV_VrimCutterSettings* settings);

  // ---- other names of the same operations
  void MatToDevice(double& dx, double& dy, double x, double y) { TransformToDevice(x, y, dx, dy); }
  int GetOriginKind() { return GetOriginCorner(); }
  int64_t GetCurrentSubModel() { return GetDeviceModelIndex(); }
  double DocumentToDeviceX(double x) { return DesignToDeviceX(x); }
  double DocumentToDeviceY(double y) { return DesignToDeviceY(y); }
  double DeviceToDocumentX(double x) { return DeviceToDesignX(x); }
  double DeviceToDocumentY(double y) { return DeviceToDesignY(y); }
  int64_t DisplayToDeviceSpeed(int64_t value) { return SpeedFromDevice(value); }
  int64_t DeviceToDisplaySpeed(int64_t value) { return SpeedToDevice(value); }
  bool SaveSettingsFile() { return SavePrefs(); }
  bool LoadSettingsFile() { return LoadPrefs(true); }
  bool WriteCutSessionCutter(CDV_XmlWriter& writer) { return WriteCutterElement(writer); }
  bool WriteSessionElement(CDV_XmlWriter& writer) { return WriteCutterElement(writer); }
  // Names the cut settings windows use.
  uint64_t GetCapabilities() { return GetCapabilityBits(); }
  uint64_t GetCapabilities2() { return GetCapabilityBits2(); }
  uint64_t GetAllCapabilities() { return GetAllCapabilityBits(); }
  void GetPressureRange(int64_t& min, int64_t& max) { GetForceRange(min, max); }
  void FormatPressure(int64_t value, CDV_String& out) { FormatForce(value, out); }
  int64_t PressureToDevice(int64_t value) { return ForceToDevice(value); }
  int64_t PressureFromDevice(int64_t value) { return ForceFromDevice(value); }
  void FillSubModelList(CDV_ControlDropList* list) { FillModelDropList(list); }
  void FillHolderList(CDV_ControlDropList* list) { FillBladePresetDropList(list); }
  CDV_VrimUsbIdList* GetUsbPortFilter() { return CreateUsbIdList(); }

  // ---- non-virtual
  void SaveSubModelIndex() { m_nSavedSubModelIndex = m_nSubModelIndex; }
  void RestoreSubModelIndex() { m_nSubModelIndex = m_nSavedSubModelIndex; }
  void GetMakerAndModelNames(CDV_String& maker, CDV_String& model);
  const CDV_String& GetKey() const { return m_strKey; }
  const CDV_String& GetDisplayNameMember() const { return m_strDisplayName; }
  bool IsPrefsLoaded() const { return m_bPrefsLoaded; }
  size_t GetSettingsCount() const { return m_vecSettings.size(); }
  CDV_VrimCutterSettings* GetSettingsAt(size_t index) const
  {
    return index < m_vecSettings.size() ? m_vecSettings[index] : nullptr;
  }
  // The per-cutter preferences file: the display name member ("/" made "_") with ".dat", in
  // the preferences folder (`m_strPrefsFileName` instead when set).
  CDV_Path GetPrefsFilePath() const;

  int32_t m_nCompanyId = 0;
  int64_t m_nSubModelIndex = 0;
  bool m_bPrefsLoaded = false;
  double m_dMarginLeft = 0.0;
  double m_dMarginRight = 0.0;
  double m_dMarginTop = 0.0;
  double m_dMarginBottom = 0.0;
  CDV_String m_strDisplayName;
  CDV_String m_strKey;
  int64_t m_nSavedSubModelIndex = 0;
  std::vector<CDV_VrimCutterSettings*> m_vecSettings;  // not owned
  std::vector<CDV_String*> m_vecSubModelNames;         // owned
  // Names the per-cutter preferences file instead of the display name member when not empty
  // (a family whose display name member follows the interface language).
  CDV_String m_strPrefsFileName;

protected:
  // Runs the action on the current record, or on every registered one with `all`.
  void ForEachSettings(bool all, const std::function<void(CDV_VrimCutterSettings&)>& action);
  // The current record's units per inch (1016 without a record).
  double GetUnitsX();
  double GetUnitsY();
};

// The folder of the per-cutter preferences files (set at start-up; tests set their own).
void SetCutterPrefsFolder(const CDV_Path& folder);
const CDV_Path& GetCutterPrefsFolder();

// A name made fit to be one file name: every "/" becomes "_".
std::string MakeFileNameFromName(const char* name);

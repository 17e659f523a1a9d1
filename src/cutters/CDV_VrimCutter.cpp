#include "cutters/CDV_VrimCutter.h"

#include <array>
#include <cstring>
#include <map>
#include <string>

#include "cutters/CDV_VrimCutterSettings.h"
#include "transport/CDV_VrimDevicePort.h"
#include "cutters/regmarks/CDV_VrimCutCorrection.h"
#include "foundation/CDV_NumberText.h"
#include "ui/CDV_ControlDropList.h"

namespace {

std::array<FDV_VrimDeviceFactory, kVrimDeviceClassCount>& DeviceFactories()
{
  static std::array<FDV_VrimDeviceFactory, kVrimDeviceClassCount> factories;
  return factories;
}

// The devices brands register for their families' codes.
std::map<int32_t, FDV_VrimDeviceFactory>& FamilyDeviceFactories()
{
  static std::map<int32_t, FDV_VrimDeviceFactory> factories;
  return factories;
}

CDV_Path& PrefsFolder()
{
  static CDV_Path folder;
  return folder;
}

}  // namespace

// ---------------------------------------------------------------- registries

void SetCutterPrefsFolder(const CDV_Path& folder)
{
  PrefsFolder() = folder;
}
const CDV_Path& GetCutterPrefsFolder()
{
  return PrefsFolder();
}

std::string MakeFileNameFromName(const char* name)
{
  std::string out = name ? name : "";
  for (char& c : out)
    if (c == '/')
      c = '_';
  return out;
}

void RegisterDeviceClass(EDV_VrimDeviceClass deviceClass, FDV_VrimDeviceFactory factory)
{
  const auto index = static_cast<size_t>(deviceClass);
  if (index < kVrimDeviceClassCount)
    DeviceFactories()[index] = std::move(factory);
}

CDV_VrimDevice* CreateDeviceOfClass(EDV_VrimDeviceClass deviceClass, CDV_VrimCutter* cutter)
{
  return HasDeviceClass(deviceClass) ? DeviceFactories()[static_cast<size_t>(deviceClass)](cutter) : nullptr;
}

bool HasDeviceClass(EDV_VrimDeviceClass deviceClass)
{
  const auto index = static_cast<size_t>(deviceClass);
  return index < kVrimDeviceClassCount && DeviceFactories()[index];
}

void ClearDeviceClasses()
{
  for (FDV_VrimDeviceFactory& factory : DeviceFactories())
    factory = nullptr;
  FamilyDeviceFactories().clear();
}

void RegisterFamilyDevice(int32_t familyCode, FDV_VrimDeviceFactory factory)
{
  if (factory)
    FamilyDeviceFactories()[familyCode] = std::move(factory);
  else
    FamilyDeviceFactories().erase(familyCode);
}

CDV_VrimDevice* CreateFamilyDevice(int32_t familyCode, CDV_VrimCutter* cutter)
{
  const auto it = FamilyDeviceFactories().find(familyCode);
  return it != FamilyDeviceFactories().end() ? it->second(cutter) : nullptr;
}

bool HasFamilyDevice(int32_t familyCode)
{
  return FamilyDeviceFactories().count(familyCode) != 0;
}

// ---------------------------------------------------------------- construction

CDV_VrimCutter::CDV_VrimCutter() = default;

CDV_VrimCutter::~CDV_VrimCutter()
{
  for (CDV_String* name : m_vecSubModelNames)
    delete name;
  m_vecSubModelNames.clear();
  m_vecSettings.clear();
}

// ---------------------------------------------------------------- capabilities and identity

uint64_t CDV_VrimCutter::GetCapabilityBits()
{
  CDV_VrimCutterSettings* settings = GetCurrentSettings();
  return settings ? settings->m_nCapabilities : 0;
}

uint64_t CDV_VrimCutter::GetCapabilityBits2()
{
  CDV_VrimCutterSettings* settings = GetCurrentSettings();
  return settings ? settings->m_nCapabilitiesEx : 0;
}

uint64_t CDV_VrimCutter::GetAllCapabilityBits()
{
  uint64_t bits = 0;
  for (CDV_VrimCutterSettings* settings : m_vecSettings)
    bits |= settings->m_nCapabilities;
  return bits;
}

uint64_t CDV_VrimCutter::GetAllCapabilityBits2()
{
  uint64_t bits = 0;
  for (CDV_VrimCutterSettings* settings : m_vecSettings)
    bits |= settings->m_nCapabilitiesEx;
  return bits;
}

void CDV_VrimCutter::GetScale(double& x, double& y)
{
  x = 1.0;
  y = 1.0;
}

int CDV_VrimCutter::GetOriginCorner2()
{
  return GetOriginCorner();
}
CDV_VrimUsbIdList* CDV_VrimCutter::CreateUsbIdList()
{
  return nullptr;
}

bool CDV_VrimCutter::AddUsbIds(CDV_VrimUsbIdList* list)
{
  AddUsbIdRecord(list, 0x0403, 0x6001);
  return true;
}

int CDV_VrimCutter::GetMatLogoKind()
{
  return 0;
}
void CDV_VrimCutter::SetSubModelIndex(int64_t index)
{
  m_nSubModelIndex = index;
}

bool CDV_VrimCutter::SelectSubModelByName(const char* name)
{
  if (!name)
    return true;
  for (size_t i = 0; i < m_vecSubModelNames.size(); ++i)
  {
    if (std::strcmp(m_vecSubModelNames[i]->GetBuffer(), name) == 0)
    {
      m_nSubModelIndex = static_cast<int64_t>(i);
      break;
    }
  }
  return true;
}

int64_t CDV_VrimCutter::GetDeviceModelIndex()
{
  return m_nSubModelIndex;
}
int32_t CDV_VrimCutter::GetCompanyId()
{
  return m_nCompanyId;
}

CDV_VrimCutterSettings* CDV_VrimCutter::FindSettingsByModelName(const char* name)
{
  const int64_t index = FindSettingsIndex(name);
  return index < 0 ? nullptr : m_vecSettings[static_cast<size_t>(index)];
}

int64_t CDV_VrimCutter::FindSettingsIndex(const char* name)
{
  if (!name)
    return -1;
  for (size_t i = 0; i < m_vecSettings.size(); ++i)
    if (std::strcmp(m_vecSettings[i]->GetModelName().GetBuffer(), name) == 0)
      return static_cast<int64_t>(i);
  return -1;
}

bool CDV_VrimCutter::HasMatSizeOption()
{
  return false;
}
bool CDV_VrimCutter::HasSubModelOption()
{
  return false;
}

CDV_VrimRegMarksBase* CDV_VrimCutter::GetRegMarks()
{
  CDV_VrimCutterSettings* settings = GetCurrentSettings();
  return settings ? settings->GetRegMarks() : nullptr;
}

// ---------------------------------------------------------------- names and drop lists

void CDV_VrimCutter::GetDisplayName(CDV_String& out)
{
  out.Assign(m_strDisplayName);
}

void CDV_VrimCutter::GetModelName(CDV_String& out)
{
  out.Empty();
  if (m_nSubModelIndex >= 0 && m_nSubModelIndex < static_cast<int64_t>(m_vecSubModelNames.size()))
    out.Assign(*m_vecSubModelNames[static_cast<size_t>(m_nSubModelIndex)]);
}

void CDV_VrimCutter::FillModelDropList(CDV_ControlDropList* list)
{
  if (!list)
    return;
  list->ResetContent();
  for (CDV_String* name : m_vecSubModelNames)
    list->AddString(name->GetBuffer(), false);
}

int64_t CDV_VrimCutter::GetSelectedModelIndex()
{
  return m_nSubModelIndex;
}

void CDV_VrimCutter::FillBladePresetDropList(CDV_ControlDropList* list)
{
  if (CDV_VrimCutterSettings* settings = GetCurrentSettings())
    settings->FillBladePresetList(list);
}

void CDV_VrimCutter::FillToolHeadDropList(CDV_ControlDropList* list)
{
  if (CDV_VrimCutterSettings* settings = GetCurrentSettings())
    settings->FillToolHeadDropList(list);
}

// ---------------------------------------------------------------- ranges and conversions

void CDV_VrimCutter::GetSpeedRange(int64_t& min, int64_t& max)
{
  min = 1;
  max = 10;
}

void CDV_VrimCutter::GetForceRange(int64_t& min, int64_t& max)
{
  min = 1;
  max = 10;
}

int64_t CDV_VrimCutter::SpeedToDevice(int64_t value)
{
  return value;
}
int64_t CDV_VrimCutter::SpeedFromDevice(int64_t value)
{
  return value;
}
void CDV_VrimCutter::FormatSpeed(int64_t value, CDV_String& out)
{
  out.Assign(Int64ToText(value).c_str());
}
void CDV_VrimCutter::FormatForce(int64_t value, CDV_String& out)
{
  out.Assign(Int64ToText(value).c_str());
}
int64_t CDV_VrimCutter::ForceToDevice(int64_t value)
{
  return value;
}
int64_t CDV_VrimCutter::ForceFromDevice(int64_t value)
{
  return value;
}

void CDV_VrimCutter::GetAxisFactors(double& sx, double& sy)
{
  sx = 1.0;
  sy = 1.0;
}

double CDV_VrimCutter::GetValue1000()
{
  return 1000.0;
}
int64_t CDV_VrimCutter::SpeedToSimpleLevel(int64_t value)
{
  return value;
}
int64_t CDV_VrimCutter::ForceToSimpleLevel(int64_t value)
{
  return value;
}
int64_t CDV_VrimCutter::SimpleLevelToSpeed(int64_t value)
{
  return value;
}
int64_t CDV_VrimCutter::SimpleLevelToForce(int64_t value)
{
  return value;
}

double CDV_VrimCutter::GetUnitsX()
{
  CDV_VrimCutterSettings* settings = GetCurrentSettings();
  return settings ? static_cast<double>(settings->m_nUnitsPerInchX) : 1016.0;
}

double CDV_VrimCutter::GetUnitsY()
{
  CDV_VrimCutterSettings* settings = GetCurrentSettings();
  return settings ? static_cast<double>(settings->m_nUnitsPerInchY) : 1016.0;
}

double CDV_VrimCutter::DeviceToDesignX(double x)
{
  return x / GetUnitsX() * kVrimDesignUnitsPerInch;
}
double CDV_VrimCutter::DeviceToDesignY(double y)
{
  return y / GetUnitsY() * kVrimDesignUnitsPerInch;
}
double CDV_VrimCutter::DesignToDeviceX(double x)
{
  return x / kVrimDesignUnitsPerInch * GetUnitsX();
}
double CDV_VrimCutter::DesignToDeviceY(double y)
{
  return y / kVrimDesignUnitsPerInch * GetUnitsY();
}

void CDV_VrimCutter::TransformToDevice(double x, double y, double& dx, double& dy)
{
  CDV_VrimCutterSettings* settings = GetCurrentSettings();
  const double ux = settings ? static_cast<double>(settings->m_nUnitsPerInchX) : 1016.0;
  const double uy = settings ? static_cast<double>(settings->m_nUnitsPerInchY) : 1016.0;
  const double X = DesignToDeviceX(x);
  const double Y = DesignToDeviceY(y);
  const CDV_VrimCutPlacementTransform& t = CutPlacementTransform();
  const double px = t.m_dCenterX * ux;
  const double py = t.m_dCenterY * uy;
  const double ox = t.m_dOffsetX * ux;
  const double oy = t.m_dOffsetY * uy;
  const double ex = (X - px) * t.m_dScaleX;
  const double ey = (Y - py) * t.m_dScaleY;
  dx = ex * t.m_dCosRotation + ey * t.m_dSinRotation + px + ox;
  dy = -ex * t.m_dSinRotation + ey * t.m_dCosRotation + py + oy;
}

void CDV_VrimCutter::FlipOrigin(double& x, double& y)
{
  const CDV_VrimPageRotation& page = GetPageRotation();
  CDV_VrimCutterSettings* settings = GetCurrentSettings();
  const double ux = settings ? static_cast<double>(settings->m_nUnitsPerInchX) : 1016.0;
  if (page.m_nRotation != 0)
  {
    const double uy = settings ? static_cast<double>(settings->m_nUnitsPerInchY) : 1016.0;
    const double oldX = x;
    x = page.m_dWidth * ux - y;
    y = page.m_dHeight * uy - oldX;
  }
  else
  {
    x = page.m_dWidth * ux - x;
  }
}

// ---------------------------------------------------------------- presets

void CDV_VrimCutter::ForEachSettings(bool all, const std::function<void(CDV_VrimCutterSettings&)>& action)
{
  if (!all)
  {
    if (CDV_VrimCutterSettings* settings = GetCurrentSettings())
      action(*settings);
    return;
  }
  for (CDV_VrimCutterSettings* settings : m_vecSettings)
    action(*settings);
}

bool CDV_VrimCutter::LoadPresets(const CDV_Path& folder, bool all)
{
  ForEachSettings(all, [&folder](CDV_VrimCutterSettings& settings) {
    settings.LoadBladePresets(folder);
    settings.LoadMaterialPresets(folder);
    settings.RebuildToolData();
  });
  return true;
}

bool CDV_VrimCutter::SavePresets(const CDV_Path& folder, bool all)
{
  ForEachSettings(all, [&folder](CDV_VrimCutterSettings& settings) {
    settings.SaveBladePresets(folder);
    settings.SaveMaterialPresets(folder);
  });
  return true;
}

// ---------------------------------------------------------------- registration and session

bool CDV_VrimCutter::IsEnabled()
{
  return true;
}

void CDV_VrimCutter::AddSettings(CDV_VrimCutterSettings* settings)
{
  if (!settings)
    return;
  m_vecSubModelNames.push_back(new CDV_String(settings->GetModelName()));
  m_vecSettings.push_back(settings);
  settings->SetDefaults(kVrimAllDefaults);
  // The tool records of the model's tool count exist from now on, so that a per-cutter file
  // read at start finds them.
  settings->RebuildToolData();
}

void CDV_VrimCutter::GetMakerAndModelNames(CDV_String& maker, CDV_String& model)
{
  maker.Empty();
  model.Empty();
  maker.Assign(m_strDisplayName);
  if (CDV_VrimCutterSettings* settings = GetCurrentSettings())
    model.Assign(settings->GetModelName());
}

#include "cutters/regmarks/CDV_VrimRegMarksBase.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <array>

#include "cutters/regmarks/CDV_VrimRegMarksHooks.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "foundation/CDV_NumberText.h"
#include "foundation/CDV_PrefsManager.h"
#include "foundation/CDV_XmlWriter.h"

namespace {

std::array<CDV_VrimRegMarksFactory, kVrimRegMarksClassCount>& Factories()
{
  static std::array<CDV_VrimRegMarksFactory, kVrimRegMarksClassCount> factories;
  return factories;
}

// Every layout has a stored text; 9, 10 and 12 have none in older files, which wrote an empty
// value for them (such a value reads as "no change").
constexpr const char* kMarkTypeNames[] = {"2",     "3t",  "3b",  "4",   "1tl",  "1tr",  "1bl",  "1br",
                                          "paper", "2tl", "2bl", "3ta", "opos", "3tbr", "3bbr", "4c"};
constexpr int32_t kMarkTypeCount = static_cast<int32_t>(sizeof(kMarkTypeNames) / sizeof(kMarkTypeNames[0]));

constexpr const char* kProjectOffsetTypeNames[] = {"o", "p", "g"};

template <typename T>
void DeleteAndNull(T*& object)
{
  delete object;
  object = nullptr;
}

void DeleteAll(std::vector<CDV_VrimObject*>& objects)
{
  for (CDV_VrimObject* object : objects)
    delete object;
  objects.clear();
}

std::string Key(const char* prefix, const char* suffix)
{
  return std::string(prefix ? prefix : "") + suffix;
}

double Clamp(double value, double low, double high)
{
  if (!(value >= low))  // NaN too
    return low;
  return value > high ? high : value;
}

}  // namespace

const char* GetRegMarkTypeName(int32_t type)
{
  return (type >= 0 && type < kMarkTypeCount) ? kMarkTypeNames[type] : nullptr;
}

bool RegMarkTypeFromName(const char* text, int32_t& type)
{
  if (!text || !*text)
    return false;
  for (int32_t i = 0; i < kMarkTypeCount; ++i)
  {
    if (std::strcmp(kMarkTypeNames[i], text) == 0)
    {
      type = i;
      return true;
    }
  }
  int64_t number = 0;
  const char* end = nullptr;
  number = CStringToInt64(text, 10, &end);
  if (end && end != text && *end == '\0' && number >= 0 && number < kMarkTypeCount)
  {
    type = static_cast<int32_t>(number);
    return true;
  }
  return false;
}

// ---------------------------------------------------------------- construction

CDV_VrimRegMarksBase::CDV_VrimRegMarksBase(CDV_VrimCutter* cutter)
{
  m_pCutter = cutter;
  m_dSegmentX = m_dSegmentY = 100.0;
  CDV_VrimRegMarksBase::SetDefaults();
}

CDV_VrimRegMarksBase::CDV_VrimRegMarksBase(const CDV_VrimRegMarksBase& other) : CDV_VrimRegMarkValues(other) {}

CDV_VrimRegMarksBase& CDV_VrimRegMarksBase::operator=(const CDV_VrimRegMarksBase& other)
{
  if (this != &other)
    static_cast<CDV_VrimRegMarkValues&>(*this) = other;
  return *this;
}

CDV_VrimRegMarksBase::~CDV_VrimRegMarksBase()
{
  CDV_VrimRegMarksBase::ClearMarks(0);
}

void CDV_VrimRegMarksBase::SetDefaults()
{
  m_dMarginLeft = m_dMarginRight = m_dMarginTop = m_dMarginBottom = 0.625;
  m_dOffset = m_dOffsetDefault;
  m_dSize = m_dSizeDefault;
  m_dThick = m_dThickDefault;
  m_nSensitivity = 19;
  m_bSegmentSections = false;
  m_bUseSegmentsX = false;
  m_bUseSegmentsY = false;
  m_dSegmentX = m_dSegmentXDefault;
  m_dSegmentY = m_dSegmentYDefault;
  m_nOffsetType = kVrimMarksAroundDesign;
  m_bShow = false;
  m_nDefaultsByte = 0;
  m_nDefaultsValue1 = 1;
  m_nDefaultsValue2 = 1;
}

// ---------------------------------------------------------------- operations without a base behaviour

bool CDV_VrimRegMarksBase::BuildMarks(CDV_VrimDocument*, CDV_VrimPage*)
{
  return false;
}
void CDV_VrimRegMarksBase::AddNumberBars(int64_t, CDV_VrimObject*, double, double) {}
void CDV_VrimRegMarksBase::AddDigitBars(CDV_VrimObject*, int, double, double) {}
void CDV_VrimRegMarksBase::ComputeCorrection(CDV_VrimDocument*) {}
void CDV_VrimRegMarksBase::ReadProjectAttributes(const CDV_XmlNode&) {}

// ---------------------------------------------------------------- setters

bool CDV_VrimRegMarksBase::StoreInRange(double& field, double value, double low, double high)
{
  if (!(value >= low && value <= high))
    return false;
  field = value;
  return true;
}

bool CDV_VrimRegMarksBase::SetOffset(double inches)
{
  return StoreInRange(m_dOffset, inches, m_dOffsetMin, m_dOffsetMax);
}
bool CDV_VrimRegMarksBase::SetSize(double mm)
{
  return StoreInRange(m_dSize, mm, m_dSizeMin, m_dSizeMax);
}
bool CDV_VrimRegMarksBase::SetThick(double mm)
{
  return StoreInRange(m_dThick, mm, m_dThickMin, m_dThickMax);
}
bool CDV_VrimRegMarksBase::SetMarginLeft(double inches)
{
  return StoreInRange(m_dMarginLeft, inches, 0.3, 4.0);
}
bool CDV_VrimRegMarksBase::SetMarginRight(double inches)
{
  return StoreInRange(m_dMarginRight, inches, 0.3, 4.0);
}
bool CDV_VrimRegMarksBase::SetMarginTop(double inches)
{
  return StoreInRange(m_dMarginTop, inches, 0.3, 4.0);
}
bool CDV_VrimRegMarksBase::SetMarginBottom(double inches)
{
  return StoreInRange(m_dMarginBottom, inches, 0.3, 4.0);
}

bool CDV_VrimRegMarksBase::SetSegmentX(double mm)
{
  if (!(mm >= 0.0) || !std::isfinite(mm))
    return false;
  m_dSegmentX = mm;
  return true;
}

bool CDV_VrimRegMarksBase::SetSegmentY(double mm)
{
  if (!(mm >= 0.0) || !std::isfinite(mm))
    return false;
  m_dSegmentY = mm;
  return true;
}

bool CDV_VrimRegMarksBase::SetSensitivity(int64_t value)
{
  if (value < -24 || value > 24)
    return false;
  m_nSensitivity = value;
  return true;
}

bool CDV_VrimRegMarksBase::SetBarcodeText(const CDV_String& text)
{
  if (std::strcmp(text.GetBuffer() ? text.GetBuffer() : "",
                  m_strBarcodeText.GetBuffer() ? m_strBarcodeText.GetBuffer() : "") != 0)
  {
    m_strBarcodeText.Assign(text.GetBuffer() ? text.GetBuffer() : "");
    m_bRebuildMarks = true;
  }
  return true;
}

// ---------------------------------------------------------------- marks

void CDV_VrimRegMarksBase::ClearMarks(int flags)
{
  DeleteAndNull(m_pMarkTL);
  DeleteAndNull(m_pMarkTR);
  DeleteAndNull(m_pMarkBL);
  DeleteAndNull(m_pMarkBR);
  DeleteAndNull(m_pExtraShape);
  DeleteAndNull(m_pCodeObjects[2]);
  if (!(flags & 1))
  {
    DeleteAndNull(m_pCodeObjects[0]);
    DeleteAndNull(m_pCodeObjects[1]);
    DeleteAndNull(m_pCodeObjects[4]);
    DeleteAndNull(m_pCodeObjects[5]);
  }
  DeleteAndNull(m_pCodeObjects[3]);
  DeleteAndNull(m_pLabelObject);
  DeleteAll(m_vSegmentMarksX1);
  DeleteAll(m_vSegmentMarksX2);
  DeleteAll(m_vSegmentMarksY1);
  DeleteAll(m_vSegmentMarksY2);
  DeleteAll(m_vExtraObjects);
  m_vSegmentPointsX1.clear();
  m_vSegmentPointsX2.clear();
  m_vSegmentPointsY1.clear();
  m_vSegmentPointsY2.clear();
}

bool CDV_VrimRegMarksBase::FitsInRect(double left, double top, double right, double bottom)
{
  struct Corner
  {
    CDV_VrimObject* mark;
    bool checkLeft, checkTop, checkRight, checkBottom;
  };
  const Corner corners[] = {{m_pMarkTL, true, true, false, false},
                            {m_pMarkTR, false, true, true, false},
                            {m_pMarkBL, true, false, false, true},
                            {m_pMarkBR, false, false, true, true}};
  for (const Corner& c : corners)
  {
    if (!c.mark)
      continue;
    double x = 0.0, y = 0.0, w = 0.0, h = 0.0;
    c.mark->GetPosition(&x, &y);
    c.mark->GetSize(&w, &h);
    if ((c.checkLeft && x < left) || (c.checkTop && y < top) || (c.checkRight && x + w > right) ||
        (c.checkBottom && y + h > bottom))
      return false;
  }
  return true;
}

void CDV_VrimRegMarksBase::GetMarkedArea(double area[4]) const
{
  for (int i = 0; i < 4; ++i)
    area[i] = m_rcMarkedArea[i];
}

void CDV_VrimRegMarksBase::DropUnselected(std::vector<CDV_VrimObject*>& objects)
{
  std::vector<CDV_VrimObject*> kept;
  for (CDV_VrimObject* object : objects)
    if (object && object->IsSelected())
      kept.push_back(object);
  objects.swap(kept);
}

void CDV_VrimRegMarksBase::GetExpectedUnits(double* x, double* y) const
{
  double ux = m_dExpectedUnitsX, uy = m_dExpectedUnitsY;
  if (ux <= 0.0 || uy <= 0.0)
    GetRegMarksCutterUnits(m_pCutter, &ux, &uy);
  if (x)
    *x = ux;
  if (y)
    *y = uy;
}

// ---------------------------------------------------------------- persistence

void CDV_VrimRegMarksBase::WritePrefs(const char* prefix, CDV_PrefsManager& prefs)
{
  prefs.SetDouble(Key(prefix, "_offset").c_str(), m_dOffset);
  prefs.SetDouble(Key(prefix, "_size").c_str(), m_dSize);
  prefs.SetDouble(Key(prefix, "_thick").c_str(), m_dThick);
  prefs.SetBool(Key(prefix, "_seg_marks").c_str(), m_bUseSegmentsX);
  prefs.SetBool(Key(prefix, "_seg_marks_y").c_str(), m_bUseSegmentsY);
  prefs.SetDouble(Key(prefix, "_segx").c_str(), m_dSegmentX);
  prefs.SetDouble(Key(prefix, "_segy").c_str(), m_dSegmentY);
  prefs.SetLong(Key(prefix, "_sens").c_str(), m_nSensitivity);
  prefs.SetInt(Key(prefix, "_offset_type").c_str(), m_nOffsetType);
}

void CDV_VrimRegMarksBase::ReadPrefs(const char* prefix, CDV_PrefsManager& prefs)
{
  double value = 0.0;
  bool flag = false;
  int64_t number = 0;
  int32_t type = 0;
  if (prefs.GetDouble(Key(prefix, "_offset").c_str(), value))
    m_dOffset = Clamp(value, m_dOffsetMin, m_dOffsetMax);
  if (prefs.GetDouble(Key(prefix, "_size").c_str(), value))
    m_dSize = Clamp(value, m_dSizeMin, m_dSizeMax);
  if (prefs.GetDouble(Key(prefix, "_thick").c_str(), value))
    m_dThick = Clamp(value, m_dThickMin, m_dThickMax);
  if (prefs.GetBool(Key(prefix, "_seg_marks").c_str(), flag))
    m_bUseSegmentsX = flag;
  if (prefs.GetBool(Key(prefix, "_seg_marks_y").c_str(), flag))
    m_bUseSegmentsY = flag;
  if (prefs.GetDouble(Key(prefix, "_segx").c_str(), value) && std::isfinite(value))
    m_dSegmentX = value < 0.0 ? 0.0 : value;
  if (prefs.GetDouble(Key(prefix, "_segy").c_str(), value) && std::isfinite(value))
    m_dSegmentY = value < 0.0 ? 0.0 : value;
  if (prefs.GetLong(Key(prefix, "_sens").c_str(), number))
    m_nSensitivity = number < -24 ? -24 : (number > 24 ? 24 : number);
  if (prefs.GetInt(Key(prefix, "_offset_type").c_str(), type) && type >= kVrimMarksAroundDesign &&
      type <= kVrimMarksInPageEdges)
    m_nOffsetType = type;
}

void CDV_VrimRegMarksBase::WriteProjectAttributes(CDV_XmlWriter& writer)
{
  const char* type = (m_nOffsetType >= 0 && m_nOffsetType < 3) ? kProjectOffsetTypeNames[m_nOffsetType] : "";
  writer.WriteString("ty=\"").WriteString(type);
  writer.WriteString("\" mg=\"").WriteDouble(m_dOffset);
  writer.WriteString("\" sz=\"").WriteDouble(m_dSize);
  writer.WriteString("\" th=\"").WriteDouble(m_dThick);
  writer.WriteString("\" usx=\"").WriteBool(m_bUseSegmentsX);
  writer.WriteString("\" sx=\"").WriteDouble(m_dSegmentX);
  writer.WriteString("\" usy=\"").WriteBool(m_bUseSegmentsY);
  writer.WriteString("\" sy=\"").WriteDouble(m_dSegmentY);
  writer.WriteString("\" scc=\"").WriteBool(m_bSegmentSections);
  writer.WriteString("\" sen=\"").WriteInt64(m_nSensitivity);
  writer.WriteString("\" ubc=\"").WriteBool(m_bUseBarcode);
  writer.WriteString("\" bc=\"").WriteInt64(m_nBarcodeNumber);
}

// ---------------------------------------------------------------- registry

void RegisterRegMarksClass(EDV_VrimRegMarksClass marksClass, CDV_VrimRegMarksFactory factory)
{
  const auto index = static_cast<size_t>(marksClass);
  if (index < kVrimRegMarksClassCount)
    Factories()[index] = std::move(factory);
}

CDV_VrimRegMarksBase* CreateRegMarks(EDV_VrimRegMarksClass marksClass, CDV_VrimCutter* cutter)
{
  return HasRegMarksClass(marksClass) ? Factories()[static_cast<size_t>(marksClass)](cutter) : nullptr;
}

bool HasRegMarksClass(EDV_VrimRegMarksClass marksClass)
{
  const auto index = static_cast<size_t>(marksClass);
  return index < kVrimRegMarksClassCount && Factories()[index];
}

void ClearRegMarksClasses()
{
  for (CDV_VrimRegMarksFactory& factory : Factories())
    factory = nullptr;
}

// The brand mats that brand folders register by mat logo number.
#include "cutters/CDV_VrimMatBrands.h"

#include <map>
#include <mutex>

namespace {

// A number stands in at most one of the two maps: each register function looks in the other map
// before inserting, and one lock covers the check and the insert together.
struct SDV_RegisteredMats
{
  std::mutex m_Lock;
  std::map<int32_t, SDV_BrandMat> m_Own;
  std::map<int32_t, std::string> m_Labels;
};

SDV_RegisteredMats& RegisteredMats()
{
  // Built on the first call, so a registration made while other static objects are still being
  // constructed finds the maps ready.
  static SDV_RegisteredMats mats;
  return mats;
}

bool SameMat(const SDV_BrandMat& a, const SDV_BrandMat& b)
{
  // Labels are compared by text, with null equal to "", since equal literals may have different
  // addresses. A field added to SDV_BrandMat must be added here, or a differing mat would be
  // accepted as the same.
  return std::string(a.label ? a.label : "") == std::string(b.label ? b.label : "") && a.body == b.body &&
         a.arrow == b.arrow && a.gridMinor == b.gridMinor && a.gridMajor == b.gridMajor && a.ticks == b.ticks &&
         a.brandText == b.brandText && a.numbers == b.numbers && a.marks == b.marks && a.markColor == b.markColor &&
         a.background == b.background && a.cutArea == b.cutArea && a.bodyRadius == b.bodyRadius &&
         a.textInsetX == b.textInsetX && a.textInsetY == b.textInsetY && a.labelFromCutter == b.labelFromCutter;
}

}  // namespace

bool RegisterMatBrandColours(int32_t matLogo, const SDV_BrandMat& mat)
{
  SDV_RegisteredMats& mats = RegisteredMats();
  std::lock_guard<std::mutex> lock(mats.m_Lock);
  if (mats.m_Labels.count(matLogo))
    return false;
  // emplace keeps an existing entry, so a repeat never overwrites. The copy holds the label
  // pointer, not its text, so the text must outlive the entry.
  auto [it, inserted] = mats.m_Own.emplace(matLogo, mat);
  return inserted || SameMat(it->second, mat);
}

bool RegisterMatBrandLabel(int32_t matLogo, const char* label)
{
  SDV_RegisteredMats& mats = RegisteredMats();
  std::lock_guard<std::mutex> lock(mats.m_Lock);
  if (mats.m_Own.count(matLogo))
    return false;
  auto [it, inserted] = mats.m_Labels.emplace(matLogo, label ? label : "");
  return inserted || it->second == (label ? label : "");
}

const SDV_BrandMat* FindRegisteredBrandMat(int32_t matLogo)
{
  SDV_RegisteredMats& mats = RegisteredMats();
  std::lock_guard<std::mutex> lock(mats.m_Lock);
  auto it = mats.m_Own.find(matLogo);
  // The pointer stays good after the lock is released: map nodes do not move when other mats are
  // registered.
  return it != mats.m_Own.end() ? &it->second : nullptr;
}

bool FindRegisteredMatLabel(int32_t matLogo, std::string& label)
{
  SDV_RegisteredMats& mats = RegisteredMats();
  std::lock_guard<std::mutex> lock(mats.m_Lock);
  auto it = mats.m_Labels.find(matLogo);
  if (it == mats.m_Labels.end())
    return false;
  label = it->second;
  return true;
}

void ClearMatBrands()
{
  SDV_RegisteredMats& mats = RegisteredMats();
  std::lock_guard<std::mutex> lock(mats.m_Lock);
  mats.m_Own.clear();
  mats.m_Labels.clear();
}

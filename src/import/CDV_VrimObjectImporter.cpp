#include "import/CDV_VrimObjectImporter.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>
#include <mutex>
#include <string>

#include "document/objects/CDV_VrimObject.h"
#include "foundation/CDV_NumberText.h"
#include "foundation/CDV_String.h"
#include "document/CDV_VrimPathList.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/objects/CDV_VrimObjectRange.h"
#include "geometry/CDV_Matrix3x3.h"

CDV_VrimObjectImporter::CDV_VrimObjectImporter() = default;

CDV_VrimObjectImporter::~CDV_VrimObjectImporter() = default;

CDV_VrimObject* CDV_VrimObjectImporter::ImportFile(const CDV_Path& path, uint64_t flags)
{
  (void)path, (void)flags;
  return nullptr;
}

CDV_VrimObject* CDV_VrimObjectImporter::ImportPage(const CDV_Path& path, int64_t page, uint64_t flags)
{
  (void)path, (void)page, (void)flags;
  return nullptr;
}

bool CDV_VrimObjectImporter::CanImportFile(const CDV_Path& path)
{
  (void)path;
  return false;
}

namespace {

// Whether box `outer` holds box `inner`; coinciding edges count, no tolerance.
bool BoxContains(const CDV_Box2d& outer, const CDV_Box2d& inner)
{
  return outer.minX <= inner.minX && outer.maxX >= inner.maxX && outer.minY <= inner.minY &&
         outer.maxY >= inner.maxY;
}

// The containments of a group, found in the order of a scan over the pairs (i, j) of children
// by index that restarts after every merge: the first child i that holds, or lies in, some child
// j, with the smallest such j. A pair that did not match keeps not matching (a container's box
// does not change when it takes a contained shape's subpaths, and a match always has j > i), so
// the scan can go on from i instead of restarting. A grid over the boxes limits the candidates.
class CDV_ContainmentMerger
{
public:
  explicit CDV_ContainmentMerger(CDV_VrimObject* group) : m_pGroup(group)
  {
    const int64_t count = group->GetChildCount();
    for (int64_t i = 0; i < count; ++i)
    {
      CDV_VrimObject* child = group->GetChild(i);
      m_Objects.push_back(child);
      m_Active.push_back(child && child->m_nKind != kVrimKindImage);
      m_Boxes.push_back(m_Active.back() ? child->GetBounds() : CDV_Box2d());
    }
    BuildGrid();
  }

  void Run()
  {
    // The merges, found on the boxes alone (they do not change), then applied in that order.
    std::vector<std::pair<size_t, size_t>> merges;  // container, contained
    const size_t count = m_Objects.size();
    for (size_t i = 0; i < count; ++i)
    {
      while (m_Active[i])
      {
        const size_t j = FirstRelated(i);
        if (j == kNone)
          break;
        const bool iHoldsJ = BoxContains(m_Boxes[i], m_Boxes[j]);
        merges.emplace_back(iHoldsJ ? i : j, iHoldsJ ? j : i);
        m_Active[merges.back().second] = false;
      }
    }
    if (merges.empty())
      return;
    // Children of an untransformed group are taken out at once and put back afterwards, so
    // that the group's bounds are not brought up to date at every merge.
    double M[9];
    SetIdentityMatrix(M);
    CDV_VrimObject::GetAncestorMatrix(m_pGroup, M);
    const bool detach = IsIdentityMatrix(M);
    // m_Objects holds the children in their order.
    const std::vector<CDV_VrimObject*> children = m_Objects;
    if (detach)
      m_pGroup->RemoveAllChildren(false);
    std::vector<bool> gone(count, false);
    for (const auto& [container, contained] : merges)
    {
      // Option 2: each copied point starts from its current position.
      m_Objects[container]->GetOwnPathList().AppendCopy(&m_Objects[contained]->GetOwnPathList(), 2);
      if (detach)
        delete m_Objects[contained];
      else
        m_pGroup->RemoveChild(m_Objects[contained], true, nullptr);
      m_Objects[contained] = nullptr;
      gone[contained] = true;
    }
    if (detach)
      for (size_t i = 0; i < count; ++i)
        if (!gone[i] && children[i])
          m_pGroup->AddChild(children[i]);
  }

private:
  static constexpr size_t kNone = static_cast<size_t>(-1);
  static constexpr int64_t kMaxCellsPerBox = 64;

  static bool Related(const CDV_Box2d& a, const CDV_Box2d& b) { return BoxContains(a, b) || BoxContains(b, a); }

  void CellRange(const CDV_Box2d& box, int64_t range[4]) const
  {
    auto cell = [this](double v, double min, double size) {
      const double c = size > 0 ? std::floor((v - min) / size) : 0.0;
      return static_cast<int64_t>(std::clamp(c, 0.0, static_cast<double>(m_nGrid - 1)));
    };
    range[0] = cell(box.minX, m_Extent.minX, m_dCellW);
    range[1] = cell(box.minY, m_Extent.minY, m_dCellH);
    range[2] = cell(box.maxX, m_Extent.minX, m_dCellW);
    range[3] = cell(box.maxY, m_Extent.minY, m_dCellH);
  }

  static bool Finite(const CDV_Box2d& b)
  {
    return std::isfinite(b.minX) && std::isfinite(b.minY) && std::isfinite(b.maxX) && std::isfinite(b.maxY);
  }

  void BuildGrid()
  {
    bool first = true;
    for (size_t i = 0; i < m_Objects.size(); ++i)
    {
      if (!m_Active[i] || !Finite(m_Boxes[i]))
        continue;
      const CDV_Box2d& b = m_Boxes[i];
      if (first)
        m_Extent = b, first = false;
      m_Extent.minX = std::min(m_Extent.minX, b.minX);
      m_Extent.minY = std::min(m_Extent.minY, b.minY);
      m_Extent.maxX = std::max(m_Extent.maxX, b.maxX);
      m_Extent.maxY = std::max(m_Extent.maxY, b.maxY);
    }
    m_nGrid = std::max<int64_t>(1, static_cast<int64_t>(std::sqrt(static_cast<double>(m_Objects.size()))));
    m_dCellW = (m_Extent.maxX - m_Extent.minX) / static_cast<double>(m_nGrid);
    m_dCellH = (m_Extent.maxY - m_Extent.minY) / static_cast<double>(m_nGrid);
    m_Cells.assign(static_cast<size_t>(m_nGrid * m_nGrid), {});
    for (size_t i = 0; i < m_Objects.size(); ++i)
    {
      if (!m_Active[i])
        continue;
      int64_t r[4];
      if (!Finite(m_Boxes[i]) || (CellRange(m_Boxes[i], r), (r[2] - r[0] + 1) * (r[3] - r[1] + 1) > kMaxCellsPerBox))
      {
        m_Wide.push_back(i);
        continue;
      }
      for (int64_t y = r[1]; y <= r[3]; ++y)
        for (int64_t x = r[0]; x <= r[2]; ++x)
          m_Cells[static_cast<size_t>(y * m_nGrid + x)].push_back(i);
    }
  }

  // The smallest active j > i whose box holds, or lies in, box i.
  size_t FirstRelated(size_t i) const
  {
    size_t best = kNone;
    auto consider = [&](size_t j) {
      if (j > i && j < best && m_Active[j] && Related(m_Boxes[i], m_Boxes[j]))
        best = j;
    };
    int64_t r[4];
    if (!Finite(m_Boxes[i]) || (CellRange(m_Boxes[i], r), (r[2] - r[0] + 1) * (r[3] - r[1] + 1) > kMaxCellsPerBox))
    {
      for (size_t j = i + 1; j < m_Objects.size(); ++j)
        consider(j);
      return best;
    }
    // Related boxes overlap: both lie in the cells of the smaller one.
    for (int64_t y = r[1]; y <= r[3]; ++y)
      for (int64_t x = r[0]; x <= r[2]; ++x)
        for (size_t j : m_Cells[static_cast<size_t>(y * m_nGrid + x)])
          consider(j);
    for (size_t j : m_Wide)
      consider(j);
    return best;
  }

  CDV_VrimObject* m_pGroup;
  std::vector<CDV_VrimObject*> m_Objects;
  std::vector<bool> m_Active;
  std::vector<CDV_Box2d> m_Boxes;
  CDV_Box2d m_Extent;
  int64_t m_nGrid = 1;
  double m_dCellW = 0.0;
  double m_dCellH = 0.0;
  std::vector<std::vector<size_t>> m_Cells;
  std::vector<size_t> m_Wide;
};

}  // namespace

bool CDV_VrimObjectImporter::MergeContainedShapes(CDV_VrimObject* group)
{
  if (!group)
    return false;
  CDV_ContainmentMerger(group).Run();
  return true;
}

std::string DescribeLeftOutCount(int64_t count, int oneId, int manyId)
{
  return std::to_string(count) + " " + CDV_String(count == 1 ? oneId : manyId).GetBuffer();
}

void CDV_VrimObjectImporter::NoteLeftOut(int64_t count, int oneId, int manyId)
{
  if (count <= 0)
    return;
  m_vLeftOut.push_back(DescribeLeftOutCount(count, oneId, manyId));
}

void CDV_VrimObjectImporter::NoteLeftOut(int whatId)
{
  m_vLeftOut.push_back(CDV_String(whatId).GetBuffer());
}

void CDV_VrimObjectImporter::LeaveOutOfRange(CDV_VrimObject* group, double unitsPerInch)
{
  if (!group)
    return;
  m_nOutOfRange += CDV_VrimObjectRange(unitsPerInch).LeaveOutChildren(group);
}

CDV_VrimObject* CDV_VrimObjectImporter::KeepInRange(CDV_VrimObject* imported)
{
  if (!imported)
  {
    // An importer that answers nothing after it left objects out had nothing else.
    if (m_nOutOfRange > 0)
      m_nError = kDV_ImportErrorOutOfRange;
    m_nOutOfRange = 0;
    return nullptr;
  }
  const CDV_VrimObjectRange keeper;
  bool keep = keeper.OwnNumbersInRange(imported);
  if (keep)
  {
    m_nOutOfRange += keeper.LeaveOutChildren(imported);
    keep = m_nOutOfRange == 0 || imported->GetChildCount() > 0 || imported->GetOwnPathList().GetSubpathCount() > 0;
  }
  const int64_t count = m_nOutOfRange;
  m_nOutOfRange = 0;
  if (!keep)
  {
    delete imported;
    m_nError = kDV_ImportErrorOutOfRange;
    return nullptr;
  }
  NoteLeftOut(count, kDV_LeftOutOutOfRange, kDV_LeftOutOutOfRanges);
  return imported;
}

CDV_VrimObject* CDV_VrimObjectImporter::ImportChecked(const CDV_Path& path, int64_t page, uint64_t flags)
{
  CDV_VrimObject* answer = nullptr;
  {
    CDV_RefusedNumbers refused;
    answer = page < 0 ? ImportFile(path, flags) : ImportPage(path, page, flags);
    m_nRefusedNumbers = refused.Count();
  }
  const int64_t refusedNumbers = m_nRefusedNumbers;
  if (!answer && refusedNumbers > 0)
    m_nOutOfRange += refusedNumbers;
  answer = KeepInRange(answer);
  if (answer)
    NoteLeftOut(refusedNumbers, kDV_LeftOutRefusedNumber, kDV_LeftOutRefusedNumbers);
  return answer;
}

void CDV_VrimObjectImporter::SetSourcePath(const CDV_Path& path)
{
  m_SourcePath = path;
}

// ---------------------------------------------------------------------------------------------
// Registry by kind
// ---------------------------------------------------------------------------------------------

namespace {

struct SDV_ImporterRecord
{
  FDV_ObjectImporterFactory factory;
  EDV_ImporterEntry entry = EDV_ImporterEntry::File;
};

std::mutex g_registryMutex;

std::map<std::string, SDV_ImporterRecord>& Registry()
{
  static std::map<std::string, SDV_ImporterRecord> registry;
  return registry;
}

bool FindRecord(const std::string& kind, SDV_ImporterRecord& out)
{
  std::lock_guard<std::mutex> lock(g_registryMutex);
  auto it = Registry().find(kind);
  if (it == Registry().end())
    return false;
  out = it->second;
  return true;
}

}  // namespace

void RegisterObjectImporter(const std::string& kind, FDV_ObjectImporterFactory factory, EDV_ImporterEntry entry)
{
  std::lock_guard<std::mutex> lock(g_registryMutex);
  if (factory)
    Registry()[kind] = SDV_ImporterRecord{std::move(factory), entry};
  else
    Registry().erase(kind);
}

bool FindObjectImporter(const std::string& kind, FDV_ObjectImporterFactory& factory, EDV_ImporterEntry& entry)
{
  SDV_ImporterRecord record;
  if (!FindRecord(kind, record))
    return false;
  factory = std::move(record.factory);
  entry = record.entry;
  return true;
}

std::vector<std::string> GetObjectImporterKinds()
{
  std::lock_guard<std::mutex> lock(g_registryMutex);
  std::vector<std::string> kinds;
  for (const auto& item : Registry())
    kinds.push_back(item.first);
  return kinds;
}

std::unique_ptr<CDV_VrimObjectImporter> CreateObjectImporter(const std::string& kind)
{
  SDV_ImporterRecord record;
  return FindRecord(kind, record) ? record.factory() : nullptr;
}

CDV_VrimObject* RunObjectImporter(const std::string& kind, const CDV_Path& path, uint64_t flags, int64_t extra,
                                  int64_t& error)
{
  return RunObjectImporter(kind, path, flags, extra, error, nullptr);
}

CDV_VrimObject* RunObjectImporter(const std::string& kind, const CDV_Path& path, uint64_t flags, int64_t extra,
                                  int64_t& error, std::vector<std::string>* leftOut)
{
  error = -1;
  if (leftOut)
    leftOut->clear();
  SDV_ImporterRecord record;
  if (!FindRecord(kind, record))
    return nullptr;
  try
  {
    std::unique_ptr<CDV_VrimObjectImporter> importer = record.factory();
    if (!importer)
      return nullptr;
    CDV_VrimObject* group = importer->ImportChecked(
        path, record.entry == EDV_ImporterEntry::Page ? std::max<int64_t>(extra, 0) : -1, flags);
    error = group ? 0 : importer->m_nError;
    if (group && leftOut)
      *leftOut = importer->m_vLeftOut;
    return group;
  }
  catch (...)
  {
    return nullptr;
  }
}

// The questions that panels, tools, effect dialogs and commands ask about the selected objects,
// and the changes they apply to all of them: counts and kind tests, visibility, locking,
// flipping and transforming, the template data binding and the generated fills.
#include "document/fills/CDV_VrimFillSettings.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/CDV_VrimPathList.h"
#include "document/selection/CDV_VrimSelection.h"
#include "document/selection/CDV_VrimSelectionInternal.h"
#include "document/selection/CDV_VrimSelectionScan.h"
#include "document/selection/CDV_VrimSelectionServices.h"

#include <functional>

using namespace vrim_selection;

namespace {

// Hands the same call (a member of the object class) to every selected object in list order.
template <class Call, class... Args>
void ForEachObject(const std::vector<CDV_VrimObject*>& objects, Call call, Args&&... args)
{
  for (CDV_VrimObject* o : objects)
    std::invoke(call, o, args...);
}

}  // namespace

// =============================================================================================
// Counting and kind tests

namespace {

// The contents of a folder: a child folder counts its own contents (never reported), any other
// child counts 1 and, at the first level, is reported.
int64_t CountFolderContents(CDV_VrimObject* folder, CDV_VrimObject** last, bool report)
{
  int64_t count = 0;
  for (CDV_VrimObject* child : folder->m_vecChildren)
  {
    if (child->m_nKind == kVrimKindFolder)
    {
      count += CountFolderContents(child, last, false);
      continue;
    }
    ++count;
    if (report && last)
      *last = child;
  }
  return count;
}

// A folder holds an object that is not a folder, at any depth.
bool FolderHoldsLeaf(const CDV_VrimObject* folder)
{
  for (const CDV_VrimObject* child : folder->m_vecChildren)
    if (child->m_nKind != kVrimKindFolder || FolderHoldsLeaf(child))
      return true;
  return false;
}

}  // namespace

bool CDV_VrimSelection::HasLeafObjects() const
{
  for (const CDV_VrimObject* o : m_vecObjects)
    if (o->m_nKind != kVrimKindFolder || FolderHoldsLeaf(o))
      return true;
  return false;
}

int64_t CDV_VrimSelection::CountLeafObjects(CDV_VrimObject** last)
{
  int64_t count = 0;
  for (CDV_VrimObject* o : m_vecObjects)
  {
    if (o->m_nKind == kVrimKindFolder)
    {
      count += CountFolderContents(o, last, true);
      continue;
    }
    ++count;
    if (last)
      *last = o;
  }
  return count;
}

bool CDV_VrimSelection::HasSeveralParts()
{
  if (m_vecObjects.size() >= 2)
    return true;
  if (m_vecObjects.empty())
    return false;
  CDV_VrimObject* o = m_vecObjects[0];
  while (o->IsGroup())
  {
    if (o->m_vecChildren.size() >= 2)
      return true;
    if (o->m_vecChildren.empty())
      return false;
    o = o->m_vecChildren[0];
  }
  return false;
}

bool CDV_VrimSelection::HasTwoSubpaths()
{
  int64_t count = 0;
  for (CDV_VrimObject* o : m_vecObjects)
  {
    count += o->CountSubpaths(true);
    if (count >= 2)
      return true;
  }
  return false;
}

bool CDV_VrimSelection::HasUnpairedGroupOrText()
{
  for (CDV_VrimObject* o : m_vecObjects)
  {
    if (o->m_nKind != kVrimKindGroup && o->m_nKind != 4 && o->m_nKind != kVrimKindText)
      continue;
    CDV_VrimObject* text = nullptr;
    CDV_VrimObject* path = nullptr;
    if (!o->GetTextOnPathPair(&text, &path))
      return true;
  }
  return false;
}

CDV_VrimObject* CDV_VrimSelection::FindImage()
{
  for (CDV_VrimObject* o : m_vecObjects)
    if (o->m_nKind == kVrimKindImage)
      return o;
  return nullptr;
}

bool CDV_VrimSelection::AllImages()
{
  if (m_vecObjects.empty())
    return false;
  for (CDV_VrimObject* o : m_vecObjects)
    if (o->m_nKind != kVrimKindImage)
      return false;
  return true;
}

CDV_VrimObject* CDV_VrimSelection::GetSingleSubpathObject()
{
  if (m_vecObjects.size() != 1)
    return nullptr;
  CDV_VrimObject* o = m_vecObjects[0];
  CDV_VrimPathList* list = o->GetPathList(0xFFFF);
  return (list && list->GetSubpathCount() == 1) ? o : nullptr;
}

// =============================================================================================
// Bulk operations

void CDV_VrimSelection::SetObjectsVisible(bool visible)
{
  ForEachObject(m_vecObjects, &CDV_VrimObject::SetVisible, visible);
}

void CDV_VrimSelection::SetObjectsLocked(bool locked)
{
  ForEachObject(m_vecObjects, &CDV_VrimObject::SetLocked, locked);
}

void CDV_VrimSelection::FlipHorizontal(bool aboutLine, double x, double y)
{
  PushTopLevelTransforms();
  ForEachObject(m_vecObjects, &CDV_VrimObject::FlipHorizontal, aboutLine ? 1 : 0, x, y);
}

void CDV_VrimSelection::FlipVertical(bool aboutLine, double x, double y)
{
  PushTopLevelTransforms();
  ForEachObject(m_vecObjects, &CDV_VrimObject::FlipVertical, aboutLine ? 1 : 0, x, y);
}

void CDV_VrimSelection::TransformObjects(const double matrix[9], int flags)
{
  ForEachObject(m_vecObjects, &CDV_VrimObject::ApplyPerspective, matrix, flags);
}

// =============================================================================================
// Template data binding

namespace {

// The binding queries (the getter a member of the object class): 1 for an empty list; a getter
// answer 2 or a value different from the first gives 2; the first value is written at once
// (writeFirst) or only when all agree.
template <class T, class Get>
int CommonBinding(const std::vector<CDV_VrimObject*>& objects, T& out, bool writeFirst, Get get)
{
  if (objects.empty())
    return 1;
  T first{};
  if (std::invoke(get, objects[0], first) == 2)
    return 2;
  if (writeFirst)
    out = first;
  for (size_t i = 1; i < objects.size(); ++i)
  {
    T value{};
    if (std::invoke(get, objects[i], value) == 2 || ValuesDiffer(value, first))
      return 2;
  }
  out = first;
  return 0;
}

// A binding query: answered from the open scan, else by its own walk.
template <class T, class Get>
int ScannedBinding(const SDV_SelectionScan* scan, SDV_ScanValue<T, true> SDV_ScanFields<true>::*field,
                   const std::vector<CDV_VrimObject*>& objects, T& out, bool writeFirst, Get get)
{
  if (scan)
    if (const std::optional<int> status = (scan->*field).AnswerBinding(out, writeFirst))
      return *status;
  return CommonBinding(objects, out, writeFirst, get);
}

}  // namespace

int CDV_VrimSelection::GetCommonTemplateDataSource(CDV_VrimTemplateDataSource*& out)
{
  return ScannedBinding(CurrentScan(), &SDV_SelectionScan::templateSource, m_vecObjects, out, false,
                        &CDV_VrimObject::GetDataSource);
}

int CDV_VrimSelection::GetCommonTemplateUse(uint8_t& out)
{
  return ScannedBinding(CurrentScan(), &SDV_SelectionScan::templateUse, m_vecObjects, out, false,
                        &CDV_VrimObject::GetDataSourceUse);
}

int CDV_VrimSelection::GetCommonTemplateUseSize(uint8_t& out)
{
  return ScannedBinding(CurrentScan(), &SDV_SelectionScan::templateUseSize, m_vecObjects, out, true,
                        &CDV_VrimObject::GetDataSourceUseSize);
}

int CDV_VrimSelection::GetCommonTemplateWrapText(uint8_t& out)
{
  return ScannedBinding(CurrentScan(), &SDV_SelectionScan::templateWrapText, m_vecObjects, out, true,
                        &CDV_VrimObject::GetDataSourceWrapText);
}

int CDV_VrimSelection::GetCommonTemplateWidthType(int& out)
{
  return ScannedBinding(CurrentScan(), &SDV_SelectionScan::templateWidthType, m_vecObjects, out, true,
                        &CDV_VrimObject::GetDataSourceWidthType);
}

int CDV_VrimSelection::GetCommonTemplateWidth(double& out)
{
  return ScannedBinding(CurrentScan(), &SDV_SelectionScan::templateWidth, m_vecObjects, out, true,
                        &CDV_VrimObject::GetDataSourceWidth);
}

int CDV_VrimSelection::GetCommonTemplateHeightType(int& out)
{
  return ScannedBinding(CurrentScan(), &SDV_SelectionScan::templateHeightType, m_vecObjects, out, true,
                        &CDV_VrimObject::GetDataSourceHeightType);
}

int CDV_VrimSelection::GetCommonTemplateHeight(double& out)
{
  return ScannedBinding(CurrentScan(), &SDV_SelectionScan::templateHeight, m_vecObjects, out, true,
                        &CDV_VrimObject::GetDataSourceHeight);
}

bool CDV_VrimSelection::SetTemplateDataSource(CDV_VrimTemplateDataSource* source)
{
  CDV_VrimSelectionServices& services = GetSelectionServices();
  if (source && services.sourceAcceptsObject)
    for (CDV_VrimObject* o : m_vecObjects)
      if (!services.sourceAcceptsObject(source, o))
        return false;
  ForEachObject(m_vecObjects, &CDV_VrimObject::SetDataSource, source);
  return true;
}

void CDV_VrimSelection::SetTemplateUse(uint8_t use)
{
  ForEachObject(m_vecObjects, &CDV_VrimObject::SetDataSourceUse, use);
}

void CDV_VrimSelection::SetTemplateUseSize(uint8_t use)
{
  ForEachObject(m_vecObjects, &CDV_VrimObject::SetDataSourceUseSize, use);
}

void CDV_VrimSelection::SetTemplateWrapText(uint8_t wrap)
{
  ForEachObject(m_vecObjects, &CDV_VrimObject::SetDataSourceWrapText, wrap);
}

void CDV_VrimSelection::SetTemplateWidthType(int type)
{
  ForEachObject(m_vecObjects, &CDV_VrimObject::SetDataSourceWidthType, type);
}

void CDV_VrimSelection::SetTemplateWidth(double width)
{
  ForEachObject(m_vecObjects, &CDV_VrimObject::SetDataSourceWidth, width);
}

void CDV_VrimSelection::SetTemplateHeightType(int type)
{
  ForEachObject(m_vecObjects, &CDV_VrimObject::SetDataSourceHeightType, type);
}

void CDV_VrimSelection::SetTemplateHeight(double height)
{
  ForEachObject(m_vecObjects, &CDV_VrimObject::SetDataSourceHeight, height);
}

// =============================================================================================
// Generated fills

namespace {

template <class R>
bool RecordsDiffer(const R* a, const R* b, const std::function<bool(const R&, const R&)>& differ)
{
  if (a == b)
    return false;
  return !differ || differ(*a, *b);
}

template <class R>
void CopyRecord(R& target, const R* source, const std::function<void(R&, const R&)>& copy)
{
  if (source != &target && copy)
    copy(target, *source);
}

// The record of the selected objects themselves (not their leaves): the first object's record,
// when it has one, is copied to out; a later record that differs from out sets mixed. Objects
// without a record are passed over.
template <class R, class Get>
void CommonTopLevelRecord(const std::vector<CDV_VrimObject*>& objects, Get get, R& out, uint8_t& mixed,
                          const std::function<void(R&, const R&)>& copy,
                          const std::function<bool(const R&, const R&)>& differ)
{
  for (size_t i = 0; i < objects.size(); ++i)
  {
    const R* record = std::invoke(get, objects[i]);
    if (!record)
      continue;
    if (i == 0)
    {
      CopyRecord(out, record, copy);
    }
    else if (RecordsDiffer<R>(record, &out, differ))
    {
      mixed = 1;
      return;
    }
  }
}

// Calls visit on every leaf below (and including) the object, depth first in child order, until
// visit answers false.
template <class Visit>
bool VisitLeaves(CDV_VrimObject* object, Visit& visit)
{
  if (!object->m_vecChildren.empty())
  {
    for (CDV_VrimObject* child : object->m_vecChildren)
      if (!VisitLeaves(child, visit))
        return false;
    return true;
  }
  return visit(object);
}

// The record of the leaves below the selected objects, depth first: the first leaf's record, when
// it has one, is copied to out; a later record that differs from out sets mixed and ends the walk.
// Leaves without a record are passed over, except that with firstLeafCounts the first leaf is
// the reference even without one (out then keeps what it held). With skipContainers, leaves of
// a container kind are passed over too.
template <class R, class Get>
void CommonLeafRecord(const std::vector<CDV_VrimObject*>& objects, Get get, R& out, uint8_t& mixed,
                      const std::function<void(R&, const R&)>& copy,
                      const std::function<bool(const R&, const R&)>& differ, bool skipContainers, bool firstLeafCounts)
{
  bool first = true;
  auto visit = [&](CDV_VrimObject* leaf) {
    if (mixed)
      return false;
    if (skipContainers && leaf->IsContainerKind())
      return true;
    const R* record = std::invoke(get, leaf);
    if (!record && !(first && firstLeafCounts))
      return true;
    if (first)
    {
      first = false;
      if (record)
        CopyRecord(out, record, copy);
      return true;
    }
    if (RecordsDiffer<R>(record, &out, differ))
    {
      mixed = 1;
      return false;
    }
    return true;
  };
  for (CDV_VrimObject* o : objects)
    if (!VisitLeaves(o, visit))
      return;
}

}  // namespace

void CDV_VrimSelection::GetCommonRhinestone(CDV_VrimRhinestoneSettings& out, uint8_t& mixed)
{
  CDV_VrimSelectionServices& services = GetSelectionServices();
  CommonLeafRecord(m_vecObjects, &CDV_VrimObject::GetRhinestoneFill, out, mixed, services.copyRhinestone,
                   services.rhinestonesDiffer, true, false);
}

bool CDV_VrimSelection::ApplyRhinestone(const CDV_VrimRhinestoneSettings* settings, int64_t* firstTotal,
                                        int64_t* secondTotal)
{
  CDV_VrimSelectionServices& services = GetSelectionServices();
  const bool hasShape = settings && (!services.rhinestoneHasStoneShape || services.rhinestoneHasStoneShape(*settings));
  for (CDV_VrimObject* o : m_vecObjects)
  {
    if (hasShape)
      o->SetRhinestoneFill(settings, true);
    else
      o->SetRhinestoneFill(nullptr, false);
  }
  if (firstTotal || secondTotal)
  {
    int64_t a = 0, b = 0;
    if (services.countRhinestones)
      services.countRhinestones(m_vecObjects, a, b);
    if (firstTotal)
      *firstTotal = a;
    if (secondTotal)
      *secondTotal = b;
  }
  return true;
}

void CDV_VrimSelection::GetCommonLattice(CDV_VrimLatticeSettings& out, uint8_t& mixed)
{
  CDV_VrimSelectionServices& services = GetSelectionServices();
  CommonTopLevelRecord(m_vecObjects, &CDV_VrimObject::GetLatticeFill, out, mixed, services.copyLattice,
                       services.latticesDiffer);
}

bool CDV_VrimSelection::SetLattice(const CDV_VrimLatticeSettings* settings)
{
  ForEachObject(m_vecObjects, &CDV_VrimObject::SetLatticeFill, settings, true);
  return true;
}

void CDV_VrimSelection::GetCommonLineFill(CDV_VrimLineFillSettings& out, uint8_t& mixed)
{
  CDV_VrimSelectionServices& services = GetSelectionServices();
  CommonLeafRecord(m_vecObjects, &CDV_VrimObject::GetLineFill, out, mixed, services.copyLineFill,
                   services.lineFillsDiffer, false, true);
}

bool CDV_VrimSelection::SetLineFill(const CDV_VrimLineFillSettings* settings)
{
  ForEachObject(m_vecObjects, &CDV_VrimObject::SetLineFill, settings, true, nullptr);
  return true;
}

void CDV_VrimSelection::GetCommonPierce(CDV_VrimPierceSettings& out, uint8_t& mixed)
{
  CDV_VrimSelectionServices& services = GetSelectionServices();
  CommonTopLevelRecord(m_vecObjects, &CDV_VrimObject::GetPierce, out, mixed, services.copyPierce,
                       services.piercesDiffer);
}

bool CDV_VrimSelection::SetPierce(const CDV_VrimPierceSettings* settings)
{
  ForEachObject(m_vecObjects, &CDV_VrimObject::SetPierce, settings, true);
  return true;
}

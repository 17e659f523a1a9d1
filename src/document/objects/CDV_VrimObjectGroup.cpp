// The group container base (attribute broadcast and aggregate queries) and the ordinary group
// (geometry, transforms and the group family's own operations).
#include "document/objects/CDV_VrimObjectGroup.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "document/objects/CDV_VrimChildrenInternal.h"
#include "document/CDV_VrimCutMaterialPreset.h"
#include "document/CDV_VrimDocumentHooks.h"
#include "document/fills/CDV_VrimGradient.h"
#include "document/objects/CDV_VrimObjectCopy.h"
#include "document/objects/CDV_VrimObjectDraw.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/objects/CDV_VrimObjectHooks.h"
#include "document/objects/CDV_VrimObjectRecord.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "document/objects/CDV_VrimVisibleArea.h"
#include "document/CDV_VrimPen.h"
#include "foundation/CDV_BitStream.h"
#include "geometry/CDV_Matrix3x3.h"
#include "ui/CDV_DrawContext.h"

namespace {

// Answer codes of the aggregate queries.
const int kAggregateAgree = 0;
// Answer for a group without children. AggregateOver leaves the caller's output unwritten in this
// case, so callers test the answer, or set the output beforehand, before they use the value.
const int kAggregateEmpty = 1;
// Children disagree, or a nested group among them has already answered mixed. Whatever the output
// holds then belongs to a single child and does not speak for the whole group.
const int kAggregateMixed = 2;

// Transform flags: store the product as the transform; leave the ancestors' bounds alone.
const int kGroupStoreTransform = 0x4;
const int kGroupNoParentRefresh = 0x20;

// A call that answers success: every child is asked; true when all succeeded.
template <class Call, class... Args>
bool AllChildren(std::vector<CDV_VrimObject*>& children, Call call, Args&&... args)
{
  // Starting from true lets a group without children report success.
  bool result = true;
  // The call stands on the left of && so that it still runs for the remaining children after one
  // has failed; with result on the left, the short circuit would leave later siblings unchanged.
  // The arguments are passed on as plain lvalues, not forwarded, because the next child needs them
  // again.
  for (CDV_VrimObject* child : children)
    result = std::invoke(call, child, args...) && result;
  return result;
}

// The aggregate rule over the children: the first child writes the caller's output; every further
// child writes a temporary that must equal it. The query is a member of the object class or a
// callable taking the child and the output.
template <class T, class Get, class Equal>
int AggregateOver(std::vector<CDV_VrimObject*>& children, T& out, Get get, Equal equal)
{
  if (children.empty())
    return kAggregateEmpty;
  // The first child writes straight into the caller's output, which then serves as the reference
  // for its siblings. Only a mixed answer ends the query here.
  if (std::invoke(get, children[0], out) == kAggregateMixed)
    return kAggregateMixed;
  for (size_t i = 1; i < children.size(); ++i)
  {
    // Seeded with the reference value because a nested group without children can answer without
    // writing anything. The untouched copy then compares equal, so an empty subgroup does not turn
    // the result into mixed.
    T value = out;
    if (std::invoke(get, children[i], value) == kAggregateMixed)
      return kAggregateMixed;
    // With stroke widths 1, 1 and 2, the second child agrees and the third ends the loop as mixed,
    // while out still holds 1 from the first child.
    if (!equal(value, out))
      return kAggregateMixed;
  }
  return kAggregateAgree;
}

template <class T, class Get>
int AggregateOver(std::vector<CDV_VrimObject*>& children, T& out, Get get)
{
  return AggregateOver(children, out, get, [](const T& a, const T& b) { return a == b; });
}

// The rule for attached records: the output is cleared first; children without a record agree
// with each other; one with and one without differ.
template <class T, class Get, class Differ>
int AggregatePointers(std::vector<CDV_VrimObject*>& children, T*& out, Get get, Differ differ)
{
  // Cleared before the empty test, so that a group without children hands back null and not a
  // pointer left over from an earlier query.
  out = nullptr;
  if (children.empty())
    return kAggregateEmpty;
  T* first = nullptr;
  const int firstAnswer = std::invoke(get, children[0], first);
  // Written before the answer is looked at, so a nested group that is mixed still hands its record
  // up to the caller.
  out = first;
  if (firstAnswer == kAggregateMixed)
    return kAggregateMixed;
  for (size_t i = 1; i < children.size(); ++i)
  {
    T* value = nullptr;
    const int answer = std::invoke(get, children[i], value);
    // The first child has no record but this one does: the result is mixed, yet the caller still
    // receives a record to show. For children (none, A) out becomes A; for (A, none) it is already
    // A and the presence test further down answers mixed. This test stands before the one on
    // answer, so that a record from a mixed subgroup is not lost.
    if (!first && value)
    {
      out = value;
      return kAggregateMixed;
    }
    if (answer == kAggregateMixed)
      return kAggregateMixed;
    if ((first == nullptr) != (value == nullptr))
      return kAggregateMixed;
    // The comparison runs only when both records exist. A pair without records has passed the
    // presence test as agreeing, and must not be dereferenced here.
    if (first && value && differ(*first, *value))
      return kAggregateMixed;
  }
  return kAggregateAgree;
}

// Two gradients differ when their kinds or their colour stops differ.
bool GradientsDiffer(const CDV_VrimGradient& a, const CDV_VrimGradient& b)
{
  // Children that share one gradient object agree without a walk over the stops.
  if (&a == &b)
    return false;
  // The stop counts have to match before the loop, which indexes both lists with the same i. Only
  // kind and stops are compared, so gradients that differ in some other field still count as
  // agreeing.
  if (a.m_nKind != b.m_nKind || a.m_vStops.size() != b.m_vStops.size())
    return true;
  for (size_t i = 0; i < a.m_vStops.size(); ++i)
  {
    const CDV_VrimGradientStop* s = a.m_vStops[i];
    const CDV_VrimGradientStop* t = b.m_vStops[i];
    // Stops are compared in list order, so the same stops in another order differ. The !(a == b)
    // form has the same result as !=, and a NaN offset or opacity therefore makes two separate
    // gradients differ.
    if (!(s->m_fOffset == t->m_fOffset) || s->m_color != t->m_color || !(s->m_fOpacity == t->m_fOpacity))
      return true;
  }
  return false;
}

// Widens box in place to the union of both. Box must already hold a real extent: growing a zero
// box by one from 5 to 8 gives 0 to 8, which is why GetBoundsWithStroke seeds its box with the
// first child.
void GrowBox(CDV_Box2d& box, const CDV_Box2d& other)
{
  box.minX = std::min(box.minX, other.minX);
  box.minY = std::min(box.minY, other.minY);
  box.maxX = std::max(box.maxX, other.maxX);
  box.maxY = std::max(box.maxY, other.maxY);
}

// Extents are stored as min, max, min, max, one pair per axis. They start inverted, so the first
// merge replaces both ends: min(99999999, 12) is 12 and max(-99999999, 40) is 40.
void ResetAuxExtent(double extent[4])
{
  extent[0] = 99999999.0;
  extent[1] = -99999999.0;
  extent[2] = 99999999.0;
  extent[3] = -99999999.0;
}

// Merges one extent into another, pair by pair. An extent still in its reset state changes
// nothing, since its minimum is huge and its maximum hugely negative, so an empty subgroup does
// not disturb its parent's extent.
void GrowAuxExtent(double extent[4], const double other[4])
{
  extent[0] = std::min(extent[0], other[0]);
  extent[1] = std::max(extent[1], other[1]);
  extent[2] = std::min(extent[2], other[2]);
  extent[3] = std::max(extent[3], other[3]);
}

}  // namespace

// =============================================================================================
// Group container base

CDV_VrimObjectGroup_Base::CDV_VrimObjectGroup_Base()
{
  m_nKind = kVrimKindGroup;
}

// The children belong to the container and are deleted with it. A child that has to outlive the
// group must be taken out first, as ReleaseChild does.
CDV_VrimObjectGroup_Base::~CDV_VrimObjectGroup_Base()
{
  vrim_children::DeleteAllChildren(this);
  m_vecMemberIds.clear();
}

// ---- Data-source binding ----

int CDV_VrimObjectGroup_Base::GetDataSource(CDV_VrimTemplateDataSource*& out)
{
  // Sources are compared as pointers, so two separate source objects with equal contents count as
  // mixed. Unlike the record queries built on AggregatePointers, out is not cleared for an empty
  // group.
  return AggregateOver(m_vecChildren, out, &CDV_VrimObject::GetDataSource);
}

bool CDV_VrimObjectGroup_Base::SetDataSource(CDV_VrimTemplateDataSource* source)
{
  return AllChildren(m_vecChildren, &CDV_VrimObject::SetDataSource, source);
}

int CDV_VrimObjectGroup_Base::GetDataSourceUse(uint8_t& out)
{
  return AggregateOver(m_vecChildren, out, &CDV_VrimObject::GetDataSourceUse);
}

// The flag is kept on the group's own rare fields and also handed to the children.
// GetDataSourceUse reads only the children, so the group's own copy does not show up in that
// query.
void CDV_VrimObjectGroup_Base::SetDataSourceUse(uint8_t use)
{
  EditRare().m_bDataSourceUse = use;
  VrimForEachObject(m_vecChildren, &CDV_VrimObject::SetDataSourceUse, use);
}

int CDV_VrimObjectGroup_Base::GetDataSourceUseSize(uint8_t& out)
{
  return AggregateOver(m_vecChildren, out, &CDV_VrimObject::GetDataSourceUseSize);
}

void CDV_VrimObjectGroup_Base::SetDataSourceUseSize(uint8_t use)
{
  EditRare().m_bDataSourceUseSize = use;
  VrimForEachObject(m_vecChildren, &CDV_VrimObject::SetDataSourceUseSize, use);
}

int CDV_VrimObjectGroup_Base::GetDataSourceWidthType(int& out)
{
  return AggregateOver(m_vecChildren, out, &CDV_VrimObject::GetDataSourceWidthType);
}

bool CDV_VrimObjectGroup_Base::SetDataSourceWidthType(int rule)
{
  return AllChildren(m_vecChildren, &CDV_VrimObject::SetDataSourceWidthType, rule);
}

int CDV_VrimObjectGroup_Base::GetDataSourceWidth(double& out)
{
  return AggregateOver(m_vecChildren, out, &CDV_VrimObject::GetDataSourceWidth);
}

bool CDV_VrimObjectGroup_Base::SetDataSourceWidth(double width)
{
  return AllChildren(m_vecChildren, &CDV_VrimObject::SetDataSourceWidth, width);
}

int CDV_VrimObjectGroup_Base::GetDataSourceHeightType(int& out)
{
  return AggregateOver(m_vecChildren, out, &CDV_VrimObject::GetDataSourceHeightType);
}

bool CDV_VrimObjectGroup_Base::SetDataSourceHeightType(int rule)
{
  return AllChildren(m_vecChildren, &CDV_VrimObject::SetDataSourceHeightType, rule);
}

int CDV_VrimObjectGroup_Base::GetDataSourceHeight(double& out)
{
  return AggregateOver(m_vecChildren, out, &CDV_VrimObject::GetDataSourceHeight);
}

bool CDV_VrimObjectGroup_Base::SetDataSourceHeight(double height)
{
  return AllChildren(m_vecChildren, &CDV_VrimObject::SetDataSourceHeight, height);
}

int CDV_VrimObjectGroup_Base::GetDataSourceWrapText(uint8_t& out)
{
  return AggregateOver(m_vecChildren, out, &CDV_VrimObject::GetDataSourceWrapText);
}

void CDV_VrimObjectGroup_Base::SetDataSourceWrapText(uint8_t wrap)
{
  VrimForEachObject(m_vecChildren, &CDV_VrimObject::SetDataSourceWrapText, wrap);
}

// ---- Id lists ----

void CDV_VrimObjectGroup_Base::AddIdA(uint32_t id, bool unique)
{
  VrimForEachObject(m_vecChildren, &CDV_VrimObject::AddIdA, id, unique);
}

void CDV_VrimObjectGroup_Base::AddIdB(uint32_t id, bool unique)
{
  VrimForEachObject(m_vecChildren, &CDV_VrimObject::AddIdB, id, unique);
}

// ---- Cut material preset ----

int CDV_VrimObjectGroup_Base::GetCutMaterialPresetInto(CDV_VrimCutMaterialPreset& record)
{
  if (m_vecChildren.empty())
    return kAggregateEmpty;
  // The child's own code is kept, because it becomes the group's answer when the others match it.
  // This differs from AggregateOver, which reduces the outcome to agree, empty or mixed.
  const int first = m_vecChildren[0]->GetCutMaterialPresetInto(record);
  for (size_t i = 1; i < m_vecChildren.size(); ++i)
  {
    // A fresh record for each child, so that fields one child leaves unwritten cannot carry over
    // from the sibling before it.
    CDV_VrimCutMaterialPreset other;
    const int answer = m_vecChildren[i]->GetCutMaterialPresetInto(other);
    // Both the code and the contents must match. Two children with equal records but different
    // codes are still mixed.
    if (answer != first || other != record)
      return kAggregateMixed;
  }
  return first;
}

// Hands the same preset pointer to each child and reports success whatever the children answer.
// SetGradient and the generated-fill setters below follow the same pattern.
bool CDV_VrimObjectGroup_Base::SetCutMaterialPreset(const CDV_VrimCutMaterialPreset* preset)
{
  VrimForEachObject(m_vecChildren, &CDV_VrimObject::SetCutMaterialPreset, preset);
  return true;
}

bool CDV_VrimObjectGroup_Base::IsGroup()
{
  return true;
}

// ---- Fill and stroke ----

void CDV_VrimObjectGroup_Base::SwapFillAndStroke()
{
  VrimForEachObject(m_vecChildren, &CDV_VrimObject::SwapFillAndStroke);
}

int CDV_VrimObjectGroup_Base::GetFillColor(CDV_Color& out)
{
  return AggregateOver(m_vecChildren, out, &CDV_VrimObject::GetFillColor);
}

void CDV_VrimObjectGroup_Base::SetFillColor(const CDV_Color& color)
{
  VrimForEachObject(m_vecChildren, &CDV_VrimObject::SetFillColor, color);
}

int CDV_VrimObjectGroup_Base::GetFillType(int& out)
{
  return AggregateOver(m_vecChildren, out, &CDV_VrimObject::GetFillType);
}

void CDV_VrimObjectGroup_Base::SetFillType(int type)
{
  VrimForEachObject(m_vecChildren, &CDV_VrimObject::SetFillType, type);
}

int CDV_VrimObjectGroup_Base::GetStrokeColor(CDV_Color& out)
{
  return AggregateOver(m_vecChildren, out, &CDV_VrimObject::GetStrokeColor);
}

void CDV_VrimObjectGroup_Base::SetStrokeColor(const CDV_Color& color)
{
  VrimForEachObject(m_vecChildren, &CDV_VrimObject::SetStrokeColor, color);
}

int CDV_VrimObjectGroup_Base::GetStrokeType(int& out)
{
  return AggregateOver(m_vecChildren, out, &CDV_VrimObject::GetStrokeType);
}

void CDV_VrimObjectGroup_Base::SetStrokeType(int type)
{
  VrimForEachObject(m_vecChildren, &CDV_VrimObject::SetStrokeType, type);
}

// Children without a gradient agree with each other, and one with beside one without is mixed. The
// pointer handed out is the one a child supplied, not a copy made for the caller.
int CDV_VrimObjectGroup_Base::GetGradient(CDV_VrimGradient*& out)
{
  return AggregatePointers(m_vecChildren, out, &CDV_VrimObject::GetGradient, GradientsDiffer);
}

bool CDV_VrimObjectGroup_Base::SetGradient(const CDV_VrimGradient* gradient, const CDV_Box2d* rect)
{
  VrimForEachObject(m_vecChildren, &CDV_VrimObject::SetGradient, gradient, rect);
  return true;
}

bool CDV_VrimObjectGroup_Base::SetGradientPoints(double x1, double y1, double x2, double y2)
{
  bool result = false;
  for (CDV_VrimObject* child : m_vecChildren)
    result = child->SetGradientPoints(x1, y1, x2, y2);
  return result;
}

int CDV_VrimObjectGroup_Base::GetStrokePen(CDV_VrimPen*& out)
{
  // Pens are matched by id alone, so two pen records with the same id agree even if their other
  // fields differ.
  return AggregatePointers(m_vecChildren, out, &CDV_VrimObject::GetStrokePen,
                           [](const CDV_VrimPen& a, const CDV_VrimPen& b) { return a.m_nPenId != b.m_nPenId; });
}

void CDV_VrimObjectGroup_Base::SetStrokePen(const CDV_VrimPen* pen)
{
  VrimForEachObject(m_vecChildren, &CDV_VrimObject::SetStrokePen, pen);
}

int CDV_VrimObjectGroup_Base::GetStrokeWidth(double& out)
{
  return AggregateOver(m_vecChildren, out, &CDV_VrimObject::GetStrokeWidth);
}

bool CDV_VrimObjectGroup_Base::SetStrokeWidth(double width)
{
  return AllChildren(m_vecChildren, &CDV_VrimObject::SetStrokeWidth, width);
}

int CDV_VrimObjectGroup_Base::GetFillAlpha(double& out)
{
  // An empty group has no child to ask, so it answers with the alpha last stored on itself. The
  // code is still kAggregateEmpty, but here, unlike in the plain AggregateOver queries, out is
  // written.
  if (m_vecChildren.empty())
  {
    out = m_dFillAlpha;
    return kAggregateEmpty;
  }
  return AggregateOver(m_vecChildren, out, &CDV_VrimObject::GetFillAlpha);
}

bool CDV_VrimObjectGroup_Base::SetFillAlpha(double alpha)
{
  // The group's copy is kept from going below 0: -0.5 is stored as 0, and so is NaN, because the
  // comparison fails for it. There is no upper limit at this point, and the children receive the
  // raw value and apply their own rules.
  m_dFillAlpha = (alpha >= 0.0) ? alpha : 0.0;
  return AllChildren(m_vecChildren, &CDV_VrimObject::SetFillAlpha, alpha);
}

int CDV_VrimObjectGroup_Base::GetStrokeAlpha(double& out)
{
  return AggregateOver(m_vecChildren, out, &CDV_VrimObject::GetStrokeAlpha);
}

bool CDV_VrimObjectGroup_Base::SetStrokeAlpha(double alpha)
{
  return AllChildren(m_vecChildren, &CDV_VrimObject::SetStrokeAlpha, alpha);
}

int CDV_VrimObjectGroup_Base::GetStrokeCap(int& out)
{
  return AggregateOver(m_vecChildren, out, &CDV_VrimObject::GetStrokeCap);
}

void CDV_VrimObjectGroup_Base::SetStrokeCap(int cap)
{
  VrimForEachObject(m_vecChildren, &CDV_VrimObject::SetStrokeCap, cap);
}

int CDV_VrimObjectGroup_Base::GetStrokeJoin(int& out)
{
  return AggregateOver(m_vecChildren, out, &CDV_VrimObject::GetStrokeJoin);
}

void CDV_VrimObjectGroup_Base::SetStrokeJoin(int join)
{
  VrimForEachObject(m_vecChildren, &CDV_VrimObject::SetStrokeJoin, join);
}

int CDV_VrimObjectGroup_Base::GetStrokeMiter(double& out)
{
  return AggregateOver(m_vecChildren, out, &CDV_VrimObject::GetStrokeMiter);
}

bool CDV_VrimObjectGroup_Base::SetStrokeMiter(double miter)
{
  return AllChildren(m_vecChildren, &CDV_VrimObject::SetStrokeMiter, miter);
}

// ---- Cut action and style ----

int CDV_VrimObjectGroup_Base::GetCutDrawType(int& out)
{
  return AggregateOver(m_vecChildren, out, &CDV_VrimObject::GetCutDrawType);
}

void CDV_VrimObjectGroup_Base::SetCutDrawType(int action)
{
  VrimForEachObject(m_vecChildren, &CDV_VrimObject::SetCutDrawType, action);
}

void CDV_VrimObjectGroup_Base::SwitchDrawToCut()
{
  VrimForEachObject(m_vecChildren, &CDV_VrimObject::SwitchDrawToCut);
}

void CDV_VrimObjectGroup_Base::SwitchToDraw()
{
  VrimForEachObject(m_vecChildren, &CDV_VrimObject::SwitchToDraw);
}

int CDV_VrimObjectGroup_Base::GetStyle(int& out)
{
  return AggregateOver(m_vecChildren, out, &CDV_VrimObject::GetStyle);
}

int CDV_VrimObjectGroup_Base::GetFillRule(int& out)
{
  return AggregateOver(m_vecChildren, out, &CDV_VrimObject::GetFillRule);
}

void CDV_VrimObjectGroup_Base::SetFillRule(int rule)
{
  VrimForEachObject(m_vecChildren, &CDV_VrimObject::SetFillRule, rule);
}

int CDV_VrimObjectGroup_Base::GetCompositeMode(int& out)
{
  return AggregateOver(m_vecChildren, out, &CDV_VrimObject::GetCompositeMode);
}

void CDV_VrimObjectGroup_Base::SetCompositeMode(int mode)
{
  VrimForEachObject(m_vecChildren, &CDV_VrimObject::SetCompositeMode, mode);
}

// ---- Whole-list edits ----

void CDV_VrimObjectGroup_Base::ReverseSubpaths()
{
  VrimForEachObject(m_vecChildren, &CDV_VrimObject::ReverseSubpaths);
}

void CDV_VrimObjectGroup_Base::CloseOpenSubpaths()
{
  VrimForEachObject(m_vecChildren, &CDV_VrimObject::CloseOpenSubpaths);
}

void CDV_VrimObjectGroup_Base::RemoveHoles()
{
  VrimForEachObject(m_vecChildren, &CDV_VrimObject::RemoveHoles);
}

// ---- Style and shadow ----

void CDV_VrimObjectGroup_Base::SetStyle(int style, bool rebuild)
{
  CDV_VrimObject* text = nullptr;
  // In a text-on-path pair the style concerns the text alone, so the path child is left out. An
  // ordinary group falls through to the broadcast.
  if (GetTextOnPathPair(&text, nullptr) && text)
  {
    text->SetStyle(style, rebuild);
    return;
  }
  VrimForEachObject(m_vecChildren, &CDV_VrimObject::SetStyle, style, rebuild);
}

// Sends the group's stored transform through its children again after a setter has changed what
// they hold. SetShadowSize, SetShadowMiterLimit, SetShadowType and SetCustomStroke end with it.
void CDV_VrimObjectGroup_Base::ReapplyOwnTransform()
{
  double T[9];
  // Works on a copy, because SetMatrix is virtual and may write m_mtxTransform while it still
  // reads its argument. The flags are 0, so SetMatrix of the ordinary group does not store the
  // matrix again.
  CopyMatrix(m_mtxTransform, T);
  SetMatrix(T, 0);
  ReservedHookE();
}

bool CDV_VrimObjectGroup_Base::SetShadowSize(double size)
{
  VrimForEachObject(m_vecChildren, &CDV_VrimObject::SetShadowSize, size);
  ReapplyOwnTransform();
  return true;
}

int CDV_VrimObjectGroup_Base::GetShadowSize(double& out)
{
  return AggregateOver(m_vecChildren, out, &CDV_VrimObject::GetShadowSize);
}

int CDV_VrimObjectGroup_Base::GetShadowMiterLimit(double& out)
{
  return AggregateOver(m_vecChildren, out, &CDV_VrimObject::GetShadowMiterLimit);
}

bool CDV_VrimObjectGroup_Base::SetShadowMiterLimit(double limit)
{
  VrimForEachObject(m_vecChildren, &CDV_VrimObject::SetShadowMiterLimit, limit);
  ReapplyOwnTransform();
  return true;
}

int CDV_VrimObjectGroup_Base::GetShadowType(int& out)
{
  return AggregateOver(m_vecChildren, out, &CDV_VrimObject::GetShadowType);
}

void CDV_VrimObjectGroup_Base::SetShadowType(int type, bool rebuild)
{
  CDV_VrimObject* text = nullptr;
  // The same pair rule as in SetStyle, but without an early return, since the transform has to be
  // reapplied on both branches.
  if (GetTextOnPathPair(&text, nullptr) && text)
  {
    text->SetShadowType(type, rebuild);
  }
  else
  {
    VrimForEachObject(m_vecChildren, &CDV_VrimObject::SetShadowType, type, rebuild);
  }
  ReapplyOwnTransform();
}

// ---- Weld and tool ----

int CDV_VrimObjectGroup_Base::GetWeld(uint8_t& out)
{
  return AggregateOver(m_vecChildren, out, &CDV_VrimObject::GetWeld);
}

void CDV_VrimObjectGroup_Base::SetWeld(uint8_t weld)
{
  // The group remembers the value as well, although GetWeld answers from the children. SetTool
  // keeps its own copy in the same way.
  m_bWeld = weld;
  VrimForEachObject(m_vecChildren, &CDV_VrimObject::SetWeld, weld);
}

int CDV_VrimObjectGroup_Base::GetTool(int64_t& out)
{
  return AggregateOver(m_vecChildren, out, &CDV_VrimObject::GetTool);
}

void CDV_VrimObjectGroup_Base::SetTool(int64_t tool)
{
  m_nTool = tool;
  VrimForEachObject(m_vecChildren, &CDV_VrimObject::SetTool, tool);
}

// ---- Attachments and generated fills ----

void CDV_VrimObjectGroup_Base::SetCustomStroke(CDV_VrimLineStyle* style, bool build)
{
  VrimForEachObject(m_vecChildren, &CDV_VrimObject::SetCustomStroke, style, build);
  ReapplyOwnTransform();
}

bool CDV_VrimObjectGroup_Base::RebuildDash(std::vector<CDV_VrimObject*>* list)
{
  // The call comes before || any, so every child rebuilds its dash even after an earlier one has
  // answered true. HasRhinestoneObject below only asks a question and can stop at the first hit.
  bool any = false;
  for (CDV_VrimObject* child : m_vecChildren)
    any = child->RebuildDash(list) || any;
  return any;
}

bool CDV_VrimObjectGroup_Base::HasRhinestoneObject()
{
  for (CDV_VrimObject* child : m_vecChildren)
    if (child->HasRhinestoneObject())
      return true;
  return false;
}

bool CDV_VrimObjectGroup_Base::SetRhinestoneFill(const CDV_VrimRhinestoneSettings* settings, bool build)
{
  VrimForEachObject(m_vecChildren, &CDV_VrimObject::SetRhinestoneFill, settings, build);
  return true;
}

void CDV_VrimObjectGroup_Base::RebuildRhinestone()
{
  VrimForEachObject(m_vecChildren, &CDV_VrimObject::RebuildRhinestone);
}

bool CDV_VrimObjectGroup_Base::SetLatticeFill(const CDV_VrimLatticeSettings* settings, bool build)
{
  VrimForEachObject(m_vecChildren, &CDV_VrimObject::SetLatticeFill, settings, build);
  return true;
}

// A group has no single settings record for a generated fill, even when its children share one.
// Callers have to go to the children; GetLineFill and GetPierce answer null in the same way.
CDV_VrimLatticeSettings* CDV_VrimObjectGroup_Base::GetLatticeFill()
{
  return nullptr;
}

void CDV_VrimObjectGroup_Base::RebuildLattice()
{
  VrimForEachObject(m_vecChildren, &CDV_VrimObject::RebuildLattice);
}

bool CDV_VrimObjectGroup_Base::SetLineFill(const CDV_VrimLineFillSettings* settings, bool build,
                                           CDV_VrimObject* reference)
{
  VrimForEachObject(m_vecChildren, &CDV_VrimObject::SetLineFill, settings, build, reference);
  return true;
}

CDV_VrimLineFillSettings* CDV_VrimObjectGroup_Base::GetLineFill()
{
  return nullptr;
}

void CDV_VrimObjectGroup_Base::RebuildLineFill()
{
  VrimForEachObject(m_vecChildren, &CDV_VrimObject::RebuildLineFill);
}

bool CDV_VrimObjectGroup_Base::SetPierce(const CDV_VrimPierceSettings* settings, bool build)
{
  VrimForEachObject(m_vecChildren, &CDV_VrimObject::SetPierce, settings, build);
  return true;
}

CDV_VrimPierceSettings* CDV_VrimObjectGroup_Base::GetPierce()
{
  return nullptr;
}

void CDV_VrimObjectGroup_Base::RebuildPierce()
{
  VrimForEachObject(m_vecChildren, &CDV_VrimObject::RebuildPierce);
}

bool CDV_VrimObjectGroup_Base::SetPatternFill(const CDV_VrimPatternFill* settings)
{
  VrimForEachObject(m_vecChildren, &CDV_VrimObject::SetPatternFill, settings);
  return true;
}

// Finds the children's common pattern fill by the record rule. The query is a callable and not a
// member function, because nested groups and leaves have to be asked in different ways.
int CDV_VrimObjectGroup_Base::GetPatternFillAggregate(const CDV_VrimPatternFill*& out)
{
  CDV_VrimObjectHooks& hooks = GetObjectHooks();
  using Fill = const CDV_VrimPatternFill;
  return AggregatePointers(
      m_vecChildren, out,
      [](CDV_VrimObject* c, Fill*& v) {
        if (c == nullptr)
          return kAggregateAgree;
        // A nested group is asked through its own aggregate, so that a disagreement deeper in the
        // tree comes up as mixed. GetPatternFillInto would reduce it to a bool and lose that.
        if (CDV_VrimObjectGroup_Base* g = dynamic_cast<CDV_VrimObjectGroup_Base*>(c))
          return g->GetPatternFillAggregate(v);
        c->GetPatternFillInto(v);
        return kAggregateAgree;
      },
      [&hooks](Fill& a, Fill& b) {
        // Children sharing one fill agree without the hook being called. If the hook is not set,
        // two distinct fills count as different, because nothing else here can compare their
        // contents.
        if (&a == &b)
          return false;
        return hooks.patternFillsDiffer ? hooks.patternFillsDiffer(a, b) : true;
      });
}

bool CDV_VrimObjectGroup_Base::GetPatternFillInto(const CDV_VrimPatternFill*& out)
{
  GetPatternFillAggregate(out);
  return out == nullptr;
}

// =============================================================================================
// Ordinary group

CDV_VrimObjectGroup::CDV_VrimObjectGroup()
{
  m_nKind = kVrimKindGroup;
}

// The container base deletes the children.
CDV_VrimObjectGroup::~CDV_VrimObjectGroup() = default;

// ---- Collecting ----

void CDV_VrimObjectGroup::CollectCuttable(std::vector<CDV_VrimObject*>& out)
{
  // A clipped or masked group is cut by what it shows: it stands as one, and the cut takes
  // its visible parts (VrimCollectVisibleParts), never its clip path.
  if (VrimIsClipContainer(this))
  {
    out.push_back(this);
    return;
  }
  VrimForEachObject<EDV_VrimFetch::WithPaths>(m_vecChildren, &CDV_VrimObject::CollectCuttable, out);
}

void CDV_VrimObjectGroup::CollectPrintable(std::vector<CDV_VrimObject*>& out)
{
  // A group that clips stands in the list as one object, since its children alone would print
  // without the clip. Otherwise the children add themselves, and nested groups repeat the decision
  // at their level.
  if (m_nClip == 1 || m_nClip == 2 || Rare().m_pClippingChild)
  {
    out.push_back(this);
    return;
  }
  VrimForEachObject(m_vecChildren, &CDV_VrimObject::CollectPrintable, out);
}

void CDV_VrimObjectGroup::CollectStroked(std::vector<CDV_VrimObject*>& out)
{
  // With a clipping child the group contributes nothing, neither itself nor its children.
  // CollectFilled, CollectVisibleImages and CollectVisibleSkipImages use the same test, whereas
  // CollectVisible goes to the children regardless.
  if (Rare().m_pClippingChild)
    return;
  VrimForEachObject(m_vecChildren, &CDV_VrimObject::CollectStroked, out);
}

void CDV_VrimObjectGroup::CollectFilled(std::vector<CDV_VrimObject*>& out)
{
  if (Rare().m_pClippingChild)
    return;
  VrimForEachObject(m_vecChildren, &CDV_VrimObject::CollectFilled, out);
}

void CDV_VrimObjectGroup::CollectVisibleImages(std::vector<CDV_VrimObject*>& out)
{
  if (Rare().m_pClippingChild)
    return;
  VrimForEachObject(m_vecChildren, &CDV_VrimObject::CollectVisibleImages, out);
}

void CDV_VrimObjectGroup::CollectVisibleSkipImages(std::vector<CDV_VrimObject*>& out, int flags)
{
  if (Rare().m_pClippingChild)
    return;
  VrimForEachObject(m_vecChildren, &CDV_VrimObject::CollectVisibleSkipImages, out, flags);
}

void CDV_VrimObjectGroup::CollectVisible(std::vector<CDV_VrimObject*>& out)
{
  VrimForEachObject(m_vecChildren, &CDV_VrimObject::CollectVisible, out);
}

// ---- Print-and-cut pair mode ----

bool CDV_VrimObjectGroup::IsPrintCutGroup()
{
  return m_bPrintCutGroup != 0;
}

// Switches more than a label: while the flag is set, GetPosition, GetWidth, GetHeight and
// GetBounds work from the print-and-cut box and not from the base class values.
void CDV_VrimObjectGroup::SetPrintCutGroup(bool value)
{
  m_bPrintCutGroup = value ? 1 : 0;
}

// ---- Position and size ----

void CDV_VrimObjectGroup::GetPosition(double* x, double* y)
{
  if (!m_bPrintCutGroup)
  {
    CDV_VrimObject::GetPosition(x, y);
    return;
  }
  // The box is in internal units and the answer in document units: at 96 units per inch, a left
  // edge at 192 gives x = 2.0. Either pointer may be null when the caller wants only one
  // coordinate.
  const CDV_Box2d& b = GetBounds();
  if (x)
    *x = b.minX / g_dUnitsPerInch;
  if (y)
    *y = b.minY / g_dUnitsPerInch;
}

// Moves by the difference to the present position, in document units: from left 2 to x = 5 the
// group shifts by 3. The shift is stored in the transform, the ancestors' refresh is held back
// during the move, and UpdateBounds follows once at the end.
bool CDV_VrimObjectGroup::SetPosition(double x, double y)
{
  double left = 0.0, top = 0.0;
  GetPosition(&left, &top);
  Translate(kGroupStoreTransform | kGroupNoParentRefresh, x - left, y - top);
  UpdateBounds();
  return true;
}

double CDV_VrimObjectGroup::GetLeft()
{
  double x = 0.0;
  GetPosition(&x, nullptr);
  return x;
}

bool CDV_VrimObjectGroup::SetLeft(double x)
{
  // Goes through SetPosition with the present top, so that only one coordinate changes. SetTop,
  // SetWidth and SetHeight hand on the other value in the same way.
  return SetPosition(x, GetTop());
}

double CDV_VrimObjectGroup::GetTop()
{
  double y = 0.0;
  GetPosition(nullptr, &y);
  return y;
}

bool CDV_VrimObjectGroup::SetTop(double y)
{
  return SetPosition(GetLeft(), y);
}

const CDV_Box2d& CDV_VrimObjectGroup::GetBounds()
{
  if (!m_bPrintCutGroup)
    return CDV_VrimObject::GetBounds();
  for (CDV_VrimObject* child : m_vecChildren)
  {
    int type = 0;
    child->GetCutDrawType(type);
    // The image with draw type 4 does not count towards the box; the remaining child gives it. If
    // several children remain, the last one in the list decides, and if none does, the box from
    // the previous call is returned.
    if (type == 4 && child->m_nKind == kVrimKindImage)
      continue;
    // Held in a member because the method returns a reference. A later call overwrites it, so a
    // caller that needs the earlier box has to copy it.
    m_rcPrintCutBounds = child->GetBounds();
  }
  return m_rcPrintCutBounds;
}

const CDV_Box2d& CDV_VrimObjectGroup::GetBoundsWithStroke()
{
  // The first child sets the box and later ones widen it. Starting from a default box would mix
  // its own values into the union, so that box is used only when there are no children.
  bool any = false;
  CDV_Box2d box;
  for (CDV_VrimObject* child : m_vecChildren)
  {
    const CDV_Box2d& b = child->GetBoundsWithStroke();
    if (!any)
    {
      box = b;
      any = true;
    }
    else
    {
      GrowBox(box, b);
    }
  }
  m_rcBoundsWithStroke = any ? box : CDV_Box2d();
  return m_rcBoundsWithStroke;
}

double CDV_VrimObjectGroup::GetWidth()
{
  if (!m_bPrintCutGroup)
    return CDV_VrimObject::GetWidth();
  const CDV_Box2d& b = GetBounds();
  return (b.maxX - b.minX) / g_dUnitsPerInch;
}

bool CDV_VrimObjectGroup::SetWidth(double w)
{
  return SetSize(w, GetHeight());
}

double CDV_VrimObjectGroup::GetHeight()
{
  if (!m_bPrintCutGroup)
    return CDV_VrimObject::GetHeight();
  const CDV_Box2d& b = GetBounds();
  return (b.maxY - b.minY) / g_dUnitsPerInch;
}

bool CDV_VrimObjectGroup::SetHeight(double h)
{
  return SetSize(GetWidth(), h);
}

void CDV_VrimObjectGroup::GetSize(double* w, double* h)
{
  if (w)
    *w = GetWidth();
  if (h)
    *h = GetHeight();
}

bool CDV_VrimObjectGroup::SetSize(double w, double h)
{
  // The base rule works on the group's own width and height queries.
  return CDV_VrimObject::SetSize(w, h);
}

bool CDV_VrimObjectGroup::RotateAboutCenter(double angle)
{
  return CDV_VrimObject::RotateAboutCenter(angle);
}

// ---- Transforms ----

void CDV_VrimObjectGroup::ApplyMatrix(const double N[9], int flags)
{
  // The group's transform comes first and N second, the order used for products throughout this
  // class. The children receive the product, because they have to take over the group's transform
  // along with the new one.
  double P[9];
  MultiplyMatrix(m_mtxTransform, N, P);
  if (!IsIdentityMatrix(P))
    Invalidate();
  VrimForEachObject(m_vecChildren, &CDV_VrimObject::ApplyMatrix, P, flags);
  // The group's share now sits in the children, so its own matrix goes back to identity; left in
  // place, it would act on them a second time at the next Transform. The helper matrices are reset
  // along with it.
  m_mtxTransform.SetIdentity();
  m_mtxAux.Reset();
  m_mtxBase.Reset();
  m_mtxPre.Reset();
}

// Unlike Transform, this replaces the group's matrix and does not multiply into it. Only the
// no-parent-refresh bit reaches the children, and N is stored afterwards if the store flag is set.
void CDV_VrimObjectGroup::SetMatrix(const double N[9], int flags)
{
  TransformChildren(N, flags & kGroupNoParentRefresh);
  if (flags & kGroupStoreTransform)
    m_mtxTransform.Set(N);
}

// Combines N with the stored transform and passes the whole product down, so the children see the
// group's full transform and not just the new step. Without the store flag, the group's own matrix
// stays as it was.
void CDV_VrimObjectGroup::Transform(const double N[9], int flags)
{
  double P[9];
  MultiplyMatrix(m_mtxTransform, N, P);
  if (flags & kGroupStoreTransform)
  {
    m_mtxTransform.Set(P);
    // The flag is cleared before the children are transformed. Otherwise they would store the
    // product too, and the group's transform would be held at two levels.
    flags &= ~kGroupStoreTransform;
  }
  TransformChildren(P, flags);
}

void CDV_VrimObjectGroup::ApplyPerspective(const double H[9], int flags)
{
  VrimForEachObject(m_vecChildren, &CDV_VrimObject::ApplyPerspective, H, flags);
  ReservedHookE();
}

// ---- Hit test and copies ----

bool CDV_VrimObjectGroup::HitTestOutline(int flags, double x, double y)
{
  for (CDV_VrimObject* child : m_vecChildren)
    if (child->HitTestOutline(flags, x, y))
      return true;
  return false;
}

void CDV_VrimObjectGroup::ReservedHookE() {}

// Builds a bare copy of the tree: name and nesting only, without transform, clip or other
// attributes. Children that answer null are left out. Clone is the method that carries state over.
CDV_VrimObject* CDV_VrimObjectGroup::MakeGroupCopy()
{
  CDV_VrimObjectGroup* copy = new CDV_VrimObjectGroup();
  copy->m_strName = m_strName;
  for (CDV_VrimObject* child : m_vecChildren)
    if (CDV_VrimObject* nested = child->MakeGroupCopy())
      copy->AddChild(nested);
  return copy;
}

// ---- Extents under a transform ----

void CDV_VrimObjectGroup::OnGroupResize(double sx, double sy)
{
  ResetAuxExtent(EditRare().m_rcAuxExtent);
  double ancestors[9];
  SetIdentityMatrix(ancestors);
  if (m_pParent)
    GetAncestorMatrix(m_pParent, ancestors);
  double S[9];
  SetIdentityMatrix(S);
  S[0] = sx;
  S[4] = sy;
  double A[9];
  MultiplyMatrix(m_mtxTransform, ancestors, A);
  // Own transform, then ancestors, then scale: with identity transforms and sx = 2, a point at x =
  // 10 lands at 20. Scaling first would let the ancestors' rotation turn the scale axes.
  MultiplyMatrix(A, S, m_mtxExtent.Edit());
  for (CDV_VrimObject* child : m_vecChildren)
  {
    child->AccumulateChildBounds(m_mtxExtent);
    // The child's extent is read only after its AccumulateChildBounds call, which is what fills it
    // for the new matrix.
    GrowAuxExtent(EditRare().m_rcAuxExtent, child->Rare().m_rcAuxExtent);
  }
}

// Measures the children again with a shift added to the prepared matrix. The shift comes after the
// scale and is not scaled itself: with x = 10, sx = 2 and dx = 5 the result is 25. The product
// goes into a local matrix, so repeated calls do not add up their shifts.
void CDV_VrimObjectGroup::ResizeChildren(double dx, double dy)
{
  double T[9];
  SetIdentityMatrix(T);
  T[6] = dx;
  T[7] = dy;
  double M[9];
  MultiplyMatrix(m_mtxExtent, T, M);
  VrimForEachObject(m_vecChildren, &CDV_VrimObject::AccumulateChildBounds, M);
}

// Recursive step of the extent pass. Each nested group puts its own transform in front of the
// matrix it is given, passes the product down, and then gathers its children's extents into its
// own.
void CDV_VrimObjectGroup::AccumulateChildBounds(const double M[9])
{
  ResetAuxExtent(EditRare().m_rcAuxExtent);
  double P[9];
  MultiplyMatrix(m_mtxTransform, M, P);
  for (CDV_VrimObject* child : m_vecChildren)
  {
    child->AccumulateChildBounds(P);
    GrowAuxExtent(EditRare().m_rcAuxExtent, child->Rare().m_rcAuxExtent);
  }
}

// ---- Operations of the group family ----

CDV_VrimObject* CDV_VrimObjectGroup::ConvertToFolder()
{
  CDV_VrimDocumentHooks& hooks = GetDocumentHooks();
  CDV_VrimObject* folder = hooks.newFolder ? hooks.newFolder() : nullptr;
  // Without the hook, or when it yields no folder, the method answers null before any child has
  // been moved, so the group is still intact.
  if (!folder)
    return nullptr;
  // Iterates over a copy, because RemoveFromParent takes entries out of m_vecChildren. Walking the
  // live list would skip children or use invalid iterators. The group itself is not deleted here.
  const std::vector<CDV_VrimObject*> children = m_vecChildren;
  for (CDV_VrimObject* child : children)
  {
    child->RemoveFromParent();
    folder->AddChild(child);
  }
  return folder;
}

bool CDV_VrimObjectGroup::RemoveEmptyFolders()
{
  return true;
}

// Detaches a child without deleting it; from then on the caller is responsible for it. An object
// that is not in this group gives false and changes nothing.
bool CDV_VrimObjectGroup::ReleaseChild(CDV_VrimObject* child)
{
  const int64_t index = IndexOfChild(child);
  if (index < 0)
    return false;
  // Looked up while the child is still attached, because the parent chain is what leads to the
  // top-level object. It is needed again once the parent has been cleared.
  CDV_VrimObject* top = child->GetTopLevelAncestor();
  m_vecChildren.erase(m_vecChildren.begin() + index);
  // The clip reference has to go together with the child, or the group would keep pointing at an
  // object it no longer owns.
  if (Rare().m_pClippingChild == child)
    SetRare(&CDV_VrimObjectRareFields::m_pClippingChild, nullptr);
  if (child->GetParent())
  {
    double M[9];
    SetIdentityMatrix(M);
    // Collects the transforms from this group upwards. Once detached, the child no longer gets
    // them from its parents, so they have to go into its own matrix.
    GetAncestorMatrix(this, M);
    // The product is stored as the child's transform, so that it keeps its place.
    child->Transform(M, 1 | kGroupStoreTransform);
    child->SetParent(nullptr);
    // The rest of the tree is passed through once more with an identity matrix and no store flag,
    // which pushes its stored transforms down again without altering them. A child that is its own
    // top has no such tree.
    if (top && top != child)
    {
      double I[9];
      SetIdentityMatrix(I);
      top->Transform(I, 0);
    }
  }
  Invalidate();
  // With no child left, the old boxes would go on describing the removed object, so they are
  // emptied before UpdateBounds.
  if (m_vecChildren.empty())
  {
    m_rcBounds = CDV_Box2d();
    m_rcControlBounds = CDV_Box2d();
  }
  UpdateBounds();
  return true;
}

bool CDV_VrimObjectGroup::MoveLeavesInto(CDV_VrimObject* /*target*/)
{
  return true;
}

void CDV_VrimObjectGroup::ApplyOwnTransformToChildren(int flags)
{
  VrimForEachObject(m_vecChildren, &CDV_VrimObject::Transform, m_mtxTransform, flags);
  ReservedHookE();
}

// Copies the group's em factors to its direct children, replacing whatever factors they had.
// Nested groups are not descended into from here.
void CDV_VrimObjectGroup::PropagateScales()
{
  for (CDV_VrimObject* child : m_vecChildren)
  {
    child->SetEmFactorX(Rare().m_dEmFactorX);
    child->SetEmFactorY(Rare().m_dEmFactorY);
  }
}

bool CDV_VrimObjectGroup::IsGroupFamily()
{
  return true;
}

// ---- Copies and new objects ----

CDV_VrimObject* CDV_VrimObjectGroup::NewInstance()
{
  return new CDV_VrimObjectGroup();
}

CDV_VrimObject* CDV_VrimObjectGroup::NewShapeFromPaths(int kindFlags, int pathListFlags)
{
  CDV_VrimObjectGroup* group = new CDV_VrimObjectGroup();
  for (CDV_VrimObject* child : m_vecChildren)
  {
    // Bit 2 of kindFlags leaves image children out. Children that give no shape are skipped as
    // well, so the new group can be empty, but it is still returned and never null.
    if ((kindFlags & 2) && child->m_nKind == kVrimKindImage)
      continue;
    if (CDV_VrimObject* shape = child->NewShapeFromPaths(kindFlags, pathListFlags))
      group->AddChild(shape);
  }
  group->m_strName = m_strName;
  return group;
}

CDV_VrimObject* CDV_VrimObjectGroup::Clone(int cloneFlags, int attributeFlags)
{
  // Created through the virtual NewInstance, so that a derived class can supply its own type and
  // still use the steps below.
  CDV_VrimObject* copy = NewInstance();
  if (!copy)
    return nullptr;
  // Without this flag the copy keeps the fresh id it took at construction. With it, two objects
  // carry the same id.
  if (cloneFlags & kVrimCloneKeepId)
    copy->m_nId = m_nId;
  if (attributeFlags & kVrimCopyNames)
    CopyNamesTo(copy);
  if (attributeFlags & kVrimCopyState)
  {
    copy->SetVisible(m_bVisible != 0);
    copy->SetLocked(m_bLocked != 0);
    // The recursive setters run while the copy has no children yet, so they touch only the copy
    // itself. After the children had been cloned, they would overwrite the mark and layer colour
    // of each one.
    copy->SetMarkRecursive(m_bExpanded != 0, false);
    copy->SetLayerColorRecursive(m_clrLayer);
  }
  copy->SetPrintCutGroup(m_bPrintCutGroup != 0);
  copy->SetClip(m_nClip);
  vrim_children::CloneChildrenInto(this, copy, cloneFlags, attributeFlags);
  // Written directly into the matrix and not through Transform, which would also push it into the
  // cloned children.
  if (cloneFlags & kVrimCloneGeometry)
    copy->m_mtxTransform.Set(m_mtxTransform);
  return copy;
}

// ---- Cut output ----

bool CDV_VrimObjectGroup::FlagIfOutsideArea(std::vector<CDV_VrimObject*>& outside, double left, double right,
                                            double top, double bottom)
{
  bool result = false;
  for (CDV_VrimObject* child : m_vecChildren)
    result = child->FlagIfOutsideArea(outside, left, right, top, bottom);
  return result;
}

int64_t CDV_VrimObjectGroup::GetAnchorCount()
{
  int64_t n = 0;
  for (CDV_VrimObject* child : m_vecChildren)
    n += child->GetAnchorCount();
  return n;
}

int CDV_VrimObjectGroup::CollectSvgObjects(std::vector<CDV_SvgObject*>& /*out*/, const CDV_SvgWriteOptions* /*options*/)
{
  return 0;
}

bool CDV_VrimObjectGroup::WriteSvg(CDV_SvgWriter* /*writer*/, CDV_SvgSink* /*sink*/,
                                   const CDV_SvgWriteOptions* /*options*/)
{
  return true;
}

// ---- Drawing ----

int CDV_VrimObjectGroup::Draw(CDV_DrawContext* ctx, uint32_t flags, const CDV_Color* fillColor,
                              const CDV_Color* strokeColor)
{
  // Nothing to draw counts as success: a missing context, a call without the children flag and a
  // hidden group all answer 1. Hidden groups are drawn only when kVrimDrawHidden is set.
  if (!ctx || !(flags & kVrimDrawChildren) || (!(flags & kVrimDrawHidden) && !IsVisible()))
    return 1;
  bool all = true;
  bool clipped = false;
  for (CDV_VrimObject* child : m_vecChildren)
  {
    const bool clipping = child->m_nKind == kVrimKindClippingGroup;
    // A clipping child ends the clip of the one before it, so each clip covers only the siblings
    // between it and the next clipping child. Without this Restore the clips would pile up and cut
    // each other down.
    if (clipping && clipped)
    {
      ctx->Restore();
      clipped = false;
    }
    if (child->Draw(ctx, flags, fillColor, strokeColor) != 1)
      all = false;
    // The clip starts after the child has been drawn, so it applies to later siblings only. If
    // PushClip answers false, clipped stays false and no Restore is issued for it.
    if (clipping)
      clipped = ctx->PushClip(false);
  }
  // Closes a clip still open after the last child, so that it does not reach whatever is drawn
  // after this group.
  if (clipped)
    ctx->Restore();
  return all ? 1 : 0;
}

// The fit of the group family: the object scaled uniformly and centred in the device rectangle.
// Answers false (nothing set up) when the rectangle or the object gives no scale.
static bool GroupBeginFitted(CDV_VrimObject* object, CDV_DrawContext* ctx, const DV_RECT& rect, bool hairline,
                             double* savedScale)
{
  double w = 0.0, h = 0.0, x = 0.0, y = 0.0;
  object->GetSize(&w, &h);
  // A flat object, such as a straight line, has no extent on one axis. Taking 1 document unit
  // there avoids a division by zero and keeps the scale finite.
  if (w == 0.0)
    w = 1.0;
  if (h == 0.0)
    h = 1.0;
  object->GetPosition(&x, &y);
  const double u = g_dUnitsPerInch;
  const double rw = static_cast<double>(rect.right - rect.left) / u;
  const double rh = static_cast<double>(rect.bottom - rect.top) / u;
  // The smaller ratio fits on both axes. A 2 x 1 object in a 96 x 96 rectangle at 96 units per
  // inch has ratios 0.5 and 1, so s is 0.5 and the drawn size 1 x 0.5.
  const double s = std::min(rw / w, rh / h);
  if (!(s > 0.0) || !std::isfinite(s))
    return false;
  const double fw = w * s, fh = h * s;
  *savedScale = ctx->m_fUserFactor;
  ctx->Save();
  ctx->Scale(s, s);
  ctx->m_fUserFactor = s;
  // The context is already scaled, so offsets are divided by s to come out right on the device. In
  // the 2 x 1 case, the vertical rest of 0.5 gives 0.25 x 96 / 0.5 = 48 units, drawn as 24: the
  // margin above an object 48 high in a rectangle of 96. Subtracting x and y first brings the
  // object's corner to the origin.
  ctx->Translate(-(x * u - (rw - fw) * 0.5 * u / s), -(y * u - (rh - fh) * 0.5 * u / s));
  ctx->Translate(rect.left / s, rect.top / s);
  // Divided by s so that the line is still 1 wide once the context's scale has been applied.
  if (hairline)
    ctx->SetLineWidth(1.0 / s);
  return true;
}

void CDV_VrimObjectGroup::DrawFittedToRect(CDV_DrawContext* ctx, const DV_RECT& rect, uint32_t flags,
                                           const CDV_Color* fillColor, const CDV_Color* strokeColor)
{
  if (!ctx || !(flags & kVrimDrawChildren))
    return;
  double saved = 1.0;
  // On false, neither the context nor its user factor has been changed, so there is nothing to put
  // back.
  if (!GroupBeginFitted(this, ctx, rect, true, &saved))
    return;
  VrimForEachObject(m_vecChildren, &CDV_VrimObject::Draw, ctx, flags, fillColor, strokeColor);
  ctx->Restore();
  // The user factor is set back by hand next to Restore, from the value GroupBeginFitted saved
  // before it changed anything.
  ctx->m_fUserFactor = saved;
}

// Like DrawFittedToRect, but with one fixed colour for both fill and stroke, fixed draw flags and
// no line width set beforehand.
void CDV_VrimObjectGroup::DrawChildrenFitted(CDV_DrawContext* ctx, const DV_RECT& rect)
{
  if (!ctx)
    return;
  double saved = 1.0;
  if (!GroupBeginFitted(this, ctx, rect, false, &saved))
    return;
  CDV_Color red;
  red.SetFromRgbValue(0x0000FF);
  VrimForEachObject(m_vecChildren, &CDV_VrimObject::Draw, ctx, 0x21007u, &red, &red);
  ctx->Restore();
  ctx->m_fUserFactor = saved;
}

// ---- Library record ----

bool CDV_VrimObjectGroup::ReadPathsPoints(CDV_BitReader& reader, uint32_t key)
{
  const bool read = vrim_children::ReadLibraryShapeRecord(this, reader, key, [this, &reader, key] {
    CDV_VrimObjectShape* child = new CDV_VrimObjectShape();
    // A child that fails to read has not been added yet, so it is deleted here; after AddChild the
    // group owns it.
    if (!child->ReadPathsPoints(reader, key))
    {
      delete child;
      return false;
    }
    AddChild(child);
    return true;
  });
  if (!read)
    return false;
  Scale(0, Rare().m_dEmFactorX, Rare().m_dEmFactorX);
  return true;
}

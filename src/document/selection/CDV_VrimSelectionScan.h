// The common values of the listed objects taken in one walk, for a shared scan of the selection
// (CDV_VrimSelection::SharedScan): each field gives the answer its own query gives by its own
// walk. Not part of the selection's interface.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "document/objects/CDV_VrimObject.h"
#include "document/selection/CDV_VrimSelectionInternal.h"
#include "foundation/CDV_Color.h"

class CDV_VrimLineStyle;
class CDV_VrimTemplateDataSource;

namespace vrim_selection {

// The getters the queries and the walk share.
inline int GetStyleOf(CDV_VrimObject* o, int& v)
{
  return o->GetStyle(v);
}
inline int GetCutDrawTypeOf(CDV_VrimObject* o, int& v)
{
  return o->GetCutDrawType(v);
}
inline int GetFillTypeOf(CDV_VrimObject* o, int& v)
{
  return o->GetFillType(v);
}
inline int GetStrokeTypeOf(CDV_VrimObject* o, int& v)
{
  return o->GetStrokeType(v);
}
inline int GetFillColorOf(CDV_VrimObject* o, CDV_Color& v)
{
  return o->GetFillColor(v);
}
inline int GetStrokeColorOf(CDV_VrimObject* o, CDV_Color& v)
{
  return o->GetStrokeColor(v);
}
inline int GetStrokeCapOf(CDV_VrimObject* o, int& v)
{
  return o->GetStrokeCap(v);
}
inline int GetStrokeJoinOf(CDV_VrimObject* o, int& v)
{
  return o->GetStrokeJoin(v);
}
inline int GetStrokeWidthOf(CDV_VrimObject* o, double& v)
{
  return o->GetStrokeWidth(v);
}
inline int GetStrokeAlphaOf(CDV_VrimObject* o, double& v)
{
  return o->GetStrokeAlpha(v);
}
inline int GetFillAlphaOf(CDV_VrimObject* o, double& v)
{
  return o->GetFillAlpha(v);
}
inline int GetStrokeMiterOf(CDV_VrimObject* o, double& v)
{
  return o->GetStrokeMiter(v);
}
inline int GetShadowTypeOf(CDV_VrimObject* o, int& v)
{
  return o->GetShadowType(v);
}
inline int GetShadowSizeOf(CDV_VrimObject* o, double& v)
{
  return o->GetShadowSize(v);
}
inline int GetShadowMiterLimitOf(CDV_VrimObject* o, double& v)
{
  return o->GetShadowMiterLimit(v);
}
inline int GetWeldOf(CDV_VrimObject* o, uint8_t& v)
{
  return o->GetWeld(v);
}
inline int GetToolOf(CDV_VrimObject* o, int64_t& v)
{
  return o->GetTool(v);
}
inline int GetDataSourceOf(CDV_VrimObject* o, CDV_VrimTemplateDataSource*& v)
{
  return o->GetDataSource(v);
}
inline int GetDataSourceUseOf(CDV_VrimObject* o, uint8_t& v)
{
  return o->GetDataSourceUse(v);
}
inline int GetDataSourceUseSizeOf(CDV_VrimObject* o, uint8_t& v)
{
  return o->GetDataSourceUseSize(v);
}
inline int GetDataSourceWrapTextOf(CDV_VrimObject* o, uint8_t& v)
{
  return o->GetDataSourceWrapText(v);
}
inline int GetDataSourceWidthTypeOf(CDV_VrimObject* o, int& v)
{
  return o->GetDataSourceWidthType(v);
}
inline int GetDataSourceWidthOf(CDV_VrimObject* o, double& v)
{
  return o->GetDataSourceWidth(v);
}
inline int GetDataSourceHeightTypeOf(CDV_VrimObject* o, int& v)
{
  return o->GetDataSourceHeightType(v);
}
inline int GetDataSourceHeightOf(CDV_VrimObject* o, double& v)
{
  return o->GetDataSourceHeight(v);
}

// One value as a scan of the list gives it, kept object by object. `binding` chooses the rules
// of the template binding queries (each getter given a value-initialised variable, the first
// answer held apart) over those of CommonValue (each getter given the first object's value).
template <class T, bool binding = false>
struct SDV_ScanValue
{
  T first{};
  int firstStatus = 0;  // what the first object's getter answered
  int status = 0;       // 0 while all agree, 2 once they do not
  bool unknown = false;  // an answer rested on what the caller's variable held

  template <class Get>
  void Take(size_t index, CDV_VrimObject* o, Get get)
  {
    if (status == 2)
      return;
    T value = index > 0 && !binding ? first : T{};
    const int answer = get(o, value);
    Settle(index, answer, value);
  }

  // Takes the answer a plain group's getter gives, from the walk of its children (a plain group's
  // getters take its children by CommonValue's rule, each answer written to the caller's
  // variable, kAggregateEmpty for none), as though the getter had been asked. Where the first
  // child wrote nothing the group's answer rests on what the caller's variable held: the walk's
  // answer is then not to be used.
  void TakeGroup(size_t index, const SDV_ScanValue<T>& children)
  {
    if (status == 2)
      return;
    if (children.unknown || (children.firstStatus != 0 && children.firstStatus != 2))
      unknown = true;
    else
      Settle(index, children.firstStatus == 2 ? 2 : children.status, children.first);
  }

  // The object at `index` answered `answer` with `value`.
  void Settle(size_t index, int answer, const T& value)
  {
    if (index == 0)
    {
      firstStatus = answer;
      first = value;
    }
    if (answer == 2 || (index > 0 && ValuesDiffer(value, first)))
      status = 2;
  }

  // CommonValue's answer, or nothing where it rests on what the caller's variable held (the
  // first getter answered neither 0 nor 2, or 2 with no marker to write): the query then walks.
  std::optional<int> Answer(T& out, const T* marker = nullptr) const
  {
    if (unknown || (firstStatus != 0 && !(firstStatus == 2 && marker)))
      return std::nullopt;
    out = status == 2 && marker ? *marker : first;
    return status;
  }

  // The binding queries' answer: the first value is written when all agree, and also when they
  // do not if `writeFirst`.
  std::optional<int> AnswerBinding(T& out, bool writeFirst) const
  {
    if (unknown)
      return std::nullopt;
    if (firstStatus == 2)
      return 2;
    if (status == 0 || writeFirst)
      out = first;
    return status;
  }
};

// The values one walk takes. A selection's own walk (`top`) takes the template bindings by the
// binding queries' rules; the walk of a plain group's children takes every value by the rule of
// the group's getters.
template <bool top>
struct SDV_ScanFields
{
  SDV_ScanValue<int> style, cutDrawType, fillType, strokeType, strokeCap, strokeJoin, shadowType;
  SDV_ScanValue<CDV_Color> fill, strokeColor;
  SDV_ScanValue<double> strokeWidth, strokeAlpha, fillAlpha, strokeMiter, shadowSize, shadowMiterLimit;
  SDV_ScanValue<uint8_t> weld;
  SDV_ScanValue<int64_t> tool;
  SDV_ScanValue<CDV_VrimTemplateDataSource*, top> templateSource;
  SDV_ScanValue<uint8_t, top> templateUse, templateUseSize, templateWrapText;
  SDV_ScanValue<int, top> templateWidthType, templateHeightType;
  SDV_ScanValue<double, top> templateWidth, templateHeight;
  // A container met that is no plain group (a clipped group, a text, an empty group...): its
  // getters may answer from what the caller's variable held, and the walk is not to be used.
  bool opaque = false;
  // The listed objects' own keep-aspect flag and custom stroke (taken by the selection's walk).
  bool keepAspectRatio = true;
  bool keepAspectRatioMixed = false;
  CDV_VrimLineStyle* customStroke = nullptr;

  // Takes the objects of a list, each at its index: a plain group (of the plain kind, with
  // children) from one walk of its children and theirs, an object that holds nothing through its
  // getters. Stops at an opaque container.
  void TakeList(const std::vector<CDV_VrimObject*>& objects);
};

struct SDV_SelectionScan : SDV_ScanFields<true>
{
  // The list the walk was made of: taken again when the list is another.
  const void* data = nullptr;
  size_t count = 0;
  const CDV_VrimObject* front = nullptr;
  const CDV_VrimObject* back = nullptr;

  bool Fits(const std::vector<CDV_VrimObject*>& objects) const
  {
    return count > 0 && objects.size() == count && objects.data() == data && objects.front() == front &&
           objects.back() == back;
  }
  // Walks the list (not empty) once.
  void Take(const std::vector<CDV_VrimObject*>& objects);
};

// A CommonValue query: answered from the open scan where it can be, else by its own walk.
template <class T, class Get>
int ScannedValue(const SDV_SelectionScan* scan, SDV_ScanValue<T> SDV_ScanFields<true>::*field,
                 const std::vector<CDV_VrimObject*>& objects, T& out, Get get, const T* marker = nullptr)
{
  if (scan)
    if (const std::optional<int> status = (scan->*field).Answer(out, marker))
      return *status;
  return CommonValue(objects, out, get, marker);
}

}  // namespace vrim_selection

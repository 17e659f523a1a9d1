// The rows of the reader: what each element the reader knows starts in the tree when its start
// tag is read (its record, or none), and how the entry of the reader's stack for it is set.
#include "import/svg/internal/CDV_SvgElementRows.h"

#include "CDV_SvgStyle.h"
#include "import/svg/internal/CDV_SvgElementAttributes.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <strings.h>
#include <utility>

using namespace svgread;

namespace {

// A span of a text (tspan, a link inside a text, the flowed text's paragraphs and spans): a run
// of the text that its character data goes into.
int StartSpan(SvgParseContext::StackEntry& entry, int row, SvgElement* created)
{
  if (!created)
    return kDV_SvgNotHandled;
  if (row == kRowFlowPara || row == kRowFlowDiv)
    created->Run().m_nPositionFlags |= 16;
  // A span inside a span starts from the outer one's style and baseline shift.
  if (const SvgElement* outer = entry.m_pOwnSpan)
    TakeSpanPresentation(*created, *outer);
  created->Run().m_bPreserveSpace = entry.m_bPreserveSpace;
  entry.m_pSpan = created;
  entry.m_pOwnSpan = created;
  return kDV_SvgOk;
}

}  // namespace

namespace svgread {

// A run takes the style and baseline shift of the span it belongs to (the span's transform is
// the span's own).
void TakeSpanPresentation(SvgElement& run, const SvgElement& span)
{
  run.m_style = span.m_style;
  run.m_style.m_nGiven &= ~(1ull << kDV_SvgBitTransform);
  run.Run().m_dShiftEm = span.Run().m_dShiftEm;
  run.Run().m_shiftLength = span.Run().m_shiftLength;
  run.Run().m_bShiftLength = span.Run().m_bShiftLength;
  run.Run().m_letterSpacing = span.Run().m_letterSpacing;
  run.Run().m_bLetterSpacing = span.Run().m_bLetterSpacing;
  run.Run().m_pOnPath = span.Run().m_pOnPath;
  // The span's decoration holds inside it whatever the run declares of its own.
  run.Run().m_nOuterDecoration = span.Run().m_nOuterDecoration |
                                 (span.m_style.IsGiven(kDV_SvgBitTextDecoration) ? span.m_style.m_nTextDecoration : 0);
}

// The start handler of a row: creates the record (or not) and adjusts the new stack entry.
int StartRow(SvgParseContext& ctx, SvgParseContext::StackEntry& entry, int row, const char** attributes,
             SvgElement*& created)
{
  created = nullptr;
  auto make = [&](SvgElementKind kind, int gradientType = 0) -> SvgElement* {
    created = NewElement(ctx, entry, kind, gradientType);
    return created;
  };
  auto lengths = [&](SvgElement* e, std::initializer_list<const char*> names, const char* def) {
    int i = 0;
    for (const char* name : names)
      GetSvgLengthAttribute(attributes, name, e->m_lengths[i++], def);
  };
  switch (row)
  {
    case kRowA:
      // A link inside a text is a span of it; elsewhere it is not drawn.
      if (!entry.m_pText || entry.m_pText->TextPart().m_bFlowed)
        return kDV_SvgNotHandled;
      return StartSpan(entry, row, make(kDV_SvgKindRun));
    case kRowSwitch:
      if (!make(kDV_SvgKindGroup))
        return kDV_SvgNotHandled;
      created->m_container.m_bSwitch = true;
      entry.m_pCurrent = created;
      return kDV_SvgOk;
    case kRowMarker:
      // A marker drawn where paths refer to it; one without an id, which nothing can refer to,
      // leaves its content to the enclosing element as before.
      if (!FindSvgAttribute(attributes, "id") || !make(kDV_SvgKindMarker))
        return kDV_SvgNotHandled;
      entry.m_pCurrent = created;
      return kDV_SvgOk;
    case kRowSvg:
    case kRowG:
    case kRowDefs:
    case kRowSymbol:
    case kRowClipPath:
    case kRowMask: {
      const SvgElementKind kind = row == kRowSvg        ? kDV_SvgKindSvg
                                  : row == kRowG        ? kDV_SvgKindGroup
                                  : row == kRowDefs     ? kDV_SvgKindDefs
                                  : row == kRowSymbol   ? kDV_SvgKindSymbol
                                  : row == kRowClipPath ? kDV_SvgKindClipPath
                                                        : kDV_SvgKindMask;
      if (!make(kind))
        return kDV_SvgNotHandled;
      entry.m_pCurrent = created;
      return kDV_SvgOk;
    }
    case kRowPath: return make(kDV_SvgKindPath) ? kDV_SvgOk : kDV_SvgNotHandled;
    case kRowLine:
      if (!make(kDV_SvgKindLine))
        return kDV_SvgNotHandled;
      lengths(created, {"x1", "y1", "x2", "y2"}, "0");
      return kDV_SvgOk;
    case kRowRect: {
      if (!make(kDV_SvgKindRect))
        return kDV_SvgNotHandled;
      lengths(created, {"x", "y", "width", "height"}, "0");
      const bool rx = GetSvgLengthAttribute(attributes, "rx", created->m_lengths[4], "0") == kDV_SvgOk;
      const bool ry = GetSvgLengthAttribute(attributes, "ry", created->m_lengths[5], "0") == kDV_SvgOk;
      if (rx && !ry)
      {
        created->m_lengths[5] = created->m_lengths[4];
        created->m_lengths[5].m_nAxis = kDV_SvgAxisVertical;
      }
      else if (ry && !rx)
      {
        created->m_lengths[4] = created->m_lengths[5];
        created->m_lengths[4].m_nAxis = kDV_SvgAxisHorizontal;
      }
      return kDV_SvgOk;
    }
    case kRowCircle:
      if (!make(kDV_SvgKindCircle))
        return kDV_SvgNotHandled;
      lengths(created, {"cx", "cy"}, "0");
      // Without r a circle has no radius (and draws nothing).
      GetSvgLengthAttribute(attributes, "r", created->m_lengths[2], "0");
      created->m_lengths[3] = created->m_lengths[2];
      return created->m_lengths[2].m_dValue < 0 ? kDV_SvgMalformed : kDV_SvgOk;
    case kRowEllipse: {
      if (!make(kDV_SvgKindEllipse))
        return kDV_SvgNotHandled;
      lengths(created, {"cx", "cy"}, "0");
      // A radius that is absent, not a length or negative is auto: the other one; both auto
      // draw nothing.
      bool given[2] = {false, false};
      for (int i = 0; i < 2; ++i)
      {
        CDV_SvgLength& radius = created->m_lengths[2 + i];
        const char* value = FindSvgAttribute(attributes, i == 0 ? "rx" : "ry");
        given[i] = value && radius.Parse(value) == kDV_SvgOk && radius.m_dValue >= 0;
        if (!given[i])
          radius.m_dValue = 0;
      }
      if (given[0] != given[1])
        created->m_lengths[given[0] ? 3 : 2] = created->m_lengths[given[0] ? 2 : 3];
      return kDV_SvgOk;
    }
    case kRowUse: return make(kDV_SvgKindUse) ? kDV_SvgOk : kDV_SvgNotHandled;
    case kRowPolygon:
    case kRowPolyline: {
      const char* points = FindSvgAttribute(attributes, "points");
      if (!points)
        return kDV_SvgMalformed;
      if (!make(kDV_SvgKindPath))
        return kDV_SvgNotHandled;
      const int r = ReadIntoPathLists(created->m_path, [points, row](SvgPathData& path) {
        const int read = ParseSvgPoints(path, points);
        if (read == kDV_SvgOk && row == kRowPolygon)
          CloseSvgPath(path);
        return read;
      });
      // Points that do not read to the end (an odd count, a stray character) draw nothing.
      if (r != kDV_SvgOk)
        created->m_path = SvgPathLists();
      return r;
    }
    case kRowText:
    case kRowFlowRoot:
      if (!make(kDV_SvgKindText))
        return kDV_SvgNotHandled;
      created->TextPart().m_bFlowed = row == kRowFlowRoot;
      entry.m_pCurrent = created;
      entry.m_pText = created;
      entry.m_pRun = nullptr;
      entry.m_pSpan = nullptr;
      return kDV_SvgOk;
    case kRowFlowLine: {
      // A line break of flowed text: a run of its own, the text after it in the next run.
      if (!entry.m_pText || !entry.m_pText->TextPart().m_bFlowed || ctx.m_stack.size() < 2)
        return kDV_SvgNotHandled;
      SvgElement* run = make(kDV_SvgKindRun);
      if (!run)
        return kDV_SvgNotHandled;
      if (entry.m_pOwnSpan)
        TakeSpanPresentation(*run, *entry.m_pOwnSpan);
      run->Run().m_text = "\n";
      ctx.m_stack[ctx.m_stack.size() - 2].m_pSpan = nullptr;
      return kDV_SvgOk;
    }
    case kRowFlowRegion:
    case kRowFlowRegionExclude:
      // Its shapes join the flowed text as its region (or what it keeps out of it).
      if (!entry.m_pText || !entry.m_pText->TextPart().m_bFlowed)
        return kDV_SvgNotHandled;
      if (row == kRowFlowRegionExclude)
        entry.m_bFlowExclude = true;
      else if (entry.m_pText->TextPart().m_nFlowRegions < SvgContainer::kFlowExclusion - 1)
        entry.m_nFlowRegion = ++entry.m_pText->TextPart().m_nFlowRegions;
      return kDV_SvgNotHandled;
    case kRowImage: return make(kDV_SvgKindImage) ? kDV_SvgOk : kDV_SvgNotHandled;
    case kRowLinear:
    case kRowRadial:
      if (!make(kDV_SvgKindGradient, row == kRowRadial ? 1 : 0))
        return kDV_SvgNotHandled;
      entry.m_pCurrent = created;
      return kDV_SvgOk;
    case kRowStop: return AddStop(entry, attributes);
    case kRowPattern: {
      if (!make(kDV_SvgKindPattern))
        return kDV_SvgNotHandled;
      auto content = std::make_unique<SvgElement>();
      content->m_nKind = kDV_SvgKindGroup;
      content->m_pParent = created;
      content->m_pContext = &ctx;
      content->m_style.m_pContext = &ctx;
      created->Pattern().m_pContent = std::move(content);
      entry.m_pCurrent = created->Pattern().m_pContent.get();
      return kDV_SvgOk;
    }
    case kRowStyle: {
      if (!make(kDV_SvgKindStyle))
        return kDV_SvgNotHandled;
      entry.m_pCurrent = created;
      const char* type = FindSvgAttribute(attributes, "type");
      if (!type || std::strcmp(type, "text/css") == 0)
      {
        ctx.m_reader.m_nStyleTextMode = kDV_SvgStyleTextElement;
        ctx.m_pTextSheet->BeginText(kDV_SvgSaxStyleTextCapacity);
      }
      return kDV_SvgOk;
    }
    case kRowTspan:
    case kRowFlowPara:
    case kRowFlowDiv:
    case kRowFlowSpan:
      if (!entry.m_pText)
        return kDV_SvgMalformed;
      return StartSpan(entry, row, make(kDV_SvgKindRun));
    case kRowTref:
      if (!entry.m_pText || entry.m_pText->TextPart().m_bFlowed)
        return kDV_SvgNotHandled;
      return StartSpan(entry, row, make(kDV_SvgKindRun));
    case kRowTextPath:
      // Only a text's own path is followed: one inside a flowed text or another path is not.
      if (!entry.m_pText || entry.m_pText->TextPart().m_bFlowed ||
          (entry.m_pOwnSpan && entry.m_pOwnSpan->Run().m_pOnPath))
        return kDV_SvgNotHandled;
      return StartSpan(entry, row, make(kDV_SvgKindRun));
    default: return kDV_SvgNotHandled;
  }
}

}  // namespace svgread

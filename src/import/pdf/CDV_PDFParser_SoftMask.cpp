/*
 * Applies an ExtGState dictionary to the current colour state and runs the content of any soft
 * mask it sets. ApplyPdfExtGState hands the dictionary to ApplyExtGState, which copies blend mode,
 * alpha and overprint into the state and reports the first two to the sink. For a mask,
 * CreateSoftMask links a mask and a group and fires OnBeginMask, then Parse draws the group's form
 * inside a saved colour state, and OnEndMaskContent follows even when the drawing throws. Masks
 * and groups are held by shared pointers, so copied states refer to the same objects.
 */
#include "import/pdf/internal/CDV_PDFParser_SoftMask.h"

#include <podofo/podofo.h>

#include "import/pdf/CDV_PDFParser.h"
#include "import/pdf/CDV_PDFParser_ColorSpace.h"
#include "import/pdf/CDV_PDFParser_Text.h"
#include "import/pdf/internal/CDV_PDFParser_ColorState.h"
#include "import/pdf/internal/CDV_PDFParser_Resources.h"
#include "import/pdf/internal/CDV_PdfRequiredValues.h"
#include "import/pdf/internal/CDV_PdfStreams.h"

using namespace PoDoFo;

namespace {

// The position in this table is the value kept in m_nBlendMode and sent to the sink, so Multiply
// is 1 and Exclusion 11. Reordering changes what the sink receives, and the loop in ApplyExtGState
// counts to 12 by hand.
const char* const kBlendModes[] = {"Normal",    "Multiply",   "Screen",    "Overlay",   "Darken",     "Lighten",
                                   "ColorDodge", "ColorBurn", "HardLight", "SoftLight", "Difference", "Exclusion"};

}  // namespace

// ---------------------------------------------------------------- transparency group

CDV_PDFParser_TransparencyGroup::CDV_PDFParser_TransparencyGroup(PdfPageInterpreter* context)
    : m_pColorSpace(new CDV_PDFParser_ColorSpace(context, 2)), m_pContext(context)
{
}

CDV_PDFParser_TransparencyGroup::~CDV_PDFParser_TransparencyGroup()
{
  delete m_pColorSpace;
}

bool CDV_PDFParser_TransparencyGroup::AddChild(const std::shared_ptr<CDV_PDFParser_TransparencyGroup>& group)
{
  if (!group)
    return false;
  m_vecChildren.push_back(group);
  return true;
}

// The group keeps only a plain pointer to its mask. The mask holds the group by shared pointer, so
// a shared pointer back would make a cycle that frees neither.
bool CDV_PDFParser_TransparencyGroup::SetSoftMask(CDV_PDFParser_SoftMask* mask)
{
  if (!mask)
    return false;
  m_pSoftMask = mask;
  return true;
}

bool CDV_PDFParser_TransparencyGroup::Load(PdfObject* group, PdfVecObjects* objects)
{
  group = ResolvePdfObject(group, objects);
  if (!group || !group->IsDictionary())
    return false;
  // This changes the fill space of whichever colour state is current.
  // CDV_PDFParser_SoftMask::Parse therefore calls Save before Load, and its Restore brings the
  // outer fill space back.
  if (PdfObject* space = PdfDictKey(group, "CS"))
    if (m_pColorSpace->Parse(space, objects) && m_pContext && m_pContext->m_pColorStates)
      m_pContext->m_pColorStates->Current()->SetFillSpace(m_pColorSpace, true);
  if (PdfObject* isolated = PdfDictKey(group, "I"))
    m_bIsolated = isolated->GetBool();
  if (PdfObject* knockout = PdfDictKey(group, "K"))
    m_bKnockout = knockout->GetBool();
  if (PdfObject* kind = PdfDictKey(group, "S"); kind && kind->IsName())
    m_nTransparency = kind->GetName() == PdfName("Transparency") ? 1 : 0;
  return true;
}

// ---------------------------------------------------------------- soft mask

CDV_PDFParser_SoftMask::CDV_PDFParser_SoftMask(int32_t type, PdfPageInterpreter* owner) : m_nType(type), m_pOwner(owner)
{
}

CDV_PDFParser_SoftMask::~CDV_PDFParser_SoftMask() = default;

// Returns true on every normal path, also when there was nothing to draw, so the result does not
// tell whether the mask has content. Failures while drawing leave as exceptions.
bool CDV_PDFParser_SoftMask::Parse(PdfObject* mask, PdfVecObjects* objects)
{
  if (!m_pOwner)
    return true;
  PdfPageInterpreter& in = *m_pOwner;
  mask = ResolvePdfObject(mask, objects);
  if (!mask || !mask->IsDictionary())
    return true;
  if (PdfObject* values = ResolvePdfObject(PdfDictKey(mask, "BC"), objects); values && values->IsArray())
  {
    m_vecBackdrop.clear();
    for (const PdfObject& value : values->GetArray())
      m_vecBackdrop.push_back(RequirePdfReal(value));
  }
  PdfObject* form = PdfDictKey(mask, "G");
  // A form XObject is a stream, and PDF streams are always indirect objects, so a G that is not a
  // reference cannot name one.
  if (!form || !form->IsReference())
    return true;
  form = ResolvePdfObject(form, objects);
  if (!form || !form->IsDictionary())
    return true;
  // The group draws as a form does (its Matrix, its BBox clipping, its own resources), in a state
  // of its own: its colour space and what it sets stay inside. A mask group that sets itself
  // again finds its form in progress and stops there.
  PdfObject* group = PdfDictKey(form, "Group");
  // Set before Save, so the mark lands on the outer state and not on the one that leave drops.
  if (group)
    in.m_pColorStates->Current()->m_bHasGroup = true;
  // Refused entry returns before Save, so there is nothing to undo; leave must run only after both
  // steps have succeeded.
  if (!in.EnterNested(form))
    return true;
  in.m_pColorStates->Save();
  // Undoes Save and EnterNested in reverse order. It runs on the normal path and on an exception;
  // missing either would leave the colour stack one too deep or the form marked as in progress.
  const auto leave = [&]() {
    in.m_pColorStates->Restore();
    in.LeaveNested(form);
  };
  try
  {
    if (group && group->IsReference() && m_pGroup)
      m_pGroup->Load(group, objects);
    RunPdfFormXObject(in, form);
  }
  catch (...)
  {
    leave();
    throw;
  }
  leave();
  return true;
}

// ---------------------------------------------------------------- colour state: transparency

void CDV_PDFParser_ColorState::CopyFrom(const CDV_PDFParser_ColorState& other)
{
  // Copying a state onto itself would otherwise reset its own overprint settings below.
  if (&other == this)
    return;
  SetStrokeSpace(other.m_pStrokeSpace, true);
  SetFillSpace(other.m_pFillSpace, true);
  m_nBlendMode = other.m_nBlendMode;
  m_dStrokeAlpha = other.m_dStrokeAlpha;
  m_dFillAlpha = other.m_dFillAlpha;
  m_bSoftMask = other.m_bSoftMask;
  m_strSoftMask = other.m_strSoftMask;
  m_bHasGroup = other.m_bHasGroup;
  // The groups and the mask are shared, not duplicated: a group added through the copy also
  // becomes a child in the tree the other state sees, while each state moves its own m_pGroup.
  m_pRootGroup = other.m_pRootGroup;
  m_pSoftMask = other.m_pSoftMask;
  m_pGroup = other.m_pGroup;
  // Overprint is not taken from the other state; the copy starts with both flags off and mode 0.
  m_bStrokeOverprint = false;
  m_bFillOverprint = false;
  m_nOverprintMode = 0;
}

// Nests the new group under the current one and makes it current, so the next group goes below it.
// Without a current group nothing changes and the result is false.
bool CDV_PDFParser_ColorState::AddGroup(const std::shared_ptr<CDV_PDFParser_TransparencyGroup>& group)
{
  if (!m_pGroup)
    return false;
  m_pGroup->AddChild(group);
  m_pGroup = group;
  return true;
}

CDV_PDFParser_SoftMask* CDV_PDFParser_ColorState::CreateSoftMask(int32_t type)
{
  // Type 0 drops the mask but leaves the groups as they are.
  if (type == 0)
  {
    m_pSoftMask.reset();
    m_bSoftMask = false;
    return nullptr;
  }
  auto mask = std::make_shared<CDV_PDFParser_SoftMask>(type, m_pOwner);
  auto group = std::make_shared<CDV_PDFParser_TransparencyGroup>(m_pOwner);
  // The first group of a state becomes the root and later ones go below the current group: after
  // two calls the second group is a child of the first.
  if (m_pGroup)
    m_pGroup->AddChild(group);
  else
    m_pRootGroup = group;
  // Mask, group and state are fully linked before OnBeginMask fires, so the sink can follow them
  // from the mask it gets. The state's m_pSoftMask owns the mask; the returned pointer does not.
  group->SetSoftMask(mask.get());
  mask->m_pGroup = group;
  m_pGroup = group;
  m_bSoftMask = true;
  m_pSoftMask = mask;
  if (m_pOwner && m_pOwner->m_sink.OnBeginMask)
    m_pOwner->m_sink.OnBeginMask(m_pOwner->m_sink.m_pUser, mask.get());
  return mask.get();
}

bool CDV_PDFParser_ColorState::ApplyExtGState(PdfObject* extGState, PdfVecObjects* objects)
{
  extGState = ResolvePdfObject(extGState, objects);
  if (!extGState || !extGState->IsDictionary())
    return true;
  const PdfInterpreterSink* sink = m_pOwner ? &m_pOwner->m_sink : nullptr;
  void* user = sink ? sink->m_pUser : nullptr;
  PdfDictKey(extGState, "Type");
  PdfDictKey(extGState, "AIS");
  if (PdfObject* blend = PdfDictKey(extGState, "BM"); blend && blend->IsName())
  {
    const std::string name = blend->GetName().GetName();
    // A name outside the table leaves the former mode in place, and the sink is told that mode
    // again. Screen, for instance, sets 2.
    for (int32_t i = 0; i < 12; ++i)
      if (name == kBlendModes[i])
        m_nBlendMode = i;
    if (sink && sink->OnBlendMode)
      sink->OnBlendMode(user, m_nBlendMode);
  }
  // The two alpha keys differ only in case: CA is for strokes, ca for fills. A missing key leaves
  // its value alone.
  if (PdfObject* alpha = PdfDictKey(extGState, "CA"))
  {
    m_dStrokeAlpha = RequirePdfReal(*alpha);
    if (sink && sink->OnStrokeAlpha)
      sink->OnStrokeAlpha(user, m_dStrokeAlpha);
  }
  if (PdfObject* alpha = PdfDictKey(extGState, "ca"))
  {
    m_dFillAlpha = RequirePdfReal(*alpha);
    if (sink && sink->OnFillAlpha)
      sink->OnFillAlpha(user, m_dFillAlpha);
  }
  if (PdfObject* overprint = PdfDictKey(extGState, "OP"))
    m_bStrokeOverprint = overprint->GetBool();
  // OP alone governs both kinds of painting: OP true without op turns on the fill flag too, while
  // OP true with op false leaves fills without overprint.
  if (PdfObject* overprint = PdfDictKey(extGState, "op"))
    m_bFillOverprint = overprint->GetBool();
  else
    m_bFillOverprint = m_bStrokeOverprint;
  if (PdfObject* mode = PdfDictKey(extGState, "OPM"))
    m_nOverprintMode = RequirePdfWhole(*mode);  // saturated: a vast number does not overflow
  PdfDictKey(extGState, "SA");
  // Font: an array of a font dictionary and a size, as Tf sets them.
  if (PdfObject* font = ResolvePdfObject(PdfDictKey(extGState, "Font"), objects);
      m_pOwner && font && font->IsArray() && font->GetArray().size() >= 2 && IsPdfNumber(font->GetArray()[1]))
    SetPdfTextFont(*m_pOwner, ResolvePdfObject(&font->GetArray()[0], objects), PdfReal(font->GetArray()[1]));
  if (PdfObject* mask = PdfDictKey(extGState, "SMask"))
  {
    // None clears the mask; any other name sets none, as viewers read it. A mask dictionary may
    // be an object of its own or written into the ExtGState.
    if (mask->IsName())
    {
      if (mask->GetName() == PdfName("None"))
      {
        m_strSoftMask = "None";
        m_pSoftMask.reset();
        m_bSoftMask = false;
        if (sink && sink->OnClearMask)
          sink->OnClearMask(user);
      }
    }
    else if (PdfObject* dictionary = ResolvePdfObject(mask, objects); dictionary && dictionary->IsDictionary())
    {
      if (PdfObject* kind = PdfDictKey(dictionary, "S"); kind && kind->IsName())
      {
        const std::string name = kind->GetName().GetName();
        // Any other kind gives 0, and then neither m_strSoftMask nor the present mask is touched.
        const int32_t type = name == "Luminosity" ? 1 : name == "Alpha" ? 2 : 0;
        if (type != 0)
        {
          m_strSoftMask = name;
          if (CDV_PDFParser_SoftMask* created = CreateSoftMask(type))
          {
            // The state may be dropped while the group runs; the mask stays alive meanwhile.
            std::shared_ptr<CDV_PDFParser_SoftMask> keep = m_pSoftMask;
            // Uses only the locals sink and user, not members, because this state may be gone once
            // the group has run.
            const auto ended = [&]() {
              if (sink && sink->OnEndMaskContent)
                sink->OnEndMaskContent(user);
            };
            try
            {
              created->Parse(dictionary, objects);
            }
            catch (...)
            {
              ended();
              throw;
            }
            ended();
          }
        }
      }
    }
  }
  return true;
}

// Works on whatever state is current, so an ExtGState applied inside a mask's form changes the
// state saved for that form, not the outer one.
bool ApplyPdfExtGState(PdfPageInterpreter& interpreter, PdfObject* extGState)
{
  PdfVecObjects* objects = interpreter.m_pDocument ? &interpreter.m_pDocument->GetObjects() : nullptr;
  return interpreter.m_pColorStates->Current()->ApplyExtGState(extGState, objects);
}

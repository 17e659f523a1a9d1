/*
 * Turns a PDF form or image XObject into records and draws the forms through the interpreter's
 * sink. RunPdfFormXObject classifies the object, has the form record parse its dictionary and
 * stream, brackets the content with sink callbacks and runs the decoded bytes. Parsing pushes the
 * form's resources onto stacks shared with the interpreter, so a call of End has to follow Parse,
 * also when Parse returns false or throws. The free functions near the end offer the same steps
 * one at a time on a record the caller holds.
 */
#include "import/pdf/internal/CDV_PDFParser_Form.h"

#include <podofo/podofo.h>

#include <algorithm>
#include <cstring>
#include <memory>

#include "import/pdf/CDV_PDFParser.h"
#include "import/pdf/CDV_PDFParser_ColorSpace.h"
#include "import/pdf/internal/CDV_PDFParser_ColorState.h"
#include "import/pdf/internal/CDV_PDFParser_Image.h"
#include "import/pdf/internal/CDV_PDFParser_Resources.h"
#include "import/pdf/internal/CDV_PDFParser_SoftMask.h"
#include "import/pdf/internal/CDV_PdfStreams.h"

using namespace PoDoFo;

namespace {

// A form's BBox as viewers read it: the first four elements of an array, all numbers (more may
// follow); false otherwise.
bool FormBox(PdfObject* value, double out[4])
{
  if (!value || !value->IsArray() || value->GetArray().size() < 4)
    return false;
  for (size_t i = 0; i < 4; ++i)
  {
    // Elements before the bad one have already been written: "[0 0 100 /x]" leaves three new
    // numbers in out. Callers have to go by the result, not by the array's contents.
    if (!IsPdfNumber(value->GetArray()[i]))
      return false;
    out[i] = PdfReal(value->GetArray()[i]);
  }
  return true;
}

// A form's Matrix as viewers read it: the first six elements of an array, one that is missing or
// no number counting 0 (so "[1 0 0 1 1.0e2 5.0e1]", whose fifth element is 1.0 and sixth the
// keyword "e2", moves by 1 along x); false when the value is no array.
bool FormMatrix(PdfObject* value, double out[6])
{
  if (!value || !value->IsArray())
    return false;
  const PdfArray& array = value->GetArray();
  for (size_t i = 0; i < 6; ++i)
    out[i] = i < array.size() && IsPdfNumber(array[i]) ? PdfReal(array[i]) : 0.0;
  return true;
}

}  // namespace

// ---------------------------------------------------------------- form record

CDV_PDFParser_Form::CDV_PDFParser_Form(PdfPageInterpreter* owner) : m_pOwner(owner) {}

// Frees memory but pops nothing from the interpreter's resource stacks; End has to run before the
// record goes.
CDV_PDFParser_Form::~CDV_PDFParser_Form()
{
  Clear();
}

void CDV_PDFParser_Form::Clear()
{
  // The pointers are nulled and the map emptied because the destructor calls this again after an
  // explicit Clear, and a second pass must find nothing to delete.
  delete[] m_pMatrix;
  m_pMatrix = nullptr;
  delete[] m_pContent;
  m_pContent = nullptr;
  m_nContentLength = 0;
  for (auto& [name, space] : m_mapColorSpaces)
    delete space;
  m_mapColorSpaces.clear();
}

// Fills the record from the dictionary and the decoded stream. The result is false without an
// owner, for a group that does not load, for a bad BBox, or for content that is missing, empty,
// undecodable or too long. The content comes last, so resources may already be pushed when it
// fails.
bool CDV_PDFParser_Form::Parse(PdfObject* stream, PdfObject* dictionary, PdfVecObjects* objects)
{
  if (!m_pOwner)
    return false;
  PdfPageInterpreter& in = *m_pOwner;
  in.m_pColorStates->Current();
  m_pResources = nullptr;
  m_pXObjects = nullptr;
  if (PdfObject* type = PdfDictKey(dictionary, "FormType"))
  {
    if (!IsPdfNumber(*type))
      PODOFO_RAISE_ERROR(ePdfError_InvalidDataType);
    m_nFormType = PdfWhole(*type);
  }
  // m_bHasGroup records just that the key is there. A group record is loaded and added to the
  // current color state when the value is a reference to a dictionary, and one that fails to load
  // fails the whole form.
  if (PdfObject* group = PdfDictKey(dictionary, "Group"))
  {
    m_bHasGroup = true;
    if (group->IsReference())
    {
      PdfObject* target = ResolvePdfObject(group, objects);
      if (target && target->IsDictionary())
      {
        auto record = std::make_shared<CDV_PDFParser_TransparencyGroup>(&in);
        if (!record->Load(target, objects))
          return false;
        in.m_pColorStates->Current()->AddGroup(record);
      }
    }
  }
  // Viewers draw no form without a box of four numbers.
  m_bHasBBox = FormBox(ResolvePdfObject(PdfDictKey(dictionary, "BBox"), objects), m_bbox);
  if (!m_bHasBBox)
    return false;
  double m[6];
  if (FormMatrix(ResolvePdfObject(PdfDictKey(dictionary, "Matrix"), objects), m))
  {
    delete[] m_pMatrix;
    // The six numbers become a row-major 3x3 matrix with the translation in the last row: [2 0 0 2
    // 10 5] is stored as 2 0 0, 0 2 0, 10 5 1. RunPdfFormXObject picks them out again at indexes
    // 0, 1, 3, 4, 6 and 7.
    m_pMatrix = new double[9]{m[0], m[1], 0.0, m[2], m[3], 0.0, m[4], m[5], 1.0};
  }
  PdfObject* referenced = nullptr;
  if (PdfObject* resources = PdfDictKey(dictionary, "Resources"))
  {
    if (resources->IsReference())
    {
      PdfObject* target = ResolvePdfObject(resources, objects);
      if (target && target->IsDictionary())
      {
        const size_t before = in.m_pResources->m_vecResources.size();
        in.m_pResources->PushResources(target);
        // The flag follows the stack's growth rather than the call, so End pops nothing if
        // PushResources added no entry; otherwise it would remove the entry of an enclosing
        // content stream.
        m_bPushedResources = in.m_pResources->m_vecResources.size() > before;
        referenced = target;
      }
    }
    else if (resources->IsDictionary())
    {
      // Each category written in place or by reference.
      auto push = [&](const char* key, void (CDV_PDFParser_Resources::*pushTo)(PdfObject*), bool& flag) {
        PdfObject* sub = ResolvePdfObject(PdfDictKey(resources, key), objects);
        if (!sub || !sub->IsDictionary())
          return sub;
        (in.m_pResources->*pushTo)(sub);
        // Set after the push, so a category that is absent or no dictionary stays unflagged and
        // End leaves its stack alone.
        flag = true;
        return sub;
      };
      PdfObject* xobjects = push("XObject", &CDV_PDFParser_Resources::PushXObjects, m_bPushedXObjects);
      if (m_bPushedXObjects)
        m_pXObjects = xobjects;
      push("ExtGState", &CDV_PDFParser_Resources::PushExtGStates, m_bPushedExtGStates);
      push("Font", &CDV_PDFParser_Resources::PushFonts, m_bPushedFonts);
      push("Shading", &CDV_PDFParser_Resources::PushShadings, m_bPushedShadings);
    }
  }
  std::string content;
  // The INT32_MAX bound keeps the size within m_nContentLength, which is 32 bits wide. The copy
  // below gets no terminating zero, so readers need that length.
  if (!stream || !stream->HasStream() || !DecodePdfStream(stream, content, in.m_limits.m_nMaxStreamBytes, &in) ||
      content.empty() || content.size() > static_cast<size_t>(INT32_MAX))
    return false;
  delete[] m_pContent;
  m_pContent = new char[content.size()];
  std::memcpy(m_pContent, content.data(), content.size());
  m_nContentLength = static_cast<int32_t>(content.size());
  // Assigned after the last check, so a failed Parse leaves m_pResources null. It also stays null
  // when the resources are written in place.
  m_pResources = referenced;
  return true;
}

void CDV_PDFParser_Form::End()
{
  if (!m_pOwner || !m_pOwner->m_pResources)
    return;
  CDV_PDFParser_Resources& r = *m_pOwner->m_pResources;
  // Each pop answers a push that Parse flagged. Clearing the flags afterwards makes a second End
  // harmless.
  if (m_bPushedXObjects)
    r.PopXObjects();
  if (m_bPushedExtGStates)
    r.PopExtGStates();
  if (m_bPushedFonts)
    r.PopFonts();
  if (m_bPushedShadings)
    r.PopShadings();
  if (m_bPushedResources)
    r.PopResources();
  m_bPushedXObjects = m_bPushedExtGStates = m_bPushedFonts = m_bPushedShadings = m_bPushedResources = false;
}

// ---------------------------------------------------------------- XObject classifier

CDV_PDFParser_XObjectPair::~CDV_PDFParser_XObjectPair()
{
  delete m_pImage;
  delete m_pForm;
}

CDV_PDFParser_XObject::CDV_PDFParser_XObject(PdfPageInterpreter* context)
    : m_pContext(context), m_pColorSpace(new CDV_PDFParser_ColorSpace(context, 2))
{
}

CDV_PDFParser_XObject::~CDV_PDFParser_XObject()
{
  delete m_pColorSpace;
}

// True means just that the object is a dictionary. For another Subtype m_nKind stays 0 and the
// pair is untouched, so callers must also test the pair's pointers.
bool CDV_PDFParser_XObject::Classify(PdfObject* xobject, PdfVecObjects* objects, CDV_PDFParser_XObjectPair& pair)
{
  xobject = ResolvePdfObject(xobject, objects);
  if (!xobject || !xobject->IsDictionary())
    return false;
  std::string type, subtype;
  if (PdfObject* value = PdfDictKey(xobject, "Type"))
    type = value->GetName().GetName();
  if (PdfObject* value = PdfDictKey(xobject, "Subtype"))
    subtype = value->GetName().GetName();
  PdfObject* resources = PdfDictKey(xobject, "Resources");
  m_nIsXObject = type == "XObject" ? 1 : 0;
  m_nKind = 0;
  if (subtype == "Image")
  {
    m_nKind = 1;
    delete pair.m_pImage;
    pair.m_pImage = new CDV_PDFParser_Image(m_pContext);
  }
  else if (subtype == "Form" || (subtype.empty() && m_bAppearance && xobject->HasStream()))
  {
    m_nKind = 2;
    delete pair.m_pForm;
    pair.m_pForm = new CDV_PDFParser_Form(m_pContext);
    if (resources && resources->IsDictionary())
    {
      pair.m_pForm->m_pInlineResources = resources;
      PdfObject* spaces = PdfDictKey(resources, "ColorSpace");
      // Color spaces are parsed here when the in-place dictionary holds exactly one; with two or
      // more, m_mapColorSpaces stays empty.
      if (spaces && spaces->IsDictionary() && spaces->GetDictionary().GetKeys().size() == 1)
      {
        const auto& entry = *spaces->GetDictionary().GetKeys().begin();
        auto* space = new CDV_PDFParser_ColorSpace(m_pContext, 2);
        CDV_PDFParser_ColorSpace*& slot = pair.m_pForm->m_mapColorSpaces[entry.first.GetName()];
        delete slot;
        // The map owns the space before Parse runs, so an exception there does not leak it.
        slot = space;
        space->Parse(entry.second, objects);
      }
    }
  }
  return true;
}

// ---------------------------------------------------------------- the generator-side names

void InitPdfFormXObjectRecord(CDV_PdfFormXObjectRecord& record, PdfPageInterpreter* owner)
{
  // Clear frees the buffers and color spaces of earlier use, so the record must be a constructed
  // one. The flags are reset further down without popping, hence End belongs before this call.
  record.Clear();
  record.m_pOwner = owner;
  record.m_nFormType = 1;
  for (double& v : record.m_bbox)
    v = 0.0;
  record.m_bHasBBox = false;
  record.m_bHasGroup = false;
  record.m_pResources = nullptr;
  record.m_pXObjects = nullptr;
  record.m_pInlineResources = nullptr;
  record.m_bPushedXObjects = record.m_bPushedExtGStates = record.m_bPushedFonts = record.m_bPushedShadings = false;
  record.m_bPushedResources = false;
}

bool ClassifyPdfXObject(PdfObject* xobject, PdfVecObjects* objects, CDV_PDFParser_XObjectPair& pair)
{
  // The form or image is created with a null interpreter, and Parse on such a form returns false
  // until m_pOwner is set.
  CDV_PDFParser_XObject classifier(nullptr);
  return classifier.Classify(xobject, objects, pair);
}

bool LoadPdfFormXObject(CDV_PdfFormXObjectRecord& record, PdfObject* stream, PdfVecObjects* objects)
{
  PdfObject* dictionary = ResolvePdfObject(stream, objects);
  // One object serves as both arguments, since a PoDoFo stream object carries its own dictionary.
  // PopPdfFormXObjectResources is due afterwards whatever the result.
  return record.Parse(dictionary, dictionary, objects);
}

void PopPdfFormXObjectResources(CDV_PdfFormXObjectRecord& record)
{
  record.End();
}

void FreePdfFormXObjectRecord(CDV_PdfFormXObjectRecord& record)
{
  record.Clear();
}

// ---------------------------------------------------------------- interpreter hand-over

const std::map<std::string, CDV_PDFParser_ColorSpace*>* GetPdfFormColorSpaces(const CDV_PDFParser_Form* form)
{
  // The map still belongs to the form: the pointer lasts as long as the form, and Clear deletes
  // the spaces in it.
  return form ? &form->m_mapColorSpaces : nullptr;
}

bool RunPdfFormXObject(PdfPageInterpreter& interpreter, PdfObject* form, bool appearance)
{
  PdfVecObjects* objects = interpreter.GetObjects();
  CDV_PDFParser_XObjectPair pair;
  CDV_PDFParser_XObject classifier(&interpreter);
  classifier.m_bAppearance = appearance;
  if (!classifier.Classify(form, objects, pair) || !pair.m_pForm)
    return false;
  CDV_PDFParser_Form& record = *pair.m_pForm;
  bool parsed = false;
  try
  {
    parsed = record.Parse(ResolvePdfObject(form, objects), ResolvePdfObject(form, objects), objects);
  }
  catch (...)
  {
    // The exception may come after some resources were pushed, so they are popped before it
    // travels on.
    record.End();
    throw;
  }
  if (parsed)
  {
    // The form's Matrix maps form space into the space of the Do, and its BBox clips what it
    // draws (in form space).
    // The path the form was drawn in the middle of waits: the box's clip starts a path of its own.
    const PdfInterpreterSink& k = interpreter.m_sink;
    if (k.OnBeginStream)
      k.OnBeginStream(k.m_pUser);
    if (k.OnSaveState)
      k.OnSaveState(k.m_pUser);
    // The matrix goes before the box because the box is given in form space. Saving the state
    // first confines both to this form.
    if (record.m_pMatrix && k.OnConcatMatrix)
    {
      const double* m = record.m_pMatrix;
      k.OnConcatMatrix(k.m_pUser, m[0], m[1], m[3], m[4], m[6], m[7]);
    }
    // All three callbacks are required together, as a rectangle without its clip and path end
    // would be left over as an open path.
    if (record.m_bHasBBox && k.OnRectangle && k.OnClip && k.OnEndPath)
    {
      const double* b = record.m_bbox;
      // The corners may come in either order: [100 200 0 50] gives left 0, bottom 50, width 100
      // and height 150.
      const double left = std::min(b[0], b[2]), bottom = std::min(b[1], b[3]);
      k.OnRectangle(k.m_pUser, left, bottom, std::max(b[0], b[2]) - left, std::max(b[1], b[3]) - bottom);
      k.OnClip(k.m_pUser);
      k.OnEndPath(k.m_pUser);
    }
    PdfOffsetRecord offsets;
    offsets.m_pForm = &record;
    try
    {
      RunPdfContentBytes(interpreter, std::string(record.m_pContent, static_cast<size_t>(record.m_nContentLength)),
                         offsets);
    }
    catch (...)
    {
      // Same unwinding as the normal way out, in reverse order of the opening calls, so the sink's
      // saved states and streams stay balanced when the content throws.
      if (k.OnRestoreState)
        k.OnRestoreState(k.m_pUser);
      if (k.OnEndStream)
        k.OnEndStream(k.m_pUser);
      record.End();
      throw;
    }
    if (k.OnRestoreState)
      k.OnRestoreState(k.m_pUser);
    if (k.OnEndStream)
      k.OnEndStream(k.m_pUser);
  }
  // Also reached when Parse returned false, to pop what it pushed before failing.
  record.End();
  return parsed;
}

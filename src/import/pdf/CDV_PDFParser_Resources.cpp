/*
 * Finds the PDF object behind a resource name used in page content. It keeps a stack of whole
 * Resources dictionaries plus separate stacks for shadings, graphics states, XObjects and fonts,
 * and a lookup tries the separate stack first where there is one. Searches run from the top down,
 * so what was pushed last hides the same name further down. The stacks hold plain pointers that
 * this class does not delete, so the PoDoFo objects must stay alive while they are on them. A
 * found entry is returned as stored, possibly still a reference for the caller to resolve.
 */
#include "import/pdf/internal/CDV_PDFParser_Resources.h"

#include <podofo/podofo.h>

#include <algorithm>

#include "import/pdf/internal/CDV_PdfStreams.h"

using namespace PoDoFo;

namespace {

// The object a reference names, or the object itself; null when it does not resolve.

PdfObject* KeyOf(PdfObject* dictionary, const std::string& name)
{
  // Null is a normal input: the category stacks may hold null entries and Category returns null
  // for a missing category. Both count as name not found.
  if (!dictionary || !dictionary->IsDictionary())
    return nullptr;
  return dictionary->GetDictionary().GetKey(PdfName(name));
}

// Searches a stack of category dictionaries from the top.
PdfObject* FindInStack(const std::vector<PdfObject*>& stack, const std::string& name)
{
  for (auto it = stack.rbegin(); it != stack.rend(); ++it)
    if (PdfObject* entry = KeyOf(*it, name))
      return entry;
  return nullptr;
}

// The category sub-dictionary of a Resources dictionary: inline, or (with `followReference`)
// through a reference to a dictionary.
PdfObject* Category(PdfObject* resources, const char* key, PdfVecObjects* objects, bool followReference)
{
  PdfObject* sub = KeyOf(resources, key);
  if (!sub)
    return nullptr;
  if (sub->IsReference())
  {
    // A category that may not be followed counts as absent, and FindInResources goes on with the
    // next dictionary down.
    if (!followReference)
      return nullptr;
    sub = ResolvePdfObject(sub, objects);
  }
  return sub && sub->IsDictionary() ? sub : nullptr;
}

PdfObject* FindInResources(const std::vector<PdfObject*>& resources, const char* key, const std::string& name,
                           PdfVecObjects* objects, bool followReference)
{
  for (auto it = resources.rbegin(); it != resources.rend(); ++it)
    if (PdfObject* entry = KeyOf(Category(*it, key, objects, followReference), name))
      return entry;
  return nullptr;
}

void PopBack(std::vector<PdfObject*>& stack)
{
  if (!stack.empty())
    stack.pop_back();
}

}  // namespace

CDV_PDFParser_Resources::CDV_PDFParser_Resources(PdfPageInterpreter* owner) : m_pOwner(owner) {}

CDV_PDFParser_Resources::~CDV_PDFParser_Resources() = default;

void CDV_PDFParser_Resources::PushResources(PdfObject* resources)
{
  if (!resources || !resources->IsDictionary())
    return;
  // A dictionary already on the stack keeps its place: pushing it again neither moves it to the
  // top nor adds to the depth.
  if (std::find(m_vecResources.begin(), m_vecResources.end(), resources) != m_vecResources.end())
    return;
  m_vecResources.push_back(resources);
}

void CDV_PDFParser_Resources::PopResources()
{
  // The bottom dictionary is never popped, so its names stay reachable.
  if (m_vecResources.size() > 1)
    m_vecResources.pop_back();
}

// The pointer goes in unchecked, null included, so that each push leaves an entry for its pop; the
// search passes over a null entry.
void CDV_PDFParser_Resources::PushShadings(PdfObject* dictionary) { m_vecShadings.push_back(dictionary); }
void CDV_PDFParser_Resources::PushExtGStates(PdfObject* dictionary) { m_vecExtGStates.push_back(dictionary); }
void CDV_PDFParser_Resources::PushXObjects(PdfObject* dictionary) { m_vecXObjects.push_back(dictionary); }
void CDV_PDFParser_Resources::PushFonts(PdfObject* dictionary) { m_vecFonts.push_back(dictionary); }
void CDV_PDFParser_Resources::PopShadings() { PopBack(m_vecShadings); }
void CDV_PDFParser_Resources::PopExtGStates() { PopBack(m_vecExtGStates); }
void CDV_PDFParser_Resources::PopXObjects() { PopBack(m_vecXObjects); }
void CDV_PDFParser_Resources::PopFonts() { PopBack(m_vecFonts); }

PdfObject* CDV_PDFParser_Resources::FindShading(const std::string& name, PdfVecObjects* objects)
{
  if (PdfObject* entry = FindInStack(m_vecShadings, name))
    return entry;
  return FindInResources(m_vecResources, "Shading", name, objects, true);
}

PdfObject* CDV_PDFParser_Resources::FindExtGState(const std::string& name, PdfVecObjects* objects)
{
  if (PdfObject* entry = FindInStack(m_vecExtGStates, name))
    return entry;
  // With false, only an ExtGState category written inline in the Resources dictionary is searched.
  return FindInResources(m_vecResources, "ExtGState", name, objects, false);
}

PdfObject* CDV_PDFParser_Resources::FindXObject(const std::string& name, PdfVecObjects* objects)
{
  if (PdfObject* entry = FindInStack(m_vecXObjects, name))
    return entry;
  return FindInResources(m_vecResources, "XObject", name, objects, true);
}

PdfObject* CDV_PDFParser_Resources::FindFont(const std::string& name, PdfVecObjects* objects)
{
  if (PdfObject* entry = FindInStack(m_vecFonts, name))
    return entry;
  return FindInResources(m_vecResources, "Font", name, objects, true);
}

// Colour spaces, patterns and properties have no separate stack; they come from the Resources
// dictionaries alone.
PdfObject* CDV_PDFParser_Resources::FindColorSpace(const std::string& name, PdfVecObjects* objects)
{
  return FindInResources(m_vecResources, "ColorSpace", name, objects, true);
}

PdfObject* CDV_PDFParser_Resources::FindPattern(const std::string& name, PdfVecObjects* objects)
{
  return FindInResources(m_vecResources, "Pattern", name, objects, true);
}

PdfObject* CDV_PDFParser_Resources::FindProperties(const std::string& name, PdfVecObjects* objects)
{
  return FindInResources(m_vecResources, "Properties", name, objects, true);
}

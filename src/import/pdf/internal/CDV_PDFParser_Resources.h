// The resource stacks of the PDF interpreter: the Resources dictionaries in force (the page's
// at the bottom, then those of forms whose Resources is a reference) and four stacks of
// sub-dictionaries pushed by inline form Resources, soft-mask groups and the XObject dispatch.
// Lookups run from the top down; the first dictionary holding the name wins. The dictionaries
// belong to the PDF document.
#pragma once

#include <string>
#include <vector>

namespace PoDoFo {
class PdfObject;
class PdfVecObjects;
}  // namespace PoDoFo

struct PdfPageInterpreter;

class CDV_PDFParser_Resources
{
public:
  explicit CDV_PDFParser_Resources(PdfPageInterpreter* owner);
  ~CDV_PDFParser_Resources();

  // Appends a Resources dictionary unless it is null, already held, or not a dictionary.
  void PushResources(PoDoFo::PdfObject* resources);
  void PopResources();
  void PushShadings(PoDoFo::PdfObject* dictionary);
  void PushExtGStates(PoDoFo::PdfObject* dictionary);
  void PushXObjects(PoDoFo::PdfObject* dictionary);
  void PushFonts(PoDoFo::PdfObject* dictionary);
  void PopShadings();
  void PopExtGStates();
  void PopXObjects();
  void PopFonts();

  // The entry as stored (possibly a reference), or null. `objects` resolves references.
  PoDoFo::PdfObject* FindShading(const std::string& name, PoDoFo::PdfVecObjects* objects);
  PoDoFo::PdfObject* FindExtGState(const std::string& name, PoDoFo::PdfVecObjects* objects);
  PoDoFo::PdfObject* FindXObject(const std::string& name, PoDoFo::PdfVecObjects* objects);
  PoDoFo::PdfObject* FindFont(const std::string& name, PoDoFo::PdfVecObjects* objects);
  // Searched in the Resources dictionaries only.
  PoDoFo::PdfObject* FindColorSpace(const std::string& name, PoDoFo::PdfVecObjects* objects);
  PoDoFo::PdfObject* FindPattern(const std::string& name, PoDoFo::PdfVecObjects* objects);
  // The property lists of marked content (/Properties).
  PoDoFo::PdfObject* FindProperties(const std::string& name, PoDoFo::PdfVecObjects* objects);

  std::vector<PoDoFo::PdfObject*> m_vecResources;
  std::vector<PoDoFo::PdfObject*> m_vecShadings;
  std::vector<PoDoFo::PdfObject*> m_vecExtGStates;
  std::vector<PoDoFo::PdfObject*> m_vecXObjects;
  std::vector<PoDoFo::PdfObject*> m_vecFonts;
  PdfPageInterpreter* m_pOwner = nullptr;  // not owned
};

// The same record under the name the DXF/PDF reader notes use.
using PdfResourceStacks = CDV_PDFParser_Resources;

// Optional content (the layers of a document): which content the document's default
// configuration hides. Content marked with a hidden group ("/OC /name BDC ... EMC"), and an
// XObject or annotation whose /OC is hidden, draw nothing, as viewers leave them out.
#pragma once

#include <set>

namespace PoDoFo {
class PdfObject;
class PdfVecObjects;
}  // namespace PoDoFo

class CDV_PdfOptionalContent
{
public:
  // Reads the default configuration (/OCProperties /D: /BaseState, /ON and /OFF) of the
  // catalog; a document without one hides nothing.
  void Load(PoDoFo::PdfObject* catalog, PoDoFo::PdfVecObjects* objects);
  // Whether an optional content group or membership dictionary (/OCMD with /OCGs and /P) is
  // hidden. Anything else (null, another type) is not.
  bool IsHidden(PoDoFo::PdfObject* content, PoDoFo::PdfVecObjects* objects) const;

private:
  bool IsGroupVisible(const PoDoFo::PdfObject* group) const;

  bool m_bBaseOff = false;
  std::set<const PoDoFo::PdfObject*> m_on;
  std::set<const PoDoFo::PdfObject*> m_off;
};

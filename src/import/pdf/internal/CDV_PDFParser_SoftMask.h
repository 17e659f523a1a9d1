// Soft masks and transparency groups of the PDF interpreter. An ExtGState's SMask makes a soft
// mask whose group content runs at once, so that everything drawn meanwhile belongs to the mask;
// groups form a tree through their child lists and each may be linked with one soft mask.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace PoDoFo {
class PdfObject;
class PdfVecObjects;
}  // namespace PoDoFo

struct PdfPageInterpreter;
class CDV_PDFParser_ColorSpace;
class CDV_PDFParser_SoftMask;

class CDV_PDFParser_TransparencyGroup
{
public:
  explicit CDV_PDFParser_TransparencyGroup(PdfPageInterpreter* context);
  ~CDV_PDFParser_TransparencyGroup();
  CDV_PDFParser_TransparencyGroup(const CDV_PDFParser_TransparencyGroup&) = delete;
  CDV_PDFParser_TransparencyGroup& operator=(const CDV_PDFParser_TransparencyGroup&) = delete;

  // Appends a child; false for null.
  bool AddChild(const std::shared_ptr<CDV_PDFParser_TransparencyGroup>& group);
  // Links the group and the soft mask both ways; false for null.
  bool SetSoftMask(CDV_PDFParser_SoftMask* mask);
  // Reads a Group dictionary (CS, I, K, S); its CS becomes the current fill space by copy.
  // False when the object holds no dictionary.
  bool Load(PoDoFo::PdfObject* group, PoDoFo::PdfVecObjects* objects);

  std::vector<std::shared_ptr<CDV_PDFParser_TransparencyGroup>> m_vecChildren;
  CDV_PDFParser_ColorSpace* m_pColorSpace = nullptr;  // owned, non-stroking
  bool m_bIsolated = false;
  bool m_bKnockout = false;
  int32_t m_nTransparency = 0;
  PdfPageInterpreter* m_pContext = nullptr;
  CDV_PDFParser_SoftMask* m_pSoftMask = nullptr;  // not owned: the mask owns its group
};

class CDV_PDFParser_SoftMask
{
public:
  CDV_PDFParser_SoftMask(int32_t type, PdfPageInterpreter* owner);
  ~CDV_PDFParser_SoftMask();
  CDV_PDFParser_SoftMask(const CDV_PDFParser_SoftMask&) = delete;
  CDV_PDFParser_SoftMask& operator=(const CDV_PDFParser_SoftMask&) = delete;

  // Reads BC and the group form G and draws G as a form (its Matrix, BBox and resources) between
  // a save and a restore of the colour state. True (missing entries are skipped); a G that is
  // already running, or nesting past the limit, is not run again.
  bool Parse(PoDoFo::PdfObject* mask, PoDoFo::PdfVecObjects* objects);

  std::vector<double> m_vecBackdrop;
  int32_t m_nType = 0;  // 1 luminosity, 2 alpha
  std::shared_ptr<CDV_PDFParser_TransparencyGroup> m_pGroup;
  PdfPageInterpreter* m_pOwner = nullptr;
};

// The colour states of the PDF interpreter: the stroke and fill colour spaces of every saved
// graphics state. q pushes a deep copy of the current state, Q drops it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace PoDoFo {
class PdfObject;
class PdfVecObjects;
}  // namespace PoDoFo

struct PdfPageInterpreter;
class CDV_PDFParser_ColorSpace;
class CDV_PDFParser_SoftMask;
class CDV_PDFParser_TransparencyGroup;

class CDV_PDFParser_ColorState
{
public:
  ~CDV_PDFParser_ColorState();

  // Installs a space (the state owns it), replacing the previous one. With `copy` the state
  // keeps a copy and the caller keeps `space`.
  void SetStrokeSpace(CDV_PDFParser_ColorSpace* space, bool copy);
  void SetFillSpace(CDV_PDFParser_ColorSpace* space, bool copy);

  CDV_PDFParser_ColorSpace* m_pStrokeSpace = nullptr;  // owned
  CDV_PDFParser_ColorSpace* m_pFillSpace = nullptr;    // owned
  PdfPageInterpreter* m_pOwner = nullptr;

  // Transparency: blend mode, constant alphas, overprint and the soft mask with its groups.
  // Groups and soft masks are shared with the states saved from this one and released with
  // the last state that holds them.
  // Copies the spaces (own copies), the blend mode, the alphas, the soft-mask settings and the
  // group pointers; overprint starts over.
  void CopyFrom(const CDV_PDFParser_ColorState& other);
  // Makes `group` a child of the current group and the current group; false without one.
  bool AddGroup(const std::shared_ptr<CDV_PDFParser_TransparencyGroup>& group);
  // gs: reads BM, CA, ca, OP, op, OPM and SMask. True.
  bool ApplyExtGState(PoDoFo::PdfObject* extGState, PoDoFo::PdfVecObjects* objects);
  // A new soft mask of the type (1 luminosity, 2 alpha) announced to the sink; type 0 clears.
  CDV_PDFParser_SoftMask* CreateSoftMask(int32_t type);

  std::shared_ptr<CDV_PDFParser_TransparencyGroup> m_pRootGroup;
  std::shared_ptr<CDV_PDFParser_SoftMask> m_pSoftMask;
  std::shared_ptr<CDV_PDFParser_TransparencyGroup> m_pGroup;
  int32_t m_nBlendMode = 0;
  double m_dStrokeAlpha = 1.0;
  double m_dFillAlpha = 1.0;
  bool m_bStrokeOverprint = false;
  bool m_bFillOverprint = false;
  int64_t m_nOverprintMode = 0;
  bool m_bSoftMask = false;
  std::string m_strSoftMask;
  bool m_bHasGroup = false;
};

class CDV_PDFParser_ColorStateStack
{
public:
  explicit CDV_PDFParser_ColorStateStack(PdfPageInterpreter* owner);
  ~CDV_PDFParser_ColorStateStack();

  // The current state; one is made when the stack is empty.
  CDV_PDFParser_ColorState* Current();
  void Save();
  // Drops the current state unless it is the last one.
  void Restore();

  std::vector<CDV_PDFParser_ColorState*> m_vecStates;  // owned
  PdfPageInterpreter* m_pOwner = nullptr;
};

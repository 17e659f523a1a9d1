// The colour states of the PDF interpreter: the stroke and fill colour spaces of every saved
// graphics state. q pushes a deep copy of the current state, Q drops it.
#pragma once

#include <cstdint>
#include <vector>

struct PdfPageInterpreter;
class CDV_PDFParser_ColorSpace;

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

/*
 * Keeps the stroke and fill colour spaces of nested graphics states on a stack. Save pushes a copy
 * of the current state, and Restore pops it, signalling the end of a soft mask that the state
 * below does not share. Both setters go through one helper that frees the space it replaces.
 */
#include "import/pdf/internal/CDV_PDFParser_ColorState.h"

#include "import/pdf/CDV_PDFParser.h"
#include "import/pdf/CDV_PDFParser_ColorSpace.h"
#include "import/pdf/internal/CDV_PDFParser_SoftMask.h"

namespace {

void Install(CDV_PDFParser_ColorSpace*& slot, CDV_PDFParser_ColorSpace* space, bool copy, PdfPageInterpreter* owner,
             int32_t which)
{
  if (copy && space)
  {
    auto* mine = new CDV_PDFParser_ColorSpace(owner, which);
    mine->CopyFrom(*space);
    space = mine;
  }
  // Installing the space already in the slot must not free it, or the slot would dangle.
  if (slot != space)
    delete slot;
  slot = space;
}

}  // namespace

CDV_PDFParser_ColorState::~CDV_PDFParser_ColorState()
{
  delete m_pStrokeSpace;
  delete m_pFillSpace;
}

void CDV_PDFParser_ColorState::SetStrokeSpace(CDV_PDFParser_ColorSpace* space, bool copy)
{
  Install(m_pStrokeSpace, space, copy, m_pOwner, 1);
}

void CDV_PDFParser_ColorState::SetFillSpace(CDV_PDFParser_ColorSpace* space, bool copy)
{
  Install(m_pFillSpace, space, copy, m_pOwner, 2);
}

CDV_PDFParser_ColorStateStack::CDV_PDFParser_ColorStateStack(PdfPageInterpreter* owner) : m_pOwner(owner) {}

CDV_PDFParser_ColorStateStack::~CDV_PDFParser_ColorStateStack()
{
  for (CDV_PDFParser_ColorState* state : m_vecStates)
    delete state;
}

CDV_PDFParser_ColorState* CDV_PDFParser_ColorStateStack::Current()
{
  if (m_vecStates.empty())
  {
    auto* state = new CDV_PDFParser_ColorState();
    state->m_pOwner = m_pOwner;
    m_vecStates.push_back(state);
  }
  return m_vecStates.back();
}

void CDV_PDFParser_ColorStateStack::Save()
{
  // On an empty stack Current pushes the first state, so Save leaves two and the matching Restore
  // has one to drop.
  CDV_PDFParser_ColorState* current = Current();
  auto* copy = new CDV_PDFParser_ColorState();
  copy->m_pOwner = m_pOwner;
  copy->CopyFrom(*current);
  m_vecStates.push_back(copy);
}

void CDV_PDFParser_ColorStateStack::Restore()
{
  // A Q without its q keeps the bottom state.
  if (m_vecStates.size() < 2)
    return;
  CDV_PDFParser_ColorState* removed = m_vecStates.back();
  m_vecStates.pop_back();
  // Dropping the state that holds a soft mask ends that mask.
  if (removed->m_pSoftMask && removed->m_pSoftMask != m_vecStates.back()->m_pSoftMask && m_pOwner &&
      m_pOwner->m_sink.OnEndMask)
    m_pOwner->m_sink.OnEndMask(m_pOwner->m_sink.m_pUser);
  delete removed;
}

// The base of every tool of the mat view. The mat view holds one tool object per kind, keeps a
// pointer to the current one and hands it every pointer, key, modifier and editing event that
// reaches the mat. Every operation here does nothing and answers "not handled"; the tools give
// them behaviour.
//
// Pointer operations receive client pixels (the mat view's scroll position subtracted), the
// modifier word and the same point as doubles; the mat view's ViewToDesign converts them.
#pragma once

#include <cstdint>

class CDV_DrawContext;
class CDV_VrimControlMatUI;
struct CDV_KeyEvent;

class CDV_VrimToolUI
{
public:
  CDV_VrimToolUI(CDV_VrimControlMatUI* matView, int32_t kind) : m_pMatView(matView), m_nKind(kind) {}
  virtual ~CDV_VrimToolUI() = default;
  CDV_VrimToolUI(const CDV_VrimToolUI&) = delete;
  CDV_VrimToolUI& operator=(const CDV_VrimToolUI&) = delete;

  virtual void EndEdit() {}
  virtual void OnOptionsChanged() {}
  virtual void OnViewRedrawn() {}
  virtual bool OnMouseDown(int64_t x, int64_t y, uint64_t modifiers, double fx, double fy);
  virtual bool OnMouseUp(int64_t x, int64_t y, uint64_t modifiers, double fx, double fy);
  virtual bool OnMouseMove(int64_t x, int64_t y, uint64_t modifiers, double fx, double fy);
  virtual bool OnContextClick(int64_t x, int64_t y, uint64_t modifiers, double fx, double fy);
  virtual bool OnDoubleClick(int64_t x, int64_t y, uint64_t modifiers, double fx, double fy);
  virtual bool OnModifiersChanged(uint64_t modifiers);
  virtual bool OnCharacter(const CDV_KeyEvent& event);
  virtual bool OnEnterKey() { return false; }
  virtual bool OnReturnKey() { return false; }
  virtual bool OnEscapeKey() { return false; }
  virtual bool OnForwardDeleteKey() { return false; }
  virtual bool OnDeleteKey() { return OnForwardDeleteKey(); }
  virtual bool OnTabKey(uint64_t modifiers);
  virtual bool OnLeftArrowKey() { return false; }
  virtual bool OnRightArrowKey() { return false; }
  virtual bool OnUpArrowKey() { return false; }
  virtual bool OnDownArrowKey() { return false; }
  virtual bool SelectAll() { return false; }
  virtual void Suspend() {}
  virtual void Resume() {}
  virtual void OnLastRelease() {}
  virtual void EndTemporary() { m_nState = 0; }
  virtual void OnUndo() {}
  virtual void OnRedo() {}
  virtual bool Copy() { return false; }
  virtual bool Paste() { return false; }
  virtual void Retain() { ++m_nRefCount; }
  virtual void Release();
  // The tool's feedback over the scratch copy of the scene (nothing by default).
  virtual void DrawOverlay(CDV_DrawContext* context) { (void)context; }

  // The names the mat view's callers also use.
  void FinishEdit() { EndEdit(); }
  void Deactivate() { Suspend(); }
  void Activate() { Resume(); }
  void ResetState() { EndTemporary(); }

  int32_t GetKind() const { return m_nKind; }
  int64_t GetRefCount() const { return m_nRefCount; }
  CDV_VrimControlMatUI* GetMatView() const { return m_pMatView; }

  int64_t m_nState = 0;

protected:
  CDV_VrimControlMatUI* m_pMatView;  // not owned
  int64_t m_nRefCount = 0;
  int32_t m_nKind;
};

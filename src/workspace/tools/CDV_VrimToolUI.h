// The base of every tool of the mat view. The mat view holds one tool object per kind (0 to 31),
// keeps a pointer to the current one and hands it every pointer, key, modifier and editing event
// that reaches the mat; a tool turns them into edits of the current page, each one undo step,
// and into feedback on the mat view's overlay.
//
// Pointer operations receive client pixels (the mat view's scroll position subtracted), the
// modifier word and the same point as doubles; the mat view's ViewToDocument converts them.
// Handlers answer true when they consumed the event. A tool never owns document objects.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

class CDV_DrawContext;
class CDV_VrimControlMatUI;
class CDV_VrimDocument;
class CDV_VrimMatOwner;
class CDV_VrimPage;
class CDV_VrimSelection;
class CDV_VrimToolData;
struct CDV_KeyEvent;

// The tool kinds of the mat view.
enum EDV_ToolKind : int32_t
{
  kDV_ToolArrow = 0,
  kDV_ToolArrowNode = 1,
  kDV_ToolText = 2,
  kDV_ToolTextVert = 3,
  kDV_ToolTextPath = 4,
  kDV_ToolKeep = 5,            // no tool: the current one stays
  kDV_ToolZoom = 6,
  kDV_ToolZoomOut = 7,
  kDV_ToolHand = 8,
  kDV_ToolDraw = 9,
  kDV_ToolDistort = 10,
  kDV_ToolCut = 11,
  kDV_ToolOverlayOnly = 12,    // no tool: only the overlay is rebuilt
  kDV_ToolEyeDropper = 13,
  kDV_ToolDrawFreehand = 14,
  kDV_ToolSelectLasso = 15,
  kDV_ToolDrawBrush = 16,
  kDV_ToolErase = 17,
  kDV_ToolGradient = 18,
  kDV_ToolRuler = 19,
  kDV_ToolCrop = 20,
  kDV_ToolShapeRect = 21,
  kDV_ToolShapeCircle = 22,
  kDV_ToolShapeStar = 23,
  kDV_ToolShapeArrow = 24,
  kDV_ToolShapeTriangle = 25,
  kDV_ToolShapeRectRounded = 26,
  kDV_ToolShapePolygon = 27,
  kDV_ToolStencilBridge = 28,
  kDV_ToolTextArch = 29,
  kDV_ToolShapeSpiral = 30,
  kDV_ToolReplaceColor = 31,
  kDV_ToolKindCount = 32,
};

// Modifier bits of the pointer and key events.
constexpr uint64_t kDV_ModShift = 0x20000;
constexpr uint64_t kDV_ModControl = 0x40000;
constexpr uint64_t kDV_ModOption = 0x80000;
constexpr uint64_t kDV_ModCommand = 0x100000;

class CDV_VrimToolUI
{
public:
  CDV_VrimToolUI(CDV_VrimControlMatUI* matView, int32_t kind) : m_pMatView(matView), m_nKind(kind) {}
  virtual ~CDV_VrimToolUI() = default;
  CDV_VrimToolUI(const CDV_VrimToolUI&) = delete;
  CDV_VrimToolUI& operator=(const CDV_VrimToolUI&) = delete;

  // Before another tool kind is chosen, and before an undo or redo.
  virtual void EndEdit() {}
  // A footer section changed one of the tool's options.
  virtual void OnOptionsChanged() {}
  // The mat view rebuilt its layers for a scroll or resize.
  virtual void OnViewRedrawn() {}
  virtual bool OnMouseDown(int64_t x, int64_t y, uint64_t modifiers, double fx, double fy);
  virtual bool OnMouseUp(int64_t x, int64_t y, uint64_t modifiers, double fx, double fy);
  virtual bool OnMouseMove(int64_t x, int64_t y, uint64_t modifiers, double fx, double fy);
  // The secondary button; false lets the mat view open its context menu.
  virtual bool OnContextClick(int64_t x, int64_t y, uint64_t modifiers, double fx, double fy);
  // The secondary button's release (nothing raises it on this platform).
  virtual bool OnRightMouseUp(int64_t x, int64_t y, uint64_t modifiers, double fx, double fy);
  virtual bool OnDoubleClick(int64_t x, int64_t y, uint64_t modifiers, double fx, double fy);
  // ---- pointer variants and touchpad gestures (the mat view forwards them; nothing by default)
  // A pointer event of another device; a click (OnMouseDown then OnMouseUp, answering the
  // release); a click with the alternative chord; a simulated press (OnMouseMove then
  // OnMouseDown), move and release, answering the handler they call.
  virtual bool OnPointerEvent(int64_t x, int64_t y, uint64_t modifiers, double fx, double fy);
  virtual bool OnClick(int64_t x, int64_t y, uint64_t modifiers, double fx, double fy);
  virtual bool OnAltClick(int64_t x, int64_t y, uint64_t modifiers, double fx, double fy);
  virtual bool OnSimulatedPress(int64_t x, int64_t y, uint64_t modifiers, double fx, double fy);
  virtual bool OnSimulatedMove(int64_t x, int64_t y, uint64_t modifiers, double fx, double fy);
  virtual bool OnSimulatedRelease(int64_t x, int64_t y, uint64_t modifiers, double fx, double fy);
  // A gesture sequence begins and ends at a point; a pinch step (the magnification change, 0.1
  // for ten per cent more) and its end; a rotation gesture (degrees, counter-clockwise positive)
  // with its begin, end and finish.
  virtual bool OnGestureBegin(int64_t x, int64_t y, uint64_t modifiers);
  virtual bool OnGestureEnd(int64_t x, int64_t y, uint64_t modifiers);
  virtual bool OnMagnify(int64_t x, int64_t y, uint64_t modifiers, double magnification);
  virtual bool OnMagnifyEnd(int64_t x, int64_t y, uint64_t modifiers);
  virtual bool OnRotateBegin(int64_t x, int64_t y, uint64_t modifiers);
  virtual bool OnRotateEnd(int64_t x, int64_t y, uint64_t modifiers);
  virtual bool OnRotate(int64_t x, int64_t y, uint64_t modifiers, double degrees);
  virtual bool OnRotateFinish(int64_t x, int64_t y, uint64_t modifiers);
  virtual bool OnModifiersChanged(uint64_t modifiers);
  virtual bool OnCharacter(const CDV_KeyEvent& event);
  virtual bool OnEnterKey() { return false; }
  virtual bool OnReturnKey() { return false; }
  virtual bool OnEscapeKey() { return false; }
  // Deletes the selection as one undo step (none when nothing changed), tells the workspace and
  // redraws; true.
  virtual bool OnForwardDeleteKey();
  virtual bool OnDeleteKey() { return OnForwardDeleteKey(); }
  virtual bool OnTabKey(uint64_t modifiers);
  virtual bool OnLeftArrowKey() { return false; }
  virtual bool OnRightArrowKey() { return false; }
  virtual bool OnUpArrowKey() { return false; }
  virtual bool OnDownArrowKey() { return false; }
  // Whether the overlay stays on the screen whenever the mat is composed again (the text tools'
  // chosen characters), not only when the tool draws it.
  virtual bool KeepsOverlay() const { return false; }
  // An arrow, Home or End with the modifiers held (kDV_ModShift, kDV_ModCommand), before the
  // arrows' own handlers; false leaves the key to them.
  virtual bool OnCaretKey(uint32_t key, uint64_t modifiers) { return false; }
  // The Select All command; false lets the mat view select every visible, unlocked top-level
  // object of the page.
  virtual bool SelectAll() { return false; }
  // A temporary tool covers this one, and this one is current again.
  virtual void Suspend() {}
  virtual void Resume() {}
  // Release brought the count from 1 to 0.
  virtual void OnLastRelease() {}
  // On the top tool before the temporary tools are dismissed.
  virtual void EndTemporary() { m_nState = 0; }
  // After a document undo while the tool data counts tool steps.
  virtual void OnUndo() {}
  virtual void OnRedo() {}
  // Before the selection is copied; true when the tool copied something of its own.
  virtual bool Copy() { return false; }
  virtual bool Paste() { return false; }
  // Pushing the tool as a temporary tool adds 1; popping takes 1 away. Release at 1 calls
  // OnLastRelease once; below 1 the count becomes 0 and nothing is called.
  virtual void Retain() { ++m_nRefCount; }
  virtual void Release();
  // The tool's feedback over the scratch copy of the scene (nothing by default).
  virtual void DrawOverlay(CDV_DrawContext* context) { (void)context; }

  // The other names of the operations.
  void FinishEdit() { EndEdit(); }
  void Deactivate() { Suspend(); }
  void Activate() { Resume(); }
  void ResetState() { EndTemporary(); }
  void OnSuspend() { Suspend(); }
  void OnResume() { Resume(); }
  void OnDeactivate() { OnLastRelease(); }
  void OnStackUnwind() { EndTemporary(); }
  void OnAfterUndo() { OnUndo(); }
  void OnAfterRedo() { OnRedo(); }
  bool OnCopy() { return Copy(); }
  bool OnPaste() { return Paste(); }
  bool OnSelectAll() { return SelectAll(); }
  void OnViewChanged() { OnViewRedrawn(); }
  bool OnRightMouseDown(int64_t x, int64_t y, uint64_t m, double fx, double fy) { return OnContextClick(x, y, m, fx, fy); }
  bool OnKeyChar(const CDV_KeyEvent& event) { return OnCharacter(event); }
  bool OnKeyEnter() { return OnEnterKey(); }
  bool OnKeyReturn() { return OnReturnKey(); }
  bool OnKeyEscape() { return OnEscapeKey(); }
  bool OnKeyForwardDelete() { return OnForwardDeleteKey(); }
  bool OnKeyDelete() { return OnDeleteKey(); }

  int32_t GetKind() const { return m_nKind; }
  int64_t GetRefCount() const { return m_nRefCount; }
  CDV_VrimControlMatUI* GetMatView() const { return m_pMatView; }

  int64_t m_nState = 0;

protected:
  // What the tool works on, through the mat view (each null when missing).
  CDV_VrimMatOwner* GetWorkspace() const;
  CDV_VrimDocument* GetDocument() const;
  CDV_VrimPage* GetCurrentPage() const;
  CDV_VrimSelection* GetSelection() const;
  CDV_VrimToolData* GetToolData() const;
  // The pointer position of an event in document units (inches).
  void ToDocument(double fx, double fy, double& x, double& y) const;

  CDV_VrimControlMatUI* m_pMatView;  // not owned
  int64_t m_nRefCount = 0;
  int32_t m_nKind;
};

// Tool classes by kind. The libraries that bring tools register a maker per kind at start-up;
// the mat view makes one tool of every kind when it is constructed: the registered maker's, the
// select tool for kind 0 when none is registered, the plain base otherwise (none for 5 and 12).
using FDV_ToolMaker = std::function<std::unique_ptr<CDV_VrimToolUI>(CDV_VrimControlMatUI* matView, int32_t kind)>;
void RegisterToolClass(int32_t kind, FDV_ToolMaker maker);
std::unique_ptr<CDV_VrimToolUI> MakeToolOfKind(CDV_VrimControlMatUI* matView, int32_t kind);
// Whether a tool of the kind works on the mat: the select tool, and every kind with a maker.
bool IsToolKindBuilt(int32_t kind);

// The tool services of the document model: the editing globals follow the document's zoom.
void InstallToolHooks();

// The property section window: a floating window holding one section popped out of the property
// side bar. Its content is the side bar's host view for that section, reached through the host
// interface below (the side bar provides it). The window is a tool window of the main window;
// closing it hides it and never deletes it.
#pragma once

#include <cstdint>
#include <memory>

#include "foundation/CDV_String.h"
#include "ui/CDV_Dialog.h"

class CDV_VrimObject;

inline constexpr const char* kVrimPropSectionLayout = "CDVNS_VrimPropSectionWindowController";
inline constexpr int64_t kVrimPropSectionDialogId = 2233;

// What the window asks of the side bar's host view that carries the section.
class CDV_VrimPropertiesSectionHost
{
public:
  virtual ~CDV_VrimPropertiesSectionHost() = default;
  // Puts the host view into the window's view with the tag and initialises it; false when it
  // cannot.
  virtual bool AttachToWindow(CDV_Dialog* window, int64_t tag) = 0;
  virtual void SetFrame(int64_t width, int64_t height) = 0;
  // The top of the last pane; false without panes.
  virtual bool GetLastPaneTop(int64_t& top) = 0;
  // The last pane asked for a height (kept at least its minimum), the panes redistributed.
  virtual void ResizeLastPane(int64_t height) = 0;
  // Whether the last pane holds a section, and docking it back: its side-bar entry marked docked
  // (state 0), the side bar laid out and redrawn.
  virtual bool LastPaneHoldsSection() = 0;
  virtual void DockLastSection() = 0;
  // The window was closed: the entry it shows is marked inactive and the strip redrawn (the
  // entry stays floating; its icon shows the window again).
  virtual void OnWindowClosed() {}
};

class CDV_VrimPropertiesSectionWindow4 : public CDV_Dialog
{
public:
  // The window takes the host over.
  explicit CDV_VrimPropertiesSectionWindow4(std::unique_ptr<CDV_VrimPropertiesSectionHost> host);
  ~CDV_VrimPropertiesSectionWindow4() override;

  // The host view goes into the view "vhPr"; true.
  bool OnInitDialog() override;
  // The host view takes the whole content; its last pane ends at the window's bottom.
  int64_t OnSize(int64_t width, int64_t height) override;
  // Closing only hides the window (it is never deleted): the host hears of it; true.
  bool OnClose() override;
  // A host in place of the present one (the side bar binds a section's window to its list).
  void SetHost(std::unique_ptr<CDV_VrimPropertiesSectionHost> host) { m_pHost = std::move(host); }
  // A different object: the change hook first (new, old), then it is kept.
  void SetShownObject(CDV_VrimObject* object);
  // Told when the shown object changes; nothing here.
  virtual void OnShownObjectChanged(CDV_VrimObject* shown, CDV_VrimObject* previous) { (void)shown, (void)previous; }

  CDV_VrimObject* GetShownObject() const { return m_pShown; }
  // Whether the main window took the window as its tool window.
  bool IsAdopted() const { return m_bAdopted; }
  void SetAdopted(bool adopted) { m_bAdopted = adopted; }
  CDV_VrimPropertiesSectionHost* GetHost() const { return m_pHost.get(); }

private:
  int m_nFlag = 1;
  bool m_bAdopted = false;
  CDV_VrimObject* m_pShown = nullptr;  // not owned
  std::unique_ptr<CDV_VrimPropertiesSectionHost> m_pHost;
  CDV_String m_strName;
};

// Declares the window's controller class with the window layer.
bool DeclarePropSectionWindow();

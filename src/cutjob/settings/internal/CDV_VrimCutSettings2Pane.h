// What the layers, cut-by-colour, tiles and extras panes of the cut settings window share: the
// window that hosts them (whose job list, document and cutter they show) and the road of their
// messages, the workspace's message boxes.
#pragma once

#include <cstdint>

#include "ui/CDV_Dialog.h"

class CDV_VrimCutJobList;
class CDV_VrimCutSettings2Dialog;
class CDV_VrimCutWorkspace;
class CDV_VrimCutter;
class CDV_VrimCutterSettings;
class CDV_VrimDocument;
class CDV_VrimPage;

class CDV_VrimCutSettings2Pane : public CDV_Dialog
{
public:
  explicit CDV_VrimCutSettings2Pane(CDV_VrimCutSettings2Dialog* host);
  ~CDV_VrimCutSettings2Pane() override;

  CDV_VrimCutSettings2Dialog* GetHost() const { return m_pHost; }
  // The host's job list, document, workspace and cutter (null without a host).
  CDV_VrimCutJobList* GetJobList() const;
  CDV_VrimDocument* GetDocument() const;
  CDV_VrimCutWorkspace* GetWorkspace() const;
  CDV_VrimCutter* GetCutter() const;
  CDV_VrimCutterSettings* GetSettings() const;
  // The document's current page; null without one.
  CDV_VrimPage* GetPage() const;

protected:
  // A message box of the workspace (the error style) with the title and text of two string ids.
  void ShowMessage(int titleId, int textId) const;

  CDV_VrimCutSettings2Dialog* m_pHost;  // not owned
};

// The OK and Cancel buttons of the small settings windows: OK ends the window only when its
// ControlsToData takes the values, Cancel ends it. True when the id was one of the two.
bool EndWithOkOrCancel(CDV_Dialog& dialog, int64_t id);

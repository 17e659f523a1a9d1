// The two modal windows of the layers panel and the page window.
//
// Layer properties edits the name, layer colour, visibility and lock of one object or of the
// whole selection (undo 4063). With several objects it shows what they have in common (mixed
// check boxes, no colour where the colours differ) and applies only what the user changed.
//
// Send to page moves or copies the selection to another page of the document as one undo step
// (4054); the list offers every page but the current one.
//
// The page window creates a page (an undo step) or edits a page's name and background colour
// (no undo step); an empty name is refused with a message and keeps the window open.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/CDV_Color.h"
#include "foundation/CDV_String.h"
#include "ui/CDV_ControlCheckBox.h"
#include "ui/CDV_ControlColorButton.h"
#include "ui/CDV_ControlDropList.h"
#include "ui/CDV_ControlEditBox.h"
#include "ui/CDV_ControlStaticText.h"
#include "ui/CDV_Dialog.h"
#include "ui/CDV_UiTypes.h"

class CDV_UndoAction_Vrim;
class CDV_VrimObject;
class CDV_VrimPage;
class CDV_VrimSectionsHost;

inline constexpr int64_t kVrimLayerPropName = DV_FourCC("eLpn");
inline constexpr int64_t kVrimLayerPropColor = DV_FourCC("bLpc");
inline constexpr int64_t kVrimLayerPropShow = DV_FourCC("cLps");
inline constexpr int64_t kVrimLayerPropLock = DV_FourCC("cLpl");
inline constexpr int64_t kVrimSendLayerSource = DV_FourCC("sSll");
inline constexpr int64_t kVrimSendLayerPage = DV_FourCC("mSlp");
inline constexpr int64_t kVrimSendLayerKeepCopy = DV_FourCC("cSlc");
inline constexpr int64_t kVrimPageName = DV_FourCC("ePgn");
inline constexpr int64_t kVrimPageColor = DV_FourCC("bPgc");

inline constexpr int kVrimUndoLayerProperties = 4063;
inline constexpr int kVrimUndoSendToPage = 4054;
inline constexpr int kVrimUndoNewPageWindow = 4106;
inline constexpr int kVrimPageNameEmptyText = 3155;
inline constexpr const char* kVrimPageWindowClass = "CDVNS_VrimPageWindowController";
inline constexpr int64_t kVrimPageDialogId = 2106;
inline constexpr const char* kVrimLayerPropertiesWindowClass = "CDVNS_VrimLayerPropertiesWindowController";
inline constexpr int64_t kVrimLayerPropertiesDialogId = 2110;
inline constexpr const char* kVrimSendLayerWindowClass = "IDD_SEND_LAYER";
inline constexpr int64_t kVrimSendLayerDialogId = 2114;
// The name field's text while several objects are edited.
inline constexpr const char* kVrimMixedLayerName = "<Mixed>";

class CDV_VrimLayerPropertiesDialog : public CDV_Dialog
{
public:
  // The object to edit, or null for the selection.
  CDV_VrimLayerPropertiesDialog(CDV_VrimSectionsHost* workspace, CDV_VrimObject* object);
  ~CDV_VrimLayerPropertiesDialog() override;

  bool OnInitDialog() override;
  bool AttachControls() override;
  void DataToControls() override;
  // The edit as one undo step (none when nothing changed), then the mat and the list are
  // redrawn; false without a document.
  bool ControlsToData() override;
  int64_t OnCommand(int64_t id, int64_t* result) override;

  CDV_VrimObject* GetObject() const { return m_pObject; }
  CDV_ControlEditBox& GetNameField() { return m_editName; }
  CDV_ControlColorButton& GetColorButton() { return m_buttonColor; }
  CDV_ControlCheckBox& GetShowBox() { return m_checkShow; }
  CDV_ControlCheckBox& GetLockBox() { return m_checkLock; }

private:
  void OnColorChosen(CDV_ControlColorButton* button);

  CDV_VrimSectionsHost* m_pWorkspace;
  CDV_VrimObject* m_pObject;
  CDV_ControlEditBox m_editName;
  CDV_ControlColorButton m_buttonColor;
  CDV_ControlCheckBox m_checkShow;
  CDV_ControlCheckBox m_checkLock;
  // What the window showed at the start (several objects: 2 marks a mixed box).
  int64_t m_nShowAtStart = 0;
  int64_t m_nLockAtStart = 0;
  bool m_bColorChosen = false;
};

class CDV_VrimSendLayerDialog : public CDV_Dialog
{
public:
  // The mat view commits its edit; the undo action is opened at once.
  explicit CDV_VrimSendLayerDialog(CDV_VrimSectionsHost* workspace);
  // Deletes the action when it was not committed.
  ~CDV_VrimSendLayerDialog() override;

  bool OnInitDialog() override;
  bool AttachControls() override;
  // Sends the selection to the chosen page (nothing without a selection or a page); true.
  bool ControlsToData() override
  {
    Send();
    return true;
  }
  int64_t OnCommand(int64_t id, int64_t* result) override;

  // The pages the list offers, in its order.
  const std::vector<CDV_VrimPage*>& GetTargets() const { return m_vecTargets; }
  CDV_ControlDropList& GetPageList() { return m_listPages; }
  CDV_ControlCheckBox& GetKeepCopyBox() { return m_checkKeepCopy; }
  CDV_ControlStaticText& GetSourceName() { return m_staticSource; }

private:
  // Sends the selection to the chosen page; whether a step was recorded.
  bool Send();

  CDV_VrimSectionsHost* m_pWorkspace;
  std::vector<CDV_VrimPage*> m_vecTargets;
  CDV_UndoAction_Vrim* m_pAction = nullptr;  // owned until committed
  CDV_ControlStaticText m_staticSource;
  CDV_ControlDropList m_listPages;
  CDV_ControlCheckBox m_checkKeepCopy;
};

class CDV_VrimPageDialog : public CDV_Dialog
{
public:
  // The page to edit, or null for a new page.
  CDV_VrimPageDialog(CDV_VrimSectionsHost* workspace, CDV_VrimPage* page);
  ~CDV_VrimPageDialog() override;

  bool OnInitDialog() override;
  bool AttachControls() override;
  void DataToControls() override;
  // False (with the message) for an empty name; otherwise the page is made or changed.
  bool ControlsToData() override;
  int64_t OnCommand(int64_t id, int64_t* result) override;

  CDV_ControlEditBox& GetNameField() { return m_editName; }
  CDV_ControlColorButton& GetColorButton() { return m_buttonColor; }

private:
  void Finish();

  CDV_VrimSectionsHost* m_pWorkspace;
  CDV_VrimPage* m_pPage;
  CDV_String m_strName;
  CDV_Color m_color;
  CDV_ControlEditBox m_editName;
  CDV_ControlColorButton m_buttonColor;
};

// Makes the three windows' controllers known to the window layer.
void DeclareLayerDialogControllers();

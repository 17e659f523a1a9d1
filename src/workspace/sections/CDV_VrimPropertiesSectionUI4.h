// The property sections: the base every section of the property panel derives from, and the
// table of the section kinds (title, icon, height, layout) the side bar and the owner use.
//
// A section is a pane loaded from its own layout (named like its view controller). Its controls
// are bound only when that layout has loaded (OnInitDialog); before, the update calls reach a
// section without controls, whose setters do nothing. A section's floating window is made with
// the section and deleted with it; whether the section shows in the side bar or in that window
// is its side-bar entry's business.
#pragma once

#include <cstdint>
#include <memory>

#include "ui/CDV_Dialog.h"

class CDV_Control;
class CDV_VrimDocument;
class CDV_VrimPage;
class CDV_VrimPropertiesSectionWindow4;
class CDV_VrimPropertiesUI4;
class CDV_VrimSelection;
class CDV_VrimSectionsHost;

// Section kinds: the side-bar entry of each section; 1 is a group's grip.
enum EDV_VrimPropKind : int32_t
{
  kVrimPropGrip = 1,
  kVrimPropDocument = 2,
  kVrimPropPosSize = 3,
  kVrimPropAppearance = 4,
  kVrimPropStyle = 5,
  kVrimPropText = 6,
  kVrimPropLayers = 7,
  kVrimPropHints = 8,
};
inline constexpr int32_t kVrimPropFirstKind = kVrimPropDocument;
inline constexpr int32_t kVrimPropLastKind = kVrimPropHints;
inline constexpr int kVrimPropSectionCount = 7;

// What the side bar and the owner know of a kind.
struct SDV_VrimPropSectionInfo
{
  int32_t kind;
  int titleId;        // localised title
  const char* icon;   // entry icon
  int64_t height;     // content height in points
  const char* layout; // view controller class and layout name
  int groupList;      // the group list of its floating window (kind - 1)
};
// The kind's record; null outside 2..8.
const SDV_VrimPropSectionInfo* GetPropSectionInfo(int32_t kind);

class CDV_VrimPropertiesSectionUI4 : public CDV_Dialog
{
public:
  // The section of that kind for the owner (may be null in tests): the content height of the
  // kind, a pane peer, and its floating window.
  CDV_VrimPropertiesSectionUI4(CDV_VrimPropertiesUI4* owner, int32_t kind);
  // Deletes the floating window.
  ~CDV_VrimPropertiesSectionUI4() override;

  // ---- dialog operations
  // Shows the current document and selection; nothing in the base.
  void DataToControls() override {}
  bool ControlsToData() override { return true; }
  // AttachSectionControls, InitSectionControls, then the height is fixed to GetSectionHeight;
  // true.
  bool OnInitDialog() override;
  // Not handled (0) in the base.
  int64_t OnCommand(int64_t id, int64_t* result) override;
  // Editing ended in a field: the section's control with that peer goes to OnFieldEdited; 0
  // when none of its controls has it.
  int64_t OnEndEditing(CDVNS_Control_Impl* focused, CDVNS_Control_Impl* edited) override;
  // A stepper of a field was clicked: the field steps and goes to OnFieldEdited (measure fields
  // apply on stepper clicks and at the end of editing, never per keystroke).
  int64_t OnStepper(int64_t id, int64_t step) override;

  // ---- the section's own operations
  // The side-bar entry put the section's view into a container, or is about to take it out;
  // true.
  virtual bool OnViewAttached() { return true; }
  virtual bool OnViewDetached() { return true; }
  virtual int64_t GetSectionHeight() { return m_nSectionHeight; }
  virtual bool GetSectionFlag() { return m_bSectionFlag != 0; }
  // The layer list is rebuilt (the layers section); nothing in the base.
  virtual void UpdateLayerList() {}
  // The document's units or the current cutter changed; nothing in the base.
  virtual void OnSectionUnitsChanged() {}
  virtual void OnSectionCutterChanged() {}
  // The focus moved to the field with that peer (null: to no field). When it differs from the
  // recorded one, the end of editing is reported first (new, old); then the new one is kept.
  virtual void SetFocusedControl(CDVNS_Control_Impl* peer);
  // Bind the controls by their ids and fill their lists and ranges; true in the base.
  virtual bool AttachSectionControls() { return true; }
  virtual bool InitSectionControls() { return true; }
  // A field's editing ended or its stepper was clicked; false when the section did nothing.
  virtual bool OnFieldEdited(CDV_Control* field) { (void)field; return false; }

  // ---- state
  int32_t GetKind() const { return m_nKind; }
  const SDV_VrimPropSectionInfo* GetInfo() const { return GetPropSectionInfo(m_nKind); }
  const char* GetLayoutName() const;
  CDV_VrimPropertiesUI4* GetPropertiesOwner() const { return m_pPropOwner; }
  CDV_VrimPropertiesSectionWindow4* GetSectionWindow() const { return m_pWindow.get(); }
  CDVNS_Control_Impl* GetFocusedControl() const { return m_pFocusedPeer; }
  // Whether the section's layout has loaded (its controls are bound).
  bool IsViewLoaded() const { return m_bViewLoaded; }
  // The owner's workspace, its current document, page and the page's selection; null without.
  CDV_VrimSectionsHost* GetWorkspace() const;
  CDV_VrimDocument* GetDocument() const;
  CDV_VrimPage* GetPage() const;
  CDV_VrimSelection* GetSelection() const;
  // The document's units (0 inches, 1 millimetres, 2 centimetres; inches without a document),
  // the factor from inches to them, and the measure-field unit that shows them.
  int32_t GetDocumentUnits() const;
  static double UnitFactor(int32_t units);
  static int64_t MeasureUnit(int32_t units);
  // How often DataToControls ran through the owner (kept for the panel's diagnostics).
  int64_t GetRefreshCount() const { return m_nRefreshCount; }
  void CountRefresh() { ++m_nRefreshCount; }

protected:
  // The control of the section with that native peer; null for none.
  CDV_Control* FindControlByPeer(CDVNS_Control_Impl* peer) const;

  int64_t m_nSectionHeight;
  uint8_t m_bSectionFlag = 1;
  CDVNS_Control_Impl* m_pFocusedPeer = nullptr;
  std::unique_ptr<CDV_VrimPropertiesSectionWindow4> m_pWindow;
  CDV_VrimPropertiesUI4* m_pPropOwner;
  int32_t m_nKind;
  bool m_bViewLoaded = false;
  int64_t m_nRefreshCount = 0;
};

// The cutter manager: the user keeps the list of cutters here. A family is picked from every
// supported model with one of its sub-models and added; one cutter or all of them are removed.
// The list is the user's cutter list (list 0) of the catalogue; the families offered are those of
// the supported list (list 100).
//
// Every change reaches the list at once; selecting a row makes its cutter the chosen one. Done
// writes the user's cutters to the preferences and has the workspace rebuild its cutter menu. Closing the window any other way counts as Done, so
// the preferences and the menu never disagree with the list.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "ui/CDV_ControlDropList.h"
#include "ui/CDV_ControlStaticText.h"
#include "ui/CDV_ControlTree.h"
#include "ui/CDV_Dialog.h"

class CDV_PrefsManager;
class CDV_VrimCutter;
class CDV_VrimCutterList;

// What the cutter manager needs of the workspace.
class CDV_VrimCutterManagerHost
{
public:
  virtual ~CDV_VrimCutterManagerHost() = default;
  // The preferences the user's cutters are written to (null: none are written).
  virtual CDV_PrefsManager* GetPreferences() = 0;
  // The cutter menu is built again (one item per cutter, the current one checked) and the
  // current cutter applied to the Cut item and the mat view.
  virtual void OnCutterListChanged() = 0;
  // The mat takes the size (thousandths of an inch) and the mat view is refreshed.
  virtual void SetMaterialSize(int64_t width, int64_t height) = 0;
  // A message box of the style with the title and text of two string ids.
  virtual int64_t ShowMessage(int titleId, int textId, uint64_t style) = 0;
};

class CDV_VrimCutterManagerDialog : public CDV_Dialog
{
public:
  explicit CDV_VrimCutterManagerDialog(CDV_VrimCutterManagerHost* host);
  // The same with a host the window owns (the workspace's adapter).
  explicit CDV_VrimCutterManagerDialog(std::unique_ptr<CDV_VrimCutterManagerHost> host);
  ~CDV_VrimCutterManagerDialog() override;

  bool OnInitDialog() override;
  bool AttachControls() override;
  bool InitControls() override;
  // Done: the list is written and the workspace told when it changed.
  bool ControlsToData() override;
  int64_t OnCommand(int64_t id, int64_t* result) override;
  // The close button ends the window as Done does.
  bool OnClose() override;

  void Refresh();
  void OnAdd();
  void OnRemove();
  void OnRemoveAll();
  void OnCompanyChosen();
  // A row the user selected: its cutter becomes the chosen one.
  void OnRowChosen();
  // The cutter of the row selected in the list (null: none).
  CDV_VrimCutter* GetSelectedCutter();

  bool IsChanged() const { return m_bChanged; }
  CDV_VrimCutter* GetAddedLast() const { return m_pAddedLast; }

  // The list view keeps each row's cutter as its user value.
  class CutterList : public CDV_ControlTree
  {
  public:
    explicit CutterList(CDV_VrimCutterManagerDialog* owner) : m_pOwner(owner) {}
    void OnItemSelected(DV_HTREEITEM item) override;

  private:
    CDV_VrimCutterManagerDialog* m_pOwner;
  };

  CutterList m_listCutters;
  CDV_ControlDropList m_dropCompany;
  CDV_ControlDropList m_dropModel;
  CDV_ControlButton m_buttonAdd;
  CDV_ControlButton m_buttonRemove;
  CDV_ControlButton m_buttonRemoveAll;

protected:
  CDV_VrimCutterList* UserList() const;
  CDV_VrimCutterList* SupportedList() const;

  std::unique_ptr<CDV_VrimCutterManagerHost> m_pOwnedHost;
  CDV_VrimCutterManagerHost* m_pHost;  // m_pOwnedHost or not owned
  bool m_bChanged = false;
  bool m_bDone = false;
  CDV_VrimCutter* m_pAddedLast = nullptr;  // not owned
};

// The text of a cutter's row: the brand and the model it is set to ("brand — model").
std::string CutterManagerRowText(CDV_VrimCutter* cutter);

// Runs the cutter manager modally over the host; its end code.
int64_t RunCutterManager(CDV_VrimCutterManagerHost* host, void* parent);

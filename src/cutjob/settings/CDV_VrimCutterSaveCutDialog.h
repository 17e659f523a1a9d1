// The save-cut window: before a cut goes into a file instead of the cutter, the user picks a
// folder and a file name (and, where the cutter has registration marks, whether the file gets
// them). OK hands the joined path to the run's device as its output file.
//
// The name is one plain file name: a name with "/" or a leading "." is refused, and an existing
// file is only replaced after the user agreed. The window starts in the folder last used (kept in
// the preferences for the next run too), else in the user's Documents folder (the home folder
// when there is none), so that a name and Save are all a first save needs.
#pragma once

#include <cstdint>
#include <string>

#include "foundation/CDV_Path.h"
#include "foundation/CDV_String.h"
#include "ui/CDV_ControlCheckBox.h"
#include "ui/CDV_ControlEditBox.h"
#include "ui/CDV_ControlStaticText.h"
#include "ui/CDV_Dialog.h"

class CDV_VrimCutWorkspace;
class CDV_VrimDevice;

class CDV_VrimCutterSaveCutDialog : public CDV_Dialog
{
public:
  CDV_VrimCutterSaveCutDialog(CDV_VrimCutWorkspace* workspace, CDV_VrimDevice* device);
  ~CDV_VrimCutterSaveCutDialog() override;

  bool OnInitDialog() override;
  bool AttachControls() override;
  bool InitControls() override;
  void DataToControls() override;
  bool ControlsToData() override;
  int64_t OnCommand(int64_t id, int64_t* result) override;

  // Asks for a folder; true with the folder chosen (tests replace it).
  virtual bool ChooseFolder(CDV_Path& folder);
  // Takes a picked folder: shown, chosen and remembered for the next window.
  void SetChosenFolder(const CDV_Path& folder);

  const CDV_Path& GetFolder() const { return m_Folder; }
  const std::string& GetDefaultName() const { return m_strDefaultName; }

  // The folder last used in this run (empty at start).
  static CDV_Path& LastSaveFolder();
  // Forgets the folder last used, in this run and in the preferences.
  static void ForgetLastSaveFolder();
  // The folder a window starts in: the one last used when it still exists (this run's, else the
  // one the preferences keep), else the Documents folder, else the home folder; empty when none
  // of them exists.
  static CDV_Path GetStartFolder();
  // The name the cutter proposes for a barcode number: "%06d.plt"; empty for 0.
  static std::string BarcodeFileName(int64_t number);
  // Whether a typed name may be used: not empty, no "/", no leading ".".
  static bool IsPlainFileName(const std::string& name);

  CDV_ControlButton m_buttonChoose;
  CDV_ControlStaticText m_staticFolder;
  CDV_ControlEditBox m_editName;
  CDV_ControlCheckBox m_checkMarks;

protected:
  void OnMarksChecked();
  // Keeps the folder as the one last used, for this run and the next.
  static void RememberFolder(const CDV_Path& folder);

  CDV_VrimCutWorkspace* m_pWorkspace;  // not owned
  CDV_VrimDevice* m_pDevice;           // not owned
  CDV_Path m_Folder;
  std::string m_strName;
  std::string m_strDefaultName;
};

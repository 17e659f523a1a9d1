// The add-preset window of the material control group: turns the values the group shows into a
// new user material preset and lets the user choose which of them the preset keeps (its included
// mask; the available mask says which values could be filled). The preset goes to the manager's
// referenced manager (so both tools of a two-tool record get it) and the preset file is written;
// a name of a user preset asks to replace it, a name of a preset of the cutter is refused.
//
// The window owns the new preset until it is handed to the manager or deleted after a replace.
#pragma once

#include <cstdint>

#include "cutters/CDV_VrimCutAddBladePreset4Dialog.h"  // the replace question's title
#include "ui/CDV_ControlCheckBox.h"
#include "ui/CDV_ControlEditBox.h"
#include "ui/CDV_ControlStaticText.h"
#include "ui/CDV_Dialog.h"

class CDV_Path;
class CDV_VrimCutMaterialPreset;
class CDV_VrimCutMaterialPresetManager;
class CDV_VrimCutter;
class CDV_VrimDocument;

// Window class, dialog id and string ids of the add-preset window.
inline constexpr const char* kVrimAddPresetWindowClass = "CDVNS_VrimCutAddPresetWindowController";
inline constexpr int64_t kVrimAddPresetDialogId = 2148;
inline constexpr int kVrimStringPresetKindCut = 1060;
inline constexpr int kVrimStringPresetKindDraw = 1061;
inline constexpr int kVrimStringReplacePresetText = 1267;
inline constexpr int kVrimStringPresetNameTaken = 1454;
inline constexpr int kVrimStringPresetNameEmpty = 3074;
inline constexpr int kVrimStringPresetFileNotWritten = 3971;
// The style of the replace question.
inline constexpr uint64_t kVrimStyleReplacePreset = 520;

class CDV_VrimCutAddPreset4Dialog : public CDV_Dialog
{
public:
  // One row of the window: check box, text and the bits it stands for (the second bit, when not
  // 0, is the fallback used when the first is unavailable, or with both set the pair of depths).
  struct Row
  {
    int64_t checkTag;
    int64_t textTag;
    uint64_t bit;
    uint64_t otherBit;
  };

  CDV_VrimCutAddPreset4Dialog(CDV_VrimDocument* document, CDV_VrimCutter* cutter,
                              CDV_VrimCutMaterialPresetManager* manager, CDV_VrimCutMaterialPreset* preset);
  // Deletes the new preset while the window still owns it.
  ~CDV_VrimCutAddPreset4Dialog() override;

  bool OnInitDialog() override;
  bool AttachControls() override;
  bool InitControls() override { return true; }
  void DataToControls() override;
  // Name and included mask; false (window open) for an empty or taken name and while the
  // replace question is open. True once the preset was added.
  bool ControlsToData() override;
  int64_t OnCommand(int64_t id, int64_t* result) override;
  // The answer to the replace question ("ok  " replaces).
  virtual void OnReplaceAnswer(int64_t answer);
  // With "ok  ": the preset file is written first; when it cannot be, the failure is shown and
  // the window stays open.
  virtual void EndWithCode(int64_t code);

  // The replace question; answers the pressed button. Tests replace it.
  virtual int64_t AskReplace(const char* name);
  // A message with the name (or none) under title 10000. Tests replace it.
  virtual void ShowMessage(int textId, const char* name);
  // Writes the material presets of the cutter's record; false when the file cannot be written.
  virtual bool SavePresetFile();
  // The folder of the preset files (the preferences folder of the application's folder paths).
  virtual bool GetPresetFolder(CDV_Path& folder);

  CDV_VrimCutMaterialPreset* GetPreset() const { return m_pPreset; }
  // The window's rows, in the order of the table.
  static const Row* GetRows(size_t& count);

  CDV_ControlEditBox m_editName;
  CDV_ControlStaticText m_staticKind;
  CDV_ControlCheckBox m_checks[13];
  CDV_ControlStaticText m_texts[13];

private:
  // The text a row shows for the preset's values.
  void RowText(size_t row, CDV_String& out) const;

  CDV_VrimDocument* m_pDocument;                  // not owned
  CDV_VrimCutter* m_pCutter;                      // not owned
  CDV_VrimCutMaterialPresetManager* m_pManager;   // not owned
  CDV_VrimCutMaterialPreset* m_pPreset;           // owned until handed over
};

// Declares the material preset windows with the window layer and gives the material control
// group the add-preset window's runner.
bool InstallMaterialPresetWindows();

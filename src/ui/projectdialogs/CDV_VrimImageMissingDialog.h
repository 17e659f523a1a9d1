// The question about one missing image file of an opened project: locate its new place, skip
// it, or skip it and every further missing image.
#pragma once

#include <cstdint>
#include <string>

#include "foundation/CDV_Path.h"
#include "foundation/CDV_String.h"
#include "ui/CDV_ControlStaticText.h"
#include "ui/CDV_Dialog.h"
#include "ui/CDV_FileDialog.h"

class CDV_VrimWorkspaceUI;

inline constexpr const char* kDV_ImageMissingControllerClass = "CDVNS_VrimImageMissingWindowController";
constexpr int64_t kDV_ImageMissingDialogId = 2241;
// End code of "skip this and all further missing images" (the letters N, o, !, !).
constexpr int64_t kDV_ImageMissingIgnoreAll = 0x4E6F2121;

class CDV_VrimImageMissingDialog : public CDV_Dialog
{
public:
  CDV_VrimImageMissingDialog(CDV_VrimWorkspaceUI* workspace, const char* name);
  ~CDV_VrimImageMissingDialog() override;

  // Binds the controls, initialises them and shows the name.
  bool OnInitDialog() override;
  bool AttachControls() override;
  bool InitControls() override;
  void DataToControls() override;
  bool ControlsToData() override;
  // "bRep" opens the chooser, "not!" skips this file, "bIgA" skips all; 0.
  int64_t OnCommand(int64_t id, int64_t* result) override;

  // Runs the image chooser; a chosen file ends the dialog with 0x6F6B2020.
  virtual void ChooseReplacement();
  virtual void OnReplacementChosen(CDV_FileDialog* dialog);

  const CDV_Path& GetReplacement() const { return m_pathReplacement; }
  const CDV_String& GetName() const { return m_strName; }

  // The chooser's parameters: option bits 0x80 and 8, "All Images" with its eight patterns, the
  // four single entries, "All Files", and the title of string 2172.
  static void FillChooserParams(CDV_FileDialogParams& params);

  CDV_ControlStaticText m_staticName;
  CDV_ControlButton m_buttonReplace;
  CDV_VrimWorkspaceUI* m_pWorkspace;  // not owned
  CDV_String m_strName;
  CDV_Path m_pathReplacement;
};

// The text the question shows: the file name, with the image object's own name in parentheses
// when it differs from the file name.
std::string MakeMissingImageText(const std::string& fileName, const std::string& objectName);

// Declares the controller class as a window controller served by its layout.
bool DeclareImageMissingWindowController();

// Asks about one missing image (owner window may be null): answers 0x6F6B2020 with the chosen
// file in `chosen`, "not!" to skip it, 0x4E6F2121 to skip all further ones.
int64_t AskMissingImage(CDV_VrimWorkspaceUI* workspace, void* parent, const std::string& text, std::string& chosen);

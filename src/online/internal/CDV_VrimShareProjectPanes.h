// The three tab panes of the share window: the notes' title, cut type, category, keywords and
// description; their preview images (each may stand for a video); their instructions. Every
// pane edits the notes of the current document directly.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "online/CDV_VrimPublishPanes.h"
#include "ui/CDV_ControlDropList.h"
#include "ui/CDV_ControlEditBox.h"
#include "ui/CDV_ControlListView.h"
#include "ui/CDV_ControlStaticText.h"
#include "ui/CDV_ControlTextViewBox.h"
#include "ui/CDV_Dialog.h"

class CDV_Path;
class CDV_VrimProjectImage;
class CDV_VrimProjectNotes;
class CDV_VrimShareProjectDialog;

inline constexpr const char* kVrimShareInfoViewClass = "CDVNS_VrimShareProjectInfoViewController";
inline constexpr const char* kVrimShareImagesViewClass = "CDVNS_VrimShareProjectImagesViewController";
inline constexpr const char* kVrimShareHelpViewClass = "CDVNS_VrimShareProjectHelpViewController";
inline constexpr int64_t kVrimShareInfoPaneId = 4200;
inline constexpr int64_t kVrimShareImagesPaneId = 4201;
inline constexpr int64_t kVrimShareHelpPaneId = 4202;

// The notes' cut type of a list index of the share window (0 cut, 1 print and cut, 2 draw) and
// back; pattern and font show as index 0.
int ShareCutTypeOfIndex(int64_t index);
int64_t ShareIndexOfCutType(int cutType);

class CDV_VrimShareProjectInfoPane : public CDV_Dialog
{
public:
  explicit CDV_VrimShareProjectInfoPane(CDV_VrimShareProjectDialog* dialog) : m_pDialog(dialog) {}

  bool AttachControls() override;
  bool InitControls() override;
  bool OnInitDialog() override;
  void DataToControls() override;
  int64_t OnCommand(int64_t id, int64_t* result) override;
  int64_t OnEndEditing(CDVNS_Control_Impl* focused, CDVNS_Control_Impl* edited) override;
  void OnEditEnd(int64_t id);
  // Stores the fields into the notes; false (with the report flag a message) for an empty title
  // or one over 30 bytes.
  bool SaveToNotes(bool report);

  std::vector<std::string> m_vCategories;
  CDV_ControlEditBox m_editTitle;
  CDV_ControlDropList m_comboCutType;
  CDV_ControlDropList m_comboCategory;
  CDV_ControlEditBox m_editKeyword1;
  CDV_ControlEditBox m_editKeyword2;
  CDV_ControlEditBox m_editKeyword3;
  CDV_ControlEditBox m_editKeyword4;
  CDV_ControlEditBox m_editDescription;
  CDV_ControlDropList m_comboPrice[4];  // never attached

private:
  CDV_VrimProjectNotes* Notes() const;
  // Keyword field 1 to 4 by index 0 to 3.
  CDV_ControlEditBox& Keyword(int index);
  CDV_VrimShareProjectDialog* m_pDialog;
  bool m_bLoaded = false;
};

class CDV_VrimShareProjectImagesPane : public CDV_Dialog
{
public:
  explicit CDV_VrimShareProjectImagesPane(CDV_VrimShareProjectDialog* dialog) : m_pDialog(dialog) {}

  bool AttachControls() override;
  bool InitControls() override;
  bool OnInitDialog() override;
  void DataToControls() override;
  int64_t OnCommand(int64_t id, int64_t* result) override;
  // Selects entry `index` (list, thumbnail or refresh); false when the current entry refused.
  bool SelectImage(int64_t index);
  bool SaveSelectedImage(bool report);
  // Adds an image file (what "bAdd" does after its panel).
  bool AddImageFile(const CDV_Path& path);
  CDV_VrimProjectImage* GetSelectedEntry() const { return m_pSelected; }

  CDV_ControlListView m_lvImages;
  CDV_ControlButton m_buttonAdd;
  CDV_ControlButton m_buttonRemove;
  CDV_ControlButton m_buttonRemoveAll;
  CDV_ControlButton m_buttonMoveUp;
  CDV_ControlButton m_buttonMoveDown;
  CDV_ControlDropList m_comboClick;
  CDV_ControlStaticText m_staticClickUrl;
  CDV_ControlEditBox m_editClickUrl;
  CDV_ControlDropList m_comboVideo;
  CDV_ControlStaticText m_staticVideoWidth;
  CDV_ControlEditBox m_editVideoWidth;
  CDV_ControlStaticText m_staticVideoHeight;
  CDV_ControlEditBox m_editVideoHeight;

private:
  CDV_VrimProjectNotes* Notes() const;
  void FillList();
  void ShowLinkFields(bool show, bool frame);
  int64_t SelectedRow() const;
  void SelectRow(int64_t row);

  CDV_VrimShareProjectDialog* m_pDialog;
  CDV_VrimProjectImage* m_pSelected = nullptr;
};

class CDV_VrimShareProjectInstructionsPane : public CDV_VrimInstructionsPaneBase
{
public:
  explicit CDV_VrimShareProjectInstructionsPane(CDV_VrimShareProjectDialog* dialog)
      : CDV_VrimInstructionsPaneBase(false), m_pDialog(dialog)
  {
  }

  void DataToControls() override;
  bool ControlsToData() override;
  // Writes the help into the preview folder and shows it in the share window's web view; false
  // (message 10000 / 3105) when it cannot be written.
  bool PreviewHelp() override;

protected:
  bool HasRecord() const override { return Notes() != nullptr; }
  std::vector<std::string> HelpFilePaths() const override;
  void AddHelpFilePath(const std::string& path) override;
  bool RemoveHelpFileAt(int64_t index) override;
  void ClearHelpFileList() override;

private:
  CDV_VrimProjectNotes* Notes() const;

  CDV_VrimShareProjectDialog* m_pDialog;
};

// The tab panes of the publish window: the store information of the selected items (with mixed
// values where they disagree and the fixed price steps), the preview pictures and videos of one
// item, and its instructions. Also the small rules the share window's panes use as well: the
// price steps, the design categories and the link that a change of video kind leaves.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ui/CDV_ControlCheckBox.h"
#include "ui/CDV_ControlDropList.h"
#include "ui/CDV_ControlEditBox.h"
#include "ui/CDV_ControlImage.h"
#include "ui/CDV_ControlListView.h"
#include "ui/CDV_ControlStaticText.h"
#include "ui/CDV_ControlTextViewBox.h"
#include "ui/CDV_Dialog.h"

class CDV_Image;
class CDV_Path;
class CDV_VrimPublishDialog;
class CDV_VrimPublishItem;
class CDV_VrimPublishPreviewImage;

// The price steps in cents of list indexes 1 to 23; index 0 and any other index give 0.
int64_t PublishPriceOfIndex(int64_t index);
// The list index of a price; 0 for a price that is no step.
int64_t PublishIndexOfPrice(int64_t cents);
// The 23 texts of the steps, "$ 0.50" to "$ 20.00".
std::vector<std::string> PublishPriceStepTexts();
// Fills the names with "<Select a Category>" followed by the 65 design categories.
void FillCategoryList(std::vector<std::string>& names);
// The link field's text after the video kind changed to `kind` (0 direct, 1 the video service),
// from the text it held before.
std::string PublishLinkForVideoKind(const std::string& before, int32_t kind);
// The text with white space removed at both ends.
std::string TrimPublishText(const std::string& text);
// The text of an edit box, a text view or a drop list's chosen entry.
std::string PublishEditText(CDV_ControlEditBox& box);
std::string PublishTextViewText(CDV_ControlTextViewBox& view);
// The marker that stands for a field on which the selected items disagree.
inline constexpr const char* kPublishMixedMarker = "<Mixed>";
// Shows an image file at 24 bits per pixel in an image control; false when it does not load.
bool ShowPublishImageFile(CDV_ControlImage& control, const CDV_Path& file);
// The place (0 to 3) of a thumbnail among the four of a pane, or -1 for another control.
int64_t PublishThumbnailIndex(const CDV_ControlImage (&thumbnails)[4], const CDV_ControlImage* image);
// Sets the text of one cell of a list.
void SetPublishListCell(CDV_ControlListView& list, int64_t row, int64_t column, const std::string& text);
// Asks for files with an open panel; the chosen paths sorted. Empty when cancelled.
std::vector<std::string> ChoosePublishFiles(const std::string& title, bool multiple,
                                            const std::vector<std::pair<std::string, std::vector<std::string>>>& formats);
// Asks a question with a box of style 528; true for the affirmative answer.
bool ConfirmPublishAction(const char* title, const std::string& text);

class CDV_VrimPublishInfoPane : public CDV_Dialog
{
public:
  explicit CDV_VrimPublishInfoPane(CDV_VrimPublishDialog* dialog) : m_pDialog(dialog) {}

  bool OnInitDialog() override;
  void DataToControls() override;
  bool ControlsToData() override { return ControlsToData(true); }
  bool ControlsToData(bool showMessages);
  int64_t OnCommand(int64_t id, int64_t* result) override;
  int64_t OnEndEditing(CDVNS_Control_Impl* focused, CDVNS_Control_Impl* edited) override;
  // The end of editing of a field; true when it was the title box.
  bool OnEditEnd(int64_t id);

  std::vector<std::string> m_vCategories;
  CDV_ControlStaticText m_staticSource;
  CDV_ControlEditBox m_editTitle;
  CDV_ControlDropList m_comboCutType;
  CDV_ControlDropList m_comboCategory;
  CDV_ControlEditBox m_editKeyword[4];
  CDV_ControlTextViewBox m_editDescription;
  CDV_ControlCheckBox m_checkIndividual;
  CDV_ControlDropList m_comboPrice[4];
  CDV_ControlStaticText m_staticPrice;
  CDV_ControlStaticText m_staticUsd;
  CDV_ControlEditBox m_editSku;
  CDV_ControlButton m_buttonReplaceFile;
  CDV_ControlButton m_buttonReplaceSelection;
  CDV_ControlImage m_imagePreview;

private:
  void EnableAll(bool enable);
  // What the user changed since the fields were last shown (a multi-selection writes only these).
  void RememberShownTexts();
  bool FieldChanged(CDV_ControlEditBox& box, const std::string& shown);

  CDV_VrimPublishDialog* m_pDialog;
  bool m_bAttached = false;
  std::string m_shownSku;
  std::string m_shownKeyword[4];
  std::string m_shownDescription;
  int64_t m_nShownIndividual = 0;
  bool m_bDescriptionChanged = false;
};

class CDV_VrimPublishImagesPane : public CDV_Dialog
{
public:
  explicit CDV_VrimPublishImagesPane(CDV_VrimPublishDialog* dialog);
  ~CDV_VrimPublishImagesPane() override;

  bool OnInitDialog() override;
  void DataToControls() override;
  bool ControlsToData() override { return ControlsToData(true); }
  bool ControlsToData(bool showMessages);
  int64_t OnCommand(int64_t id, int64_t* result) override;
  // A row of the list or a thumbnail chosen.
  void SelectEntry(int64_t index);
  // Adds a picture file as a new first entry (what "bAdd" does after its panel).
  bool AddPicture(const CDV_Path& path);
  CDV_VrimPublishItem* GetCurrentItem() const { return m_pItem; }
  CDV_VrimPublishPreviewImage* GetCurrentEntry() const { return m_pEntry; }

  CDV_ControlListView m_listImages;
  CDV_ControlButton m_buttonAdd;
  CDV_ControlButton m_buttonRemove;
  CDV_ControlButton m_buttonRemoveAll;
  CDV_ControlButton m_buttonUp;
  CDV_ControlButton m_buttonDown;
  CDV_ControlImage m_imageLarge;
  CDV_ControlImage m_imageThumb[4];
  CDV_Image* m_pBitmaps[4] = {nullptr, nullptr, nullptr, nullptr};
  CDV_ControlDropList m_comboClick;
  CDV_ControlStaticText m_staticUrl;
  CDV_ControlEditBox m_editUrl;
  CDV_ControlDropList m_comboVideo;
  CDV_ControlStaticText m_staticWidth;
  CDV_ControlStaticText m_staticHeight;
  CDV_ControlEditBox m_editWidth;
  CDV_ControlEditBox m_editHeight;

private:
  void RebuildList();
  void RenderThumbnails();
  void EnableControls(bool enable, bool clear);
  void ShowVideoFields(int32_t clickKind, int32_t videoKind);
  void OnClickKindChanged();
  void OnVideoKindChanged();
  // A click on a thumbnail selects its entry.
  static void OnThumbnailClick(CDV_Dialog* pane, CDV_ControlImage* thumbnail);
  int64_t SelectedRow() const;
  void SelectRow(int64_t row);

  CDV_VrimPublishDialog* m_pDialog;
  CDV_VrimPublishItem* m_pItem = nullptr;
  CDV_VrimPublishPreviewImage* m_pEntry = nullptr;
  std::string m_lastLink;
  bool m_bAttached = false;
};

// The instructions page of the publish and share windows: help kind None, Text or HTML, the
// help text, the list of help files and a preview. The record it edits (an item or the notes)
// comes from the derived page.
class CDV_VrimInstructionsPaneBase : public CDV_Dialog
{
public:
  bool AttachControls() override;
  bool InitControls() override;
  bool OnInitDialog() override;
  int64_t OnCommand(int64_t id, int64_t* result) override;
  // Adds the files (sorted) as help files and selects the row that was selected again.
  void AddHelpFiles(std::vector<std::string> paths);
  // Writes the help for a preview and shows it; false (message 10000 / 3105) when it cannot.
  virtual bool PreviewHelp() = 0;

  CDV_ControlDropList m_comboHelpType;
  CDV_ControlTextViewBox m_editHelp;
  CDV_ControlButton m_buttonPreview;
  CDV_ControlListView m_listFiles;
  CDV_ControlButton m_buttonAdd;
  CDV_ControlButton m_buttonRemove;
  CDV_ControlButton m_buttonRemoveAll;

protected:
  explicit CDV_VrimInstructionsPaneBase(bool previewShownAtStart) : m_bPreviewShownAtStart(previewShownAtStart) {}
  virtual bool HasRecord() const = 0;
  virtual std::vector<std::string> HelpFilePaths() const = 0;
  virtual void AddHelpFilePath(const std::string& path) = 0;
  virtual bool RemoveHelpFileAt(int64_t index) = 0;
  virtual void ClearHelpFileList() = 0;
  // Enables the controls, fills the list and shows the kind and the text.
  void ShowRecord(int64_t kind, const std::string& text);
  void EnableAll(bool enable);
  void ShowForKind(int64_t kind);
  void FillFiles();
  // Writes the help page into the folder and tells the outcome (message 10000 / 3105).
  bool AfterHelpWritten(bool written);

private:
  bool m_bPreviewShownAtStart;
};

class CDV_VrimPublishInstructionsPane : public CDV_VrimInstructionsPaneBase
{
public:
  explicit CDV_VrimPublishInstructionsPane(CDV_VrimPublishDialog* dialog)
      : CDV_VrimInstructionsPaneBase(true), m_pDialog(dialog)
  {
  }

  bool OnInitDialog() override;
  void DataToControls() override;
  bool ControlsToData() override;
  bool PreviewHelp() override;

protected:
  bool HasRecord() const override { return m_pItem != nullptr; }
  std::vector<std::string> HelpFilePaths() const override;
  void AddHelpFilePath(const std::string& path) override;
  bool RemoveHelpFileAt(int64_t index) override;
  void ClearHelpFileList() override;

private:
  CDV_VrimPublishDialog* m_pDialog;
  CDV_VrimPublishItem* m_pItem = nullptr;
  bool m_bAttached = false;
};

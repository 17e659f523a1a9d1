// The extras page of a publish item: named extra categories (pieces, borders, embellishments),
// each holding further designs taken from SVG files or from the page's selection, and the small
// dialog that asks for a category's name.
#pragma once

#include <cstdint>
#include <string>

#include "ui/CDV_ControlDropList.h"
#include "ui/CDV_ControlEditBox.h"
#include "ui/CDV_ControlImage.h"
#include "ui/CDV_ControlListView.h"
#include "ui/CDV_ControlStaticText.h"
#include "ui/CDV_Dialog.h"

class CDV_VrimPublishDataItem;
class CDV_VrimPublishDialog;
class CDV_VrimPublishExtraCategory;
class CDV_VrimPublishItem;

class CDV_VrimPublishExtrasNameDialog : public CDV_Dialog
{
public:
  // `name` null for an empty name.
  explicit CDV_VrimPublishExtrasNameDialog(const char* name) : m_strName(name ? name : "") {}

  bool OnInitDialog() override;
  bool ControlsToData() override;
  int64_t OnCommand(int64_t id, int64_t* result) override;
  const std::string& GetName() const { return m_strName; }

  CDV_ControlEditBox m_editName;
  CDV_ControlDropList m_comboPreset;
  CDV_ControlButton m_buttonOk;
  CDV_ControlButton m_buttonCancel;

private:
  std::string m_strName;
};

class CDV_VrimPublishExtrasPane : public CDV_Dialog
{
public:
  explicit CDV_VrimPublishExtrasPane(CDV_VrimPublishDialog* dialog) : m_pDialog(dialog) {}

  bool OnInitDialog() override;
  void DataToControls() override;
  bool ControlsToData() override { return true; }
  int64_t OnCommand(int64_t id, int64_t* result) override;
  int64_t OnEndEditing(CDVNS_Control_Impl* focused, CDVNS_Control_Impl* edited) override;
  void OnEditEnd(int64_t id);
  // Adds a category of that name to the current item; false for a name it has already
  // (compared without regard to case) or without a current item.
  bool AddCategoryNamed(const std::string& name);
  void SelectCategory(int64_t row);
  void SelectDesign(int64_t row);
  CDV_VrimPublishItem* GetCurrentItem() const { return m_pItem; }
  CDV_VrimPublishExtraCategory* GetCurrentCategory() const { return m_pCategory; }

  CDV_ControlButton m_buttonAddCategory;
  CDV_ControlButton m_buttonRemoveCategory;
  CDV_ControlButton m_buttonRemoveAllCategories;
  CDV_ControlButton m_buttonRenameCategory;
  CDV_ControlListView m_listCategories;
  CDV_ControlEditBox m_editTitle;
  CDV_ControlListView m_listDesigns;
  CDV_ControlButton m_buttonAddSelection;
  CDV_ControlButton m_buttonAddFiles;
  CDV_ControlButton m_buttonRemove;
  CDV_ControlButton m_buttonRemoveAll;
  CDV_ControlImage m_imagePreview;

private:
  void EnableControls(bool enable);
  void FillCategories();
  void FillDesigns();
  // Runs the name dialog over `name`; true with the new name on OK.
  bool AskName(std::string& name);

  CDV_VrimPublishDialog* m_pDialog;
  CDV_VrimPublishItem* m_pItem = nullptr;
  CDV_VrimPublishExtraCategory* m_pCategory = nullptr;
  CDV_VrimPublishDataItem* m_pDesign = nullptr;
};

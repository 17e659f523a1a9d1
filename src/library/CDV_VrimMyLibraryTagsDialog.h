// The tags window of one design file of the user's library: title, artist, category, four
// keywords and a description. Every value is checked before any is stored; an SVG design gets
// them written into its "vrim_meta" element (the file is replaced only once the rewritten copy
// is complete), and its owner then updates the collection's index row.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "library/CDV_VrimMyLibraryCategories.h"
#include "ui/CDV_ControlDropList.h"
#include "ui/CDV_ControlEditBox.h"
#include "ui/CDV_ControlStaticText.h"
#include "ui/CDV_Dialog.h"
#include "ui/CDV_UiTypes.h"

class CDV_VrimFileEntry;

inline constexpr const char* kDV_MyLibraryTagsLayout = "IDD_MY_LIBRARY_TAGS";
constexpr int64_t kDV_MyLibraryTagsDialogId = 2173;

constexpr int64_t kDV_TagsSourceTag = DV_FourCC("sSrc");
constexpr int64_t kDV_TagsTitleTag = DV_FourCC("eTit");
constexpr int64_t kDV_TagsArtistTag = DV_FourCC("eArt");
constexpr int64_t kDV_TagsCategoryTag = DV_FourCC("mCat");
constexpr int64_t kDV_TagsKeyword1Tag = DV_FourCC("eKy1");
constexpr int64_t kDV_TagsKeyword2Tag = DV_FourCC("eKy2");
constexpr int64_t kDV_TagsKeyword3Tag = DV_FourCC("eKy3");
constexpr int64_t kDV_TagsKeyword4Tag = DV_FourCC("eKy4");
constexpr int64_t kDV_TagsDescriptionTag = DV_FourCC("eDes");

// Message ids: the titles of the refusals and of the write failure, and the messages.
constexpr int kDV_TagsRefusedTitleId = 10001;
constexpr int kDV_TagsFailedTitleId = 10000;
constexpr int kDV_TagsCategoryId = 3108;
constexpr int kDV_TagsNoEntryId = 3109;
constexpr int kDV_TagsArtistId = 3110;
constexpr int kDV_TagsTitleId = 3111;
constexpr int kDV_TagsWriteFailedId = 3113;
constexpr int kDV_TagsDescriptionId = 3140;

// Who opened the window: told once the tags of an entry are in its file, to update the
// collection's index row (title, category, keywords joined by single spaces).
class CDV_VrimMyLibraryTagsOwner
{
public:
  virtual ~CDV_VrimMyLibraryTagsOwner() = default;
  virtual void OnEntryTagsSaved(CDV_VrimFileEntry* entry, const std::string& title, const std::string& category,
                                const std::string& keywords) = 0;
};

// The tags as the window's fields hold them.
struct CDV_VrimTagValues
{
  std::string title;
  std::string artist;
  std::string category;
  std::string description;
  std::vector<std::string> keywords;  // the non-empty keyword fields, in order
};

// Checks the values as the tags window does: the message id of the first refusal (3108 no
// category, 3111 title, 3110 artist, 3140 description), 0 when all pass. Titles, artists and
// categories take 1 to 64 bytes, descriptions 1 to 255.
int CheckTagValues(const CDV_VrimTagValues& values);

class CDV_VrimMyLibraryTagsDialog : public CDV_Dialog
{
public:
  // Neither the owner nor the entry is owned.
  CDV_VrimMyLibraryTagsDialog(CDV_VrimMyLibraryTagsOwner* owner, CDV_VrimFileEntry* entry);
  ~CDV_VrimMyLibraryTagsDialog() override;

  // The entry's tags into the fields; an entry in the program's own design format shows them
  // read-only (only Cancel remains).
  void DataToControls() override;
  // Checks every field first (a message and false at the first refusal, the entry untouched),
  // then stores them all in the entry.
  bool ControlsToData() override;
  // Builds the category list, binds the controls and shows the data.
  bool OnInitDialog() override;
  // "not!" cancels; OK stores the tags, writes them into the file and ends. A refusal or a
  // failed write keeps the window open with the entry as it was.
  int64_t OnCommand(int64_t id, int64_t* result) override;

  const CDV_VrimCategoryList& GetCategories() const { return m_Categories; }

private:
  // Reads the fields; false without a chosen category.
  bool ReadControls(CDV_VrimTagValues& values);
  // Stores checked values in the entry.
  void StoreValues(const CDV_VrimTagValues& values);
  // The entry's values now.
  CDV_VrimTagValues EntryValues() const;

  CDV_VrimCategoryList m_Categories;
  CDV_VrimFileEntry* m_pEntry;          // not owned
  CDV_VrimMyLibraryTagsOwner* m_pOwner;  // not owned

public:
  CDV_ControlButton m_buttonOk;
  CDV_ControlStaticText m_staticSource;
  CDV_ControlDropList m_listCategory;
  CDV_ControlEditBox m_editTitle;
  CDV_ControlEditBox m_editArtist;
  CDV_ControlEditBox m_editKeywords[4];
  CDV_ControlEditBox m_editDescription;
};

// Declares the window's layout as a window controller.
bool DeclareMyLibraryTagsWindow();
// Runs the window for the entry over `parent`; the end code.
int64_t RunMyLibraryTagsDialog(CDV_VrimMyLibraryTagsOwner* owner, CDV_VrimFileEntry* entry, void* parent);

// The tags window of one pattern or canvas template file: the design tags window's layout and
// checks, with the differences of the two collections written once here. The source line shows
// the file name, every field stays editable, an SVG file gets the tags written into it and other
// kinds keep them in the entry; after OK the collection pane updates the entry's index row. Every
// value is checked before any is stored, and an edited description is kept (up to 255 bytes).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "library/CDV_VrimMyLibraryTagsDialog.h"

// What tells the pattern window from the canvas window.
struct SDV_CollectionTagsTraits
{
  const char* m_szCollection;  // the collection whose index row the owner pane updates
};

inline constexpr SDV_CollectionTagsTraits kDV_PatternsTagsTraits{"Patterns"};
inline constexpr SDV_CollectionTagsTraits kDV_CanvasTagsTraits{"Mats"};

class CDV_VrimMyCollectionTagsDialog : public CDV_VrimMyLibraryTagsDialog
{
public:
  // The owner (the collection's library pane) and the entry are not owned.
  CDV_VrimMyCollectionTagsDialog(const SDV_CollectionTagsTraits& traits, CDV_VrimMyLibraryTagsOwner* owner,
                                 CDV_VrimFileEntry* entry);
  ~CDV_VrimMyCollectionTagsDialog() override;

  // The entry's tags into the fields; the source line shows its file name. Nothing is read-only.
  void DataToControls() override;
  // Checks in this order (a message under title 10001 and false at the first refusal, the entry
  // untouched): an entry (3109), a chosen category (3108), the title (3111), the artist (3110),
  // a description of at most 255 bytes (3140); then stores them all.
  bool ControlsToData() override;
  // Cancel ends; OK stores the tags, tells the owner pane (its index row follows) and ends. An SVG
  // file gets them written into it first: a failure (3113 under title 10000) keeps the window
  // open with the entry as it was and tells the pane nothing.
  int64_t OnCommand(int64_t id, int64_t* result) override;

  const SDV_CollectionTagsTraits& GetTraits() const { return m_Traits; }

private:
  struct Values
  {
    std::string title, artist, category, description;
    std::vector<std::string> keywords;
  };
  Values EntryValues() const;
  void Store(const Values& values);

  SDV_CollectionTagsTraits m_Traits;
  CDV_VrimFileEntry* m_pTagsEntry;             // not owned
  CDV_VrimMyLibraryTagsOwner* m_pTagsOwner;    // not owned
};

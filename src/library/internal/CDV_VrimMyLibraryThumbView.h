// The thumbnail pane of a library view: the info line with the title of the item under the
// mouse, the search field with its button, the collection's thumbnail grid and the size slider
// (positions 4 to 9, cells of position x 10 points; the position is kept in the preferences
// store). Each collection's pane derives from it and gives its grid; the pane turns the grid's
// gestures into actions through the owner view's actions (searching, opening a project, placing
// an object on the mat), which the owner view sets.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "ui/CDV_ControlEditBox.h"
#include "ui/CDV_ControlScrollBar2.h"
#include "ui/CDV_ControlSlider.h"
#include "ui/CDV_ControlStaticText.h"
#include "ui/CDV_Dialog.h"
#include "ui/CDV_LayoutItems.h"

class CDV_Path;
class CDV_VrimControlMyLibraryThumbnails;
class CDV_VrimFileEntry;
class CDV_VrimObject;

// What the pane asks of the view that holds it; empty members do nothing.
struct SDV_LibraryPaneActions
{
  // The view searches its collection for the text.
  std::function<void(const std::string& text)> search;
  // The workspace opens the project file.
  std::function<void(const CDV_Path& path)> openProject;
  // The workspace adds a copy of the object to the page.
  std::function<void(CDV_VrimObject* object)> placeObject;
};

// The slider's range and starting position.
constexpr int64_t kDV_ThumbSizeMin = 4;
constexpr int64_t kDV_ThumbSizeMax = 9;
constexpr int64_t kDV_ThumbSizeStart = 5;
// The most bytes of a search.
constexpr size_t kDV_LibrarySearchMax = 512;
// The pictures of the view-mode switch's list and icon segments (16 x 16 PNG resources).
inline constexpr const char* kVrimViewListImage = "viewlist.png";
inline constexpr const char* kVrimViewIconsImage = "viewicons.png";

class CDV_VrimMyLibraryThumbView : public CDV_Dialog
{
public:
  // `ownerView` is the library view that holds the pane (not owned).
  explicit CDV_VrimMyLibraryThumbView(void* ownerView = nullptr);
  ~CDV_VrimMyLibraryThumbView() override;

  // The info line shows the entry's title (null clears it).
  virtual void ShowItemInfo(CDV_VrimFileEntry* entry);
  // The grid's vertical scroll offset.
  virtual int64_t GetScrollPosY();
  // The grid scrolled to the position: its rows are laid out again and redrawn.
  virtual void OnClipChanged(int64_t position);
  // Shows the folder (not owned; null shows nothing); true.
  virtual bool SetFolder(CDV_VrimFileEntry* folder);
  // Shows the current folder again (nothing without one).
  virtual void RefreshFolder();
  // Forgets the current folder (the grid lets go of it too, so that it may be freed); the grid is
  // turned off.
  virtual void ForgetFolder();
  virtual void GetGridExtent(int64_t& width, int64_t& height);
  virtual CDV_VrimControlMyLibraryThumbnails* GetThumbnailsControl() = 0;
  // The item was opened: its title goes to the info line; a project is opened.
  virtual void OpenItem(CDV_VrimFileEntry* entry);
  // A copy of the object goes onto the page.
  virtual void PlaceObject(CDV_VrimObject* object);
  // The search field's text (at most 512 bytes) goes to the view's search; an empty field
  // starts nothing.
  virtual void DoSearch();
  // The slider moved: the grid's zoom becomes position / 10 and the position is kept.
  virtual void SetThumbSize(int64_t position);

  // ---- the dialog
  bool AttachControls() override;
  bool OnInitDialog() override;
  int64_t OnCommand(int64_t id, int64_t* result) override;
  int64_t OnSize(int64_t width, int64_t height) override;
  int64_t OnEndEditing(CDVNS_Control_Impl* focused, CDVNS_Control_Impl* edited) override;

  SDV_LibraryPaneActions& GetActions() { return m_Actions; }
  CDV_VrimFileEntry* GetCurrentFolder() const { return m_pCurrentFolder; }
  const std::string& GetInfoText() const { return m_strInfo; }
  int64_t GetThumbSize() const { return m_nThumbSize; }
  CDV_ControlEditBox& GetSearchField() { return m_Search; }
  CDV_ControlSlider& GetSizeSlider() { return m_Slider; }
  CDV_ControlStaticText& GetInfoLine() { return m_Info; }
  // The search text used while the field has no view (tests and panes built in code).
  void SetSearchText(const std::string& text) { m_strSearch = text; }
  // The slider position kept in the preferences store under this pane's key (5 at first).
  static int64_t StoredThumbSize(const char* key);

protected:
  // The key under which the slider position is kept.
  virtual const char* ThumbSizeKey() const { return "LibraryThumbSize"; }
  std::string SearchText();

  void* m_pOwnerView;  // not owned
  CDV_ControlStaticText m_Info;
  CDV_ControlEditBox m_Search;
  CDV_ControlButton m_SearchButton;
  CDV_ControlSlider m_Slider;
  CDV_LayoutList m_Layout;
  CDV_ControlScrollBar2 m_ScrollBar;
  DV_RECT m_InitSize;
  CDV_VrimFileEntry* m_pCurrentFolder = nullptr;  // not owned
  SDV_LibraryPaneActions m_Actions;
  std::string m_strInfo;
  std::string m_strSearch;
  int64_t m_nThumbSize = kDV_ThumbSizeStart;
  bool m_bControlsAttached = false;
};

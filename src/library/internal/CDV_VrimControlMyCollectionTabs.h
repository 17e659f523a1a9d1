// The tab bar of the pattern and canvas library windows: the design library's tab strip over the
// window's panes, one tab per pane titled with the pane's title; a click makes the tab's pane
// current. Each tab is its title's width plus 46 points wide and shows its title from 4 points in,
// cut 2 points past the title's width; the last 50 points (the place of the tab menu button) take
// no clicks.
#pragma once

#include <cstdint>

#include "library/internal/CDV_VrimControlMyLibraryTabs.h"
#include "library/internal/CDV_VrimMyCollectionTraits.h"

// What a collection window tells its tab bar.
class CDV_VrimMyCollectionTabsOwner
{
public:
  virtual ~CDV_VrimMyCollectionTabsOwner() = default;
  virtual int64_t GetPaneCount() const = 0;
  virtual const char* GetPaneTitle(int64_t index) const = 0;
  // The index of the current pane (-1: none).
  virtual int64_t GetCurrentPaneIndex() const = 0;
  virtual bool SelectPane(int64_t index) = 0;
};

inline constexpr int64_t kVrimCollectionTabPadding = 46;
// How far past its width a title may show.
inline constexpr int64_t kVrimCollectionTitleClipExtra = 2;

class CDV_VrimControlMyCollectionTabs : public CDV_VrimControlMyLibraryTabs
{
public:
  CDV_VrimControlMyCollectionTabs(CDV_VrimMyCollectionTabsOwner* owner, const CDV_VrimMyCollectionTraits& traits);

protected:
  void ListTabs(std::vector<std::string>& titles, int64_t& current) override;
  void PickTab(int64_t index) override;

private:
  CDV_VrimMyCollectionTabsOwner* m_pPanesOwner;
};

class CDV_VrimControlMyPatternsTabs : public CDV_VrimControlMyCollectionTabs
{
public:
  explicit CDV_VrimControlMyPatternsTabs(CDV_VrimMyCollectionTabsOwner* owner)
      : CDV_VrimControlMyCollectionTabs(owner, kVrimPatternsTraits)
  {
  }
};

class CDV_VrimControlMyCanvasTabs : public CDV_VrimControlMyCollectionTabs
{
public:
  explicit CDV_VrimControlMyCanvasTabs(CDV_VrimMyCollectionTabsOwner* owner)
      : CDV_VrimControlMyCollectionTabs(owner, kVrimCanvasTraits)
  {
  }
};

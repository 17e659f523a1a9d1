// The tab strip of the library window: one custom-drawn tab per library view, titled with the
// view's title; a click picks the tab's view.
//
// The strip is drawn into an offscreen picture of at most 2560 x 100 pixels and shown whole: a
// band of grey 135 over grey 150, the current view's tab in grey 235, the others framed in grey
// 100 with a grey 175 edge. Each tab is its title's width plus 44 points wide; the strip keeps
// the right edges of the tabs for its clicks. Clicks in the last 50 points (the window's menu
// button lies there) do nothing.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ui/CDV_Control.h"
#include "ui/CDV_CustomView.h"
#include "ui/CDV_Menu.h"
#include "ui/CDVNS_VrimMyLibraryTreeHooks.h"

class CDV_VrimMyLibraryUI;

inline constexpr int64_t kVrimLibraryTabsId = DV_FourCC("uMyb");
// The size of the strip's picture.
inline constexpr int64_t kVrimLibraryTabsPictureWidth = 2560;
inline constexpr int64_t kVrimLibraryTabsPictureHeight = 100;

class CDV_VrimControlMyLibraryTabs : public CDV_Control, public CDV_CustomViewEvents
{
public:
  // The width of a title in points.
  using MeasureText = std::function<int64_t(const char* text)>;

  explicit CDV_VrimControlMyLibraryTabs(CDV_VrimMyLibraryUI* owner);
  ~CDV_VrimControlMyLibraryTabs() override;

  void WrapNative(CDV_NativeView view) override;
  // Makes the picture and remembers the control's height.
  bool OnInit() override;
  // Asks the view to draw again.
  void Redraw() override;

  // Draws the tabs of the owner's views into the picture for a strip of width x height.
  void DrawTabs(int64_t width, int64_t height);
  // A press at (x, y) of the strip (width x height).
  void OnTabClick(int64_t x, int64_t y, int64_t width, int64_t height);
  // Handles the press (on the tabs drawn for the view's size) and has the view drawn again.
  void OnViewMouseDown(int64_t x, int64_t y, uint64_t flags) override;
  // Draws the tabs for the view's size and shows the picture's top-left part of that size.
  void OnDraw(CDV_NativeGraphicsContext context) override;

  // The measuring of titles (the default measures in the strip's font, 11 points).
  void SetMeasureText(MeasureText measure) { m_fnMeasure = std::move(measure); }
  const std::vector<int64_t>& GetTabEdges() const { return m_TabEdges; }
  // The picture (null before the first drawing).
  cairo_surface_t* GetPicture() const { return m_pPicture; }
  CDV_VrimMyLibraryUI* GetOwner() const { return m_pOwnerWindow; }

protected:
  // A strip over its own list of tabs: `peerClass` is its view's peer class, each tab is its
  // title's width plus `tabPadding` points wide and shows its title cut `titleClip` points past
  // the title's width.
  CDV_VrimControlMyLibraryTabs(const char* peerClass, int64_t tabPadding, int64_t titleClip = 8);

  // The titles of the tabs in order and the index of the current one (-1: none).
  virtual void ListTabs(std::vector<std::string>& titles, int64_t& current);
  // Makes the tab of the index current.
  virtual void PickTab(int64_t index);

private:
  int64_t Measure(const char* text);

  const char* m_pPeerClass;
  int64_t m_nTabPadding = 44;
  int64_t m_nTitleClip = 8;

  std::vector<int64_t> m_TabEdges;
  cairo_surface_t* m_pPicture = nullptr;
  CDV_Menu m_Menu;
  CDV_VrimMyLibraryUI* m_pOwnerWindow;
  int64_t m_nHighlight = 0;
  int64_t m_nHeight = 0;
  MeasureText m_fnMeasure;
};

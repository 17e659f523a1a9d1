// The thumbnail grids of the welcome and recovered documents windows: cells of 100 x 100 points
// with a margin and gap of 16, filled row by row, origin at the top left. Under each cell a
// caption line shows the file's name; the rows are that much further apart.
//
// `CDV_VrimThumbGridControl` is the plain part of such a grid: its size, columns, content
// height, hover state and the frame, caption and tool tip of each cell; its native view draws
// them and reports the mouse.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class CDV_Image;
class CDV_Path;

constexpr int64_t kDV_ThumbMargin = 16;
constexpr int64_t kDV_ThumbCell = 100;
constexpr int64_t kDV_ThumbStep = kDV_ThumbCell + kDV_ThumbMargin;
// The height of the caption line under a cell.
constexpr int64_t kDV_ThumbCaption = 20;
constexpr uint32_t kDV_ThumbFrameGrey = 0xFFB4B4B4;
constexpr uint32_t kDV_ThumbFrameRed = 0xFFFF0000;

// Columns of a grid of that width: (width - 16) / 116; none below 132.
int64_t ThumbGridColumns(int64_t width);
// Rows for a number of cells: ceil(count / columns); 0 without columns.
int64_t ThumbGridRows(int64_t count, int64_t columns);
// The content height of the rows: (100 + caption) x rows + 16.
int64_t ThumbGridContentHeight(int64_t rows, int64_t caption = 0);
// The cell under a point (y + scroll when scroll >= 1); the margins and gaps count as the cell to
// their right and below, a caption as the cell above it. -1 when none.
int64_t ThumbGridHitTest(int64_t x, int64_t y, int64_t scroll, int64_t columns, int64_t count,
                         int64_t caption = 0);

class CDV_VrimThumbGridControl
{
public:
  struct Frame
  {
    int64_t m_nLeft;
    int64_t m_nTop;
    uint32_t m_nColour;  // alpha, red, green, blue
    int m_nLineWidth;
    const CDV_Image* m_pPreview;  // the cell's picture (32 bits, at most 100 x 100), or null
    std::string m_sName;          // the caption under the cell: the file's name
    std::string m_sToolTip;       // the file's full path
  };

  CDV_VrimThumbGridControl();
  virtual ~CDV_VrimThumbGridControl();

  // The number of cells and the file name shown for a cell.
  virtual int64_t GetCellCount() = 0;
  virtual std::string GetCellName(int64_t index) = 0;
  // A click on a cell.
  virtual void OnCellClicked(int64_t index) = 0;
  // Called before each paint (the welcome grid drops vanished projects).
  virtual void BeforePaint() {}
  // The project file of a cell, whose preview picture the cell shows.
  virtual CDV_Path GetCellFile(int64_t index) = 0;
  // The tool tip of a cell: its file's full path.
  virtual std::string GetCellToolTip(int64_t index);

  // The size the control was laid out at (width 400 and height 0 at first).
  void OnLayout(int64_t width, int64_t height);
  int64_t GetWidth() const { return m_nWidth; }
  int64_t GetHeight() const { return m_nHeight; }
  int64_t GetColumns() const { return m_nColumns; }
  int64_t GetContentHeight() const { return m_nContentHeight; }
  // Recomputes the frames of the cells; no cells when narrower than 132.
  void Paint();
  const std::vector<Frame>& GetFrames() const { return m_vFrames; }

  // The mouse moved to (or left, with `inside` false) a point; the hovered cell's name goes to
  // the hover-text receiver.
  void OnHover(int64_t x, int64_t y, bool inside);
  void OnClick(int64_t x, int64_t y);
  // The tool tip at a point: the full path of the cell there; empty over no cell.
  std::string GetToolTipAt(int64_t x, int64_t y);
  int64_t GetHovered() const { return m_nHovered; }
  // With interaction off, hovering and clicks do nothing.
  void SetInteractionEnabled(bool enabled) { m_bInteractionEnabled = enabled; }
  bool IsInteractionEnabled() const { return m_bInteractionEnabled; }
  // Asks the native view to draw the frames again (nothing without a view).
  void RedrawNative();
  void SetScroll(int64_t scroll) { m_nScroll = scroll; }
  std::function<void(const std::string&)> m_HoverText;
  std::function<void()> m_Redraw;

protected:
  int64_t m_nWidth;
  int64_t m_nHeight;
  int64_t m_nColumns;
  int64_t m_nContentHeight;
  int64_t m_nHovered;
  int64_t m_nScroll;
  bool m_bInteractionEnabled;
  std::vector<Frame> m_vFrames;

private:
  // The preview of a cell's file, read once per file.
  const CDV_Image* GetPreview(int64_t index);
  std::map<std::string, std::shared_ptr<CDV_Image>> m_Previews;
};

// A project file's preview picture at 32 bits, shrunk to fit 100 x 100 (never enlarged); false
// when the file has none.
bool ReadThumbPreview(const CDV_Path& file, CDV_Image& out);

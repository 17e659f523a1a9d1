// The picture every project writer embeds in the file it writes: an empty cutting mat (cream
// background, white mat with rounded corners, inch grid, centre lines, the cuttable area, ruler
// ticks and the orientation markers), drawn at half the screen scale and saved as a PNG file
// that fits into 240 x 240 pixels. Writers that are asked for a picture of the first page use
// the page-preview renderer instead, when one is installed.
#pragma once

#include <cstdint>

#include "ui/CDV_DrawContext.h"
#include "ui/CDV_UiTypes.h"

class CDV_Path;
class CDV_VrimDocument;

// Mat picture colours, 0xAABBGGRR.
constexpr uint32_t kVrimThumbCream = 0xFFDBF8FF;
constexpr uint32_t kVrimThumbBlack = 0xFF000000;
constexpr uint32_t kVrimThumbLightBlue = 0xFFEADAC3;
constexpr uint32_t kVrimThumbWhite = 0xFFFFFFFF;
constexpr uint32_t kVrimThumbMidBlue = 0xFFC5A272;

// The largest picture a project file carries.
constexpr int64_t kVrimThumbMaxSide = 240;

class CDV_VrimThumbnailFrame : public CDV_DrawContext
{
public:
    CDV_VrimThumbnailFrame();

    // Cells, frame and origin 0, the mode kept, scale 1.
    void Init(int32_t mode);
    void SetScale(double scale);
    double GetScale() const { return m_dScale; }
    // Pixels per inch of the picture: 96 times the scale.
    double GetCellSize() const { return 96.0 * m_dScale; }
    // Fixes the layout for a mat of width x height inches (across and down exchanged for a
    // vertical mat), makes the surface and draws the mat.
    void Layout(bool notVertical, CDV_VrimDocument* document, double matWidth, double matHeight);
    void ComputeFrame(int64_t across, int64_t down, DV_RECT& frame);
    // The inch grid and the three centre lines each way inside the rectangle.
    void DrawGrid(CDV_DrawContext& context, const DV_RECT& rect);
    void DrawMat(CDV_VrimDocument* document);
    // The picture fitted into maxWidth x maxHeight as a PNG file.
    bool SavePng(const CDV_Path& path, int64_t maxWidth, int64_t maxHeight);

    int64_t m_nCellsAcross = 0;
    int64_t m_nCellsDown = 0;
    DV_RECT m_rcFrame;
    int64_t m_nOriginX = 0;
    int64_t m_nOriginY = 0;
    uint8_t m_bNotVertical = 1;
    int64_t m_nTickLength = 6;
    double m_dScale = 1.0;
    int32_t m_nMode = 1;
};

// Draws the first page of the document into the 240 x 240 context (kind 1 surface already made);
// false when nothing could be drawn.
using FDV_VrimPagePreviewRenderer = bool (*)(CDV_VrimDocument* document, int64_t pageIndex,
                                             CDV_DrawContext& context);
// Sets (or with null removes) the first-page renderer of the preview step.
void SetVrimPagePreviewRenderer(FDV_VrimPagePreviewRenderer renderer);

// The preview step of the project writers: the first page through the page-preview renderer when
// asked for and one is installed, otherwise the mat picture; the PNG goes to `png`. The
// document's zoom is the same afterwards.
bool MakeVrimProjectPreview(CDV_VrimDocument* document, bool fromFirstPage, const CDV_Path& png);

// Makes MakeVrimProjectPreview the writers' preview maker (called at start-up).
void InstallVrimProjectPreview();

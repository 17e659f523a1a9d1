// Object drawing: the flags of CDV_VrimObject::Draw, the cut-preview colours, the process-wide
// drawing settings, and the drawing of path command records.
//
// Colours are 0x00BBGGRR values (red in the low byte), as the drawing context takes them.
#pragma once

#include <cstdint>

class CDV_DrawContext;
class CDV_VrimPathCommand;

// Flags of Draw (combinations are allowed).
enum : uint32_t
{
    kVrimDrawStroke = 0x1,
    kVrimDrawFill = 0x2,
    kVrimDrawChildren = 0x4,  // containers draw their children
    kVrimDrawCallerFill = 0x8,  // the caller's fill colour instead of the object's
    kVrimDrawCallerStroke = 0x10,  // the caller's stroke colour instead of the object's
    kVrimDrawDimmed = 0x20,  // fill opacity times g_dDimAlpha
    kVrimDrawPointMarks = 0x40,
    kVrimDrawSmallMarks = 0x80,
    kVrimDrawMarksAlways = 0x100,  // with 0x40: also on objects that are not region-selectable
    kVrimDrawLayerColor = 0x200,
    kVrimDrawNoRhinestone = 0x400,
    kVrimDrawHairline = 0x1000,
    kVrimDrawCutPreview = 0x2000,
    kVrimDrawOutlineMode = 0x4000,
    kVrimDrawEndMarks = 0x8000,
    kVrimDrawHidden = 0x10000,  // also hidden objects; a rhinestone owner as an outline
    kVrimDrawNoGenerated = 0x20000,
    kVrimDrawPlainPenLine = 0x40000,
    kVrimDrawSkipScore = 0x80000,  // also: pattern fills use their print drawing
    kVrimDrawPathOnly = 0x100000,
    kVrimDrawSelectedOnly = 0x200000,
    kVrimDrawUnselectedOnly = 0x400000,
    kVrimDrawMask = 0x1000000,
    // The screen's drawing of an outline: one thinner than a pixel of the context (or without a
    // width) is drawn a pixel wide, a hairline, where a renderer's would fade.
    kVrimDrawScreenOutline = 0x2000000,
};

// Cut-preview colours by cut action.
constexpr uint32_t kVrimPreviewCut = 0x0000FF;  // cut (0) and print-and-cut cut (3): red
constexpr uint32_t kVrimPreviewScore = 0x00FF00;  // score (2), creasing (8) and unknown actions
constexpr uint32_t kVrimPreviewColorKey = 0xD20063;  // colour-layer key cut (5)
constexpr uint32_t kVrimPreviewFlex = 0x0000A0;  // flex cuts (6, 7)
constexpr uint32_t kVrimPreviewDraw = 0xFF0000;  // draw (1), over a 10-pixel underlay at 0.6
constexpr uint32_t kVrimPreviewPrint = 0x000000;  // print-and-cut print (4)
constexpr uint32_t kVrimOutlineGrey = 0x888888;  // outline mode, objects without a stroke
constexpr uint32_t kVrimMarkSelected = 0xFF5555;  // selected point marks

// While 1, open subpaths of a filled object are left out of the fill and stroked on their own.
extern uint8_t g_bOpenPathsUnfilled;
// Opacity factor of the dimmed fill mode (0.8 at start).
extern double g_dDimAlpha;
// Clamps to 0..1 (NaN gives 0).
void SetDimAlpha(double alpha);
// The size of preview bitmaps when RenderPreview is given 0 (64 by 64 at start).
extern int64_t g_nPreviewWidth;
extern int64_t g_nPreviewHeight;

// Draws a path command record in the context's current colour and line settings: filled
// squares floor(10 / z) wide with their corner at floor(position - floor(6 / z)) at a move, at
// both ends of a line (stroked) and of a cubic curve (stroked), z being the context's scale.
void DrawPathCommand(const CDV_VrimPathCommand& command, CDV_DrawContext* ctx);

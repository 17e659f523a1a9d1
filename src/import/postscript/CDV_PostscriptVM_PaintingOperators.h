// The operator classes of the painting side of the PostScript interpreter: path construction
// and clipping, graphics state and colour, matrices and coordinates, and painting.
#pragma once

#include "import/postscript/CDV_PostscriptVM_Operator.h"

class CDV_PostscriptVM_Object_DictPattern;

// Path construction and clipping
DV_POSTSCRIPT_OPERATOR(NewPath);
DV_POSTSCRIPT_OPERATOR(MoveTo);
DV_POSTSCRIPT_OPERATOR(RMoveTo);
DV_POSTSCRIPT_OPERATOR(LineTo);
DV_POSTSCRIPT_OPERATOR(RLineTo);
DV_POSTSCRIPT_OPERATOR(CurveTo);
DV_POSTSCRIPT_OPERATOR(RCurveTo);
DV_POSTSCRIPT_OPERATOR(ClosePath);
DV_POSTSCRIPT_OPERATOR(Arc);
DV_POSTSCRIPT_OPERATOR(Arcn);
DV_POSTSCRIPT_OPERATOR(Arct);
DV_POSTSCRIPT_OPERATOR(ArcTo);
DV_POSTSCRIPT_OPERATOR(CurrentPoint);
DV_POSTSCRIPT_OPERATOR(PathBbox);
DV_POSTSCRIPT_OPERATOR(FlattenPath);
DV_POSTSCRIPT_OPERATOR(ReversePath);
DV_POSTSCRIPT_OPERATOR(StrokePath);
DV_POSTSCRIPT_OPERATOR(PathForAll);
DV_POSTSCRIPT_OPERATOR(ClipPath);
DV_POSTSCRIPT_OPERATOR(InitClip);
DV_POSTSCRIPT_OPERATOR(Clip);
DV_POSTSCRIPT_OPERATOR(EoClip);
DV_POSTSCRIPT_OPERATOR(RectFill);
DV_POSTSCRIPT_OPERATOR(RectStroke);
DV_POSTSCRIPT_OPERATOR(RectClip);

// Graphics state, line parameters and colour
DV_POSTSCRIPT_OPERATOR(GSave);
DV_POSTSCRIPT_OPERATOR(GRestore);
DV_POSTSCRIPT_OPERATOR(GRestoreAll);
DV_POSTSCRIPT_OPERATOR(GState);
DV_POSTSCRIPT_OPERATOR(CurrentGState);
DV_POSTSCRIPT_OPERATOR(SetGState);
DV_POSTSCRIPT_OPERATOR(InitGraphics);
DV_POSTSCRIPT_OPERATOR(SetLineWidth);
DV_POSTSCRIPT_OPERATOR(CurrentLineWidth);
DV_POSTSCRIPT_OPERATOR(SetLineCap);
DV_POSTSCRIPT_OPERATOR(CurrentLineCap);
DV_POSTSCRIPT_OPERATOR(SetLineJoin);
DV_POSTSCRIPT_OPERATOR(CurrentLineJoin);
DV_POSTSCRIPT_OPERATOR(SetMiterLimit);
DV_POSTSCRIPT_OPERATOR(CurrentMiterLimit);
DV_POSTSCRIPT_OPERATOR(SetFlat);
DV_POSTSCRIPT_OPERATOR(CurrentFlat);
DV_POSTSCRIPT_OPERATOR(SetDash);
DV_POSTSCRIPT_OPERATOR(CurrentDash);
DV_POSTSCRIPT_OPERATOR(SetStrokeAdjust);
DV_POSTSCRIPT_OPERATOR(CurrentStrokeAdjust);
DV_POSTSCRIPT_OPERATOR(SetOverprint);
DV_POSTSCRIPT_OPERATOR(SetGray);
DV_POSTSCRIPT_OPERATOR(CurrentGray);
DV_POSTSCRIPT_OPERATOR(SetRgbColor);
DV_POSTSCRIPT_OPERATOR(CurrentRgbColor);
DV_POSTSCRIPT_OPERATOR(SetHsbColor);
DV_POSTSCRIPT_OPERATOR(CurrentHsbColor);
DV_POSTSCRIPT_OPERATOR(SetCmykColor);
DV_POSTSCRIPT_OPERATOR(CurrentCmykColor);
// Custom (spot) colours as separating programs name them: c m y k name findcmykcustomcolor gives
// the array [c m y k name]; array tint setcustomcolor paints in the process colours times the
// tint (1 full ink, 0 none).
DV_POSTSCRIPT_OPERATOR(FindCmykCustomColor);
DV_POSTSCRIPT_OPERATOR(SetCustomColor);
DV_POSTSCRIPT_OPERATOR(SetColorSpace);
DV_POSTSCRIPT_OPERATOR(CurrentColorSpace);
DV_POSTSCRIPT_OPERATOR(SetColor);
DV_POSTSCRIPT_OPERATOR(CurrentColor);
DV_POSTSCRIPT_OPERATOR(CurrentBlackGeneration);
DV_POSTSCRIPT_OPERATOR(CurrentUnderColorRemoval);

// Matrices and coordinates
DV_POSTSCRIPT_OPERATOR(Matrix);
DV_POSTSCRIPT_OPERATOR(InitMatrix);
DV_POSTSCRIPT_OPERATOR(IdentMatrix);
DV_POSTSCRIPT_OPERATOR(DefaultMatrix);
DV_POSTSCRIPT_OPERATOR(CurrentMatrix);
DV_POSTSCRIPT_OPERATOR(SetMatrix);
DV_POSTSCRIPT_OPERATOR(Translate);
DV_POSTSCRIPT_OPERATOR(Scale);
DV_POSTSCRIPT_OPERATOR(Rotate);
DV_POSTSCRIPT_OPERATOR(Concat);
DV_POSTSCRIPT_OPERATOR(ConcatMatrix);
DV_POSTSCRIPT_OPERATOR(Transform);
DV_POSTSCRIPT_OPERATOR(DTransform);
DV_POSTSCRIPT_OPERATOR(ITransform);
DV_POSTSCRIPT_OPERATOR(IdTransform);
DV_POSTSCRIPT_OPERATOR(InvertMatrix);

// Painting
DV_POSTSCRIPT_OPERATOR(Stroke);
DV_POSTSCRIPT_OPERATOR(Fill);
DV_POSTSCRIPT_OPERATOR(EoFill);
DV_POSTSCRIPT_OPERATOR(ShFill);
DV_POSTSCRIPT_OPERATOR(UFill);
DV_POSTSCRIPT_OPERATOR(UeoFill);
DV_POSTSCRIPT_OPERATOR(InFill);
DV_POSTSCRIPT_OPERATOR(IneoFill);
DV_POSTSCRIPT_OPERATOR(Image);
DV_POSTSCRIPT_OPERATOR(ColorImage);
DV_POSTSCRIPT_OPERATOR(ImageMask);
DV_POSTSCRIPT_OPERATOR(ErasePage);

// Enters the operators above into the systemdict operator table (once per process is enough;
// calling it again changes nothing).
void InstallPostscriptPaintingOperators();

// Pops a matrix operand: an array of at least six elements. Error 3 on an empty stack, error 2
// (released) for another kind, error 6 (released) for a shorter array; null on failure.
CDV_PostscriptVM_Object_Array* PopMatrixOperand(CDV_PostscriptVM* vm);

// The bodies of fill and stroke over the current path (the colour or the gradient of a shading
// pattern, then the path; the path is cleared), for the operators that paint paths of their own.
bool FillCurrentPath(CDV_PostscriptVM* vm);
bool StrokeCurrentPath(CDV_PostscriptVM* vm);
// setpattern with an uncoloured tiling pattern: the components of its colour in the colour space
// it was set over (grey, RGB or CMYK), below the pattern, become the fill colour; false (the stack
// as it was) for any other pattern or when they are not there.
bool TakeUncolouredPatternColor(CDV_PostscriptVM* vm, CDV_PostscriptVM_Object_DictPattern* pattern);
// Adds the subpaths of one path (device space) to another.
void AppendPostscriptPath(const CDV_PostscriptVM_Path& from, CDV_PostscriptVM_Path& to);

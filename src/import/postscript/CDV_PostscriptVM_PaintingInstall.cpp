// Entering the painting-side operators into the systemdict operator table.
#include "import/postscript/CDV_PostscriptVM_OperatorRegistry.h"
#include "import/postscript/CDV_PostscriptVM_PaintingOperators.h"

#include <utility>

void InstallPostscriptPaintingOperators()
{
#define DV_ENTRY(text, Name) {text, &MakePostscriptOperator<CDV_PostscriptVM_Object_Operator_##Name>}
    static const std::pair<const char*, CDV_PostscriptVM_OperatorFactory> kEntries[] = {
        DV_ENTRY("newpath", NewPath), DV_ENTRY("moveto", MoveTo), DV_ENTRY("rmoveto", RMoveTo),
        DV_ENTRY("lineto", LineTo), DV_ENTRY("rlineto", RLineTo), DV_ENTRY("curveto", CurveTo),
        DV_ENTRY("rcurveto", RCurveTo), DV_ENTRY("closepath", ClosePath), DV_ENTRY("arc", Arc),
        DV_ENTRY("arcn", Arcn), DV_ENTRY("arct", Arct), DV_ENTRY("arcto", ArcTo),
        DV_ENTRY("currentpoint", CurrentPoint), DV_ENTRY("pathbbox", PathBbox),
        DV_ENTRY("flattenpath", FlattenPath), DV_ENTRY("reversepath", ReversePath),
        DV_ENTRY("strokepath", StrokePath), DV_ENTRY("pathforall", PathForAll),
        DV_ENTRY("clippath", ClipPath), DV_ENTRY("initclip", InitClip), DV_ENTRY("clip", Clip),
        DV_ENTRY("eoclip", EoClip), DV_ENTRY("rectfill", RectFill), DV_ENTRY("rectstroke", RectStroke),
        DV_ENTRY("rectclip", RectClip),
        DV_ENTRY("gsave", GSave), DV_ENTRY("grestore", GRestore), DV_ENTRY("grestoreall", GRestoreAll),
        DV_ENTRY("gstate", GState), DV_ENTRY("currentgstate", CurrentGState),
        DV_ENTRY("setgstate", SetGState), DV_ENTRY("initgraphics", InitGraphics),
        DV_ENTRY("setlinewidth", SetLineWidth), DV_ENTRY("currentlinewidth", CurrentLineWidth),
        DV_ENTRY("setlinecap", SetLineCap), DV_ENTRY("currentlinecap", CurrentLineCap),
        DV_ENTRY("setlinejoin", SetLineJoin), DV_ENTRY("currentlinejoin", CurrentLineJoin),
        DV_ENTRY("setmiterlimit", SetMiterLimit), DV_ENTRY("currentmiterlimit", CurrentMiterLimit),
        DV_ENTRY("setflat", SetFlat), DV_ENTRY("currentflat", CurrentFlat),
        DV_ENTRY("setdash", SetDash), DV_ENTRY("currentdash", CurrentDash),
        DV_ENTRY("setstrokeadjust", SetStrokeAdjust), DV_ENTRY("currentstrokeadjust", CurrentStrokeAdjust),
        DV_ENTRY("setoverprint", SetOverprint), DV_ENTRY("setgray", SetGray),
        DV_ENTRY("currentgray", CurrentGray), DV_ENTRY("setrgbcolor", SetRgbColor),
        DV_ENTRY("currentrgbcolor", CurrentRgbColor), DV_ENTRY("sethsbcolor", SetHsbColor),
        DV_ENTRY("currenthsbcolor", CurrentHsbColor), DV_ENTRY("setcmykcolor", SetCmykColor),
        DV_ENTRY("currentcmykcolor", CurrentCmykColor), DV_ENTRY("setcolorspace", SetColorSpace),
        DV_ENTRY("currentcolorspace", CurrentColorSpace), DV_ENTRY("setcolor", SetColor),
        DV_ENTRY("currentcolor", CurrentColor),
        DV_ENTRY("currentblackgeneration", CurrentBlackGeneration),
        DV_ENTRY("currentundercolorremoval", CurrentUnderColorRemoval),
        DV_ENTRY("matrix", Matrix), DV_ENTRY("initmatrix", InitMatrix), DV_ENTRY("identmatrix", IdentMatrix),
        DV_ENTRY("defaultmatrix", DefaultMatrix), DV_ENTRY("currentmatrix", CurrentMatrix),
        DV_ENTRY("setmatrix", SetMatrix), DV_ENTRY("translate", Translate), DV_ENTRY("scale", Scale),
        DV_ENTRY("rotate", Rotate), DV_ENTRY("concat", Concat), DV_ENTRY("concatmatrix", ConcatMatrix),
        DV_ENTRY("transform", Transform), DV_ENTRY("dtransform", DTransform),
        DV_ENTRY("itransform", ITransform), DV_ENTRY("idtransform", IdTransform),
        DV_ENTRY("invertmatrix", InvertMatrix),
        DV_ENTRY("stroke", Stroke), DV_ENTRY("fill", Fill), DV_ENTRY("eofill", EoFill),
        DV_ENTRY("shfill", ShFill), DV_ENTRY("ufill", UFill), DV_ENTRY("ueofill", UeoFill),
        DV_ENTRY("infill", InFill), DV_ENTRY("ineofill", IneoFill), DV_ENTRY("image", Image),
        DV_ENTRY("colorimage", ColorImage), DV_ENTRY("imagemask", ImageMask),
        DV_ENTRY("erasepage", ErasePage),
    };
#undef DV_ENTRY
    for (const auto& [name, factory] : kEntries)
        RegisterPostscriptOperator(CDV_PostscriptVM_OperatorTable::kSystem, name, factory);
    // Spot colours of separating programs (system extensions, as Ghostscript has them).
    RegisterPostscriptOperator(CDV_PostscriptVM_OperatorTable::kSystem, "findcmykcustomcolor",
                               &MakePostscriptOperator<CDV_PostscriptVM_Object_Operator_FindCmykCustomColor>);
    RegisterPostscriptOperator(CDV_PostscriptVM_OperatorTable::kSystem, "setcustomcolor",
                               &MakePostscriptOperator<CDV_PostscriptVM_Object_Operator_SetCustomColor>);
}

// The PostScript graphics state (matrix, current point and path, line parameters, the fill and
// stroke colours, the colour-space array, the pattern and three host slots) and the stack of
// graphics states that gsave and grestore work on. Paths are built in device space: each point
// goes through the matrix when it is added.
#pragma once

#include "import/postscript/CDV_PostscriptVM_Array.h"
#include "import/postscript/internal/CDV_PostscriptVM_Path.h"

#include <string>
#include <vector>

class CDV_PostscriptVM_Object_GState : public CDV_PostscriptVM_Object
{
public:
    CDV_PostscriptVM_Object_GState();
    ~CDV_PostscriptVM_Object_GState() override;

    // Both answer a new state filled by CopyInto.
    CDV_PostscriptVM_Object* Duplicate() override;
    CDV_PostscriptVM_Object* Clone() override;
    // Copies every field into a graphics-state destination and answers it; null otherwise.
    CDV_PostscriptVM_Object* CopyInto(CDV_PostscriptVM_Object* destination) override;

    // Colours: flag true selects the fill colour, false the stroke colour. Every setter first
    // drops the pattern.
    void SetGray(bool fill, double v);
    double GetGray(bool fill) const;
    void SetRgb(bool fill, double r, double g, double b);
    void GetRgb(bool fill, double& r, double& g, double& b) const;
    void SetCmyk(bool fill, double c, double m, double y, double k);
    void GetCmyk(bool fill, double& c, double& m, double& y, double& k) const;
    void SetHsb(bool fill, double h, double s, double b);
    void GetHsb(bool fill, double& h, double& s, double& b) const;
    // Replaces the pattern (retaining the new one; null clears it).
    void SetPattern(CDV_PostscriptVM_Object* pattern);
    // Rebuilds the colour array for a colour-space name.
    void SetColorSpace(const std::string& name);
    // Takes copies of the array's elements when it has at least one.
    void SetColorArray(CDV_PostscriptVM_Object_Array* array);
    std::string GetColorSpaceName() const;
    int64_t GetComponentCount() const;
    // A new array of GetComponentCount elements holding the stroke colour by space.
    CDV_PostscriptVM_Object_Array* GetColorAsArray() const;
    // Sets both colours from the components for DeviceGray, DeviceRGB and DeviceCMYK.
    void SetColorFromArray(CDV_PostscriptVM_Object_Array* array);

    // Path construction in user space.
    void MoveTo(double x, double y);
    void LineTo(double x, double y);
    void CurveTo(double x1, double y1, double x2, double y2, double x3, double y3);
    void CurveToFromLast(double x2, double y2, double x3, double y3);
    void RMoveTo(double dx, double dy);
    void RLineTo(double dx, double dy);
    void RCurveTo(double dx1, double dy1, double dx2, double dy2, double dx3, double dy3);
    void ClosePath();
    void NewPath();
    void SetCompound() { m_Path.SetCompound(); }
    void ClearCompound() { m_Path.ResetCompound(); }

    // The point through m_Ctm.
    void Transform(double& x, double& y) const;

    double m_Ctm[9];
    double m_CurrentPoint[2] = {0.0, 0.0};
    double m_SubpathStart[2] = {0.0, 0.0};
    double m_LineWidth = 1.0;
    double m_StrokeRgb[3] = {0.0, 0.0, 0.0};
    double m_FillRgb[3] = {0.0, 0.0, 0.0};
    int64_t m_IndexedColor[3] = {0, 255, 0};
    std::string m_ColorantName;
    std::string m_AlternateSpace = "DeviceGray";
    double m_Tint = 0.0;
    int64_t m_LineCap = 0;
    int64_t m_LineJoin = 0;
    double m_MiterLimit = 10.0;
    bool m_bStrokeAdjust = false;
    double m_Flatness = 1.0;
    CDV_PostscriptVM_Object_Array* m_ColorArray;         // owned
    CDV_PostscriptVM_Object_Array* m_UnderColorRemoval;  // owned
    CDV_PostscriptVM_Object_Array* m_BlackGeneration;    // owned
    CDV_PostscriptVM_Object* m_pPattern = nullptr;       // owned reference
    CDV_PostscriptVM_Path m_Path;
    // The path of the last clip in force (clippath answers it; nested clips are not
    // intersected), and whether there is one (without, clippath answers the page).
    CDV_PostscriptVM_Path m_ClipPath;
    bool m_bHasClip = false;
    // The current font dictionary (setfont), or null.
    CDV_PostscriptVM_Object* m_pFont = nullptr;  // owned reference
    // Replaces the font (retaining the new one; null clears it).
    void SetFont(CDV_PostscriptVM_Object* font);
    // Kept for the host; the graphics state never reads them.
    void* m_pHostClipGroup = nullptr;
    void* m_pHostClipMask = nullptr;
    void* m_pHostTargetGroup = nullptr;

private:
    double* Rgb(bool fill) { return fill ? m_FillRgb : m_StrokeRgb; }
    const double* Rgb(bool fill) const { return fill ? m_FillRgb : m_StrokeRgb; }
    void DropPattern();
};

// The stack of graphics states: never below one state while a run holds it; the embedded
// default state is current only while the list is empty.
class CDV_PostscriptVM_GStateStack
{
public:
    CDV_PostscriptVM_GStateStack();
    ~CDV_PostscriptVM_GStateStack();
    CDV_PostscriptVM_GStateStack(const CDV_PostscriptVM_GStateStack&) = delete;
    CDV_PostscriptVM_GStateStack& operator=(const CDV_PostscriptVM_GStateStack&) = delete;

    CDV_PostscriptVM_Object_GState* GetCurrentGState();
    // Pushes a copy of the current state; false (nothing pushed) at the depth limit.
    bool GSave();
    // Drops the top state when two or more are held.
    bool GRestore();
    // Drops every state above the bottom one.
    void GRestoreAll();
    // Drops every state (the run's clean-up).
    void PopAllGStates();
    int64_t GetDepth() const { return static_cast<int64_t>(m_States.size()); }

    // 0 = no limit on the number of states.
    int64_t m_nMaxDepth = 0;
    std::vector<CDV_PostscriptVM_Object_GState*> m_States;
    CDV_PostscriptVM_Object_GState m_DefaultState;
    CDV_PostscriptVM_Object_Proc* m_TransferProcs[4];
    CDV_PostscriptVM_Object_Proc* m_CurrentTransferProcs[4];
};

inline CDV_PostscriptVM_Object_GState* GetCurrentGState(CDV_PostscriptVM_GStateStack* stack) { return stack->GetCurrentGState(); }
inline bool GSave(CDV_PostscriptVM_GStateStack* stack) { return stack->GSave(); }
inline bool GRestore(CDV_PostscriptVM_GStateStack* stack) { return stack->GRestore(); }
inline void GRestoreAll(CDV_PostscriptVM_GStateStack* stack) { stack->GRestoreAll(); }
inline void PopAllGStates(CDV_PostscriptVM_GStateStack* stack) { stack->PopAllGStates(); }

// Elements 0 to 5 (GetReal) as the rows (a b 0), (c d 0), (tx ty 1); the caller guarantees six.
void ArrayToMatrix(CDV_PostscriptVM_Object_Array* array, double matrix[9]);
// Elements 0 to 5 become new reals; indexes beyond the array's end are skipped.
void MatrixToArray(const double matrix[9], CDV_PostscriptVM_Object_Array* array);

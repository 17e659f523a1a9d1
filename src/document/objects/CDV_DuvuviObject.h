// The cartridge object model: designs in the form that the oldest project files and the cartridge
// data block store them. Every object is a rectangle in mat units with a rotation, a skew, a flip
// flag and one of five styles; its outline is a list of contours designed in an em box and
// scaled into the rectangle.
#pragma once

#include <cstdint>
#include <cstdio>
#include <vector>

#include "foundation/CDV_String.h"

class CDV_VrimObject;
class CDV_XmlNode;
class CDV_XmlWriter;

// The settings every cartridge object reads (one global instance).
struct CDV_DuvuviEnvironment
{
    int64_t changeCounter = 0;     // +1 on every property change of any cartridge object
    double displayFactor = 56.0;   // display units per mat unit
    float defaultHeight = 1.0f;    // default size of a new object, mat units
    uint8_t clampToMat = 0;        // 1: SetPosition keeps a parentless object inside the mat area
    double matXMin = 0.286;
    double matXMax = 1.0;
    double matYMin = 0.25;
    double matYMax = 1.0;
    double originX = 0.0;          // added to display coordinates by the exports and GetRect
    double originY = 0.0;
    // Cartridge mat data: the margin the cutter keeps at the bottom of the mat, inches.
    float cartridgeMargin = 1.0f;
};

CDV_DuvuviEnvironment& GetDuvuviEnvironment();

// Cartridge settings setters: each stores its value as given, except the default size, which is
// stored (and true answered) only when greater than 0.1 and at most 12.
void SetDuvuviUnitsPerInch(double value);
bool SetDuvuviDefaultSize(double value);
void SetDuvuviMatMinX(double value);
void SetDuvuviMatMaxX(double value);
void SetDuvuviMatMinY(double value);
void SetDuvuviMatMaxY(double value);

// Point types: the segment that starts at the point.
constexpr int64_t kDV_DuvuviPointLine = 0;
constexpr int64_t kDV_DuvuviPointCurve = 1;
constexpr int64_t kDV_DuvuviPointControl = 2;
// Contour types.
constexpr int64_t kDV_DuvuviContourUnclassified = 0;
constexpr int64_t kDV_DuvuviContourExterior = 1;
constexpr int64_t kDV_DuvuviContourInterior = 2;
// Styles.
constexpr int32_t kDV_DuvuviStyleNormal = 0;
constexpr int32_t kDV_DuvuviStyleShadow = 1;
constexpr int32_t kDV_DuvuviStyleBlackout = 2;
constexpr int32_t kDV_DuvuviStyleShadowBlackout = 3;
constexpr int32_t kDV_DuvuviStyleMixed = 4;
// Kinds.
constexpr int32_t kDV_DuvuviKindSelectionBox = 5;

struct CDV_DuvuviPoint
{
    float x = 0.0f;     // current position, display units
    float y = 0.0f;
    float ox = 0.0f;    // designed position, em-box units
    float oy = 0.0f;
    int64_t type = kDV_DuvuviPointLine;
    uint8_t flag = 0;

    // Both positions at (x, y), the type, flag 0.
    void Init(float px, float py, int64_t pointType)
    {
        x = ox = px;
        y = oy = py;
        type = pointType;
        flag = 0;
    }
};

struct CDV_DuvuviContour
{
    std::vector<CDV_DuvuviPoint*> points;   // owned
    int64_t type = kDV_DuvuviContourUnclassified;
    float xmin = 99999.0f;
    float xmax = 0.0f;
    float ymin = 99999.0f;
    float ymax = 0.0f;

    CDV_DuvuviContour() = default;
    ~CDV_DuvuviContour();
    CDV_DuvuviContour(const CDV_DuvuviContour&) = delete;
    CDV_DuvuviContour& operator=(const CDV_DuvuviContour&) = delete;

    // Empties the contour and sets the type; bounds (99999, 0, 99999, 0).
    void Init(int64_t contourType);
    // Appends the point (the contour takes it) and widens the bounds by its designed position.
    void AddPoint(CDV_DuvuviPoint* point);
};

class CDV_DuvuviObject;

// Builds the offset outline that the shadow styles show: a new object whose contours lie
// `offset` em-box units outside the object's own (the polygon kernel's offset, installed by the
// library that has it). Null when it cannot be built.
using CDV_DuvuviShadowOutlineBuilder = CDV_DuvuviObject* (*)(const CDV_DuvuviObject& source, double offset);
void SetDuvuviShadowOutlineBuilder(CDV_DuvuviShadowOutlineBuilder builder);

// The first step of the monotone-chain hull: the points are sorted by x, then y; the first
// becomes `a`, the last `b`; every other point goes to `lower` when it lies on the negative side
// of the line b-a, else to `upper`. False (nothing split) with fewer than two points.
struct CDV_DuvuviHullPoint
{
    int32_t x;
    int32_t y;
};
bool SplitHullPoints(std::vector<CDV_DuvuviHullPoint> points, CDV_DuvuviHullPoint& a, CDV_DuvuviHullPoint& b,
                     std::vector<CDV_DuvuviHullPoint>& lower, std::vector<CDV_DuvuviHullPoint>& upper);

class CDV_DuvuviObject
{
public:
    CDV_DuvuviObject();
    virtual ~CDV_DuvuviObject();
    CDV_DuvuviObject(const CDV_DuvuviObject&) = delete;
    CDV_DuvuviObject& operator=(const CDV_DuvuviObject&) = delete;

    // ---- Virtual operations, in the order of the family's table ----
    virtual void ClearContours();
    virtual CDV_DuvuviObject* Clone();
    virtual void CopyFrom(const CDV_DuvuviObject& other);
    virtual void CopyLayout(const CDV_DuvuviObject& other);
    virtual void ReservedHook();
    // Adds a document shape with the shown outline to the container; the result of AddChild.
    virtual bool ExportToDocument(CDV_VrimObject* container, int64_t tag);
    virtual void GetPosition(double* x, double* y) const;
    virtual bool SetPosition(double x, double y);
    virtual double GetX() const;
    virtual double GetY() const;
    virtual bool MoveLeft(double d);
    virtual bool MoveRight(double d);
    virtual bool MoveUp(double d);
    virtual bool MoveDown(double d);
    virtual double GetWidth() const;
    virtual bool SetWidth(double w);
    virtual double GetHeight() const;
    virtual bool SetHeight(double h);
    virtual void GetSize(double* w, double* h) const;
    virtual bool SetSize(double w, double h);
    virtual void GrowWidth(double d);
    virtual void GrowHeight(double d);
    virtual void GetRect(int64_t rect[4]) const;
    virtual void GetAbsoluteRect(int64_t rect[4]) const;
    virtual void GetPointBounds(double* xmin, double* ymin, double* xmax, double* ymax) const;
    virtual void AccumulateBounds(double* minx, double* miny, double* maxx, double* maxy) const;
    virtual CDV_DuvuviObject* HitTest(double x, double y);
    virtual bool IsHit(double x, double y);
    virtual bool SetAngle(double a);
    virtual bool SetSkew(double a);
    virtual void SetFlip(bool flip);
    virtual void SetWeld(bool weld);
    virtual int32_t GetStyle() const;
    virtual void SetStyle(int32_t style);
    virtual double GetShadowSize() const;
    virtual bool SetShadowSize(double s);
    virtual void SetAuxValue(double v);
    virtual bool ReadXml(const CDV_XmlNode& node);
    virtual bool WriteXml(CDV_XmlWriter& writer);
    virtual void Update();
    virtual void RecomputePoints(double pivotX, double pivotY);
    virtual void SetParent(CDV_DuvuviObject* parent);
    virtual void OnPositionChanged();
    virtual void OnAngleChanged();
    virtual void OnSizeChanged();
    virtual void OnZoomChanged();
    virtual void ResetPointFactor();
    virtual void Dump(FILE* file);
    // Appends every object whose outline leaves the area (mat units) to `out`.
    virtual void CheckOutsideMat(std::vector<CDV_DuvuviObject*>& out, double xmin, double xmax, double ymin,
                                 double ymax);
    virtual void ReadCommonAttributes(const CDV_XmlNode& node);
    virtual void WriteCommonAttributes(CDV_XmlWriter& writer);
    virtual void ClassifyContours(bool useOutline);
    virtual void ForEachContour();
    virtual void VisitContour(CDV_DuvuviContour* contour);
    virtual void OnFlipChanged();
    virtual bool ContainsPoint(double x, double y);
    virtual void AddToBounds(float x, float y);

    // ---- Plain operations ----
    bool SetX(double x);
    bool SetY(double y);
    void SetIndependentSkew(int32_t mode);
    void SetKeepAspectRatio(bool keep);
    void SetName(const CDV_String* name);
    void SetLibraryName(const CDV_String* name);
    const std::vector<CDV_DuvuviContour*>& GetShownContours() const;
    int64_t GetPointCount() const;
    void BuildShadowOutline();
    void ApplyParentRotation();
    // Sums of the x, respectively y, positions of all ancestors (0 without a parent).
    double GetParentOffsetX() const;
    double GetParentOffsetY() const;
    // Whether the point (outline units) lies inside the first contour placed at the ancestors'
    // offsets (even-odd crossings; further contours and holes do not count).
    bool HitTestOutline(int64_t px, int64_t py) const;

    // ---- Building an outline ----
    CDV_DuvuviPoint* AddPoint(float x, float y, int64_t type);
    void MoveTo(float x, float y);
    void LineTo(float x, float y);
    void CurveTo(float x1, float y1, float x2, float y2, float x3, float y3);
    void ClosePath();
    void ReadOutlines(const CDV_XmlNode& node);
    void WriteOutlines(CDV_XmlWriter& writer);

    // ---- Fields ----
    CDV_DuvuviObject* m_pSelectionBox;   // owned companion frame (a selection-box object)
    double m_dPointFactor;
    std::vector<CDV_DuvuviContour*> m_vecContours;
    CDV_DuvuviPoint* m_pLastPoint;
    CDV_DuvuviContour* m_pCurrentContour;
    float m_XMax, m_XMin, m_YMax, m_YMin;
    float m_fLastX, m_fLastY;
    float m_fStartX, m_fStartY;
    uint8_t m_bStartPending;
    int32_t m_nStyle;
    int64_t m_nExportTag;
    int32_t m_nKind;
    double m_dX, m_dY;
    double m_dWidth, m_dHeight;
    double m_dBaseWidth, m_dBaseHeight;
    double m_dSlant;
    double m_dAngle;
    double m_dSkew;
    double m_dAuxValue;
    int32_t m_nIndependentSkew;
    double m_dRefWidth, m_dRefHeight;
    uint8_t m_bKeepAspectRatio;
    double m_dEmWidth, m_dEmHeight;
    CDV_String m_strName;
    CDV_String m_strLibraryName;
    uint8_t m_bFlip;
    uint8_t m_bWeld;
    uint8_t m_bOutsideMat;
    CDV_DuvuviObject* m_pParent;
    double m_dHullXMin, m_dHullXMax, m_dHullYMin, m_dHullYMax;
    CDV_DuvuviObject* m_pShadowOutline;
    double m_dShadowSize;

protected:
    // New contours and points copied from the other's designed outline.
    void CopyContoursFrom(const CDV_DuvuviObject& other);
    // One more change of any cartridge object.
    static void CountChange();
};

// The base of every SVG element of the writing model, and the pieces the elements share: the
// style attribute, the transform attribute and the basic-shape base (id and owned style).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class CDV_SvgWriter;

namespace svgtk {

class CDV_SvgGradient;

class CDV_SvgObj
{
public:
  CDV_SvgObj() = default;
  virtual ~CDV_SvgObj() = default;
  CDV_SvgObj(const CDV_SvgObj&) = delete;
  CDV_SvgObj& operator=(const CDV_SvgObj&) = delete;

  // Writes the element (the base writes nothing).
  virtual void Write(CDV_SvgWriter* writer);
  // Appends a child the element then owns; an element without children deletes it.
  virtual void AddChild(CDV_SvgObj* child);
  // The clip path and the mask this element refers to (not owned; they are written elsewhere,
  // usually inside a defs element, and must outlive the writing of this one).
  virtual void SetClipPath(CDV_SvgObj* clipPath) { m_pClipPath = clipPath; }
  virtual void SetMask(CDV_SvgObj* mask) { m_pMask = mask; }

  // The id others refer to this element by (empty for elements without one).
  virtual std::string GetId() const { return std::string(); }

  CDV_SvgObj* GetClipPath() const { return m_pClipPath; }
  CDV_SvgObj* GetMask() const { return m_pMask; }

protected:
  // ` name="url(#id)"` for a referenced element (nothing when `element` is null); with
  // `spaceAfter` the space comes after the attribute instead of before it.
  static void WriteReference(CDV_SvgWriter* writer, const char* name, const CDV_SvgObj* element,
                             bool spaceAfter);

  CDV_SvgObj* m_pClipPath = nullptr;
  CDV_SvgObj* m_pMask = nullptr;
};

// The style attribute of an element: `style="fill-rule:evenodd;...;" ` (with a trailing space).
class CDV_SvgStyle : public CDV_SvgObj
{
public:
  // Part flags: which declarations are written.
  enum : int64_t
  {
    kFillColor = 0x1,
    kStrokeColor = 0x2,
    kStrokeWidth = 0x4,
    kFontFamily = 0x8,
    kFontSize = 0x10,
    kDashArray = 0x20,
    kGradientFill = 0x40,
    kFillOpacity = 0x80,
    kStrokeOpacity = 0x100,
    // In a clip path: the shape clips by the even-odd rule.
    kClipEvenOdd = 0x200,
  };

  void Write(CDV_SvgWriter* writer) override;

  void SetDashArray(const std::vector<double>& lengths) { m_DashArray = lengths; }
  // Sets the stroke colour and makes the part flags exactly the stroke colour.
  void SetStrokeColorOnly(uint32_t color)
  {
    m_nStrokeColor = color;
    m_nFlags = kStrokeColor;
  }

  int64_t m_nFlags = 0;
  uint32_t m_nFillColor = 0xFFFFFF;   // 0x00BBGGRR
  uint32_t m_nStrokeColor = 0;        // 0x00BBGGRR
  double m_dStrokeWidth = 1.0;
  // The gradient the fill refers to (registered with the writer; not owned).
  CDV_SvgGradient* m_pFillGradient = nullptr;
  double m_dFillOpacity = 1.0;
  double m_dStrokeOpacity = 1.0;
  std::string m_FontFamily;
  std::vector<double> m_DashArray;
  int64_t m_nFontSize = 24;
};

// The transform attribute: `transform="matrix(a,b,c,d,e,f)"`.
class CDV_SvgTransform : public CDV_SvgObj
{
public:
  void Write(CDV_SvgWriter* writer) override;
  // Rows (a, b, 0), (c, d, 0), (e, f, 1).
  void SetMatrix(double a, double b, double c, double d, double e, double f);

  double m_Matrix[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
};

// A shape element: an id (written escaped) and a style it owns.
class CDV_SvgBasicShape : public CDV_SvgObj
{
public:
  CDV_SvgBasicShape() = default;
  ~CDV_SvgBasicShape() override;

  std::string GetId() const override { return m_Id; }
  void SetId(const std::string& id) { m_Id = id; }
  // Takes the style over; a style set before is deleted.
  void SetStyle(CDV_SvgStyle* style);
  CDV_SvgStyle* GetStyle() const { return m_pStyle; }

  std::string m_Id;

protected:
  // The style attribute preceded by a space, when there is a style.
  void WriteStyleAttribute(CDV_SvgWriter* writer) const;

  CDV_SvgStyle* m_pStyle = nullptr;
};

}  // namespace svgtk

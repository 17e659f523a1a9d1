// The SVG element types as the document model sees them. The object model only hands pointers
// to these through its output hooks; here they are thin holders of svgtk elements:
// - `CDV_SvgObject`: one element on its way into a writer or a sink (owned until handed on);
// - `CDV_SvgSink`: an element that takes the elements handed to it as children;
// - `CDV_SvgWriteOptions`: how objects write themselves (mode 1: welded objects are written by
//   their weld result).
#pragma once

#include <memory>

#include "formats/svgtk/internal/CDV_SvgObj.h"

class CDV_SvgObject
{
public:
  explicit CDV_SvgObject(svgtk::CDV_SvgObj* element) : m_pElement(element) {}
  // The element, which the caller then owns.
  svgtk::CDV_SvgObj* Release() { return m_pElement.release(); }
  svgtk::CDV_SvgObj* Get() const { return m_pElement.get(); }

private:
  std::unique_ptr<svgtk::CDV_SvgObj> m_pElement;
};

class CDV_SvgSink
{
public:
  // `parent` takes the elements (not owned by the sink).
  explicit CDV_SvgSink(svgtk::CDV_SvgObj* parent) : m_pParent(parent) {}
  virtual ~CDV_SvgSink() = default;
  // Takes the element; without a parent it is deleted.
  virtual void Take(svgtk::CDV_SvgObj* element);

private:
  svgtk::CDV_SvgObj* m_pParent;
};

class CDV_SvgWriteOptions
{
public:
  int m_nMode = 0;
};

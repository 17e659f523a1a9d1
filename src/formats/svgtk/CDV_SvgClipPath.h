// Clip paths and masks: containers that own their children and get a program-wide unique id
// ("CLIP1", "CLIP2", ... and "MASK1", ...) when they are made.
#pragma once

#include <string>
#include <vector>

#include "formats/svgtk/internal/CDV_SvgObj.h"

namespace svgtk {

// The shared part of the containers (groups, defs, clip paths, masks): an id and children
// that are owned and written in order inside the element's tags.
class CDV_SvgContainer : public CDV_SvgObj
{
public:
  ~CDV_SvgContainer() override;

  // Takes the child over; it is written with this element and deleted with it.
  void AddChild(CDV_SvgObj* child) override;
  std::string GetId() const override { return m_Id; }
  const std::vector<CDV_SvgObj*>& GetChildren() const { return m_Children; }

  std::string m_Id;

protected:
  // Each child's Write in order.
  void WriteChildren(CDV_SvgWriter* writer) const;
  // <tag id="..."> and a line break, the children, </tag> and a line break.
  void WriteContainer(CDV_SvgWriter* writer, const char* tag) const;

  std::vector<CDV_SvgObj*> m_Children;
};

class CDV_SvgClipPath : public CDV_SvgContainer
{
public:
  CDV_SvgClipPath();
  void Write(CDV_SvgWriter* writer) override;
};

class CDV_SvgMask : public CDV_SvgContainer
{
public:
  CDV_SvgMask();
  void Write(CDV_SvgWriter* writer) override;
};

}  // namespace svgtk

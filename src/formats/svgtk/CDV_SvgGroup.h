// Groups and defs: containers that own their children.
#pragma once

#include <string>

#include "formats/svgtk/CDV_SvgClipPath.h"

namespace svgtk {

// A g element. Its id is made unique among the groups being written around it: a group named
// like an enclosing one gets "_1", "_2", ... appended; sibling groups may share an id.
class CDV_SvgGroup : public CDV_SvgContainer
{
public:
  CDV_SvgGroup() = default;
  explicit CDV_SvgGroup(const std::string& id) { m_Id = id; }
  void Write(CDV_SvgWriter* writer) override;
  void SetId(const std::string& id) { m_Id = id; }
};

class CDV_SvgDefs : public CDV_SvgContainer
{
public:
  void Write(CDV_SvgWriter* writer) override;
};

}  // namespace svgtk

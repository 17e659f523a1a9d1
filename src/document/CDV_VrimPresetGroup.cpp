// The material preset group node.
#include "document/CDV_VrimPresetGroup.h"

#include <vector>

using Node = CDV_VrimCutByMaterialPreset::PRESET_GROUP_NODE;

Node::PRESET_GROUP_NODE(PRESET_GROUP_NODE* parent) : m_pParent(parent) {}

Node::~PRESET_GROUP_NODE()
{
  // A child's destructor leaves this vector alone, so the loop stays valid while deleting; delete
  // ignores null entries.
  for (PRESET_GROUP_NODE* child : m_vecChildren)
    delete child;
  std::vector<PRESET_GROUP_NODE*>().swap(m_vecChildren);
}

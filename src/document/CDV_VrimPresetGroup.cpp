// The material preset group node.
#include "document/CDV_VrimPresetGroup.h"

CDV_VrimCutByMaterialPreset::PRESET_GROUP_NODE::PRESET_GROUP_NODE(PRESET_GROUP_NODE* parent) : m_pParent(parent) {}

CDV_VrimCutByMaterialPreset::PRESET_GROUP_NODE::~PRESET_GROUP_NODE()
{
  for (PRESET_GROUP_NODE* child : m_vecChildren)
    delete child;
  std::vector<PRESET_GROUP_NODE*>().swap(m_vecChildren);
}

// The material preset group node.
#include "document/CDV_VrimPresetGroup.h"

#include <memory>
#include <mutex>
#include <new>
#include <vector>

using Node = CDV_VrimCutByMaterialPreset::PRESET_GROUP_NODE;

namespace {

// The room of one node, or the link to the next free room.
union NodeRoom
{
  NodeRoom* next;
  alignas(Node) unsigned char bytes[sizeof(Node)];
};

// Rooms of 256 nodes a block (about 75 KB).
constexpr size_t kRoomsPerBlock = 256;

struct NodeRooms
{
  std::mutex lock;
  std::vector<std::unique_ptr<NodeRoom[]>> blocks;
  NodeRoom* freed = nullptr;     // rooms given back, the last first
  size_t used = kRoomsPerBlock;  // rooms handed out of the last block
  size_t live = 0;               // nodes that hold a room
};

// Never destroyed: a node may still be freed while the program ends.
NodeRooms& Rooms()
{
  static NodeRooms* rooms = new NodeRooms;
  return *rooms;
}

}  // namespace

void* Node::operator new(size_t size)
{
  if (size != sizeof(Node))
    return ::operator new(size);
  NodeRooms& rooms = Rooms();
  std::lock_guard<std::mutex> guard(rooms.lock);
  NodeRoom* room = rooms.freed;
  if (room)
  {
    rooms.freed = room->next;
  }
  else
  {
    if (rooms.used == kRoomsPerBlock)
    {
      // Left unset: each node is made in its room.
      rooms.blocks.emplace_back(new NodeRoom[kRoomsPerBlock]);
      rooms.used = 0;
    }
    room = &rooms.blocks.back()[rooms.used++];
  }
  ++rooms.live;
  return room;
}

void Node::operator delete(void* node, size_t size)
{
  if (!node)
    return;
  if (size != sizeof(Node))
  {
    ::operator delete(node);
    return;
  }
  NodeRooms& rooms = Rooms();
  std::lock_guard<std::mutex> guard(rooms.lock);
  auto* room = static_cast<NodeRoom*>(node);
  room->next = rooms.freed;
  rooms.freed = room;
  if (--rooms.live == 0)
  {
    rooms.blocks.clear();
    rooms.freed = nullptr;
    rooms.used = kRoomsPerBlock;
  }
}

Node::PRESET_GROUP_NODE(PRESET_GROUP_NODE* parent) : m_pParent(parent) {}

Node::~PRESET_GROUP_NODE()
{
  for (PRESET_GROUP_NODE* child : m_vecChildren)
    delete child;
  std::vector<PRESET_GROUP_NODE*>().swap(m_vecChildren);
}

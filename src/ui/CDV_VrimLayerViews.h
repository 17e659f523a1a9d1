// The native views of the layers panel's list and header: their class names and the keys the
// list's view hands to its control.
#pragma once

#include <cstdint>

// Peer and view classes of the layer list and its header (registered by the window layer).
inline constexpr const char* kVrimLayerViewPeerClass = "CDVNS_VrimLayerNSViewControl_Impl";
inline constexpr const char* kVrimLayerViewClass = "CDVNS_VrimLayerNSView";
inline constexpr const char* kVrimLayerHeaderPeerClass = "CDVNS_VrimLayerHeaderNSViewControl_Impl";
inline constexpr const char* kVrimLayerHeaderViewClass = "CDVNS_VrimLayerHeaderNSView";

// A key typed in the list: the character (one character of text, or the key's function-key
// code) and the modifier flags; whether it was handled.
class CDV_VrimLayerViewKeys
{
public:
  virtual ~CDV_VrimLayerViewKeys() = default;
  virtual bool OnViewKeyDown(uint32_t character, uint64_t modifiers) = 0;
};

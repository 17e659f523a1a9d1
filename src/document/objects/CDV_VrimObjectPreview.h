// Names under which the object preview control reaches its native view. The control (a
// custom-drawn toolkit control) creates its peer of class kDV_PeerClassObjectPreviewView; the
// window layer's preview view, named kDV_ObjectPreviewViewClass in a layout, is flipped (top-left
// origin) and paints by calling the control's OnDraw, which draws the preview. The control
// detaches its view before it goes away, so that a late redraw never reaches it.
#pragma once

inline constexpr const char* kDV_PeerClassObjectPreviewView = "CDVNS_VrimObjectPreviewNSViewControl_Impl";
inline constexpr const char* kDV_ObjectPreviewViewClass = "CDVNS_VrimObjectPreviewNSView";

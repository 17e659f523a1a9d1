#include "import/postscript/CDV_PostscriptPaintClient.h"

#include "import/postscript/CDV_PostscriptVM.h"

namespace {

CDV_PostscriptPaintClient* ClientOf(void* user)
{
  return static_cast<CDV_PostscriptPaintClient*>(user);
}

void OnSetColor(void* user, double r, double g, double b)
{
  ClientOf(user)->SetPaintColor(r, g, b);
}
void OnFill(CDV_PostscriptVM_Path* path, void* user)
{
  ClientOf(user)->FillPath(path);
}
void OnStroke(CDV_PostscriptVM_Path* path, void* user)
{
  ClientOf(user)->StrokePath(path);
}
void OnClip(CDV_PostscriptVM_Path* path, void* user)
{
  ClientOf(user)->ClipPath(path);
}
void OnGradient(CDV_PostscriptParser_Gradient* gradient, void* user)
{
  ClientOf(user)->SetPendingGradient(gradient);
}
void OnShading(CDV_PostscriptParser_Gradient* gradient, void* user)
{
  ClientOf(user)->PaintShading(gradient);
}
void OnImage(CDV_PostscriptParser_Image* image, void* user)
{
  ClientOf(user)->PaintImage(image);
}
void OnBeginPatternCells(void* user)
{
  ClientOf(user)->BeginPatternCells();
}
void OnEndPatternCells(void* user)
{
  ClientOf(user)->EndPatternCells();
}
bool OnShowPage(void* user)
{
  return ClientOf(user)->ShowPage();
}

}  // namespace

void AttachPostscriptPaintClient(CDV_PostscriptVM* vm, CDV_PostscriptPaintClient* client)
{
  const bool on = client != nullptr;
  vm->m_pUserData = client;
  vm->m_pfnSetColor = on ? &OnSetColor : nullptr;
  vm->m_pfnFillPath = on ? &OnFill : nullptr;
  vm->m_pfnStrokePath = on ? &OnStroke : nullptr;
  vm->m_pfnClipPath = on ? &OnClip : nullptr;
  vm->m_pfnGradient = on ? &OnGradient : nullptr;
  vm->m_pfnShading = on ? &OnShading : nullptr;
  vm->m_pfnImage = on ? &OnImage : nullptr;
  vm->m_pfnShowPage = on ? &OnShowPage : nullptr;
  vm->m_pfnBeginPatternCells = on ? &OnBeginPatternCells : nullptr;
  vm->m_pfnEndPatternCells = on ? &OnEndPatternCells : nullptr;
}

CDV_PostscriptPaintClient* GetPostscriptPaintClient(CDV_PostscriptVM* vm)
{
  return vm->m_pfnFillPath == &OnFill ? ClientOf(vm->m_pUserData) : nullptr;
}

#include "document/CDV_VrimControlObjectPreview.h"

#include "document/CDV_VrimObject.h"
#include "document/CDV_VrimObjectPreview.h"
#include "ui/CDV_DrawContext.h"

CDV_VrimControlObjectPreview::CDV_VrimControlObjectPreview() = default;

CDV_VrimControlObjectPreview::~CDV_VrimControlObjectPreview()
{
  m_pObject = nullptr;
  ReleaseNative();
}

void CDV_VrimControlObjectPreview::WrapNative(CDV_NativeView view)
{
  if (view != nullptr)
    WrapNativeView(kDV_PeerClassObjectPreviewView, view);
}

void CDV_VrimControlObjectPreview::Clear()
{
  ShowObject(nullptr);
}

void CDV_VrimControlObjectPreview::ShowObject(CDV_VrimObject* object)
{
  m_pObject = object;
  Redraw();
}

void CDV_VrimControlObjectPreview::OnDraw(CDV_NativeGraphicsContext context)
{
  DV_RECT client;
  GetClientRect(client);
  const int64_t width = client.right - client.left, height = client.bottom - client.top;
  if (context == nullptr || width <= 0 || height <= 0)
    return;
  CDV_DrawContext draw;
  if (!draw.Create(width, height, 2))
    return;
  draw.FillAll(0xFFFFFFFFu);
  if (m_pObject) {
    const DV_RECT inside = {4, 4, width - 4, height - 4};
    if (inside.right > inside.left && inside.bottom > inside.top)
      m_pObject->DrawPreview(&draw, inside, nullptr, nullptr, 0);
  }
  draw.DrawToCGContext(context, width, height);
}

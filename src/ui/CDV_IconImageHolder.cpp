/*
 * Finds named images through a replaceable holder: Create asks the installed factory first and
 * otherwise makes a holder that decodes PNG resources through DV_LoadResourceImage.
 */
#include "ui/CDV_IconImageHolder.h"

#include <cstring>
#include <string>

#include "foundation/CDV_Path.h"
#include "image/CDV_ImagePng.h"

namespace {

CDV_IconImageHolder::Factory g_factory = nullptr;

}  // namespace

CDV_CGImageRef DV_LoadResourceImage(const char* name)
{
  if (!name || !name[0] || name[0] == '/' || std::strstr(name, ".."))
    return nullptr;  // resource names never leave the resources folder
  CDV_Path path;
  if (!path.SetToBundleResource(name))
    return nullptr;
  CDV_ImagePng png;
  if (!png.LoadFile(path))
    return nullptr;
  return CDV_CGImage::CreateFromImage(png);
}

CDV_IconImageHolder::~CDV_IconImageHolder() = default;

std::unique_ptr<CDV_IconImageHolder> CDV_IconImageHolder::Create()
{
  // A factory that answers null also falls through to the resource holder, so Create does not
  // return null.
  if (g_factory)
    if (std::unique_ptr<CDV_IconImageHolder> holder = g_factory())
      return holder;
  return std::make_unique<CDV_ResourceImageHolder>();
}

void CDV_IconImageHolder::SetFactory(Factory factory)
{
  g_factory = factory;
}

bool CDV_ResourceImageHolder::Load(const char* name)
{
  m_image.reset();
  if (!name || !name[0])
    return false;
  m_image = DV_LoadResourceImage(name);
  // Only a name without any dot gets a second try: "save" leads to "save.png", but "save.tif"
  // fails at once.
  if (!m_image && !std::strchr(name, '.'))
    m_image = DV_LoadResourceImage((std::string(name) + ".png").c_str());
  return m_image != nullptr;
}

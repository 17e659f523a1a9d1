// The named-image holder behind CDV_Icon: finds an image of the program's resources by name
// and hands out its bitmap.
//
// The window layer installs a factory whose holders are its native icon objects; without one
// (and in tests) holders read PNG resources themselves. A name is looked up as given and, when
// it has no extension, with ".png" added.
#pragma once

#include <memory>

#include "ui/CDV_CGContext.h"

class CDV_IconImageHolder
{
public:
  virtual ~CDV_IconImageHolder();

  // Loads the resource image of that name; true when found. A failed load leaves the holder
  // without an image.
  virtual bool Load(const char* name) = 0;
  // The image, or null.
  virtual CDV_CGImageRef GetImage() const = 0;
  // The image's bitmap at its own size, or null; the holder keeps its own reference.
  virtual CDV_CGImageRef CreateCGImage() = 0;

  // A new holder from the installed factory, or a resource holder.
  static std::unique_ptr<CDV_IconImageHolder> Create();
  using Factory = std::unique_ptr<CDV_IconImageHolder> (*)();
  // Installed by the window layer at start-up; null restores the resource holder.
  static void SetFactory(Factory factory);
};

// The holder that decodes PNG resources itself.
class CDV_ResourceImageHolder : public CDV_IconImageHolder
{
public:
  bool Load(const char* name) override;
  CDV_CGImageRef GetImage() const override { return m_image; }
  CDV_CGImageRef CreateCGImage() override { return m_image; }

private:
  CDV_CGImageRef m_image;
};

// Decodes a PNG resource of the program into an image; null when it is missing or not PNG, or
// when the name would leave the resources folder.
CDV_CGImageRef DV_LoadResourceImage(const char* name);

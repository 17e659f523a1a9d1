#include "effects/CDV_VrimObjectUtilsStrokePath.h"

#include <string>
#include <vector>

#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectDash.h"
#include "effects/CDV_ClipperOffset.h"
#include "foundation/CDV_Color.h"

int64_t CDV_VrimObjectUtilsStrokePath::StrokeInputs()
{
  const std::vector<CDV_VrimObject*> inputs = m_Inputs;
  for (CDV_VrimObject* object : inputs)
    StrokeObject(object);
  return 0;
}

bool CDV_VrimObjectUtilsStrokePath::StrokeObject(CDV_VrimObject* object)
{
  if (!object || object->IsText())
    return false;
  if (object->IsContainerKind())
  {
    const std::vector<CDV_VrimObject*> children = object->m_vecChildren;
    for (CDV_VrimObject* child : children)
      StrokeObject(child);
    return true;
  }
  CDV_VrimObject* shape = StrokeOutlineOf(object);
  if (shape)
  {
    CDV_VrimObject* parent = object->GetParent();
    if (parent)
    {
      const int64_t index = parent->IndexOfChild(object);
      DeleteDocumentObject(object);
      parent->InsertChild(shape, index);
    }
    else
    {
      delete shape;
    }
  }
  return true;
}

CDV_VrimObject* CDV_VrimObjectUtilsStrokePath::StrokeOutlineOf(CDV_VrimObject* leaf)
{
  if (!leaf)
    return nullptr;
  double width = 0.0, miter = 0.0;
  leaf->GetStrokeWidth(width);
  leaf->GetStrokeMiter(miter);
  ClipperShapeParams params;
  params.joinKind = 2;
  params.outerOnly = 0;
  params.simplifyResult = 1;
  params.miterLimit = miter * 0.99;
  params.distance = width / 2.0;
  params.pathSelector = 4;
  params.offsetMode = 2;

  CDV_VrimObjectDash* dash = nullptr;
  if (leaf->HasDashPattern())
  {
    params.simplifyResult = 0;
    dash = new CDV_VrimObjectDash();
    if (!dash->SetSource(leaf))
    {
      delete dash;
      dash = nullptr;
    }
  }
  CDV_VrimObject* shape = OffsetObjectWithClipper(dash ? static_cast<CDV_VrimObject*>(dash) : leaf, params);
  delete dash;
  if (shape && shape->GetOwnPathList().GetSubpathCount() == 0)
  {
    delete shape;
    shape = nullptr;
  }
  if (shape)
  {
    CDV_Color stroke;
    leaf->GetStrokeColor(stroke);
    shape->SetFillType(1);
    shape->SetFillColor(stroke);
    shape->SetStrokeType(0);
    const std::string name = std::string(leaf->m_strName.GetBuffer() ? leaf->m_strName.GetBuffer() : "") + " (stroke)";
    shape->SetName(name.c_str());
  }
  return shape;
}

#include "brands/saga/CDV_VrimSagaBrand.h"

#include "workspace/mat/CDV_VrimMatBrands.h"

bool RegisterSagaBrand()
{
  return RegisterMatBrandLabel(kVrimSagaMatLogo, "Saga");
}

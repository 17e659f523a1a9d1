// Small records other parts of the program keep under the library's names: the entry of a
// content file's preview tag, one rhinestone stone size, the XML routines' last error and the
// clearing of a pointer slot.
#pragma once

#include "document/fills/CDV_VrimStoneTemplates.h"
#include "foundation/CDV_XmlTreeNode.h"
#include "projectfile/digi/CDV_VrimDigiFile_Tag.h"

using CDV_VrimDigiFile_PreviewEntry = CDV_VrimDigiPreviewItem;
using RhinestoneSizeRecord = CDV_VrimStoneSize;

// A stone size: the diameter in millimetres and its four texts (null counts as empty).
inline RhinestoneSizeRecord MakeRhinestoneSizeRecord(double diameter, const char* stoneSize,
                                                     const char* pearlSize,
                                                     const char* millimetres, const char* inches)
{
  RhinestoneSizeRecord record;
  record.m_dNominal = diameter;
  record.m_strSS.Assign(stoneSize != nullptr ? stoneSize : "");
  record.m_strPP.Assign(pearlSize != nullptr ? pearlSize : "");
  record.m_strMm.Assign(millimetres != nullptr ? millimetres : "");
  record.m_strInch.Assign(inches != nullptr ? inches : "");
  return record;
}

// Stores a null pointer into the slot.
template <class T>
inline void SetNull(T*& slot)
{
  slot = nullptr;
}

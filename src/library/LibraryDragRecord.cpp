// The record of a library drag.

#include "library/LibraryDragRecord.h"

LibraryDragRecord::LibraryDragRecord() = default;

LibraryDragRecord::~LibraryDragRecord() = default;

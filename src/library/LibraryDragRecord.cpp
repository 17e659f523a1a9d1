// The record of a library drag.

#include "library/internal/LibraryDragRecord.h"

LibraryDragRecord::LibraryDragRecord() = default;

LibraryDragRecord::~LibraryDragRecord() = default;

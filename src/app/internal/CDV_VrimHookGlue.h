// Glue between libraries that know nothing of each other: the project-file reader's image
// element and the document model's image object (the hooks live with the project file).
#pragma once

#include "projectfile/CDV_VrimJurnImageObjects.h"

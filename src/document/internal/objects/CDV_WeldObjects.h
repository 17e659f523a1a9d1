// Collecting the objects marked for welding before the export path processing welds them.
#pragma once

#include <vector>

class CDV_VrimObject;

// Appends, in order, every object of the list whose weld flag answers exactly 1 (a group answers
// with its first child's flag). `out` is appended to, not cleared; it owns nothing.
void CollectWeldObjects(const std::vector<CDV_VrimObject*>& objects, std::vector<CDV_VrimObject*>& out);

// The sweep tree's name for the kernel's balanced tree node (see LinkedAvlNode.h).
#pragma once

#include "geometry/LinkedAvlNode.h"

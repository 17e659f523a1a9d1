// The entries of texts on a path and arched texts in the hooks of the lower libraries: their
// project-file elements, binding to a guide path, relayout when a guide changes, the arch
// settings of the selection's text commands and of the arch undo item. Part of the text
// library's registration at start-up (after the straight and vertical texts).
#pragma once

void RegisterTextLayoutClasses();

// The radius a text read from a file gets when its own is 0 or less (inches).
constexpr double kVrimArchMinimumRadius = 0.1;

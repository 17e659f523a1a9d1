// The workspace benchmarks record every step in real undo files, as the program does: the
// selection and undo hooks and the project file's undo reader and writer installed, the undo
// files in a cache folder below the run's scratch folder (removed at exit).
#pragma once

#include <cstdlib>
#include <string>

#include "document/selection/CDV_VrimSelection.h"
#include "document/undo/CDV_UndoManager.h"
#include "projectfile/CDV_VrimJurnUndoIO.h"
#include "support/BenchSupport.h"

namespace vrimbench {

inline void UseRealUndoFiles()
{
  setenv("XDG_CACHE_HOME", (ScratchFolder() + "/cache").c_str(), 1);
  InstallSelectionHooks();
  InstallUndoHooks();
  InstallJurnUndoIO();
}

}  // namespace vrimbench

// The program's entry: the whole run is the application shell's.
#include "app/internal/CDV_VrimStartup.h"
#include "foundation/CDV_ProcessMemory.h"

int main(int argc, char** argv)
{
  UseOneHeapForAllThreads();
  return RunVrimApplication(argc, argv);
}

// The program's entry: the whole run is the application shell's.
#include "app/internal/CDV_VrimStartup.h"

int main(int argc, char** argv)
{
  return RunVrimApplication(argc, argv);
}

// Program entry. The application shell is not built yet: for now the program reports its
// version and exits.
#include "foundation/CDV_Build.h"

#include <cstdio>

int main(int argc, char** argv)
{
    std::printf("Vrim %s\n", GetVrimVersionString());
    return 0;
}

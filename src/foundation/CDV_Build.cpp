/*
 * Answers the program's version text, taken from the constant VRIM_VERSION_STRING.
 */
#include "foundation/CDV_Build.h"

const char* GetVrimVersionString()
{
    return VRIM_VERSION_STRING;
}

// Line speeds that have no B constant. The kernel's termios2 header cannot share a source file
// with the C library's termios header, so this file talks to the kernel alone.
#include <asm/ioctls.h>
#include <asm/termbits.h>
#include <sys/ioctl.h>

#include <cstdint>

bool SetSerialCustomSpeed(int fd, int64_t baudRate)
{
  struct termios2 attributes;
  if (baudRate <= 0 || ioctl(fd, TCGETS2, &attributes) != 0)
    return false;
  attributes.c_cflag &= ~CBAUD;
  attributes.c_cflag |= BOTHER;
  attributes.c_cflag &= ~(CBAUD << IBSHIFT);
  attributes.c_cflag |= BOTHER << IBSHIFT;
  attributes.c_ospeed = speed_t(baudRate);
  attributes.c_ispeed = speed_t(baudRate);
  return ioctl(fd, TCSETS2, &attributes) == 0;
}

int64_t GetSerialSpeed(int fd)
{
  struct termios2 attributes;
  if (ioctl(fd, TCGETS2, &attributes) != 0)
    return -1;
  return int64_t(attributes.c_ospeed);
}

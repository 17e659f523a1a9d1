// Spare memory for the work arrays of the shapes. An outset unites thousands of small shapes one
// after another, and each of their sweeps switches a dozen work arrays on and off: the memory
// of an array switched off is kept for the next one of its type on the same thread, up to a
// modest size, so that the small sweeps stop paying the allocator for every array.
#pragma once

#include <cstddef>
#include <vector>

namespace shape_spare {

// Arrays holding more than this many bytes are freed as before.
constexpr size_t kSpareBytes = 64 * 1024;

// Slot tells apart arrays of one type that are in use at the same time.
template <typename T, int Slot = 0>
std::vector<T>& SpareOf()
{
    thread_local std::vector<T> spare;
    return spare;
}

// Empties `array`; its memory becomes this thread's spare for T when small enough and larger
// than the spare held, and is freed otherwise.
template <typename T, int Slot = 0>
void Park(std::vector<T>& array)
{
    std::vector<T>& spare = SpareOf<T, Slot>();
    if (array.capacity() * sizeof(T) <= kSpareBytes && array.capacity() > spare.capacity())
    {
        array.clear();
        spare.swap(array);
    }
    std::vector<T>().swap(array);
}

// Gives `array`, when it holds no memory, this thread's spare for T (empty, with its room).
template <typename T, int Slot = 0>
void TakeSpare(std::vector<T>& array)
{
    if (array.capacity() != 0)
        return;
    std::vector<T>& spare = SpareOf<T, Slot>();
    spare.clear();
    array.swap(spare);
}

// A scratch array for the length of a scope: it starts empty with this thread's spare room and
// leaves its memory behind as the spare.
template <typename T, int Slot = 0>
struct Scratch
{
    Scratch() { TakeSpare<T, Slot>(items); }
    ~Scratch() { Park<T, Slot>(items); }
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;
    std::vector<T> items;
};

} // namespace shape_spare

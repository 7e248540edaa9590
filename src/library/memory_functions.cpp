// memset and memcpy for the DLLs, which link no C runtime: the compiler
// calls them to clear and copy structures, and ZeroMemory and CopyMemory
// stand for them. Only the DLLs link this file; the programs that link the
// library's objects with the runtime take the runtime's.
#include <stddef.h>

#include "../shared/whole_program.h"

#ifdef _MSC_VER
#include <intrin.h>
#pragma function(memset, memcpy)
#endif

// One string instruction each: no loop that the compiler could turn back
// into a call of the function it is in.
extern "C" CALLED_FROM_OUTSIDE void* memset(void* target, int value, size_t count)
{
#ifdef _MSC_VER
    __stosb(static_cast<unsigned char*>(target), static_cast<unsigned char>(value), count);
#else
    void* at = target;
    __asm__ volatile("rep stosb" : "+D"(at), "+c"(count) : "a"(value) : "memory");
#endif
    return target;
}

extern "C" CALLED_FROM_OUTSIDE void* memcpy(void* target, const void* source, size_t count)
{
#ifdef _MSC_VER
    __movsb(static_cast<unsigned char*>(target), static_cast<const unsigned char*>(source), count);
#else
    void* to = target;
    __asm__ volatile("rep movsb" : "+D"(to), "+S"(source), "+c"(count) : : "memory");
#endif
    return target;
}

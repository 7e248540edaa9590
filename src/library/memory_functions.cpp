// memset and memcpy for the DLLs, which link no C runtime: the compiler
// calls them to clear and copy structures, and ZeroMemory and CopyMemory
// stand for them; on ARM64 the stack probe too. Only the DLLs link this
// file; the programs that link the library's objects with the runtime take
// the runtime's.
#include <stddef.h>

#include "../shared/whole_program.h"

#ifdef _MSC_VER
#include <intrin.h>
#pragma function(memset, memcpy)
#endif

// One string instruction each on x86, and a loop written out on ARM64:
// no loop that the compiler could turn back into a call of the function it
// is in.
extern "C" CALLED_FROM_OUTSIDE void* memset(void* target, int value, size_t count)
{
#ifdef _MSC_VER
    __stosb(static_cast<unsigned char*>(target), static_cast<unsigned char>(value), count);
#elif defined(__aarch64__)
    void* at = target;
    __asm__ volatile("cbz %[n], 2f\n"
                     "1: strb %w[v], [%[p]], #1\n"
                     "subs %[n], %[n], #1\n"
                     "b.ne 1b\n"
                     "2:"
                     : [p] "+r"(at), [n] "+r"(count) : [v] "r"(value) : "memory", "cc");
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
#elif defined(__aarch64__)
    void* to = target;
    unsigned byte;
    __asm__ volatile("cbz %[n], 2f\n"
                     "1: ldrb %w[b], [%[s]], #1\n"
                     "strb %w[b], [%[d]], #1\n"
                     "subs %[n], %[n], #1\n"
                     "b.ne 1b\n"
                     "2:"
                     : [d] "+r"(to), [s] "+r"(source), [n] "+r"(count), [b] "=&r"(byte) : : "memory", "cc");
#else
    void* to = target;
    __asm__ volatile("rep movsb" : "+D"(to), "+S"(source), "+c"(count) : : "memory");
#endif
    return target;
}

#if defined(__aarch64__) && !defined(_MSC_VER)
// The stack probe that the compiler calls before a frame of more than a
// page, which libgcc gives the x86 builds: it touches each page of the new
// frame from the top down, so that the stack's guard page is met in order.
// x15 holds the frame's size in units of 16 bytes; only x16 and x17 change.
__asm__(".text\n"
        ".globl __chkstk\n"
        "__chkstk:\n"
        "lsl x16, x15, #4\n"
        "mov x17, sp\n"
        "1: sub x17, x17, #4096\n"
        "subs x16, x16, #4096\n"
        "ldr xzr, [x17]\n"
        "b.gt 1b\n"
        "ret\n");
#endif

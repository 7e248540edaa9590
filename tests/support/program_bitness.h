// Whether the machine under the tests runs 32-bit programs. A 64-bit
// Windows does; a test session on a machine whose kernel runs none (some
// virtual machines cannot) says so (QUIBRA_RUNS_32BIT=0, set by
// scripts/wine-session.sh), and a test of the 64-bit build that needs a
// 32-bit program (Quibra.exe, the 32-bit helper) is then skipped.
#pragma once

#include <gtest/gtest.h>

bool Runs32BitPrograms();

#define SKIP_UNLESS_32BIT_PROGRAMS_RUN()                                         \
    if (!Runs32BitPrograms())                                                    \
    GTEST_SKIP() << "this machine runs no 32-bit programs"

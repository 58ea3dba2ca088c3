# SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
# SPDX-License-Identifier: GPL-3.0-or-later

# The hardening of compiled code, for both toolchains: here alone.
#
# The compiler's, as Debian's dpkg-buildflags gives it to its packages: the
# stack protector for every function with an array or a local whose address
# is taken, probes that keep a large stack frame from jumping over the guard
# page, the landing pads and shadow-stack marks of Intel's control-flow
# enforcement (CET), and the C library's checked string and memory functions
# where the sizes are known. None of them touches floating point
# (cmake/Arithmetic.cmake holds what does, and refuses what changes results);
# the tests compare every digit of the build made with them.
#
# The linker's, in every build. On Linux (ELF) the programs are
# position-independent executables (loaded at a random address), their
# libraries position-independent code, as CMake's own check finds the
# compiler and linker able to make them; and they are linked with full RELRO
# and immediate binding: every relocation done at start-up, then made
# read-only. On Windows (MinGW-w64, PE) every executable may be loaded at any
# address (dynamic base, with 64-bit high-entropy addresses) and its data is
# not executable (NX). Linker options only: they change how a program is
# loaded, never what it computes.
include(CheckPIESupported)
check_pie_supported(LANGUAGES CXX)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
# The build's libraries are static and linked into its executables alone, so
# their code needs no more than an executable's own: -fPIE, not a shared
# library's -fPIC, which reaches the library's own functions and data through
# the GOT in case another library interposes them (some 90 instructions more
# for each TIN computation). Qt asks for -fPIC itself of what links it.
set(CMAKE_CXX_COMPILE_OPTIONS_PIC ${CMAKE_CXX_COMPILE_OPTIONS_PIE})
if(CMAKE_EXECUTABLE_FORMAT STREQUAL "ELF")
  add_link_options("$<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:LINKER:-z,relro;LINKER:-z,now>")
  # Not hardening, but how the same relocations are written: packed (DT_RELR,
  # glibc 2.36 and binutils 2.38 on), the program's relative relocations take
  # half a kilobyte where they took 35 kB, all of it read at every start.
  include(CheckLinkerFlag)
  check_linker_flag(CXX "LINKER:-z,pack-relative-relocs" VELTRIX_PACKED_RELOCATIONS)
  if(VELTRIX_PACKED_RELOCATIONS)
    add_link_options("$<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:LINKER:-z,pack-relative-relocs>")
  endif()
elseif(MINGW)
  add_link_options(LINKER:--dynamicbase LINKER:--high-entropy-va LINKER:--nxcompat)
endif()

# The compiler's hardening. The sanitizer and fuzz builds check memory
# themselves, and go without.
set(VELTRIX_HARDENED OFF)
if(NOT VELTRIX_SANITIZE AND NOT VELTRIX_FUZZ)
  add_compile_options(-fstack-protector-strong)
  if(MINGW)
    # MinGW-w64's stack protector and checked functions live in libssp,
    # which the compiler adds only when the link is given the option too.
    add_link_options(-fstack-protector-strong)
    # Windows probes every large stack frame itself (___chkstk_ms), and GCC
    # has no CET marks for PE files.
  else()
    add_compile_options(-fstack-clash-protection)
    # Intel's CET is for x86 processors alone.
    if(CMAKE_SYSTEM_PROCESSOR MATCHES "^(x86_64|AMD64|i[3-6]86)$")
      add_compile_options(-fcf-protection)
    endif()
  endif()
  # The checked functions need the optimiser: the optimised builds only.
  set(optimised $<CONFIG:Release,RelWithDebInfo,MinSizeRel>)
  add_compile_options($<${optimised}:-U_FORTIFY_SOURCE> $<${optimised}:-D_FORTIFY_SOURCE=2>)
  if(CMAKE_BUILD_TYPE MATCHES "^(Release|RelWithDebInfo|MinSizeRel)$")
    set(VELTRIX_HARDENED ON) # all of it: the packaging tests check the program for it
  endif()
endif()

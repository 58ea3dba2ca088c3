# SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
# SPDX-License-Identifier: GPL-3.0-or-later

# GNU MPFR, and GMP on which it is built: the correctly rounded sine, cosine
# and arctangent of the computations (src/intersection/trig.cpp). Both are
# linked statically, so that the program loads no library more when it
# starts; the static linker takes only the parts that those functions use.
# Debian: libmpfr-dev, libgmp-dev.
find_path(MPFR_INCLUDE_DIR mpfr.h)
find_library(MPFR_STATIC_LIBRARY NAMES libmpfr.a)
find_library(GMP_STATIC_LIBRARY NAMES libgmp.a)
if(NOT MPFR_INCLUDE_DIR OR NOT MPFR_STATIC_LIBRARY OR NOT GMP_STATIC_LIBRARY)
  message(FATAL_ERROR "GNU MPFR and GMP, with their static libraries, are needed "
                      "(Debian: libmpfr-dev libgmp-dev)")
endif()

add_library(Veltrix::gmp STATIC IMPORTED)
set_target_properties(Veltrix::gmp PROPERTIES IMPORTED_LOCATION ${GMP_STATIC_LIBRARY})
add_library(Veltrix::mpfr STATIC IMPORTED)
set_target_properties(Veltrix::mpfr PROPERTIES
  IMPORTED_LOCATION ${MPFR_STATIC_LIBRARY}
  INTERFACE_INCLUDE_DIRECTORIES ${MPFR_INCLUDE_DIR}
  INTERFACE_LINK_LIBRARIES Veltrix::gmp)

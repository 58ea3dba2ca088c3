# SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
# SPDX-License-Identifier: GPL-3.0-or-later

# Floating point is part of the program's behaviour: every result must be the
# one that the stated order of operations gives in IEEE single and double
# precision. So no contraction of a*b+c into a fused multiply-add (g++ does it
# by default, even in ISO mode), and none of the value-changing optimisations.
add_compile_options(-ffp-contract=off -fno-fast-math)
if(CMAKE_CXX_FLAGS MATCHES "fast-math|Ofast")
  message(FATAL_ERROR "fast-math changes computed results; remove it from CMAKE_CXX_FLAGS")
endif()

add_compile_options(-Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wno-sign-conversion)
if(VELTRIX_WERROR)
  add_compile_options(-Werror)
endif()

if(VELTRIX_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all
                      -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

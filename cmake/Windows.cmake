# SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
# SPDX-License-Identifier: GPL-3.0-or-later

# The program as a Windows program, and its setup program: a GUI program (no
# console window) with its icon, version information and application
# manifest; the Qt plug-ins that a static Qt links into each executable; the
# NSIS installer (target installer, packaging/windows/veltrix.nsi). Included
# from the top-level CMakeLists.txt for a Windows build, before the targets;
# what concerns the targets is done once they are all there.

enable_language(RC)

# Every executable needs only Windows' own DLLs: the C and C++ runtimes of
# GCC, its thread library (winpthreads) and its stack protector (libssp) are
# linked in, as Qt, GMP and MPFR are.
add_link_options(-static)

# The sans serif that stands in for "MS Sans Serif" where Windows has none,
# which the setup program carries (Debian's fonts-liberation2).
set(VELTRIX_FONT_DIR /usr/share/fonts/truetype/liberation2 CACHE PATH
    "Where LiberationSans-Regular.ttf and LiberationSans-Bold.ttf are (Debian: fonts-liberation2)")
set(VELTRIX_FONT_LICENSE /usr/share/doc/fonts-liberation2/copyright CACHE FILEPATH
    "The licence of the Liberation fonts")

# Windows' version numbers are four numbers without leading zeros: 1.01 is
# 1,1,0,0.
math(EXPR version_major "${PROJECT_VERSION_MAJOR}")
math(EXPR version_minor "${PROJECT_VERSION_MINOR}")
set(VELTRIX_VERSION_COMMAS "${version_major},${version_minor},0,0")
set(VELTRIX_VERSION_DOTS "${version_major}.${version_minor}.0.0")

# A static Qt links one platform plug-in by default, "windows", the program's.
# The tests also get "offscreen", on which the window tests draw, and
# "minimal".
function(veltrix_import_platforms dir)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "EXECUTABLE" AND NOT target STREQUAL "veltrix")
      qt_import_plugins(${target} INCLUDE Qt6::QOffscreenIntegrationPlugin
                                          Qt6::QMinimalIntegrationPlugin)
    endif()
  endforeach()
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(subdir IN LISTS subdirs)
    veltrix_import_platforms(${subdir})
  endforeach()
endfunction()

# veltrix_windows_targets(): what Windows asks of the targets, once they are
# all defined (deferred to the end of the top-level CMakeLists.txt).
function(veltrix_windows_targets)
  set(windows_dir ${PROJECT_BINARY_DIR}/windows)
  set(VELTRIX_ICO ${PROJECT_SOURCE_DIR}/resources/veltrix.ico)
  set(VELTRIX_MANIFEST ${windows_dir}/veltrix.manifest)
  configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/veltrix.manifest.in ${VELTRIX_MANIFEST} @ONLY)
  configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/veltrix.rc.in ${windows_dir}/veltrix.rc @ONLY)
  set_source_files_properties(${windows_dir}/veltrix.rc PROPERTIES
                              OBJECT_DEPENDS "${VELTRIX_ICO};${VELTRIX_MANIFEST}")
  target_sources(veltrix PRIVATE ${windows_dir}/veltrix.rc)
  set_target_properties(veltrix PROPERTIES WIN32_EXECUTABLE ON)

  veltrix_import_platforms(${PROJECT_SOURCE_DIR})

  # The linker's map of the program: every archive member and object file
  # that the link took, from which its third-party notices are assembled.
  set(link_map ${windows_dir}/veltrix.map)
  target_link_options(veltrix PRIVATE "LINKER:-Map=${link_map}")

  # ---- the setup program
  #
  # Built by the target installer: veltrix-<version>-setup.exe in the build
  # folder, with the stripped program, its licence, the notices of the
  # third-party code linked into it (THIRD-PARTY-NOTICES.txt:
  # packaging/windows/third_party_notices.py, from the link map and what the
  # prefixes of Qt, GMP and MPFR record of their sources), and the sans
  # serif that stands in for "MS Sans Serif" where Windows has none
  # (Debian's fonts-liberation2, with its licence).
  find_program(MAKENSIS makensis)
  if(MAKENSIS)
    find_program(PYTHON3 python3 REQUIRED)
    set(setup ${PROJECT_BINARY_DIR}/veltrix-${PROJECT_VERSION}-setup.exe)
    set(nsi ${PROJECT_SOURCE_DIR}/packaging/windows/veltrix.nsi)
    set(stripped ${windows_dir}/veltrix.exe)
    set(notices ${windows_dir}/THIRD-PARTY-NOTICES.txt)
    set(assemble ${PROJECT_SOURCE_DIR}/packaging/windows/third_party_notices.py)
    # The link runs in the top build folder, to which the map's paths are
    # relative.
    add_custom_command(
      OUTPUT ${notices}
      COMMAND ${PYTHON3} ${assemble} ${link_map} ${notices} ${CMAKE_BINARY_DIR}
              "Veltrix ${PROJECT_VERSION}"
      DEPENDS veltrix ${assemble}
      COMMENT "Assembling the notices of the third-party code in veltrix.exe"
      VERBATIM)
    add_custom_command(
      OUTPUT ${setup}
      COMMAND ${CMAKE_STRIP} --strip-all -o ${stripped} $<TARGET_FILE:veltrix>
      COMMAND ${MAKENSIS} -V2 -NOCD -DVERSION=${PROJECT_VERSION}
              -DVERSION_DOTS=${VELTRIX_VERSION_DOTS} -DPROGRAM=${stripped} -DICON=${VELTRIX_ICO}
              -DLICENSE=${PROJECT_SOURCE_DIR}/LICENSE -DNOTICES=${notices}
              -DFONT_DIR=${VELTRIX_FONT_DIR} -DFONT_LICENSE=${VELTRIX_FONT_LICENSE}
              -DOUTFILE=${setup} ${nsi}
      DEPENDS veltrix ${nsi} ${VELTRIX_ICO} ${PROJECT_SOURCE_DIR}/LICENSE ${notices}
      COMMENT "Making the setup program veltrix-${PROJECT_VERSION}-setup.exe"
      VERBATIM)
    add_custom_target(installer DEPENDS ${setup})
  endif()
endfunction()
cmake_language(DEFER CALL veltrix_windows_targets)

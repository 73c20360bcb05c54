# Art and sound built from sources in the tree, and the data packs made of
# them. Everything runs at build time and gives the same bytes on every
# run. Generated files land in assets/<group>/ of the build tree, with a
# PNG to look at in assets/preview/<group>/.
#
#   penmo_art_sheet(GROUP <g> NAME <file.bmp> SOURCES <sheet.cpp>... [OUTPUT <var>])
#       builds the sheet program and runs it into assets/<g>/<file.bmp>.
#   penmo_sound(GROUP <g> NAME <file.wav> RECIPE <recipe> [OUTPUT <var>])
#       synthesises assets/<g>/<file.wav> from a soundgen recipe.
#   penmo_build_pack(NAME <program> OUTPUT <var> ASSETS <file>...)
#       packs the files (entry name = base name) into packs/<program>.pack and
#       adds the target pack_<program>. A program embeds it with the manifest
#       line "ZQV DATAFILE @/packs/<program>.pack".
#   penmo_picture_program(TARGET <t> SOURCES <file.cpp>... OUT <dir> PREVIEW <dir>
#                         FILES <file>... COMMENT <text>)
#       builds a drawing program of the shell's pictures, run as
#       "<program> OUT PREVIEW" to write FILES into OUT and a contact sheet
#       into PREVIEW, and the target <t> that runs it.
#
# The target that makes an asset is named after its file, so a pack or a
# program may be declared before or after what it uses.

# The maker-logo intro's files, which every pack of a program that plays
# that intro holds; resources/ makes them.
set(PENMO_INTRO_ASSETS
  ${CMAKE_BINARY_DIR}/assets/intro/palologo.bmp
  ${CMAKE_BINARY_DIR}/assets/intro/logo1.wav
  ${CMAKE_BINARY_DIR}/assets/intro/logo2.wav)

# The target that makes assets/<group>/<stem>.<ext>, or "" for a file that
# is not a generated asset.
function(_penmo_asset_target file out)
  set(${out} "" PARENT_SCOPE)
  # A prefix compare, not a regex: the build folder's path may hold any
  # character.
  set(prefix "${CMAKE_BINARY_DIR}/assets/")
  string(LENGTH "${prefix}" length)
  string(SUBSTRING "${file}" 0 ${length} head)
  if(NOT head STREQUAL prefix)
    return()
  endif()
  string(SUBSTRING "${file}" ${length} -1 rest)
  if(rest MATCHES "^([^/]+)/([^/]+)\\.(bmp|wav)$")
    if(CMAKE_MATCH_3 STREQUAL "wav")
      set(${out} asset_${CMAKE_MATCH_1}_${CMAKE_MATCH_2}_sound PARENT_SCOPE)
    else()
      set(${out} asset_${CMAKE_MATCH_1}_${CMAKE_MATCH_2} PARENT_SCOPE)
    endif()
  endif()
endfunction()

function(penmo_art_sheet)
  cmake_parse_arguments(ARG "" "GROUP;NAME;OUTPUT" "SOURCES" ${ARGN})
  get_filename_component(stem "${ARG_NAME}" NAME_WE)
  set(program artsheet_${ARG_GROUP}_${stem})
  set(bmp ${CMAKE_BINARY_DIR}/assets/${ARG_GROUP}/${ARG_NAME})
  set(preview ${CMAKE_BINARY_DIR}/assets/preview/${ARG_GROUP}/${stem}.png)
  add_executable(${program} ${ARG_SOURCES})
  target_link_libraries(${program} PRIVATE penmo_series_art)
  add_custom_command(
    OUTPUT ${bmp} ${preview}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/assets/${ARG_GROUP}
            ${CMAKE_BINARY_DIR}/assets/preview/${ARG_GROUP}
    COMMAND ${program} ${bmp} ${preview}
    DEPENDS ${program}
    COMMENT "Drawing ${ARG_GROUP}/${ARG_NAME}"
    VERBATIM)
  _penmo_asset_target(${bmp} target)
  add_custom_target(${target} ALL DEPENDS ${bmp} ${preview})
  if(ARG_OUTPUT)
    set(${ARG_OUTPUT} ${bmp} PARENT_SCOPE)
  endif()
endfunction()

function(penmo_sound)
  cmake_parse_arguments(ARG "" "GROUP;NAME;RECIPE;OUTPUT" "" ${ARGN})
  get_filename_component(recipe "${ARG_RECIPE}" ABSOLUTE)
  set(wav ${CMAKE_BINARY_DIR}/assets/${ARG_GROUP}/${ARG_NAME})
  add_custom_command(
    OUTPUT ${wav}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/assets/${ARG_GROUP}
    COMMAND soundgen ${recipe} ${wav}
    DEPENDS soundgen ${recipe}
    COMMENT "Synthesising ${ARG_GROUP}/${ARG_NAME}"
    VERBATIM)
  _penmo_asset_target(${wav} target)
  add_custom_target(${target} ALL DEPENDS ${wav})
  if(ARG_OUTPUT)
    set(${ARG_OUTPUT} ${wav} PARENT_SCOPE)
  endif()
endfunction()

function(penmo_build_pack)
  cmake_parse_arguments(ARG "" "NAME;OUTPUT" "ASSETS" ${ARGN})
  set(pack ${CMAKE_BINARY_DIR}/packs/${ARG_NAME}.pack)
  # The reader returns the first of two equal names; refuse the ambiguity.
  set(names "")
  foreach(asset IN LISTS ARG_ASSETS)
    get_filename_component(name "${asset}" NAME)
    string(TOLOWER "${name}" name)
    if(name IN_LIST names)
      message(FATAL_ERROR "pack ${ARG_NAME}: two entries named ${name}")
    endif()
    list(APPEND names "${name}")
  endforeach()
  add_custom_command(
    OUTPUT ${pack}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/packs
    COMMAND packbuild ${pack} ${ARG_ASSETS}
    DEPENDS packbuild ${ARG_ASSETS}
    COMMENT "Packing ${ARG_NAME}.pack"
    VERBATIM)
  add_custom_target(pack_${ARG_NAME} ALL DEPENDS ${pack})
  foreach(asset IN LISTS ARG_ASSETS)
    _penmo_asset_target(${asset} maker)
    if(maker)
      add_dependencies(pack_${ARG_NAME} ${maker})
    endif()
  endforeach()
  set(${ARG_OUTPUT} ${pack} PARENT_SCOPE)
endfunction()

function(penmo_picture_program)
  cmake_parse_arguments(ARG "" "TARGET;OUT;PREVIEW;COMMENT" "SOURCES;FILES" ${ARGN})
  add_executable(${ARG_TARGET}_drawing ${ARG_SOURCES})
  target_link_libraries(${ARG_TARGET}_drawing PRIVATE penmo_shell_art)
  add_custom_command(
    OUTPUT ${ARG_FILES}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${ARG_OUT} ${ARG_PREVIEW}
    COMMAND ${ARG_TARGET}_drawing ${ARG_OUT} ${ARG_PREVIEW}
    DEPENDS ${ARG_TARGET}_drawing
    COMMENT "${ARG_COMMENT}"
    VERBATIM)
  add_custom_target(${ARG_TARGET} ALL DEPENDS ${ARG_FILES})
endfunction()

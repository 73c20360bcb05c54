# penmo_add_game(NAME <program>
#                SHEETS <sheet>... [ART_SHARED <file>...]
#                SOUNDS <sound>...
#                BAR_PICTURES own|common
#                INTRO maker|own)
# Declares one game from its folder games/<program>/:
#   - the object library penmo_game_<program> of the folder's own sources;
#   - the sheets drawn by art/<sheet>.cpp (each linked with the ART_SHARED
#     sources under art/), the sounds synthesised from sounds/<sound>.snd,
#     and the data pack made of them (with the maker-logo intro's files
#     when INTRO is maker);
#   - the shell's pictures of this program: the about picture 149 drawn by
#     shell/about.cpp, the icon 128 drawn by shell/icon.cpp (32 pixels, with
#     its 16 and 48 pixel sizes embedded as 128-16 and 128-48), and the bar's
#     pictures, drawn by shell/bar.cpp when BAR_PICTURES is own, else the
#     set the programs share;
#   - the embedded-resource manifest, the program itself, its headless
#     runner build/tools/headless-run-<program>, and its help page help.html
#     beside the program.
# A source named here or required above that is missing stops the configure
# with a message naming it.

# The bar's pictures: six commands in their Normal, Hover and Disabled
# looks, and the maker's logo 147.
set(PENMO_BAR_PICTURE_IDS 139 138 145 137 136 144 135 134 179 157 156 180 143 142 181 133 132 147)
# Shell pictures that every program embeds as they are, and the targets of
# resources/shell/ that draw them and the shared bar set.
set(PENMO_SHARED_SHELL_RESOURCES
  "BITMAP 155 @/assets/shell/score/155.bmp"
  "ICON 152 @/assets/shell/score/152.png"
  "ICON 154 @/assets/shell/score/154.png")
set(PENMO_SHARED_SHELL_PICTURES shell_pictures_score)
set(PENMO_COMMON_BAR_PICTURES shell_pictures_common)

function(penmo_add_game)
  cmake_parse_arguments(ARG "" "NAME;BAR_PICTURES;INTRO" "SHEETS;ART_SHARED;SOUNDS" ${ARGN})
  set(name ${ARG_NAME})
  set(dir ${CMAKE_CURRENT_SOURCE_DIR})
  file(GLOB sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  # An object library: the runtime calls back into the game, so its entry
  # points must be in the program whatever the link order.
  add_library(penmo_game_${name} OBJECT ${sources})
  target_link_libraries(penmo_game_${name} PUBLIC penmo_runtime)
  set_property(GLOBAL APPEND PROPERTY PENMO_GAMES ${name})
  if(NOT PENMO_WITH_ASSETS OR (PENMO_PROGRAMS AND NOT name IN_LIST PENMO_PROGRAMS))
    return()
  endif()

  if(NOT ARG_BAR_PICTURES MATCHES "^(own|common)$")
    message(FATAL_ERROR "game ${name}: BAR_PICTURES must be own or common")
  endif()
  if(NOT ARG_INTRO MATCHES "^(maker|own)$")
    message(FATAL_ERROR "game ${name}: INTRO must be maker or own")
  endif()
  set(missing "")
  foreach(file IN LISTS ARG_ART_SHARED)
    if(NOT EXISTS ${dir}/art/${file})
      list(APPEND missing "the shared art source art/${file}")
    endif()
  endforeach()
  foreach(sheet IN LISTS ARG_SHEETS)
    if(NOT EXISTS ${dir}/art/${sheet}.cpp)
      list(APPEND missing "the source art/${sheet}.cpp of the picture ${sheet}.bmp")
    endif()
  endforeach()
  foreach(sound IN LISTS ARG_SOUNDS)
    if(NOT EXISTS ${dir}/sounds/${sound}.snd)
      list(APPEND missing "the recipe sounds/${sound}.snd of the sound ${sound}.wav")
    endif()
  endforeach()
  set(needed "shell/about.cpp|the about picture 149" "shell/icon.cpp|the icon 128"
             "help.html|the help page")
  if(ARG_BAR_PICTURES STREQUAL "own")
    list(APPEND needed "shell/bar.cpp|the bar's own pictures")
  endif()
  foreach(entry IN LISTS needed)
    string(REPLACE "|" ";" entry "${entry}")
    list(GET entry 0 file)
    list(GET entry 1 what)
    if(NOT EXISTS ${dir}/${file})
      list(APPEND missing "the source ${file} of ${what}")
    endif()
  endforeach()
  if(missing)
    list(JOIN missing ", " missing)
    message(FATAL_ERROR "game ${name}: missing ${missing}")
  endif()

  set(assets "")
  if(ARG_INTRO STREQUAL "maker")
    list(APPEND assets ${PENMO_INTRO_ASSETS})
  endif()
  list(TRANSFORM ARG_ART_SHARED PREPEND ${dir}/art/ OUTPUT_VARIABLE shared)
  foreach(sheet IN LISTS ARG_SHEETS)
    penmo_art_sheet(GROUP ${name} NAME ${sheet}.bmp SOURCES ${dir}/art/${sheet}.cpp ${shared}
                    OUTPUT file)
    list(APPEND assets ${file})
  endforeach()
  foreach(sound IN LISTS ARG_SOUNDS)
    penmo_sound(GROUP ${name} NAME ${sound}.wav RECIPE ${dir}/sounds/${sound}.snd OUTPUT file)
    list(APPEND assets ${file})
  endforeach()
  penmo_build_pack(NAME ${name} OUTPUT pack ASSETS ${assets})

  # The program's own shell pictures.
  set(shell_out ${CMAKE_BINARY_DIR}/assets/shell/${name})
  set(preview ${CMAKE_BINARY_DIR}/assets/preview/shell/${name})
  penmo_picture_program(TARGET shell_pictures_${name}_about SOURCES ${dir}/shell/about.cpp
    OUT ${shell_out} PREVIEW ${preview} FILES ${shell_out}/149.bmp ${preview}/about.png
    COMMENT "Drawing the about picture of ${name}")
  penmo_picture_program(TARGET shell_pictures_${name}_icon SOURCES ${dir}/shell/icon.cpp
    OUT ${shell_out} PREVIEW ${preview}
    FILES ${shell_out}/128.png ${shell_out}/128-16.png ${shell_out}/128-48.png ${preview}/icon.png
    COMMENT "Drawing the icon of ${name}")
  set(pictures shell_pictures_${name}_about shell_pictures_${name}_icon
               ${PENMO_SHARED_SHELL_PICTURES})
  if(ARG_BAR_PICTURES STREQUAL "own")
    set(bar_files ${PENMO_BAR_PICTURE_IDS})
    list(TRANSFORM bar_files PREPEND ${shell_out}/bar/)
    list(TRANSFORM bar_files APPEND .bmp)
    penmo_picture_program(TARGET shell_pictures_${name}_bar SOURCES ${dir}/shell/bar.cpp
      OUT ${shell_out}/bar PREVIEW ${preview} FILES ${bar_files} ${preview}/bar.png
      COMMENT "Drawing the bar pictures of ${name}")
    set(bar_dir assets/shell/${name}/bar)
    list(APPEND pictures shell_pictures_${name}_bar)
  else()
    set(bar_dir assets/shell/common)
    list(APPEND pictures ${PENMO_COMMON_BAR_PICTURES})
  endif()

  set(lines "# ${name}: generated by penmo_add_game\n")
  string(APPEND lines "ZQV DATAFILE @/packs/${name}.pack\n")
  foreach(id IN LISTS PENMO_BAR_PICTURE_IDS)
    string(APPEND lines "BITMAP ${id} @/${bar_dir}/${id}.bmp\n")
  endforeach()
  foreach(line IN LISTS PENMO_SHARED_SHELL_RESOURCES)
    string(APPEND lines "${line}\n")
  endforeach()
  string(APPEND lines "BITMAP 149 @/assets/shell/${name}/149.bmp\n")
  foreach(icon IN ITEMS 128 128-16 128-48)
    string(APPEND lines "ICON ${icon} @/assets/shell/${name}/${icon}.png\n")
  endforeach()
  set(manifest ${CMAKE_CURRENT_BINARY_DIR}/${name}.manifest)
  # Rewritten only when its text changes, so that an unchanged manifest
  # does not re-embed.
  file(WRITE ${manifest}.new "${lines}")
  configure_file(${manifest}.new ${manifest} COPYONLY)
  set_property(GLOBAL PROPERTY PENMO_GAME_MANIFEST_${name} ${manifest})
  set_property(GLOBAL PROPERTY PENMO_GAME_PICTURES_${name} ${pictures})

  penmo_add_headless_runner(NAME ${name} GAME penmo_game_${name} MANIFEST ${manifest}
                            DEPENDS ${pictures})
  if(PENMO_WITH_WX)
    add_executable(${name} WIN32 ${PROJECT_SOURCE_DIR}/shell/wx/program_main.cpp)
    target_link_libraries(${name} PRIVATE penmo_game_${name} penmo_shell penmo_runtime)
    penmo_embed_resources(TARGET ${name} MANIFEST ${manifest} DEPENDS ${pictures})
    # The help page lies beside the program under its name.
    configure_file(${dir}/help.html ${CMAKE_CURRENT_BINARY_DIR}/${name}.html COPYONLY)
    install(FILES ${dir}/help.html DESTINATION bin RENAME ${name}.html)
    install(TARGETS ${name} RUNTIME DESTINATION bin)
  endif()
endfunction()

# penmo_add_headless_runner(NAME <program> GAME <library> MANIFEST <file>
#                           [DEPENDS <target>...])
# The headless runner of one program, build/tools/headless-run-<program>:
# the program's runtime and game with the resources of MANIFEST, without
# a window. The front build/tools/headless-run picks one by --program and
# builds with every runner declared.
function(penmo_add_headless_runner)
  cmake_parse_arguments(ARG "" "NAME;GAME;MANIFEST" "DEPENDS" ${ARGN})
  set(exe headless-run-${ARG_NAME})
  add_executable(${exe} ${PROJECT_SOURCE_DIR}/tools/headless/headless_main.cpp)
  target_link_libraries(${exe} PRIVATE penmo_headless ${ARG_GAME})
  set_target_properties(${exe} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)
  penmo_embed_resources(TARGET ${exe} MANIFEST ${ARG_MANIFEST} DEPENDS ${ARG_DEPENDS})
  set_property(GLOBAL APPEND PROPERTY PENMO_HEADLESS_RUNNERS ${exe})
endfunction()

# Called once the whole tree is read, whatever declared the runners first.
function(_penmo_link_runner_front)
  get_property(runners GLOBAL PROPERTY PENMO_HEADLESS_RUNNERS)
  if(TARGET headless-run AND runners)
    add_dependencies(headless-run ${runners})
  endif()
endfunction()
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL _penmo_link_runner_front)

# penmo_embed_resources(TARGET <target> MANIFEST <file> [DEPENDS <target>...])
# Each manifest line is "TYPE NAME PATH"; PATH is relative to the source
# root, or "@/..." for a file in the build tree. Blank lines and lines
# starting with '#' are skipped. The generated source installs the table
# at start-up. DEPENDS names the targets that make the manifest's
# generated files; packs are found by their path.
function(penmo_embed_resources)
  cmake_parse_arguments(ARG "" "TARGET;MANIFEST" "DEPENDS" ${ARGN})
  get_filename_component(manifest "${ARG_MANIFEST}" ABSOLUTE)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${manifest}")
  file(STRINGS "${manifest}" lines)
  set(deps "")
  set(maker_targets ${ARG_DEPENDS})
  foreach(line IN LISTS lines)
    string(STRIP "${line}" line)
    if(line STREQUAL "" OR line MATCHES "^#")
      continue()
    endif()
    string(REGEX REPLACE "^[^ \t]+[ \t]+[^ \t]+[ \t]+" "" path "${line}")
    if(path MATCHES "^@/(.*)")
      list(APPEND deps "${CMAKE_BINARY_DIR}/${CMAKE_MATCH_1}")
      # Packs are made in another folder; only a target dependency orders
      # the build there.
      if(path MATCHES "^@/packs/([^/]+)\\.pack$")
        list(APPEND maker_targets pack_${CMAKE_MATCH_1})
      endif()
    else()
      list(APPEND deps "${PROJECT_SOURCE_DIR}/${path}")
    endif()
  endforeach()
  set(out "${CMAKE_CURRENT_BINARY_DIR}/${ARG_TARGET}_resources.cpp")
  add_custom_command(
    OUTPUT "${out}"
    COMMAND resembed "${manifest}" "${PROJECT_SOURCE_DIR}" "${CMAKE_BINARY_DIR}" "${out}"
    DEPENDS resembed "${manifest}" ${deps}
    COMMENT "Embedding resources of ${ARG_TARGET}"
    VERBATIM)
  target_sources(${ARG_TARGET} PRIVATE "${out}")
  # The object includes the files' bytes with .incbin, which no compiler
  # dependency scan sees.
  set_source_files_properties("${out}" PROPERTIES OBJECT_DEPENDS "${deps}")
  list(REMOVE_DUPLICATES maker_targets)
  foreach(maker IN LISTS maker_targets)
    add_dependencies(${ARG_TARGET} ${maker})
  endforeach()
endfunction()

# The toolkit as one imported target, wxWidgets::wxWidgets, so that only
# the targets that link it compile with its include paths and defines.
# CMake 3.27 and later define the target in FindwxWidgets; older ones only
# set variables, from which the same target is made here.
find_package(wxWidgets 3.2 REQUIRED COMPONENTS core base adv html)
if(NOT TARGET wxWidgets::wxWidgets)
  add_library(wxWidgets::wxWidgets INTERFACE IMPORTED)
  set_target_properties(wxWidgets::wxWidgets PROPERTIES
    INTERFACE_INCLUDE_DIRECTORIES "${wxWidgets_INCLUDE_DIRS}"
    INTERFACE_COMPILE_DEFINITIONS "${wxWidgets_DEFINITIONS}"
    INTERFACE_LINK_LIBRARIES "${wxWidgets_LIBRARIES}")
  if(wxWidgets_CXX_FLAGS)
    separate_arguments(wx_flags UNIX_COMMAND "${wxWidgets_CXX_FLAGS}")
    set_property(TARGET wxWidgets::wxWidgets PROPERTY INTERFACE_COMPILE_OPTIONS ${wx_flags})
  endif()
endif()

# The paths of the working tree, read from the program's header of them
# (src/request/tree_paths.h), so that the build, the generator's outputs and
# the archives name the files that the program does: glyphrig_path_kName for
# each `kName = "path";` there.
set(glyphrig_tree_paths_header ${CMAKE_SOURCE_DIR}/src/request/tree_paths.h)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${glyphrig_tree_paths_header})
file(STRINGS ${glyphrig_tree_paths_header} glyphrig_tree_path_lines
     REGEX "^inline constexpr std::string_view k[A-Za-z]+ = \"[^\"]+\";$")
foreach(line IN LISTS glyphrig_tree_path_lines)
  string(REGEX REPLACE "^.* (k[A-Za-z]+) = \"([^\"]+)\";$" "\\1;\\2" name_and_path "${line}")
  list(GET name_and_path 0 name)
  list(GET name_and_path 1 path)
  set(glyphrig_path_${name} ${path})
endforeach()
foreach(name kAlphabetFolder kToolFolder kCleanUpScript kStreetBackground kFixedPlate)
  if(NOT DEFINED glyphrig_path_${name})
    message(FATAL_ERROR "No path ${name} in ${glyphrig_tree_paths_header}")
  endif()
endforeach()

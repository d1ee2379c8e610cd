# The header-only libraries Debian ships (nlohmann/json, CLI11) as targets of
# our own. Their packages name /usr/include as their include folder, which a
# cross build for Windows must not see (it would take the host's C library
# headers); so each library is reached through a folder that holds only a
# link to its own headers.
find_package(nlohmann_json CONFIG REQUIRED)
find_package(CLI11 CONFIG REQUIRED)

set(_orva_header_libs ${PROJECT_BINARY_DIR}/header_libraries)
file(MAKE_DIRECTORY ${_orva_header_libs})
foreach(_pair "nlohmann_json::nlohmann_json;nlohmann" "CLI11::CLI11;CLI")
  list(GET _pair 0 _target)
  list(GET _pair 1 _folder)
  get_target_property(_dirs ${_target} INTERFACE_INCLUDE_DIRECTORIES)
  set(_found "")
  foreach(_dir ${_dirs})
    if(NOT _found AND EXISTS "${_dir}/${_folder}")
      set(_found "${_dir}/${_folder}")
    endif()
  endforeach()
  if(NOT _found)
    message(FATAL_ERROR "${_target}: no ${_folder}/ folder in ${_dirs}")
  endif()
  if(NOT EXISTS ${_orva_header_libs}/${_folder})
    file(CREATE_LINK ${_found} ${_orva_header_libs}/${_folder} SYMBOLIC)
  endif()
endforeach()

add_library(orva_json INTERFACE)
target_include_directories(orva_json SYSTEM INTERFACE ${_orva_header_libs})
add_library(orva_cli11 INTERFACE)
target_include_directories(orva_cli11 SYSTEM INTERFACE ${_orva_header_libs})

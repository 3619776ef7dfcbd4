# cmake -DSOURCE_DIR=<source root> -DALLOWED=<build>/layers-allowed.cmake -P checklayers.cmake
#
# Checks every `#include "..."` of every .cpp and .h file in the folders the build knows (see
# layers.cmake). An include is resolved as the compiler does: beside the including file, then
# from the source root; one that resolves to neither (a generated header) is not checked.
# - A library's folder may include its own folders and those of the libraries it links.
# - Any other folder (tests, benchmarks) may include those of the libraries its targets link,
#   and any folder that belongs to no library (shared test helpers).
# Each fault is printed as "file: includes header, ..." with what the file may include.
# - A target held to no widgets (QV_NO_WIDGETS) links no Qt Widgets.
cmake_minimum_required(VERSION 3.25)
include(${ALLOWED})

set(_faults 0)
foreach(_folder ${QV_STRICT_FOLDERS} ${QV_LOOSE_FOLDERS})
  string(MAKE_C_IDENTIFIER "${_folder}" _id)
  set(_allowed ${QV_ALLOW_${_id}})
  set(_strict FALSE)
  if(_folder IN_LIST QV_STRICT_FOLDERS)
    set(_strict TRUE)
  endif()
  file(GLOB _files ${SOURCE_DIR}/${_folder}/*.cpp ${SOURCE_DIR}/${_folder}/*.h)
  foreach(_file ${_files})
    file(STRINGS ${_file} _lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(_line IN LISTS _lines)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*" "\\1" _header "${_line}")
      set(_path ${SOURCE_DIR}/${_folder}/${_header})
      if(NOT EXISTS ${_path})
        set(_path ${SOURCE_DIR}/${_header})
        if(NOT EXISTS ${_path})
          continue()
        endif()
      endif()
      cmake_path(GET _path PARENT_PATH _target)
      cmake_path(RELATIVE_PATH _target BASE_DIRECTORY ${SOURCE_DIR})
      if(_target IN_LIST _allowed)
        continue()
      endif()
      string(MAKE_C_IDENTIFIER "${_target}" _tid)
      if(NOT _strict AND NOT _target IN_LIST QV_STRICT_FOLDERS)
        continue()
      endif()
      if(_target IN_LIST QV_STRICT_FOLDERS)
        set(_what "which belongs to ${QV_LIBRARY_${_tid}}")
      else()
        set(_what "which belongs to no library")
      endif()
      cmake_path(RELATIVE_PATH _file BASE_DIRECTORY ${SOURCE_DIR} OUTPUT_VARIABLE _name)
      string(REPLACE ";" ", " _may "${_allowed}")
      message("${_name}: includes \"${_header}\" from ${_target}/, ${_what}; "
              "${QV_TARGETS_${_id}} links only the folders ${_may}")
      math(EXPR _faults "${_faults} + 1")
    endforeach()
  endforeach()
endforeach()

foreach(_target ${QV_WIDGET_FAULTS})
  message("${_target}: links Qt Widgets, directly or through what it links, though it is held to none")
  math(EXPR _faults "${_faults} + 1")
endforeach()

if(_faults GREATER 0)
  message(FATAL_ERROR "${_faults} includes cross the layers the build links, or widgets are linked where none may be")
endif()

# Sources are compiled in groups: a group reads the shared headers and compiles their templates once
# for all its files, which more than halves a build from scratch. A file's group is fixed by a hash
# of its name, so adding a file changes only its own group. The files of a group share one
# translation unit: names in their anonymous namespaces and their file-scope statics need to be
# distinct across the group (the compiler reports a redefinition otherwise).
function(kv_group_sources target groups)
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
  # A type of one file's anonymous namespace used by a class of that file is fine within the file
  # (the warning is the GNU compiler's own; clang has no such option).
  target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
  foreach(source IN LISTS ARGN)
    # A generated source is named by its path in the build folder.
    cmake_path(IS_PREFIX CMAKE_CURRENT_BINARY_DIR "${source}" NORMALIZE generated)
    if(generated)
      file(RELATIVE_PATH name "${CMAKE_CURRENT_BINARY_DIR}" "${source}")
    else()
      file(RELATIVE_PATH name "${CMAKE_CURRENT_SOURCE_DIR}" "${source}")
    endif()
    string(MD5 hash "${name}")
    string(SUBSTRING "${hash}" 0 6 hash)
    math(EXPR group "0x${hash} % ${groups}")
    set_source_files_properties("${source}" PROPERTIES UNITY_GROUP "${target}_${group}")
  endforeach()
endfunction()

# Helpers that give every folder the same shape: a static library of its
# sources, a test executable of its tests/ folder, a program of its main.cpp.

function(ozvel_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
  if(OZVEL_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# ozvel_library(<name> [EXCLUDE files...] [DEPS targets...])
# Builds every .cpp directly in the calling folder except main.cpp and the
# files named after EXCLUDE (built elsewhere, say into a library loaded late).
# With OZVEL_UNITY_LIBRARIES its sources compile eight to a unit, as the
# tests' do (see ozvel_tests): a name that two of a library's sources each
# keep to themselves must differ.
function(ozvel_library name)
  cmake_parse_arguments(ARG "" "" "EXCLUDE;DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  foreach(excluded ${ARG_EXCLUDE})
    list(REMOVE_ITEM sources ${CMAKE_CURRENT_SOURCE_DIR}/${excluded})
  endforeach()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  ozvel_warnings(${name})
  if(OZVEL_UNITY_LIBRARIES)
    set_target_properties(${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
    target_compile_options(${name} PRIVATE -Wno-subobject-linkage)
  endif()
endfunction()

# ozvel_tests(<name> [ONE_PROCESS] [DEPS targets...])
# One GoogleTest executable from tests/*.cpp of the calling folder, none
# where GoogleTest is missing (a build of the programs alone). With
# ONE_PROCESS the whole executable is one test of ctest: for tests of the web
# engine, whose start costs seconds in every process. OZVEL_CTEST_PER_EXECUTABLE
# does that for every executable: a process per test starts Qt some two
# thousand times, which on a machine of two cores costs minutes. A unity
# build joins a folder's test files: helpers two files share live in one
# header, and file-local ones carry distinct names.
function(ozvel_tests name)
  cmake_parse_arguments(ARG "ONE_PROCESS" "" "DEPS" ${ARGN})
  if(NOT GTest_FOUND)
    return()
  endif()
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/*.cpp
       ${CMAKE_CURRENT_SOURCE_DIR}/tests/*.h)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  if(OZVEL_UNITY_TESTS)
    set_target_properties(${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
    # Fixtures in anonymous namespaces are the rule in tests; included into
    # a unit of several files they would draw this warning everywhere.
    target_compile_options(${name} PRIVATE -Wno-subobject-linkage)
  endif()
  target_link_libraries(${name} PRIVATE ozvel_testsupport ${ARG_DEPS})
  ozvel_warnings(${name})
  if(ARG_ONE_PROCESS OR OZVEL_CTEST_PER_EXECUTABLE)
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen;SDL_AUDIODRIVER=dummy" TIMEOUT 1500)
    return()
  endif()
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;SDL_AUDIODRIVER=dummy"
               TIMEOUT 300)
endfunction()

# ozvel_program(<name> <library>)
# The program is a tiny main.cpp; it lands in the data root's programs folder
# beside its siblings.
function(ozvel_program name library)
  add_executable(${name} ${CMAKE_CURRENT_SOURCE_DIR}/main.cpp)
  target_link_libraries(${name} PRIVATE ${library})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${OZVEL_DATA_ROOT_DIR}/bin)
  # The sound library the programs load beside themselves.
  add_dependencies(${name} ozvel_sdl_sound)
  add_dependencies(ozvel_programs ${name})
  ozvel_warnings(${name})
endfunction()

# ozvel_benchmark(<name> <source> [DEPS targets...])
function(ozvel_benchmark name source)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  # Built beside the tests only: several stand on the tests' support (the
  # games' fixture, the picture sets), which a build without GoogleTest lacks.
  if(NOT OZVEL_BENCHMARKS OR NOT benchmark_FOUND OR NOT GTest_FOUND)
    return()
  endif()
  add_executable(${name} ${source})
  target_link_libraries(${name} PRIVATE benchmark::benchmark ${ARG_DEPS})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/benchmarks)
  ozvel_warnings(${name})
endfunction()

# Adds every subfolder that has a CMakeLists.txt, so that a new area of a
# folder needs no edit of its parent.
function(ozvel_add_subfolders)
  file(GLOB children LIST_DIRECTORIES true ${CMAKE_CURRENT_SOURCE_DIR}/*)
  list(SORT children)
  foreach(child ${children})
    if(IS_DIRECTORY ${child} AND EXISTS ${child}/CMakeLists.txt)
      add_subdirectory(${child})
    endif()
  endforeach()
endfunction()

# How a folder becomes a target. Each function takes every .cpp file at or below the calling folder,
# followed by the libraries to link.

add_library(velmora_options INTERFACE)
target_include_directories(velmora_options INTERFACE ${PROJECT_SOURCE_DIR}/src)
target_compile_options(velmora_options INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Woverloaded-virtual -Werror
  # Option structs are filled by designated initialisers that name only what differs.
  -Wno-missing-field-initializers
  # GCC 12 raises these inside std::string and std::optional once they are inlined.
  $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict -Wno-maybe-uninitialized>)

function(velmora_add_subfolders parent)
  file(GLOB lists CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${parent}/*/CMakeLists.txt)
  foreach(list IN LISTS lists)
    cmake_path(GET list PARENT_PATH folder)
    add_subdirectory(${folder})
  endforeach()
endfunction()

# velmora_library(rules velmora_base) makes velmora_rules. A main.cpp is left to velmora_program.
function(velmora_library name)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  add_library(velmora_${name} STATIC ${sources})
  target_link_libraries(velmora_${name} PUBLIC velmora_options ${ARGN})
endfunction()

# A library under tools/, whose headers are included as "<folder>/<header>".
function(velmora_tool_library name)
  velmora_library(${name} ${ARGN})
  target_include_directories(velmora_${name} PUBLIC ${PROJECT_SOURCE_DIR}/tools)
endfunction()

# velmora_program(velmora-sim velmora_sim) makes that program from the folder's main.cpp.
function(velmora_program name)
  add_executable(${name} main.cpp)
  target_link_libraries(${name} PRIVATE velmora_options CLI11::CLI11 ${ARGN})
endfunction()

# velmora_tests(rules velmora_rules) makes rules_tests.
function(velmora_tests name)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
  add_executable(${name}_tests ${sources})
  target_include_directories(${name}_tests PRIVATE ${PROJECT_SOURCE_DIR}/tools)
  target_link_libraries(${name}_tests PRIVATE velmora_options GTest::gmock GTest::gtest_main ${ARGN})
  gtest_discover_tests(${name}_tests
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
    PROPERTIES TIMEOUT 900)
endfunction()

# zandorin_module(name folder DEPS ...): a static library from every .cpp in
# folder. A folder with no sources yet gives an interface target, so modules
# can name each other before they hold code.
set(ZANDORIN_MODULES "" CACHE INTERNAL "")

function(zandorin_module name folder)
  cmake_parse_arguments(M "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
  if(srcs)
    add_library(${name} STATIC ${srcs})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${M_DEPS})
    target_compile_definitions(${name} PUBLIC ZANDORIN_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${M_DEPS})
    target_compile_definitions(${name} INTERFACE ZANDORIN_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  endif()
  set(ZANDORIN_MODULES ${ZANDORIN_MODULES} ${name} CACHE INTERNAL "")
endfunction()

# zandorin_tests(name folder [SHARDS n] [FIRST] DEPS ...): one test program from
# every .cpp in tests/folder. Every test starts as a fresh launch (the main
# comes from test_support, tests/support/test_main.cpp), so CTest runs the
# program whole, or in n shards side by side (GoogleTest's own sharding: every
# n-th test), named name:i/n; FIRST starts them before the others. One test
# alone: the program with --gtest_filter.
function(zandorin_tests name folder)
  cmake_parse_arguments(T "FIRST" "SHARDS" "DEPS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/${folder}/*.cpp)
  if(NOT srcs)
    return()
  endif()
  add_executable(${name} ${srcs})
  target_link_libraries(${name} PRIVATE test_support ${T_DEPS} GTest::gmock)
  if(NOT T_SHARDS)
    set(T_SHARDS 1)
  endif()
  set(env "ZANDORIN_RESOURCES=${PROJECT_SOURCE_DIR}/resources")
  # Without timings of an earlier run CTest starts the highest cost first.
  set(cost 0)
  if(T_FIRST)
    set(cost 1000)
  endif()
  if(T_SHARDS EQUAL 1)
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${env}" COST ${cost})
    return()
  endif()
  math(EXPR last "${T_SHARDS} - 1")
  foreach(index RANGE ${last})
    math(EXPR number "${index} + 1")
    add_test(NAME ${name}:${number}/${T_SHARDS} COMMAND ${name})
    set_tests_properties(${name}:${number}/${T_SHARDS} PROPERTIES ENVIRONMENT
      "${env};GTEST_TOTAL_SHARDS=${T_SHARDS};GTEST_SHARD_INDEX=${index}" COST ${cost})
  endforeach()
endfunction()

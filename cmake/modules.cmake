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

# zandorin_tests(name folder DEPS ...): one test program from every .cpp in
# tests/folder, each GoogleTest case run as its own CTest process. The main
# comes from test_support (tests/support/test_main.cpp).
function(zandorin_tests name folder)
  cmake_parse_arguments(T "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/${folder}/*.cpp)
  if(NOT srcs)
    return()
  endif()
  add_executable(${name} ${srcs})
  target_link_libraries(${name} PRIVATE test_support ${T_DEPS} GTest::gmock)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "ZANDORIN_RESOURCES=${PROJECT_SOURCE_DIR}/resources")
endfunction()

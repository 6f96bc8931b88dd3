# Every .cpp file under the given folders, so that a new file needs no change to the build.
function(sources_under out)
  list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE found CONFIGURE_DEPENDS ${patterns})
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# One GoogleTest program from the .cpp files under `folder`, linked with the remaining arguments. Each of its
# tests fails once it has run for TIMEOUT seconds, which should be a few times its slowest test, so that a hang
# ends the run within minutes; the sanitizers slow a test down about four times, and get four times as long.
function(add_tests name folder)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" TIMEOUT "")
  if(NOT arg_TIMEOUT)
    message(FATAL_ERROR "add_tests(${name}): say the TIMEOUT of its tests in seconds")
  endif()
  if(SANITIZE)
    math(EXPR arg_TIMEOUT "${arg_TIMEOUT} * 4")
  endif()
  sources_under(sources ${folder})
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE GTest::gmock_main ${arg_UNPARSED_ARGUMENTS})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  add_dependencies(${name} assets)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
    PROPERTIES TIMEOUT ${arg_TIMEOUT})
endfunction()

# Shared CMake helpers of the project.

# t410_add_test(NAME name SOURCES ... LIBS ...): one GoogleTest executable, discovered by CTest.
# Test names carry the executable's name as prefix so `ctest -R name` selects them.
function(t410_add_test)
  cmake_parse_arguments(T "" "NAME" "SOURCES;LIBS" ${ARGN})
  add_executable(${T_NAME} ${T_SOURCES})
  target_link_libraries(${T_NAME} PRIVATE t410_test_main ${T_LIBS})
  set_target_properties(${T_NAME} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  gtest_discover_tests(${T_NAME}
    TEST_PREFIX "${T_NAME}."
    DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;T410_PROGRAM_DIR=${T410_RUNTIME_DIR}")
endfunction()

# Copies the read-only assets of the program folder next to the executable.
function(t410_copy_assets)
  foreach(item language Init)
    if(EXISTS ${CMAKE_SOURCE_DIR}/assets/${item})
      file(GLOB_RECURSE files RELATIVE ${CMAKE_SOURCE_DIR}/assets ${CMAKE_SOURCE_DIR}/assets/${item}/*)
      foreach(f IN LISTS files)
        configure_file(${CMAKE_SOURCE_DIR}/assets/${f} ${T410_RUNTIME_DIR}/${f} COPYONLY)
      endforeach()
    endif()
  endforeach()
  if(EXISTS ${CMAKE_SOURCE_DIR}/assets/CountryData.ini)
    configure_file(${CMAKE_SOURCE_DIR}/assets/CountryData.ini ${T410_RUNTIME_DIR}/CountryData.ini COPYONLY)
  endif()
endfunction()

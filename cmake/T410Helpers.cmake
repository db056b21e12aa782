# Shared CMake helpers of the project.

# t410_add_test(NAME name SOURCES ... LIBS ...): one GoogleTest executable, its tests listed for CTest.
# Test names carry the executable's name as prefix so `ctest -R name` selects them.
function(t410_add_test)
  cmake_parse_arguments(T "" "NAME" "SOURCES;LIBS" ${ARGN})
  add_executable(${T_NAME} ${T_SOURCES})
  target_link_libraries(${T_NAME} PRIVATE t410_test_main ${T_LIBS})
  set_target_properties(${T_NAME} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  # A sanitizer build prints where undefined behaviour happened before it stops the test.
  set(env "")
  if(T410_SANITIZE)
    set(env PROPERTIES ENVIRONMENT "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1")
  endif()
  # Listed when the program is built, so that ctest finds every test at its first run; the limit is
  # one no busy machine reaches (CMake's own 5 s is reached on a loaded one, and the run then finds
  # no test at all).
  gtest_discover_tests(${T_NAME}
    TEST_PREFIX "${T_NAME}."
    DISCOVERY_MODE POST_BUILD
    DISCOVERY_TIMEOUT 600
    ${env})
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
  if(EXISTS ${CMAKE_SOURCE_DIR}/assets/Factory.ini)
    configure_file(${CMAKE_SOURCE_DIR}/assets/Factory.ini ${T410_RUNTIME_DIR}/Factory.ini COPYONLY)
  endif()
endfunction()

# t410_folder_library(<name> LIBS ... UI_LIBS ...): the folder's *.cpp become t410_<name> (logic,
# QtCore only); ui/*.cpp become t410_<name>_ui (windows). Globbing lets files join without
# editing this list.
function(t410_folder_library name)
  cmake_parse_arguments(F "" "" "LIBS;UI_LIBS" ${ARGN})
  file(GLOB logic_src CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  add_library(t410_${name} STATIC ${logic_src})
  target_include_directories(t410_${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(t410_${name} PUBLIC Qt6::Core ${F_LIBS})
  file(GLOB ui_src CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/ui/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/ui/*.h)
  if(ui_src)
    add_library(t410_${name}_ui STATIC ${ui_src})
    target_link_libraries(t410_${name}_ui PUBLIC t410_${name} t410_platform_ui Qt6::Widgets ${F_UI_LIBS})
  endif()
endfunction()

# t410_folder_tests(LIBS ...): every *_test.cpp of the folder becomes a test executable named after
# its file (so `ctest -R <stem>` selects it).
function(t410_folder_tests)
  cmake_parse_arguments(F "" "" "LIBS" ${ARGN})
  file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp)
  file(GLOB support CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/support/*.cpp)
  foreach(t IN LISTS tests)
    get_filename_component(stem ${t} NAME_WE)
    t410_add_test(NAME ${stem} SOURCES ${t} ${support} LIBS ${F_LIBS})
  endforeach()
endfunction()

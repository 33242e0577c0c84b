# Each engine module and the game module is a static library with public
# headers in Public/ and sources in Private/.
function(quon_add_module NAME)
  cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
  file(GLOB_RECURSE SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/Private/*.cpp)
  add_library(${NAME} STATIC ${SOURCES})
  target_include_directories(${NAME} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/Public PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/Private)
  target_link_libraries(${NAME} PUBLIC ${ARG_DEPENDS})
endfunction()

# Modules register their classes and themselves from static initializers, so
# an executable must keep every object file of them, referenced or not.
# The override keeps the whole-archive link when a module also comes in as a
# dependency of another module.
function(quon_link_whole TARGET)
  foreach(LIB ${ARGN})
    target_link_libraries(${TARGET} PRIVATE ${LIB})
    set_property(TARGET ${TARGET} APPEND PROPERTY LINK_LIBRARY_OVERRIDE_${LIB} WHOLE_ARCHIVE)
  endforeach()
endfunction()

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
# an executable must keep every object file of them, referenced or not. The
# archives are loaded whole ahead of everything else; when a module comes in
# again as another module's dependency, it is a plain archive by then and adds
# nothing, so no object is linked twice.
function(quon_link_whole TARGET)
  foreach(LIB ${ARGN})
    target_link_libraries(${TARGET} PRIVATE ${LIB})
    target_link_options(${TARGET} PRIVATE "LINKER:--whole-archive,$<TARGET_FILE:${LIB}>,--no-whole-archive")
  endforeach()
endfunction()

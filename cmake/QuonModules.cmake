# Each engine module and the game module is a static library with public
# headers in Public/ and sources in Private/.
function(quon_add_module NAME)
  cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
  file(GLOB_RECURSE SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/Private/*.cpp)
  add_library(${NAME} STATIC ${SOURCES})
  target_include_directories(${NAME} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/Public PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/Private)
  target_link_libraries(${NAME} PUBLIC ${ARG_DEPENDS})
endfunction()

# Every module of the program, each after the modules it stands on.
set(QUON_MODULES Core CoreUObject Engine UMG Launch quonGame)

# The modules MODULES stand on, themselves included, in the order of QUON_MODULES.
function(quon_modules_with_dependencies OUT_VAR)
  set(PENDING ${ARGN})
  set(FOUND "")
  while(PENDING)
    list(POP_FRONT PENDING MODULE)
    if(NOT MODULE IN_LIST QUON_MODULES)
      message(FATAL_ERROR "${MODULE} is none of the modules ${QUON_MODULES}")
    endif()
    if(NOT MODULE IN_LIST FOUND)
      list(APPEND FOUND ${MODULE})
      get_target_property(DEPENDENCIES ${MODULE} LINK_LIBRARIES)
      foreach(DEPENDENCY ${DEPENDENCIES})
        if(DEPENDENCY IN_LIST QUON_MODULES)
          list(APPEND PENDING ${DEPENDENCY})
        endif()
      endforeach()
    endif()
  endwhile()
  set(ORDERED "")
  foreach(MODULE ${QUON_MODULES})
    if(MODULE IN_LIST FOUND)
      list(APPEND ORDERED ${MODULE})
    endif()
  endforeach()
  set(${OUT_VAR} ${ORDERED} PARENT_SCOPE)
endfunction()

# Links TARGET with MODULES and every module they stand on. Modules register
# their classes and themselves from static initializers, so an executable must
# keep every object file of them, referenced or not. The archives are loaded
# whole ahead of everything else, in dependency order; when a module comes in
# again as another module's dependency, it is a plain archive by then and adds
# nothing, so no object is linked twice.
function(quon_link_modules TARGET)
  quon_modules_with_dependencies(MODULES ${ARGN})
  foreach(MODULE ${MODULES})
    target_link_libraries(${TARGET} PRIVATE ${MODULE})
    target_link_options(${TARGET} PRIVATE "LINKER:--whole-archive,$<TARGET_FILE:${MODULE}>,--no-whole-archive")
  endforeach()
endfunction()

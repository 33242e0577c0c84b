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

# Links TARGET with MODULES and every module they stand on, as plain archives.
# Modules register their classes and themselves from static initializers in
# object files that nothing else may reference, so the program gets a list of
# its modules' link anchors, one empty function per module, each defined
# beside its module's registrations: naming them keeps those object files.
function(quon_link_modules TARGET)
  quon_modules_with_dependencies(MODULES ${ARGN})
  set(DECLARATIONS "")
  set(CALLS "")
  foreach(MODULE ${MODULES})
    get_target_property(ANCHOR_NAME ${MODULE} QUON_MODULE_NAME)
    if(NOT ANCHOR_NAME)
      set(ANCHOR_NAME ${MODULE})
    endif()
    string(APPEND DECLARATIONS "void EmptyLinkFunctionForStaticInitialization${ANCHOR_NAME}();\n")
    string(APPEND CALLS "\tEmptyLinkFunctionForStaticInitialization${ANCHOR_NAME}();\n")
  endforeach()
  set(ANCHOR_LIST ${CMAKE_CURRENT_BINARY_DIR}/${TARGET}ModuleAnchors.cpp)
  file(CONFIGURE OUTPUT ${ANCHOR_LIST} CONTENT
    "// The link anchors of ${TARGET}'s statically linked modules, written by the build.\n// Never called: naming the anchors is what keeps the modules.\n\n${DECLARATIONS}\nvoid LinkStaticallyLinkedModules()\n{\n${CALLS}}\n")
  target_sources(${TARGET} PRIVATE ${ANCHOR_LIST})
  target_link_libraries(${TARGET} PRIVATE ${MODULES})
endfunction()

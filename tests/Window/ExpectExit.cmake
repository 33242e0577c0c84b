# Runs COMMAND (a ;-list) and passes when it exits with EXIT_CODE and its
# standard error contains MESSAGE, within half a minute.
#   cmake -DCOMMAND=... -DEXIT_CODE=2 -DMESSAGE=... -P ExpectExit.cmake
execute_process(COMMAND ${COMMAND} TIMEOUT 30 RESULT_VARIABLE Result ERROR_VARIABLE Errors OUTPUT_QUIET)
message(STATUS "exit code ${Result}; standard error:\n${Errors}")
if(NOT Result STREQUAL EXIT_CODE)
  message(FATAL_ERROR "expected exit code ${EXIT_CODE}, got ${Result}")
endif()
string(FIND "${Errors}" "${MESSAGE}" Found)
if(Found EQUAL -1)
  message(FATAL_ERROR "standard error does not say: ${MESSAGE}")
endif()

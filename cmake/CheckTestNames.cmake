# Run as a test: every test CTest lists has a short name that is the same in every build. Raw bytes
# or addresses of a parameter in a name (a parameter type without a printer or name generator) make
# it long and different from build to build.
#   cmake -DCTEST=<ctest> -DDIR=<build folder> -P CheckTestNames.cmake
set(max_length 120)
string(REPEAT "[0-9a-fA-F]" 7 hex7)  # an address has eight hex digits or more
execute_process(COMMAND ${CTEST} -N WORKING_DIRECTORY ${DIR} OUTPUT_VARIABLE listing RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "ctest -N failed in ${DIR}")
endif()
string(REPLACE ";" "," listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")
set(bad "")
set(count 0)
foreach(line IN LISTS lines)
  if(line MATCHES "^ *Test +#[0-9]+: (.*)$")
    set(name "${CMAKE_MATCH_1}")
    math(EXPR count "${count} + 1")
    string(LENGTH "${name}" length)
    if(length GREATER max_length OR name MATCHES "GetParam|byte object|0x[0-9a-fA-F]${hex7}")
      string(APPEND bad "\n  ${name}")
    endif()
  endif()
endforeach()
if(count EQUAL 0)
  message(FATAL_ERROR "ctest -N listed no tests in ${DIR}")
endif()
if(bad)
  message(FATAL_ERROR "test names longer than ${max_length} characters or holding printed parameter values "
                      "(give the parameter type a name generator):${bad}")
endif()

# Compiles SOURCE with the response file FLAGS (syntax only). EXPECT=builds: it must compile;
# EXPECT=fails: it must stop on an include that is not found, and nothing else.
execute_process(COMMAND ${COMPILER} @${FLAGS} -fsyntax-only ${SOURCE}
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(EXPECT STREQUAL "builds")
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${SOURCE} should build:\n${output}")
  endif()
elseif(result EQUAL 0)
  message(FATAL_ERROR "${SOURCE} reaches a header of a layer it may not use")
elseif(NOT output MATCHES "fatal error: [^\n]*(No such file or directory|file not found)")
  message(FATAL_ERROR "${SOURCE} failed, but not on a missing include:\n${output}")
endif()

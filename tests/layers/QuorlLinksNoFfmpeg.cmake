# The binary starts without FFmpeg: only the video module, loaded when a clip opens, links libav*.
# BINARY is the file to check, READELF the tool that lists what it links.
execute_process(COMMAND ${READELF} -d ${BINARY} RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cannot read ${BINARY}:\n${output}")
endif()
if(NOT output MATCHES "NEEDED")
  message(FATAL_ERROR "${BINARY} lists no shared libraries at all:\n${output}")
endif()
if(output MATCHES "Shared library: \\[(libav[a-z]*|libswscale)[^]]*\\]")
  message(FATAL_ERROR "${BINARY} links ${CMAKE_MATCH_1}; FFmpeg belongs in the video module")
endif()

# Runs the layering check on the small fixture house and fails unless it reports every fault the
# fixture holds, and nothing about the include that sits inside a comment.
# Arguments: -DCHECK=<layering_check> -DHOUSE=<fixture folder>
execute_process(COMMAND ${CHECK} ${HOUSE} ${HOUSE}/layers.map RESULT_VARIABLE result OUTPUT_VARIABLE out
                ERROR_VARIABLE err)
message("${out}${err}")
if(result EQUAL 0)
  message(FATAL_ERROR "the check passed a house that breaks its map")
endif()
set(expected
  "engine/core/Core.h:3: #include \"engine/ui/Widget.h\": engine/core (tier 0) may not include engine/ui (tier 1)"
  "engine/core/Reach.h:2: #include \"low/Low.h\": engine/ may not include src/ (engine/ may use nothing)"
  "src/low/Low.h:3: #include \"top/Top.h\": src/low (tier 0) may not include src/top (tier 2)"
  "engine/demo/Demo.h:3: #include \"low/Low.h\": examples/ may not include src/ (examples/ may use engine)"
  "include cycle between rooms src/mid_a, src/mid_b:"
  "src/mid_b -> src/mid_a at src/mid_b/B.h:3"
  "src/stray/Stray.h: belongs to no room"
  "layers.map:9: stale allow"
  "layers.map:12: stale place"
  "8 problem(s)")
foreach(line IN LISTS expected)
  string(FIND "${out}" "${line}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the check did not report: ${line}")
  endif()
endforeach()
string(FIND "${out}" "Quiet.h" at)
if(NOT at EQUAL -1)
  message(FATAL_ERROR "the check reported an include inside a comment")
endif()

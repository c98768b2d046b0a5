# Checks that the tree's dependencies point downwards: a program folder
# includes only its own headers, common/ and platform/ (the treatment
# editor also the library manager, which it runs in-process; never the
# other way round); common/ includes no
# program folder; platform/ includes neither; platform/ui includes no Qt;
# tools/ writes files through the programs' formats, never through their
# windows or contexts, and includes no Qt; calendar/ and acute/ keep the
# order of their layers.
#   cmake -DROOT=<source folder> -P cmake/CheckIncludes.cmake
# Fails with the list of includes that break the rule.
cmake_minimum_required(VERSION 3.22)

set(programs dietary acute chronic library treatment matching calendar distdoc convert)
set(violations "")

# The headers that `source` includes, as written between its quotes or
# angle brackets.
function(included_headers source out)
  file(STRINGS "${source}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
  set(headers "")
  foreach(line ${lines})
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]*)[>\"].*$" "\\1" header "${line}")
    list(APPEND headers "${header}")
  endforeach()
  set(${out} "${headers}" PARENT_SCOPE)
endfunction()

function(check_folder folder allowed)
  file(GLOB_RECURSE sources "${ROOT}/${folder}/*.h" "${ROOT}/${folder}/*.cpp")
  foreach(source ${sources})
    included_headers("${source}" headers)
    foreach(header ${headers})
      string(REGEX MATCH "^[^/]+" top "${header}")
      set(bad FALSE)
      if(top IN_LIST programs AND NOT top IN_LIST allowed)
        set(bad TRUE)
      endif()
      if(top STREQUAL "common" AND NOT "common" IN_LIST allowed)
        set(bad TRUE)
      endif()
      if(header MATCHES "^Q[A-Za-z]*(/|$)" AND NOT "Qt" IN_LIST allowed)
        set(bad TRUE)
      endif()
      if(bad)
        file(RELATIVE_PATH where "${ROOT}" "${source}")
        list(APPEND violations "${where}: #include ${header}")
        set(violations "${violations}" PARENT_SCOPE)
      endif()
    endforeach()
  endforeach()
endfunction()

set(embedded_in_treatment library)
foreach(program ${programs})
  set(allowed "${program};common;Qt")
  if(program STREQUAL "treatment")
    list(APPEND allowed ${embedded_in_treatment})
  endif()
  check_folder(${program} "${allowed}")
endforeach()
check_folder(common "common")
foreach(part ui files text rng process)
  check_folder(platform/${part} "")
endforeach()
check_folder(platform/qt "Qt")

# calendar/ in layers from the bottom: a file includes calendar headers of
# its own layer and the layers below it, never one above.  A subfolder is
# the layer of its name; the files at the folder's top belong to the layer
# given for them here, and any other (the context, main.cpp) to the top
# layer with the windows of shell/, which the context holds and which use it.
set(calendar_layers inputs data loading residential run reports driver setup shell)
set(calendar_top_files "DimArray.h=inputs" "AGMFile.h=inputs" "AGMFile.cpp=inputs" "AGMBounds.h=inputs" "AGMBounds.cpp=inputs"
    "SorvData.h=data")

# The layer's place in calendar_layers of a path inside calendar/; -1 for a
# subfolder that is no layer, which the rule then reports.
function(calendar_layer_of path out)
  if(path MATCHES "^([^/]+)/")
    set(layer "${CMAKE_MATCH_1}")
  else()
    set(layer shell)
    foreach(entry ${calendar_top_files})
      if(entry MATCHES "^([^=]+)=(.+)$" AND CMAKE_MATCH_1 STREQUAL path)
        set(layer "${CMAKE_MATCH_2}")
      endif()
    endforeach()
  endif()
  list(FIND calendar_layers "${layer}" place)
  set(${out} ${place} PARENT_SCOPE)
endfunction()

# Below the run layer nothing shows a box or a window: the readers and the
# engine return what went wrong in their outcome, and the run layer and
# those above show it.  They take message styles from platform/ui/Constants.h.
list(FIND calendar_layers run calendar_first_showing)

file(GLOB_RECURSE calendar_sources "${ROOT}/calendar/*.h" "${ROOT}/calendar/*.cpp")
foreach(source ${calendar_sources})
  file(RELATIVE_PATH inside "${ROOT}/calendar" "${source}")
  calendar_layer_of("${inside}" own)
  included_headers("${source}" headers)
  foreach(header ${headers})
    if(header MATCHES "^calendar/(.*)$")
      calendar_layer_of("${CMAKE_MATCH_1}" used)
      if(own EQUAL -1 OR used EQUAL -1 OR used GREATER own)
        list(APPEND violations "calendar/${inside}: #include ${header}")
      endif()
    elseif(own GREATER -1 AND own LESS calendar_first_showing
           AND ((header MATCHES "^platform/ui/" AND NOT header STREQUAL "platform/ui/Constants.h")
                OR header MATCHES "(^|/)frm[^/]*\\.h$"))
      list(APPEND violations "calendar/${inside}: #include ${header}")
    endif()
  endforeach()
endforeach()

# tools/: any folder's formats, no window (frm…), no program context, no Qt.
file(GLOB_RECURSE tool_sources "${ROOT}/tools/*.h" "${ROOT}/tools/*.cpp")
foreach(source ${tool_sources})
  included_headers("${source}" headers)
  foreach(header ${headers})
    if(header MATCHES "(^|/)frm[^/]*\\.h$" OR header MATCHES "Context\\.h$" OR header MATCHES "^Q[A-Za-z]*(/|$)")
      file(RELATIVE_PATH where "${ROOT}" "${source}")
      list(APPEND violations "${where}: #include ${header}")
    endif()
  endforeach()
endforeach()

# acute/ in layers, from the bottom: inputs (the files it reads, and the
# temporary files a run writes), engine (the passes over the survey, with
# the pass file it runs from and the CEC capture inside the passes),
# reports (the report pages and their parts), cec (the CEC reports and
# record files, which use the report pages), run (the run's state and
# driver); the program data, the windows (frm…) and the context on top, in
# acute/ itself.  A file includes acute/ headers of its own layer or below.
# Below the top nothing includes a window or a platform/ui header, but the
# report pages take the host's date and time from platform/ui/Host.h.  The
# run driver drives the progress window and shows its boxes through the
# context: only its sources, never a header, may include it from below.
set(acute_layers inputs engine reports cec run)
list(LENGTH acute_layers acute_top)
set(acute_reach_the_context run/AcuteRun.cpp run/CecRun.cpp)

# The rank of acute/<path> among the layers; the top for acute/ itself.
function(acute_rank path out)
  set(rank ${acute_top})
  if(path MATCHES "^([^/]+)/")
    list(FIND acute_layers "${CMAKE_MATCH_1}" found)
    if(found GREATER -1)
      set(rank ${found})
    endif()
  endif()
  set(${out} ${rank} PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE acute_sources "${ROOT}/acute/*.h" "${ROOT}/acute/*.cpp")
foreach(source ${acute_sources})
  file(RELATIVE_PATH inside "${ROOT}/acute" "${source}")
  acute_rank("${inside}" own)
  included_headers("${source}" headers)
  foreach(header ${headers})
    set(bad FALSE)
    if(header MATCHES "^acute/(.*)$")
      acute_rank("${CMAKE_MATCH_1}" theirs)
      if(theirs GREATER own
         AND NOT (header STREQUAL "acute/AcuteContext.h" AND inside IN_LIST acute_reach_the_context))
        set(bad TRUE)
      endif()
    endif()
    if(own LESS acute_top)
      if(header MATCHES "(^|/)frm[^/]*\\.h$")
        set(bad TRUE)
      endif()
      if(header MATCHES "^platform/ui/" AND NOT (header STREQUAL "platform/ui/Host.h" AND inside MATCHES "^reports/"))
        set(bad TRUE)
      endif()
    endif()
    if(bad)
      file(RELATIVE_PATH where "${ROOT}" "${source}")
      list(APPEND violations "${where}: #include ${header}")
    endif()
  endforeach()
endforeach()

if(violations)
  list(JOIN violations "\n  " text)
  message(FATAL_ERROR "Includes against the direction of the dependencies:\n  ${text}")
endif()

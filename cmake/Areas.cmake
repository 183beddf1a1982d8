# Each folder of screens is one static library. Screens register themselves
# with static objects, so areas are linked whole into the programs.
set(TW_AREAS "" CACHE INTERNAL "")

# tw_area(NAME DEPENDS libs... SHARES headers...): every .cpp under the
# folder belongs to it. SHARES names the area's headers that other areas may
# include (tools/check-includes holds them to it); the rest are its own.
function(tw_area name)
  cmake_parse_arguments(A "" "" "DEPENDS;SHARES" ${ARGN})
  # The headers that nearly every screen reads, parsed once for all areas,
  # which compile with the same flags.
  if(NOT TARGET tw_area_headers)
    # Written once: a file written again at every configure would be
    # compiled again at every build.
    if(NOT EXISTS ${CMAKE_BINARY_DIR}/area_headers.cpp)
      file(WRITE ${CMAKE_BINARY_DIR}/area_headers.cpp "")
    endif()
    add_library(tw_area_headers OBJECT ${CMAKE_BINARY_DIR}/area_headers.cpp)
    target_link_libraries(tw_area_headers PUBLIC tw_core)
    target_precompile_headers(tw_area_headers PRIVATE <algorithm> <functional> <map> <memory> <optional> <string>
      <vector> <core/state/session.h> <core/navigation/navigation.h> <core/screen.h> <core/toolkit/alerts.h>
      <core/toolkit/labels.h> <core/toolkit/replies.h> <core/toolkit/theme.h> <platform/loop.h> <platform/scene.h>
      <platform/widget_scroll.h>)
  endif()
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_precompile_headers(${name} REUSE_FROM tw_area_headers)
  # Areas are linked whole into every program; an area that uses another
  # links it the same way, since one library cannot be linked both ways.
  foreach(dep ${A_DEPENDS})
    if(dep IN_LIST TW_AREAS)
      target_link_libraries(${name} PUBLIC "$<LINK_LIBRARY:WHOLE_ARCHIVE,${dep}>")
    else()
      target_link_libraries(${name} PUBLIC ${dep})
    endif()
  endforeach()
  set(TW_AREAS ${TW_AREAS} ${name} CACHE INTERNAL "")
endfunction()

# Links every area, whole, into a target.
function(tw_link_areas target)
  foreach(area ${TW_AREAS})
    target_link_libraries(${target} PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${area}>")
  endforeach()
endfunction()

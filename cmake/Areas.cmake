# Each folder of screens is one static library. Screens register themselves
# with static objects, so areas are linked whole into the programs.
set(TW_AREAS "" CACHE INTERNAL "")

# tw_area(NAME DEPENDS libs... SHARES headers...): every .cpp under the
# folder belongs to it. SHARES names the area's headers that other areas may
# include (tools/check-includes holds them to it); the rest are its own.
function(tw_area name)
  cmake_parse_arguments(A "" "" "DEPENDS;SHARES" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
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

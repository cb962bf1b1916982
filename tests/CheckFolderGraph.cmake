# Fails when the folders of src/ depend on each other in a circle, or when src/ui (the Qt toolkit
# layer: services, grid, surfaces, window bases) includes a header of a feature folder.
#
# Two graphs are searched. In the first a node is a whole folder, its core and its windows together:
# no folder may reach itself through the folders it includes, so a drawing that a window and a page
# share, or a hand-off the calculators need, lies in a folder below both. In the second a node is a
# folder's core part or its window part (files of src/ui, window classes frm*, mdi*, ctl*, the other
# sources a folder lists as UI_SOURCES with their headers, and main.cpp), which finds a circle
# between a folder's own core and windows as well. The building record (building) is made of the
# sections of the design's records (model); the design container holds it only as its current
# structure, and no record reaches up to its owner.
# SRC: the project folder; UI: the UI_SOURCES (paths relative to SRC).
cmake_minimum_required(VERSION 3.25)
file(GLOB_RECURSE files RELATIVE ${SRC}/src ${SRC}/src/*.h ${SRC}/src/*.cpp)

# The folder of a path ("main" for main.cpp).
function(folder_of path out)
  string(REGEX MATCH "^[^/]+" folder "${path}")
  if(folder STREQUAL path)
    set(folder "main")
  endif()
  set(${out} "${folder}" PARENT_SCOPE)
endfunction()

function(node_of path out)
  string(REGEX MATCH "^[^/]+" folder "${path}")
  if(folder STREQUAL path)  # main.cpp
    set(${out} "main__ui" PARENT_SCOPE)
    return()
  endif()
  get_filename_component(base "${path}" NAME)
  string(REGEX REPLACE "\\.h$" ".cpp" source "src/${path}")
  list(FIND UI "${source}" listed)
  if(folder STREQUAL "ui" OR base MATCHES "^(frm|mdi|ctl)" OR listed GREATER -1)
    set(${out} "${folder}__ui" PARENT_SCOPE)
  else()
    set(${out} "${folder}__core" PARENT_SCOPE)
  endif()
endfunction()

# A circle of graph `g` (edges g_adj_<node>, reasons g_why_<a>_<b>) through each of its edges a -> b
# that returns to a, appended to `bad` as "what a -> b: why".
function(circles g what)
  set(found "")
  foreach(a ${${g}_nodes})
    if(NOT ${g}_adj_${a})
      continue()
    endif()
    foreach(b ${${g}_adj_${a}})
      set(seen ${b})
      set(queue ${b})
      while(queue)
        list(POP_FRONT queue x)
        foreach(y ${${g}_adj_${x}})
          if(NOT y IN_LIST seen)
            list(APPEND seen ${y})
            list(APPEND queue ${y})
          endif()
        endforeach()
      endwhile()
      if(a IN_LIST seen)
        list(APPEND found "${what} ${a} -> ${b}: ${${g}_why_${a}_${b}}")
      endif()
    endforeach()
  endforeach()
  set(bad ${bad} ${found} PARENT_SCOPE)
endfunction()

set(bad "")
set(folders_nodes "")
set(parts_nodes "")
foreach(f ${files})
  node_of("${f}" from)
  folder_of("${f}" fromFolder)
  list(APPEND parts_nodes ${from})
  list(APPEND folders_nodes ${fromFolder})
  file(STRINGS ${SRC}/src/${f} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"[a-z]+/[^\"]+\"")
  foreach(line ${lines})
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*" "\\1" target "${line}")
    if(NOT EXISTS ${SRC}/src/${target})
      continue()
    endif()
    string(REGEX MATCH "^[^/]+" targetFolder "${target}")
    if(f MATCHES "^ui/" AND NOT targetFolder MATCHES "^(ui|platform)$")
      list(APPEND bad "src/${f} (the toolkit layer) includes ${target}")
    endif()
    if(NOT fromFolder STREQUAL targetFolder)
      list(APPEND folders_adj_${fromFolder} ${targetFolder})
      set(folders_why_${fromFolder}_${targetFolder} "src/${f} includes ${target}")
    endif()
    node_of("${target}" to)
    if(NOT from STREQUAL to)
      list(APPEND parts_adj_${from} ${to})
      set(parts_why_${from}_${to} "src/${f} includes ${target}")
    endif()
  endforeach()
endforeach()
foreach(g folders parts)
  list(REMOVE_DUPLICATES ${g}_nodes)
  foreach(n ${${g}_nodes})
    if(${g}_adj_${n})
      list(REMOVE_DUPLICATES ${g}_adj_${n})
    endif()
  endforeach()
endforeach()

circles(folders "a circle of folders through")
circles(parts "a circle through")

if(bad)
  list(JOIN bad "\n  " text)
  message(FATAL_ERROR "The folder graph of src/:\n  ${text}")
endif()

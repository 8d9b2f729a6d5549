# The library layering as data. tolvik_layers(name dir name dir ...) records the
# order and adds each folder that exists; tolvik_link() refuses a link that points
# up the list.

function(tolvik_layers)
  set(names "")
  list(LENGTH ARGN n)
  math(EXPR last "${n} - 1")
  foreach(i RANGE 0 ${last} 2)
    math(EXPR j "${i} + 1")
    list(GET ARGN ${i} name)
    list(GET ARGN ${j} dir)
    list(APPEND names ${name})
    set_property(GLOBAL PROPERTY TOLVIK_LAYER_ORDER "${names}")
    if(EXISTS ${CMAKE_SOURCE_DIR}/${dir}/CMakeLists.txt)
      add_subdirectory(${dir})
    endif()
  endforeach()
endfunction()

# tolvik_link(target lib...): PUBLIC links, checked against the layer order.
function(tolvik_link target)
  get_property(order GLOBAL PROPERTY TOLVIK_LAYER_ORDER)
  list(FIND order ${target} self)
  foreach(lib ${ARGN})
    list(FIND order ${lib} other)
    if(self GREATER -1 AND other GREATER -1 AND NOT other LESS self)
      message(FATAL_ERROR "${target} may not link ${lib}: it stands later in the layer list")
    endif()
  endforeach()
  target_link_libraries(${target} PUBLIC ${ARGN})
endfunction()

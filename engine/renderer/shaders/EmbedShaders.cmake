# Writes the shader texts into C++: cmake -DOUT_DIR=... -DSHADER_DIR=... -P EmbedShaders.cmake
# Each file becomes gx::shaders::k<name>_<extension>, e.g. kpositionColor_frag.
set(header "#pragma once\n// Generated from engine/renderer/shaders; do not edit.\nnamespace gx::shaders {\n")
set(source "// Generated from engine/renderer/shaders; do not edit.\n#include \"renderer/ShaderSources.h\"\nnamespace gx::shaders {\n")
file(GLOB shaders ${SHADER_DIR}/*.vert ${SHADER_DIR}/*.frag ${SHADER_DIR}/*.glsl)
list(SORT shaders)
foreach(file ${shaders})
  get_filename_component(name ${file} NAME)
  string(REPLACE "." "_" symbol "k${name}")
  file(READ ${file} text)
  string(APPEND header "extern const char* const ${symbol};\n")
  string(APPEND source "const char* const ${symbol} = R\"gxshader(${text})gxshader\";\n")
endforeach()
string(APPEND header "}  // namespace gx::shaders\n")
string(APPEND source "}  // namespace gx::shaders\n")
file(WRITE ${OUT_DIR}/renderer/ShaderSources.h.tmp "${header}")
file(WRITE ${OUT_DIR}/renderer/ShaderSources.cpp.tmp "${source}")
# Keep the outputs' time stamps when nothing changed, so dependants do not rebuild.
foreach(out ShaderSources.h ShaderSources.cpp)
  execute_process(COMMAND ${CMAKE_COMMAND} -E copy_if_different
    ${OUT_DIR}/renderer/${out}.tmp ${OUT_DIR}/renderer/${out})
endforeach()

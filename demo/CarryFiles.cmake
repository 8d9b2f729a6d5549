# Copies every file under the named folders of the demo beside `tolvik`, keeping
# its path, except the files the build packs into containers (they live there only
# packed). Runs at every build, so a file dropped in is there after the next one.
#   cmake -DFROM=<demo folder> -DTO=<program folder> -DFOLDERS=images,fonts -DPACKED=images/demo.png -P CarryFiles.cmake
# (FOLDERS and PACKED are comma-separated lists; PACKED paths are relative to FROM.)
cmake_minimum_required(VERSION 3.21)
foreach(required FROM TO FOLDERS)
  if(NOT DEFINED ${required})
    message(FATAL_ERROR "CarryFiles.cmake needs -D${required}=")
  endif()
endforeach()
string(REPLACE "," ";" FOLDERS "${FOLDERS}")
string(REPLACE "," ";" PACKED "${PACKED}")
foreach(folder ${FOLDERS})
  if(NOT IS_DIRECTORY ${FROM}/${folder})
    continue()
  endif()
  file(GLOB_RECURSE files RELATIVE ${FROM} ${FROM}/${folder}/*)
  foreach(file ${files})
    get_filename_component(name ${file} NAME)
    if(file IN_LIST PACKED OR name MATCHES "^\\.")
      continue()
    endif()
    get_filename_component(into ${TO}/${file} DIRECTORY)
    file(MAKE_DIRECTORY ${into})
    # Only a changed file is written, so the program's folder keeps its times.
    file(COPY_FILE ${FROM}/${file} ${TO}/${file} ONLY_IF_DIFFERENT)
  endforeach()
endforeach()

# Compiler, linker and cache settings shared by every target.

find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
  set(CMAKE_C_COMPILER_LAUNCHER ${CCACHE_PROGRAM})
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE_PROGRAM})
endif()

find_program(MOLD_PROGRAM mold)
if(MOLD_PROGRAM)
  add_link_options(-fuse-ld=mold)
endif()

# Several algorithms pin exact float results: no contraction into FMA, no fast-math.
add_compile_options(-Wall -Wextra -Wno-unused-parameter -ffp-contract=off -fno-fast-math)

# Every target here is the project's own (third-party code comes from Debian's
# packages, whose headers are system headers and never warn): CI turns each
# warning into an error, so one that appears is mended, not drowned.
option(TOLVIK_WERROR "Warnings are errors (on in CI)" OFF)
if(TOLVIK_WERROR)
  add_compile_options(-Werror)
endif()

if(TOLVIK_SANITIZE)
  # GCC's "undefined" group leaves out float-cast-overflow (a double past the range
  # of the integer it is converted to): named on its own, it stops the run too.
  # Inline functions stay inside the program: a system library that uses a libstdc++
  # template the program also compiled (WebKit's JavaScriptCore, built without RTTI,
  # releasing a shared_ptr) would otherwise call the program's exported copy and meet
  # its vptr check on objects that carry no type information.
  add_compile_options(-fsanitize=address,undefined,float-cast-overflow
                      -fno-sanitize-recover=undefined,float-cast-overflow -fno-omit-frame-pointer
                      -fvisibility-inlines-hidden)
  add_link_options(-fsanitize=address,undefined,float-cast-overflow)
  add_compile_definitions(TOLVIK_SANITIZED=1)
endif()

if(TOLVIK_FUZZ)
  # Every library gets coverage feedback; the fuzz programs add the libFuzzer main.
  # Undefined behaviour stops the run and saves the input, like a crash.
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined
                      -fsanitize-ignorelist=${CMAKE_SOURCE_DIR}/fuzz/ubsan-ignorelist.txt
                      -fno-omit-frame-pointer -gline-tables-only)
  add_link_options(-fsanitize=address,undefined)
  add_compile_definitions(TOLVIK_SANITIZED=1 TOLVIK_FUZZING=1)
endif()

option(TOLVIK_TSAN "Build with ThreadSanitizer (make tsan; not part of CI)" OFF)
if(TOLVIK_TSAN)
  # GCC warns that ThreadSanitizer does not model atomic_thread_fence, which asio's
  # scheduler uses; races through it still show as reports, so the warning says nothing
  # about our code and would stop a TOLVIK_WERROR build.
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer $<$<CXX_COMPILER_ID:GNU>:-Wno-tsan>)
  add_link_options(-fsanitize=thread)
  add_compile_definitions(TOLVIK_TSAN=1)
endif()

if(NOT CMAKE_BUILD_TYPE)
  set(CMAKE_BUILD_TYPE Release CACHE STRING "" FORCE)
endif()
# The test build keeps assertions but is optimised enough to run the suites quickly.
set(CMAKE_CXX_FLAGS_DEBUG "-O1 -g")
set(CMAKE_C_FLAGS_DEBUG "-O1 -g")

if(TOLVIK_SANITIZE OR TOLVIK_TSAN OR TOLVIK_FUZZ)
  # Sanitizer reports need file and line, not variables and types: line tables
  # alone make the objects several times smaller and the compile and link faster.
  if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    set(CMAKE_CXX_FLAGS_DEBUG "-O1 -gline-tables-only")
    set(CMAKE_C_FLAGS_DEBUG "-O1 -gline-tables-only")
  else()
    # -Og keeps the passes that make the suites run as fast as at -O1 (the tests'
    # CPU time is the same) and leaves out the ones that cost the most to compile:
    # the product's sanitized batches compile in two thirds of the time.
    set(CMAKE_CXX_FLAGS_DEBUG "-Og -g1")
    set(CMAKE_C_FLAGS_DEBUG "-Og -g1")
  endif()

  # The sanitizer builds compile each target's sources in batches (unity build): the
  # headers are parsed once per batch instead of once per file. Every library and test
  # program made after this point is covered; its code must keep file-local names
  # unique (see the README's build notes). TOLVIK_UNITY=OFF builds file by file.
  option(TOLVIK_UNITY "Unity build in the sanitizer configurations" ON)
  set(TOLVIK_UNITY_BATCH 8 CACHE STRING "Sources per unity batch")
  if(TOLVIK_UNITY)
    set(CMAKE_UNITY_BUILD ON)
    set(CMAKE_UNITY_BUILD_BATCH_SIZE ${TOLVIK_UNITY_BATCH})
  endif()
endif()

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)


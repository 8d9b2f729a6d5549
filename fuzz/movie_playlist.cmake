# HLS playlists as a movie server sends them, measured before the demuxer reads
# them. The measure needs nothing else of the engine: its one source is built in.
tolvik_add_fuzzer(fuzz_movie_playlist
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/fuzz_movie_playlist.cpp ${CMAKE_SOURCE_DIR}/engine/ui/platform/MoviePlaylist.cpp)
target_include_directories(fuzz_movie_playlist PRIVATE ${CMAKE_SOURCE_DIR}/engine)

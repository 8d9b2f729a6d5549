# The video player on Mesa llvmpipe: a clip played 1:1 in real time (the process's
# CPU share) and a picture's upload and draw against a plain texture upload and quad.
pkg_check_modules(BENCH_VIDEO_EGL REQUIRED IMPORTED_TARGET egl)
pkg_check_modules(BENCH_VIDEO_GLESV2 REQUIRED IMPORTED_TARGET glesv2)
pkg_check_modules(BENCH_VIDEO_FFMPEG REQUIRED IMPORTED_TARGET libavformat libavcodec libavutil libswscale)
tolvik_add_bench(bench_video
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_video.cpp
          ${CMAKE_SOURCE_DIR}/tests/support/HeadlessGL.cpp
          ${CMAKE_SOURCE_DIR}/tests/support/TempDir.cpp
          ${CMAKE_SOURCE_DIR}/tests/ui/video/VideoClipWriter.cpp
  LIBS gx PkgConfig::BENCH_VIDEO_EGL PkgConfig::BENCH_VIDEO_GLESV2 PkgConfig::BENCH_VIDEO_FFMPEG)
target_include_directories(bench_video PRIVATE ${CMAKE_SOURCE_DIR}/tests ${CMAKE_SOURCE_DIR}/tests/ui/video)

# The player when decoding falls behind: 1080p60 and 4K60 H.264 decoded alone,
# and played in real time with and without dropping (picture lag, sound gaps).
tolvik_add_bench(bench_video_behind
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_video_behind.cpp
          ${CMAKE_SOURCE_DIR}/tests/support/TempDir.cpp
          ${CMAKE_SOURCE_DIR}/tests/ui/video/VideoClipWriter.cpp
          ${CMAKE_SOURCE_DIR}/tests/ui/video/VideoSoundCapture.cpp
  LIBS gx PkgConfig::BENCH_VIDEO_FFMPEG)
target_include_directories(bench_video_behind PRIVATE ${CMAKE_SOURCE_DIR}/tests ${CMAKE_SOURCE_DIR}/tests/ui/video)

# A hostile HLS master against an ordinary byte-range playlist on the loopback
# test server: the peak memory each adds, what stays once the player is gone,
# and the player's end.
pkg_check_modules(BENCH_VIDEO_PLAYLIST_CRYPTO REQUIRED IMPORTED_TARGET libssl libcrypto)
tolvik_add_bench(bench_video_playlist
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_video_playlist.cpp
          ${CMAKE_SOURCE_DIR}/tests/support/HeadlessGL.cpp
          ${CMAKE_SOURCE_DIR}/tests/support/HttpTestServer.cpp
          ${CMAKE_SOURCE_DIR}/tests/support/TlsFront.cpp
          ${CMAKE_SOURCE_DIR}/tests/support/TempDir.cpp
          ${CMAKE_SOURCE_DIR}/tests/ui/video/VideoClipWriter.cpp
  LIBS gx tolvik_civetweb_stop PkgConfig::BENCH_VIDEO_EGL PkgConfig::BENCH_VIDEO_GLESV2 PkgConfig::BENCH_VIDEO_FFMPEG
       PkgConfig::BENCH_VIDEO_PLAYLIST_CRYPTO)
target_include_directories(bench_video_playlist PRIVATE ${CMAKE_SOURCE_DIR}/tests ${CMAKE_SOURCE_DIR}/tests/ui/video)

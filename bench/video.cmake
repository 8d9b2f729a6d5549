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

# The picture decoder: GIF files built byte by byte in the tests. Pure logic,
# so the suites also run on Windows (under Wine here).
vintra_test(gif_test
  SOURCES common/GifDecoderTest.cpp common/GifPicturePixelsTest.cpp
  LIBS GTest::gtest_main)
# Random damage to well-formed files under the sanitizers, a fixed number of
# inputs from a fixed seed, each picture made then blended into device bits of
# a random layout; GIF_FUZZ_COUNT (or the first argument) runs more.
# The driver compiles the decoder's sources itself at -O1, as fuzz targets
# are, so that the fixed count runs in seconds; the library's copy stays unused.
set(VINTRA_GIF_SOURCES
  ${CMAKE_SOURCE_DIR}/menus/GifDecoder.cpp ${CMAKE_SOURCE_DIR}/menus/GifLzw.cpp
  ${CMAKE_SOURCE_DIR}/menus/PicturePixels.cpp ${CMAKE_SOURCE_DIR}/menus/PictureBlend.cpp)
vintra_test(gif_fuzz_test SIM_ONLY SOURCES fuzz/GifFuzz.cpp ${VINTRA_GIF_SOURCES})
if(TARGET gif_fuzz_test)
  target_compile_options(gif_fuzz_test PRIVATE -O1)
endif()
# The picture store and pictures drawn from the test program's own "PICT"
# resources (common/res/pictures, written by make_pictures.py), the blend
# into device bits on its own, and menu entries measured and painted.
set(VINTRA_TEST_PICTURES
  ${CMAKE_CURRENT_SOURCE_DIR}/common/res/PictureTestIds.h
  ${CMAKE_CURRENT_SOURCE_DIR}/common/res/pictures/blue-255.gif
  ${CMAKE_CURRENT_SOURCE_DIR}/common/res/pictures/no-blue-255.gif
  ${CMAKE_CURRENT_SOURCE_DIR}/common/res/pictures/mask.gif
  ${CMAKE_CURRENT_SOURCE_DIR}/common/res/pictures/mask-4x3.gif
  ${CMAKE_CURRENT_SOURCE_DIR}/common/res/pictures/mark.gif)
vintra_test(picture_test
  SOURCES common/PictureTest.cpp common/PictureBlendTest.cpp common/MenuItemDrawTest.cpp
  RC ${CMAKE_CURRENT_SOURCE_DIR}/common/res/PictureTest.rc
  RC_DEPENDS ${VINTRA_TEST_PICTURES}
  LIBS GTest::gtest_main)
# The same pictures on a 16-bit simulated screen.
vintra_test(sim_picture_depth_test SIM_ONLY
  SOURCES sim/PictureDepthTest.cpp
  RC ${CMAKE_CURRENT_SOURCE_DIR}/common/res/PictureTest.rc
  RC_DEPENDS ${VINTRA_TEST_PICTURES}
  LIBS GTest::gtest_main)
# Menu entries on the simulated desktop: label pixels in its fixed-cell font,
# and the live GDI object and device-context counts.
vintra_test(sim_menu_item_draw_test SIM_ONLY
  SOURCES sim/MenuItemDrawSimTest.cpp
  RC ${CMAKE_CURRENT_SOURCE_DIR}/common/res/PictureTest.rc
  RC_DEPENDS ${VINTRA_TEST_PICTURES}
  LIBS GTest::gtest_main)

# The dialog base, control-bound options, the agreement dialog and the saved
# window placement. They use only the Win32 surface and the program's
# classes, so they run on both builds; their test templates (9200-9299) and
# the agreement's come with their own resource script.
vintra_test(dialogs_test
  SOURCES common/DialogBaseTest.cpp common/ControlBindingTest.cpp
          common/AgreementDialogTest.cpp common/WindowPlacementTest.cpp
  RC ${CMAKE_CURRENT_SOURCE_DIR}/common/res/DialogTests.rc
  LIBS GTest::gtest_main)
# The version record reader, on a program whose own record has several
# translations (its resource script replaces the program's).
vintra_test(version_info_test
  SOURCES common/VersionInfoTest.cpp
  RC ${CMAKE_CURRENT_SOURCE_DIR}/common/res/VersionTests.rc
  LIBS GTest::gtest_main)
# The About dialog, with the program's own resources and version record.
vintra_test(about_dialog_test SOURCES common/AboutDialogTest.cpp LIBS GTest::gtest_main)

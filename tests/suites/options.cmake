# Option values, their storage and the option list; they need only the Win32
# surface (the registry through the settings store), so they also run on Windows.
vintra_test(options_test
  SOURCES common/OptionValueTest.cpp common/OptionStorageTest.cpp common/OptionListTest.cpp
  LIBS GTest::gtest_main)
# The settings dialog and its pages, on the program's own templates.
vintra_test(settings_dialog_test SOURCES common/SettingsDialogTest.cpp LIBS GTest::gtest_main)
# The user with the settings and About dialogs: clicks on tabs and controls,
# Enter, Esc, the close box, and the dialogs' icons.
vintra_test(sim_settings_and_about_user_test SIM_ONLY
  SOURCES sim/SettingsAndAboutUserTest.cpp LIBS GTest::gtest_main)

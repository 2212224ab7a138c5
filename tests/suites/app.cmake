vintra_test(hotkey_test SIM_ONLY SOURCES sim/HotKeyHookTest.cpp LIBS GTest::gtest_main)
vintra_test(entry_test SIM_ONLY SOURCES sim/ProgramEntryTest.cpp ${CMAKE_SOURCE_DIR}/app/Main.cpp LIBS GTest::gtest_main)
# The keyboard hook that Windows drops, and the events that bring it back.
vintra_test(hook_recovery_stories_test SIM_ONLY SOURCES sim/HookRecoveryStoriesTest.cpp LIBS GTest::gtest_main)
# How "@" reaches the target, and what the system sees of the combination.
vintra_test(at_delivery_stories_test SIM_ONLY SOURCES sim/AtDeliveryStoriesTest.cpp LIBS GTest::gtest_main)
# The system DLLs loaded at run time from the system folder only.
vintra_test(system_libraries_test SIM_ONLY SOURCES sim/SystemLibrariesTest.cpp LIBS GTest::gtest_main)
# "Start with Windows" as Task Manager and Settings show it.
vintra_test(startup_approval_stories_test SIM_ONLY SOURCES sim/StartupApprovalStoriesTest.cpp LIBS GTest::gtest_main)
vintra_test(app_options_test SIM_ONLY SOURCES sim/AppOptionsTest.cpp LIBS GTest::gtest_main)
# A user's first start with the mouse and keys on desktops the program cannot
# fully use (no Startup folder, or one it may not write).
vintra_test(user_stories_test SIM_ONLY SOURCES sim/UserStoriesTest.cpp LIBS GTest::gtest_main)
# The tray icon and its menu with the mouse: tips, entries as drawn, the
# highlight, nothing left alive after many showings.
vintra_test(tray_user_stories_test SIM_ONLY SOURCES sim/TrayUserStoriesTest.cpp LIBS GTest::gtest_main)
# The display scale, at sign-in and changed while the program runs.
vintra_test(dpi_user_stories_test SIM_ONLY SOURCES sim/DpiUserStoriesTest.cpp LIBS GTest::gtest_main)
# The other characters the Russian layout hides, typed as "@" is.
vintra_test(hidden_characters_stories_test SIM_ONLY SOURCES sim/HiddenCharactersStoriesTest.cpp LIBS GTest::gtest_main)

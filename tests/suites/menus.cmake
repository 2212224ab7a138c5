# Menus: the menu calls and the popup menu's loop, the program's popup menus
# and their registry. The common suites use only the Win32 surface and also
# run on Windows (under Wine here); the sim suite acts as the user through
# the simulated desktop's menu control interface.
vintra_test(menu_api_test SOURCES common/MenuApiTest.cpp LIBS GTest::gtest_main)
vintra_test(popup_menu_test SOURCES common/PopupMenuTest.cpp LIBS GTest::gtest_main)
vintra_test(sim_menu_user_test SIM_ONLY SOURCES sim/MenuUserTest.cpp LIBS GTest::gtest_main)
# The tray icon's menu as its owner window sees it.
vintra_test(tray_menu_test SOURCES common/TrayMenuTest.cpp LIBS GTest::gtest_main)

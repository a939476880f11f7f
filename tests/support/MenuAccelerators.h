#pragma once
#include <QStringList>

class QWidget;

// The accelerators of a window's menus, as a user presses them: within each menu bar and each menu (drop-down
// menus, their submenus and the window's pop-up menus), no two items are marked with the same letter ("&C" in
// "名前を変えて保存(&C)" and in "閉じる(&C)": Alt+F, C would then only move between them and never run either).
//
// Returns one line per letter that marks more than one item of a menu, naming the window, the menu and the items;
// empty when every menu of the window keeps the rule. The window walk of the application's tests
// (tests/app/WindowWalkTest.cpp) holds every window of the program to it.
QStringList MenuAcceleratorProblems(QWidget *window);

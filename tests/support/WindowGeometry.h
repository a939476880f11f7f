#pragma once
#include <QStringList>

class QWidget;

// The geometry rules every window of the program keeps, as a user sees it: no visible control covers a sibling (a
// chart's point markers lie on their chart) or leaves its parent, and every data-entry grid shows all its rows and columns and its titles and texts whole with the fonts
// this platform has. The window is laid out as showing it would lay it out (a window nothing sized takes its
// layout's size; tab pages get the rectangle the style gives them), but it is not shown, so no show handler runs.
//
// Titles are measured as the item view draws them: the laid-out line width in the cell's font (a synthesised bold
// face is a pixel wider than its advances), the style's text margins and the grid line. The offscreen platform of
// the tests and an X display find the same fonts through fontconfig at the same 96 dpi, so what passes here shows
// whole on a desktop.
//
// Texts show whole where they stand: a label that does not wrap (in its width and its height), the caption of a
// button, check box or radio button, the title of a group box, the name of a tab, the headings and items of a list;
// a button that runs or closes the window (閉じる, 実行, 印刷, 登録, OK …) lies wholly in view, not beyond the view
// of a scroll box.
//
// Returns one line per broken rule, naming the window and the controls; empty when the window keeps them all.
// The window walk of the application's tests (tests/app/WindowWalkTest.cpp) holds every window of the program to
// it, on the screens of support/TestScreen.h.
// Grids named in scrollingGrids hold more rows or columns than their window shows by design and may scroll; their
// texts still fit their cells. A name followed by ":rows" lets only the grid's rows scroll: its columns show whole.
QStringList WindowGeometryProblems(QWidget *window, const QStringList &scrollingGrids = {});

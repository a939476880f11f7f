#pragma once

class QTabWidget;
class QWidget;

// A tab widget lays its pages out only once shown; until then they get the size the window will give them, so that
// the window keeps its shape from its creation on (and is laid out as a user will see it). Call after the window's
// layout is complete.
void SizeTabPages(QWidget *window, QTabWidget *tabs);

// Precompiled header of the libraries with windows: that of the libraries without them plus the heavy Qt Gui and
// Widgets headers.
#pragma once
#include "pch_core.h"
#ifdef __cplusplus
#include <QtGui/QFont>
#include <QtGui/QPainter>
#include <QtWidgets/QWidget>
#include <QtWidgets/QDialog>
#endif
